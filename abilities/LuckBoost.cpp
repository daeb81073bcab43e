/*
 * Maps the boost's settings to and from JSON, where a missing field takes its default, and
 * registers the component.
 */
#include "abilities/LuckBoost.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LuckBoost::Settings, boostName, boostDescription, iconName, id,
                                                dodgeChanceCoef, criticalDamageChanceCoef)
TARNVALE_REGISTER_COMPONENT(LuckBoost);

}  // namespace tarnvale
