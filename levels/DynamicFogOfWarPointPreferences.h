#pragma once

#include <vector>

#include "levels/FogOfWarPointPreferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/Curve.h"

namespace tarnvale {

class FireEvent;

// A fireplace's reveal values: they start at the curves' first values and
// grow along the curves over `duration` once the fireplace is lit.
class DynamicFogOfWarPointPreferences final : public FogOfWarPointPreferences {
public:
    // The object that carries a growth while it runs.
    static constexpr const char* kUpdaterName = "FirePlaceFogOfWarPointUpdater";

    struct Settings {
        engine::Color pointColor{1, 1, 1, 1};
        float duration = 2;
        engine::Curve pointRadius = engine::Curve(std::vector<engine::CurveKey>{{0, 0, 0, 0}, {1, 0.5f, 0, 0}});
        engine::Curve pointGlow = engine::Curve(std::vector<engine::CurveKey>{{0, 0, 0, 0}, {1, 1, 0, 0}});
    };
    void Configure(const Settings& settings) {
        settings_ = settings;
        SetPointColor(settings.pointColor);
    }

    float Duration() const { return settings_.duration; }
    const engine::Curve& PointRadiusCurve() const { return settings_.pointRadius; }
    const engine::Curve& PointGlowCurve() const { return settings_.pointGlow; }
    const ValueChanged& GetValueChanged() const { return Callback(); }

    float PointRadius() const override;
    float PointGlow() const override;
    // Keeps the callback, applies the start values and waits for the
    // fireplace its marker follows to be lit.
    void Init(ValueChanged changedCallback) override;
    // Starts the growth.
    void Run();

private:
    Settings settings_;
    engine::ListenHandle lighted_;
};

}  // namespace tarnvale
