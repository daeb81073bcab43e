#pragma once

#include "levels/FogOfWarPointPreferences.h"
#include "platform/engine/Curve.h"

namespace tarnvale {

class DynamicFogOfWarPointPreferences;

// Carries one growth of a fireplace's reveal point: each frame it hands the
// curves' values at the elapsed share of the duration to the reveal point,
// and goes once the duration is over (the last values stay).
class DynamicFogOfWarPointPreferencesUpdater final : public FogOfWarPointPreferences {
public:
    float PointRadius() const override;
    float PointGlow() const override;
    void Run(const DynamicFogOfWarPointPreferences& preferences);

    float ElapsedTime() const { return elapsedTime_; }

protected:
    void OnUpdate() override;

private:
    float Progress() const;

    engine::Curve pointRadius_;
    engine::Curve pointGlow_;
    float duration_ = 0;
    float elapsedTime_ = 0;
};

}  // namespace tarnvale
