/*
 * Gives the critical chance from the parameters while the effect is active and 0 otherwise,
 * without using the chance passed in.
 */
#include "abilities/HawkExcellentShooter.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(HawkExcellentShooter);

float HawkExcellentShooter::GetCriticalChance(float /*value*/) {
    return IsActive() ? Parameters().CriticalChanceCoef() : 0.0f;
}

}  // namespace tarnvale
