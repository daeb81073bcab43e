/*
 * Turns frame steps into second, minute and hour counts and a repeating time-out. OnUpdate takes
 * one step from FrameStep and feeds it to CheckTicks, then to CheckTimeOut. Both work only while
 * the timer is started and its pause depth is 0.
 */
#include "foundation/flow/Timer.h"

#include <algorithm>
#include <cmath>

#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Time.h"

namespace tarnvale {

namespace {

// Real-time steps are cut to whole hundred-thousandths of a second; the rest carries over.
constexpr float kRealTimeResolution = 100000.0f;
// A longer real-time step (the application was suspended) counts as one second.
constexpr float kLongestRealStep = 1.0f;

}  // namespace

void Timer::OnCreate() {
    Listen(TimerManager::OnPause, [this] { Pause(); });
    Listen(TimerManager::OnResume, [this] { Resume(); });
}

// A time-out of 0 or less is ignored by SetTimeOut, but the timer still starts.
void Timer::StartTimer(float timeOut) {
    SetTimeOut(timeOut);
    StartTimer();
}

void Timer::StartTimer() {
    // Without a fresh reference time, the first real-time step would include the time before the
    // start. The counters are kept, so a restart continues them.
    lastRealTime_ = engine::Time::RealTimeSinceStart();
    realTimeErrorAccumulator_ = 0.0f;
    isStarted_ = true;
}

void Timer::SetTimeOut(float timeOut) {
    if (timeOut <= 0.0f) return;
    timeOutDelay_ = timeOut;
    timeOutAccumulator_ = 0.0f;
}

void Timer::SetTimeOut(float timeOut, float initialAccumulator) {
    // Both values must be positive, otherwise neither is stored.
    if (timeOut <= 0.0f || initialAccumulator <= 0.0f) return;
    timeOutDelay_ = timeOut;
    timeOutAccumulator_ = initialAccumulator;
}

void Timer::AddTimeOut(float deltaTimeOut) {
    if (!isStarted_) return;
    timeOutDelay_ += std::max(0.0f, deltaTimeOut);
}

void Timer::ResetTimer() {
    // A negative delay switches the time-out off in CheckTimeOut. isStarted_ is left alone, so a
    // running timer counts on from zero.
    timeOutDelay_ = -1.0f;
    timeOutAccumulator_ = 0.0f;
    accumulator_ = 0.0f;
    secondAccumulator_ = 0;
    minuteAccumulator_ = 0;
    hourAccumulator_ = 0;
    isPaused_ = 0;
}

void Timer::ResetTimeOut() {
    timeOutDelay_ = -1.0f;
    timeOutAccumulator_ = 0.0f;
}

void Timer::ResetTickListeners() {
    OnTimeOutTickProgress.Clear();
    OnSecondTick.Clear();
    OnMinuteTick.Clear();
    OnHourTick.Clear();
    OnTimeOutTick.Clear();
}

// Pauses nest: depth 2 becomes 1 and the timer still rests. A resume without a pause stays at 0.
void Timer::Resume() { isPaused_ = std::max(0, isPaused_ - 1); }

void Timer::OnUpdate() {
    if (!IsWork()) {
        // Time spent stopped or paused never counts in real-time mode.
        lastRealTime_ = engine::Time::RealTimeSinceStart();
        return;
    }
    // Call FrameStep once per frame, since it moves lastRealTime_ forward.
    const float step = FrameStep();
    accumulator_ += step;
    CheckTicks();
    CheckTimeOut(step);
}

float Timer::FrameStep() {
    if (!useRealTime_) return engine::Time::DeltaTime();
    const float now = engine::Time::RealTimeSinceStart();
    const float elapsed = std::max(0.0f, now - lastRealTime_) + realTimeErrorAccumulator_;
    // An elapsed 0.0166689 s becomes 0.01666, and about 0.0000089 is carried to the next frame.
    const float truncated = std::trunc(elapsed * kRealTimeResolution) / kRealTimeResolution;
    lastRealTime_ = now;
    realTimeErrorAccumulator_ = elapsed - truncated;
    return std::min(truncated, kLongestRealStep);
}

void Timer::CheckTicks() {
    if (accumulator_ >= 1.0f) {
        // One tick may stand for several seconds: an accumulator of 2.5 adds 2, keeps 0.5 and
        // raises OnSecondTick once.
        const float whole = std::floor(accumulator_);
        secondAccumulator_ += static_cast<std::int32_t>(whole);
        accumulator_ -= whole;
        ActionExtension::SafeInvoke(OnSecondTick);
    }
    if (secondAccumulator_ >= 60) {
        minuteAccumulator_ += secondAccumulator_ / 60;
        secondAccumulator_ %= 60;
        ActionExtension::SafeInvoke(OnMinuteTick);
    }
    if (minuteAccumulator_ >= 60) {
        hourAccumulator_ += minuteAccumulator_ / 60;
        minuteAccumulator_ %= 60;
        ActionExtension::SafeInvoke(OnHourTick);
    }
}

void Timer::CheckTimeOut(float step) {
    if (timeOutDelay_ <= 0.0f) return;
    timeOutAccumulator_ += step;
    // With a delay of 3 and 7.5 accumulated, progress is 2.5, listeners get 1, the time-out fires
    // once and 1.5 stays.
    const float progress = timeOutAccumulator_ / timeOutDelay_;
    ActionExtension::SafeInvoke(OnTimeOutTickProgress, std::clamp(progress, 0.0f, 1.0f));
    ActionExtension::SafeInvoke(OnTimeOutTickRemainingTime, std::max(0.0f, timeOutDelay_ - timeOutAccumulator_));
    if (progress < 1.0f) return;
    // The overshoot counts towards the next period.
    timeOutAccumulator_ = std::fmod(timeOutAccumulator_, timeOutDelay_);
    // Raised last, so a time-out set by a listener is not overwritten.
    ActionExtension::SafeInvoke(OnTimeOutTick, *this);
}

void Timer::OnDestroy() {
    OnTimeOutTickProgress.Clear();
    OnSecondTick.Clear();
    OnMinuteTick.Clear();
    OnHourTick.Clear();
    OnTimeOutTick.Clear();
    // TimerManager removes its list entry on this event.
    ActionExtension::SafeInvoke(OnDestroyTimer, *this);
}

}  // namespace tarnvale
