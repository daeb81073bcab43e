#pragma once

#include "platform/ui/Button.h"

namespace tarnvale {

// Tells a short tap from a long hold on a button, one frame at a time. A
// hold is reported once it lasts `clampedTime`; any state but pressed ends
// the press. The buttons that use it decide what each outcome raises.
class ButtonPress final {
public:
    enum class Outcome { None, LongStarted, LongEnded, Tap };

    // `canReportLong`: someone waits for the long press, so it may start now.
    Outcome Track(ui::Button::State state, float deltaTime, float clampedTime, bool canReportLong);

    float PressedTime() const { return pressedTime_; }

private:
    ui::Button::State lastState_ = ui::Button::State::Normal;
    bool wasEvent_ = false;
    float pressedTime_ = 0;
};

}  // namespace tarnvale
