/*
 * Supplies unchanging values for a fog of war point by handing itself to the callback once, during
 * Init.
 */
#include "levels/StaticFogOfWarPointPreferences.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StaticFogOfWarPointPreferences::Settings, pointColor, pointRadius,
                                                pointGlow)
TARNVALE_REGISTER_COMPONENT(StaticFogOfWarPointPreferences);

void StaticFogOfWarPointPreferences::Init(ValueChanged changedCallback) {
    // The test lets a caller pass an empty callback.
    if (changedCallback) changedCallback(*this);
}

}  // namespace tarnvale
