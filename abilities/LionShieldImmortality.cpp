/*
 * Starts the lion's guarding period for the bag's Time and, while it is active, answers
 * attack-speed queries with AttackSpeedCoef times the value, otherwise zero.
 */
#include "abilities/LionShieldImmortality.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(LionShieldImmortality);

bool LionShieldImmortality::Run() { return RunWithCooldownFromPress(); }

void LionShieldImmortality::TakeEffect() { StartGuardingPeriod(Parameters().Time()); }

float LionShieldImmortality::GetAttackSpeed(float value) {
    return IsActive() ? Parameters().AttackSpeedCoef() * value : 0.0f;
}

}  // namespace tarnvale
