#pragma once

#include "abilities/AbilityCooldownBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Timer;

// A cooldown ability whose effect lasts: it counts in the abilities layer
// (and cannot start again) exactly while its active timer runs, and may do
// some work on every whole second of that period.
class ActivePeriodAbility : public AbilityCooldownBase {
public:
    [[nodiscard]] bool IsActive() override { return IsPeriodRunning(); }
    bool IsPeriodRunning() const;
    // Running and not held by a pause.
    [[nodiscard]] bool IsPeriodWorking() const;
    void Stop() override;
    void Reset() override;
    void Destroy() override;

    // Made on first use, in game time; nullptr when the scene has no timer manager.
    Timer* ActiveTimer();
    // Only while active: the per-second work stops, the timer stops and
    // resets, and the ability is deactivated.
    virtual void ActiveEnd(Timer& timer);

protected:
    // Starts the period; with `everySecond`, OnActiveSecond runs on each
    // whole second of it, the last one in the frame the period ends.
    void StartActivePeriod(float seconds, bool everySecond);
    virtual void OnActiveSecond() {}

    // A shield-like ability whose cooldown runs from the press: the owner
    // stops, the cooldown starts afresh and the animation's event is awaited;
    // at the event the period starts and the owner's contacts are taken
    // afresh, so what touches it counts under the new state.
    [[nodiscard]] bool RunWithCooldownFromPress();
    void StartGuardingPeriod(float seconds);

private:
    void StopSecondWork() { Drop(activeSecond_); }

    engine::Ref<Timer> activeTimer_;
    engine::ListenHandle activeSecond_;
};

}  // namespace tarnvale
