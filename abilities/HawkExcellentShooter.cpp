#include "abilities/HawkExcellentShooter.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(HawkExcellentShooter);

float HawkExcellentShooter::GetAttackSpeed(float value) {
    return IsActive() ? Parameters().AttackSpeedCoef() * value : 0.0f;
}

float HawkExcellentShooter::GetCriticalChance(float /*value*/) {
    return IsActive() ? Parameters().CriticalChanceCoef() : 0.0f;
}

}  // namespace tarnvale
