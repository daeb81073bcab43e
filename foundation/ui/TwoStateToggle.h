#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// What the toggles share: a state (normal or active) applied to one visual
// property whenever it is written, the authored start state, and, for the
// kinds that offer it, a switch after a delay of real time (so it runs while
// the game is paused or sped up).
class TwoStateToggle : public engine::Component {
public:
    struct Settings {
        bool isToggle = false;
        bool initToNornalAtStart = false;
    };
    void Configure(const Settings& settings);

    bool IsToggle() const { return isToggle_; }
    // Stores and applies, also when unchanged.
    void SetIsToggle(bool toggle);
    void Toggle() { SetIsToggle(!isToggle_); }

    bool HasPendingSwitch() const { return setToggleAfterDelay_; }
    float SwitchTime() const { return timeOut_; }

protected:
    // Shows the state on the toggle's property.
    virtual void Apply(bool toggle) = 0;
    void OnStart() override;
    void OnUpdate() override;
    // The delayed switch: the kinds that offer it make it public.
    void ScheduleToggle(float delay, bool toggle);

private:
    float timeOut_ = 0;
    bool isToggle_ = false;
    bool initToNornalAtStart_ = false;
    bool setToggleAfterDelay_ = false;
    bool toggleAfterDelay_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(TwoStateToggle::Settings);

}  // namespace tarnvale
