/*
 * Hides the carried spear for kSpearHiddenTime after each shot, using a routine that EnemyDestroy
 * stops.
 */
#include "units/BisonRider.h"

#include "units/EnemySettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BisonRider::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS, spearObj)
TARNVALE_REGISTER_COMPONENT(BisonRider);

void BisonRider::ShotActivate() {
    Enemy::ShotActivate();
    StartRoutine(HideSpear());
}

engine::Routine BisonRider::HideSpear() {
    if (engine::GameObject* spear = spearObj_.Get()) spear->SetActive(false);
    co_await engine::WaitSeconds{kSpearHiddenTime};
    // The reference is resolved again because the object may have gone during the wait.
    if (engine::GameObject* spear = spearObj_.Get()) spear->SetActive(true);
}

void BisonRider::EnemyDestroy() { StopAllRoutines(); }

}  // namespace tarnvale
