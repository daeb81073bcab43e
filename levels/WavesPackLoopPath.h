#pragma once

#include "platform/engine/Component.h"

namespace tarnvale {

// Lets a pack start over once its last wave was handed out, each pass
// stronger than the one before.
class WavesPackLoopPath final : public engine::Component {
public:
    struct Settings {
        float baseCoef = 1.0f;
        float iterationStep = 0.0f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    float BaseCoef() const { return settings_.baseCoef; }
    // The next wave's strength: base plus one more step each call.
    float CalculateCoef() {
        ++stepCount_;
        return settings_.baseCoef + static_cast<float>(stepCount_) * settings_.iterationStep;
    }
    int StepCount() const { return stepCount_; }

private:
    Settings settings_;
    int stepCount_ = 0;
};

}  // namespace tarnvale
