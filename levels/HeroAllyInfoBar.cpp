#include "levels/HeroAllyInfoBar.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/Ally.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(HeroAllyInfoBar);

void HeroAllyInfoBar::UpdatePosition(const engine::Vector3& ownerPosition, float factor) {
    // The ally's bar follows whatever side of the camera the ally is on.
    Placing placing;
    placing.cameraTest = false;
    (void)PlaceOver(ownerPosition, factor, placing);
}

void HeroAllyInfoBar::DeathOwner(GamePerson& /*person*/) { Hide(); }

void HeroAllyInfoBar::RespawnOwner(GamePerson& person) {
    // Up from the head at once; the next frames glide it down to the bar's pivot.
    UpdatePosition(TitleAnchor(person), 1);
    Show();
}

void HeroAllyInfoBar::OnLateUpdate() {
    Ally* owner = Owner();
    if (owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner), kFollowFactor);
}

}  // namespace tarnvale
