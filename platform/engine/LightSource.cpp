/*
 * Holds a light's settings, checks them on the way in and registers the component under its type.
 * Configure and the single-value setters use the same check, so neither can store a negative,
 * infinite or NaN intensity or range.
 */
#include "platform/engine/LightSource.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathJson.h"

namespace tarnvale::engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LightSource::Settings, intensity, color, range)
TARNVALE_REGISTER_COMPONENT(LightSource);

namespace {
// NaN fails the comparison and infinity fails isfinite; zero passes.
bool NotNegative(float v) { return v >= 0 && std::isfinite(v); }
}  // namespace

void LightSource::Configure(const Settings& settings) {
    // Both values are checked before anything is stored, so a rejected set leaves the colour
    // unchanged too.
    if (!NotNegative(settings.intensity) || !NotNegative(settings.range)) {
        Log::Error("LightSource: intensity and range must not be negative; the light keeps its settings");
        return;
    }
    settings_ = settings;
}

void LightSource::SetIntensity(float intensity) {
    if (!NotNegative(intensity)) {
        Log::Error("LightSource: an intensity must not be negative; ignored");
        return;
    }
    settings_.intensity = intensity;
}

void LightSource::SetRange(float range) {
    if (!NotNegative(range)) {
        Log::Error("LightSource: a range must not be negative; ignored");
        return;
    }
    settings_.range = range;
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool LightSourceRegistered() { return tarnvale_registered_LightSource; }
}  // namespace tarnvale::engine::detail
