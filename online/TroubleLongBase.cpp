/*
 * Gives a trouble a running time after each use. The activity timer is the only record of that
 * state: availability and IsActive both ask it, and its time-out or Stop leads to the deactivated
 * event.
 */
#include "online/TroubleLongBase.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(HeroTroubleBase::Settings, TroubleBase::Settings, activityTime)

bool TroubleLongBase::IsAvailableToUse() const { return TroubleBase::IsAvailableToUse() && !IsRunning(activityTimer_); }

void TroubleLongBase::Stop() {
    // Stopped before the report, as on a time-out, so a listener asking IsActive gets false. An
    // activityTime of 0 has no time-out, and such an activity runs on until this call.
    if (Timer* timer = activityTimer_.Get()) StopAndClear(*timer);
    ActivityEnded();
}

void TroubleLongBase::ActivityEnded() { (void)ActionExtension::SafeInvoke(OnTroubleDeactivated, *this); }

void TroubleLongBase::ActivityRemainingTime(float seconds) {
    (void)ActionExtension::SafeInvoke(OnTroubleActivityProgressChange, seconds);
}

void HeroTroubleBase::Configure(const Settings& settings) {
    TroubleBase::Configure(settings);
    activityTime_ = settings.activityTime;
}

Timer* HeroTroubleBase::ActivityTimer() {
    return KeepTimer(
        activityTimer_, &Timer::OnTimeOutTickRemainingTime, [this](float seconds) { ActivityRemainingTime(seconds); },
        [this] { ActivityEnded(); });
}

}  // namespace tarnvale
