/*
 * Holds one boolean state and routes the start, direct writes and the delayed switch through
 * SetIsToggle. ScheduleToggle arms a single pending switch, which OnUpdate fires.
 */
#include "foundation/ui/TwoStateToggle.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TwoStateToggle::Settings, isToggle, initToNornalAtStart)

void TwoStateToggle::Configure(const Settings& settings) {
    isToggle_ = settings.isToggle;
    initToNornalAtStart_ = settings.initToNornalAtStart;
}

void TwoStateToggle::SetIsToggle(bool toggle) {
    isToggle_ = toggle;
    Apply(toggle);
}

// With both settings true the start is normal, and the stored state becomes false too.
void TwoStateToggle::OnStart() { SetIsToggle(isToggle_ && !initToNornalAtStart_); }

void TwoStateToggle::ScheduleToggle(float delay, bool toggle) {
    setToggleAfterDelay_ = true;
    timeOut_ = engine::Time::RealTimeSinceStart() + delay;
    toggleAfterDelay_ = toggle;
}

void TwoStateToggle::OnUpdate() {
    if (!setToggleAfterDelay_ || engine::Time::RealTimeSinceStart() <= timeOut_) return;
    // Disarmed before applying, so a switch scheduled from inside Apply is kept.
    setToggleAfterDelay_ = false;
    SetIsToggle(toggleAfterDelay_);
}

}  // namespace tarnvale
