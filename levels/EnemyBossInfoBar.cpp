/*
 * Keeps a bar placed over its boss each late update and gives it back through OnRelese. The boss's
 * death starts a fade, and Relese runs when that ends.
 */
#include "levels/EnemyBossInfoBar.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "units/EnemyBoss.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(EnemyBossInfoBar);

void EnemyBossInfoBar::Init(EnemyBoss& owner) {
    BindOwner(owner);
    Hear(death_, owner.OnDeath, [this](GamePerson& person) { DeathOwner(person); });
    // Factor 1 for the first placing; later frames pass a share scaled by the frame time.
    UpdatePosition(InfoAnchor(owner), 1);
}

void EnemyBossInfoBar::UpdatePosition(const engine::Vector3& ownerPosition, float factor) {
    // A boss stays in sight: its bar follows whatever side of the camera it is on.
    Placing placing;
    placing.cameraTest = false;
    placing.jumpFar = true;
    (void)PlaceOver(ownerPosition, factor, placing);
}

void EnemyBossInfoBar::DeathOwner(GamePerson& /*person*/) {
    TweenToAlpha(0, [this] { Relese(); });
}

void EnemyBossInfoBar::Relese() {
    Drop(death_);
    ReleseTo(OnRelese, *this);
}

void EnemyBossInfoBar::OnLateUpdate() {
    EnemyBoss* owner = Owner();
    // Once the boss is dead the bar is no longer moved while it fades.
    if (owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner), engine::Time::DeltaTime() * MoveSpeedFactor());
}

}  // namespace tarnvale
