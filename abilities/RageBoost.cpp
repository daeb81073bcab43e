/*
 * Maps the boost's settings to and from JSON, where a missing field takes its default, and
 * registers the component.
 */
#include "abilities/RageBoost.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RageBoost::Settings, boostName, boostDescription, iconName, id,
                                                damageCoef, attackSpeedCoef)
TARNVALE_REGISTER_COMPONENT(RageBoost);

}  // namespace tarnvale
