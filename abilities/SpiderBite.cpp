/*
 * Gives bonus damage while active: 40 at a coefficient of 0.5 yields 20.
 */
#include "abilities/SpiderBite.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SpiderBite);

float SpiderBite::GetDamage(float value) { return IsActive() ? Parameters().DamageCoef() * value : 0.0f; }

}  // namespace tarnvale
