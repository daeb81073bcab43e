/*
 * Registers the motionless agent and reads its inherited settings fields from JSON.
 */
#include "units/movement/StationaryMovementAgent.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StationaryMovementAgent::Settings, isDebug, avatar, proxy)
TARNVALE_REGISTER_COMPONENT(StationaryMovementAgent);

}  // namespace tarnvale
