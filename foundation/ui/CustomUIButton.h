#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// A button that clicks only on a short press: the click comes when the
// press ends (back to normal or hover), if it lasted less than
// pressedTimeForClick of real time, no other button is mid-click and it is
// enabled. A long press never clicks.
class CustomUIButton final : public ui::Button {
public:
    struct Settings : ui::Button::Settings {
        float pressedTimeForClick = 0.4f;
    };
    void Configure(const Settings& settings);

    float PressedTimeForClick() const { return pressedTimeForClick_; }
    float StartPressTime() const { return startPressTime_; }

    void SetState(State state) override;
    // The toolkit's click on release does nothing here.
    void OnPointerClick() override {}

private:
    float pressedTimeForClick_ = 0.4f;
    float startPressTime_ = 0;
};

TARNVALE_UI_DECLARE_SETTINGS(CustomUIButton::Settings);

}  // namespace tarnvale
