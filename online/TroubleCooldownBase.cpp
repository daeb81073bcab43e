/*
 * Makes a trouble wait out a recharge between uses. A use starts the cooldown timer, whose ticks
 * and time-out are passed on as the progress and ended events, and availability asks that same
 * timer.
 */
#include "online/TroubleCooldownBase.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(WaveTroubleBase::Settings, TroubleBase::Settings, rechargeTime)

bool TroubleCooldownBase::IsAvailableToUse() const {
    // A use must be left and no recharge running. A rechargeTime of 0 starts a timer without
    // time-out, so the first use is also the last.
    return TroubleBase::IsAvailableToUse() && !IsRunning(cooldownTimer_);
}

void TroubleCooldownBase::CooldownEnded() { (void)ActionExtension::SafeInvoke(OnTroubleCooldownEnded, *this); }

void TroubleCooldownBase::CooldownProgress(float progress) {
    (void)ActionExtension::SafeInvoke(OnTroubleCooldownProgressChange, progress);
}

void WaveTroubleBase::Configure(const Settings& settings) {
    TroubleBase::Configure(settings);
    rechargeTime_ = settings.rechargeTime;
}

Timer* WaveTroubleBase::CooldownTimer() {
    return KeepTimer(
        cooldownTimer_, &Timer::OnTimeOutTickProgress, [this](float progress) { CooldownProgress(progress); },
        [this] { CooldownEnded(); });
}

}  // namespace tarnvale
