/*
 * Registers the hero's agent as a component and maps its settings to JSON, with defaults for
 * absent keys.
 */
#include "units/movement/HeroMovementAgent.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroMovementAgent::Settings, isDebug, avatar, proxy)
TARNVALE_REGISTER_COMPONENT(HeroMovementAgent);

}  // namespace tarnvale
