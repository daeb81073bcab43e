/*
 * Opens a timed period when the effect lands and grants damage and attack speed bonuses while it
 * is active.
 */
#include "abilities/BearRage.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(BearRage);

bool BearRage::Run() { return RunWithCooldownFromPress(); }

void BearRage::TakeEffect() { StartGuardingPeriod(Parameters().Time()); }

// The result is a bonus, not a new total: 40 with a coefficient of 0.5 gives 20.
float BearRage::GetDamage(float value) { return IsActive() ? Parameters().DamageCoef() * value : 0.0f; }

float BearRage::GetAttackSpeed(float value) { return IsActive() ? Parameters().AttackSpeedCoef() * value : 0.0f; }

}  // namespace tarnvale
