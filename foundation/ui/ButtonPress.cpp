/*
 * Adds up frame times while the button is pressed: with clampedTime 0.5, frames of 0.2 reach 0.6
 * on the third and give LongStarted if allowed.
 */
#include "foundation/ui/ButtonPress.h"

namespace tarnvale {

ButtonPress::Outcome ButtonPress::Track(ui::Button::State state, float deltaTime, float clampedTime,
                                        bool canReportLong) {
    Outcome outcome = Outcome::None;
    if (state == ui::Button::State::Pressed) {
        // A hold already reported waits for the finger to lift.
        if (!wasEvent_) {
            pressedTime_ += deltaTime;
            if (pressedTime_ >= clampedTime && canReportLong) {
                wasEvent_ = true;
                outcome = Outcome::LongStarted;
            }
        }
    } else {
        if (lastState_ == ui::Button::State::Pressed) {
            // A hold that was long enough ends as LongEnded even if canReportLong kept LongStarted
            // from being reported.
            outcome = pressedTime_ >= clampedTime ? Outcome::LongEnded : Outcome::Tap;
        }
        pressedTime_ = 0;
        wasEvent_ = false;
    }
    lastState_ = state;
    return outcome;
}

}  // namespace tarnvale
