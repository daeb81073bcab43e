#pragma once

#include "levels/FogOfWarPointPreferences.h"

namespace tarnvale {

// Fixed reveal values: the hero's and the altars'.
class StaticFogOfWarPointPreferences final : public FogOfWarPointPreferences {
public:
    struct Settings {
        engine::Color pointColor{1, 1, 1, 1};
        float pointRadius = 0.25f;
        float pointGlow = 0.5f;
    };
    void Configure(const Settings& settings) {
        settings_ = settings;
        SetPointColor(settings.pointColor);
    }

    float PointRadius() const override { return settings_.pointRadius; }
    float PointGlow() const override { return settings_.pointGlow; }
    // Applies the values once; nothing changes later, so the callback is not kept.
    void Init(ValueChanged changedCallback) override;

private:
    Settings settings_;
};

}  // namespace tarnvale
