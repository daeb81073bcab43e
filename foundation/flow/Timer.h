#pragma once

#include <cstdint>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// Cooldowns, durations, countdowns and statistic clocks: time accumulated
// each frame, in game time or real time, with second, minute and hour ticks
// and a repeating time-out. Made only by the scene's TimerManager.
class Timer final : public CachedComponent {
public:
    engine::Event<void()> OnSecondTick;
    engine::Event<void()> OnMinuteTick;
    engine::Event<void()> OnHourTick;
    engine::Event<void(Timer&)> OnTimeOutTick;
    // The time-out's progress, 0..1.
    engine::Event<void(float)> OnTimeOutTickProgress;
    // Seconds left until the time-out, never below 0.
    engine::Event<void(float)> OnTimeOutTickRemainingTime;
    // Raised when the timer is destroyed; its manager listens.
    engine::Event<void(Timer&)> OnDestroyTimer;

    void StartTimer(float timeOut);
    void StartTimer();
    void StopTimer() { isStarted_ = false; }
    // Periods of 0 or less are ignored.
    void SetTimeOut(float timeOut);
    void SetTimeOut(float timeOut, float initialAccumulator);
    void AddTimeOut(float deltaTimeOut);
    void ResetTimer();
    void ResetTimeOut();
    void ResetTickListeners();
    void Pause() { ++isPaused_; }
    void Resume();

    bool IsStarted() const { return isStarted_; }
    bool IsPaused() const { return isPaused_ > 0; }
    bool IsWork() const { return isStarted_ && isPaused_ < 1; }
    float TimeOutAccumulator() const { return timeOutAccumulator_; }
    float TimeOutDelay() const { return timeOutDelay_; }
    bool UseRealTime() const { return useRealTime_; }
    void SetUseRealTime(bool useRealTime) { useRealTime_ = useRealTime; }
    int Seconds() const { return secondAccumulator_; }
    int Minutes() const { return minuteAccumulator_; }
    int Hours() const { return hourAccumulator_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    float FrameStep();
    void CheckTicks();
    void CheckTimeOut(float step);

    bool useRealTime_ = false;
    float lastRealTime_ = 0.0f;
    float realTimeErrorAccumulator_ = 0.0f;
    float timeOutDelay_ = -1.0f;
    float timeOutAccumulator_ = 0.0f;
    float accumulator_ = 0.0f;
    std::int32_t secondAccumulator_ = 0;
    std::int32_t minuteAccumulator_ = 0;
    std::int32_t hourAccumulator_ = 0;
    std::int32_t isPaused_ = 0;
    bool isStarted_ = false;
};

}  // namespace tarnvale
