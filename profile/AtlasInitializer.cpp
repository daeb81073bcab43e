/*
 * Registers the component and reads its settings from JSON, where a missing key keeps the default
 * atlas.
 */
#include "profile/AtlasInitializer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AtlasInitializer::Settings, atlasKey)
TARNVALE_REGISTER_COMPONENT(AtlasInitializer);

}  // namespace tarnvale
