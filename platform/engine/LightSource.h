#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tarnvale::engine {

// A light's values for the game to read and set; nothing is lit.
class LightSource final : public Component {
public:
    struct Settings {
        float intensity = 1.0f;
        Color color{1, 1, 1, 1};
        float range = 10.0f;
    };
    void Configure(const Settings& settings);

    float Intensity() const { return settings_.intensity; }
    // Not negative; a negative or non-finite value is logged and ignored.
    void SetIntensity(float intensity);
    Color GetColor() const { return settings_.color; }
    void SetColor(const Color& color) { settings_.color = color; }
    float Range() const { return settings_.range; }
    void SetRange(float range);

private:
    Settings settings_;
};

}  // namespace tarnvale::engine
