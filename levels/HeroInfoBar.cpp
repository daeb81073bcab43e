/*
 * Late updates keep the bar over its living owner, a death fades it out with its release as the
 * tween's callback, and a respawn runs Init again.
 */
#include "levels/HeroInfoBar.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(HeroInfoBar);

void HeroInfoBar::UpdatePosition(const engine::Vector3& ownerPosition, float factor) {
    (void)PlaceOver(ownerPosition, factor, Placing{});
}

void HeroInfoBar::DeathOwner(GamePerson& /*person*/) {
    TweenToAlpha(0, [this] { Relese(); });
}

void HeroInfoBar::RespawnOwner(GamePerson& person) {
    if (auto* hero = dynamic_cast<Hero*>(&person)) Init(*hero);
}

void HeroInfoBar::OnLateUpdate() {
    Hero* owner = Owner();
    // A dead owner is not followed, so the bar fades where it last stood.
    if (GameManager::IsGameOver() || owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner), kFollowFactor);
}

}  // namespace tarnvale
