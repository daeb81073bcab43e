#pragma once

#include "platform/engine/Component.h"

namespace tarnvale::nav {

// The moving side of a steered unit: how fast the steering moved it in the
// last navigation frame.
class SteerableUnit final : public engine::Component {
public:
    float CurrentSpeed() const { return currentSpeed_; }
    // Halts it: the speed reads 0 until the steering moves it again.
    void Stop() { currentSpeed_ = 0; }

    // Written by the steering each navigation frame.
    void ReportSpeed(float speed) { currentSpeed_ = speed; }

protected:
    void OnDisable() override { currentSpeed_ = 0; }

private:
    float currentSpeed_ = 0;
};

}  // namespace tarnvale::nav
