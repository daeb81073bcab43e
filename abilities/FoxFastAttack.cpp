/*
 * Answers each stat query with the bonus alone, or with 0 while the ability is not open.
 */
#include "abilities/FoxFastAttack.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(FoxFastAttack);

// A coefficient of 0.2 on a value of 1.5 returns 0.3, not 1.8.
float FoxFastAttack::GetAttackSpeed(float value) { return IsOpen() ? Parameters().AttackSpeedCoef() * value : 0.0f; }

float FoxFastAttack::GetMoveSpeed(float value) { return IsOpen() ? Parameters().MoveSpeedCoef() * value : 0.0f; }

}  // namespace tarnvale
