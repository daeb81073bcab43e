/*
 * Times each press on the real-time clock and decides about the click as the state leaves Pressed,
 * before handing the new state to the base button.
 */
#include "foundation/ui/CustomUIButton.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(CustomUIButton::Settings, ui::Button::Settings, pressedTimeForClick)
TARNVALE_REGISTER_COMPONENT(CustomUIButton);

void CustomUIButton::Configure(const Settings& settings) {
    ui::Button::Configure(settings);
    pressedTimeForClick_ = settings.pressedTimeForClick;
}

void CustomUIButton::SetState(State state) {
    const State current = GetState();
    // Setting Pressed again during a press changes nothing here, so the start time is kept.
    if (state != current) {
        const float now = engine::Time::RealTimeSinceStart();
        if (state == State::Pressed) {
            startPressTime_ = now;
        } else if (current == State::Pressed && (state == State::Normal || state == State::Hover)) {
            // With a limit of 0.4, a press from 10.0 to 10.3 clicks and one from 10.0 to 10.5 does
            // not.
            const bool shortPress = now - startPressTime_ < pressedTimeForClick_;
            if (shortPress && ui::Button::Current() == nullptr && IsEnabled()) Click();
        }
    }
    ui::Button::SetState(state);
}

}  // namespace tarnvale
