/*
 * Binds the loop's settings to JSON and registers the component.
 */
#include "levels/WavesPackLoopPath.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

// A missing key keeps its default: base 1, step 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WavesPackLoopPath::Settings, baseCoef, iterationStep)
TARNVALE_REGISTER_COMPONENT(WavesPackLoopPath);

}  // namespace tarnvale
