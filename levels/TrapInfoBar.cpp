/*
 * Binds the bar to its trap, lets the trap's own events show and hide it, and puts it back over
 * the trap's anchor each late update while the trap lives.
 */
#include "levels/TrapInfoBar.h"

#include <nlohmann/json.hpp>

#include "levels/Trap.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TrapInfoBar);

void TrapInfoBar::Init(Trap& owner) {
    BindOwner(owner);
    Hear(hide_, owner.OnHideInfoBar, [this] { Hide(); });
    Hear(show_, owner.OnShowInfoBar, [this] { Show(); });
    UpdatePosition(InfoAnchor(owner));
    Show();
}

// Without a factor the bar goes straight to the point instead of gliding.
void TrapInfoBar::UpdatePosition(const engine::Vector3& ownerPosition) {
    (void)PlaceOver(ownerPosition, std::nullopt, Placing{});
}

void TrapInfoBar::OnLateUpdate() {
    Trap* owner = Owner();
    if (owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner));
}

}  // namespace tarnvale
