/*
 * Turns the timers' second ticks into whole points of health and mana, passed to a callback given
 * at the start of each regeneration. Health and mana have their own timer, accumulator and
 * callback, and share the Tick arithmetic and one lock. Init must have named the owner, since a
 * tick without one does nothing.
 */
#include "units/Regeneration.h"

#include <cmath>

#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"

namespace tarnvale {

// Without a level's timer manager (a hero shown in a menu) there is nothing to count the seconds.
Timer* Regeneration::MakeTimer(bool health) {
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) return nullptr;
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    if (health) {
        Listen(timer.OnSecondTick, [this] { HealthSecondTick(); });
    } else {
        Listen(timer.OnSecondTick, [this] { ManaSecondTick(); });
    }
    return &timer;
}

Timer* Regeneration::HealthTimer() {
    // An empty reference is the sign to build a timer, so even a stop or an activity query can
    // create one.
    if (!healthTimer_) healthTimer_ = engine::Ref<Timer>(MakeTimer(true));
    return healthTimer_.Get();
}

Timer* Regeneration::ManaTimer() {
    if (!manaTimer_) manaTimer_ = engine::Ref<Timer>(MakeTimer(false));
    return manaTimer_.Get();
}

void Regeneration::StartHealthRegeneration(IncrementCallback incrementCallback) {
    // A fraction left from an earlier run is not carried into the new one.
    healthAccumulator_ = 0;
    incrementHealthCallback_ = std::move(incrementCallback);
    if (Timer* timer = HealthTimer()) timer->StartTimer();
}

void Regeneration::StartManaRegeneration(IncrementCallback incrementCallback) {
    manaAccumulator_ = 0;
    incrementManaCallback_ = std::move(incrementCallback);
    if (Timer* timer = ManaTimer()) timer->StartTimer();
}

void Regeneration::StopHealthRegeneration() {
    if (Timer* timer = HealthTimer()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    incrementHealthCallback_ = nullptr;
}

void Regeneration::StopManaRegeneration() {
    if (Timer* timer = ManaTimer()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    incrementManaCallback_ = nullptr;
}

void Regeneration::Tick(float& accumulator, float maximum, float rate, const IncrementCallback& callback) {
    // While locked the timer runs on, but those seconds add nothing; the fraction gathered before
    // stays.
    if (locked_) return;
    // A maximum of 300 at a rate of 0.0025 adds 0.75 a tick: the first gives nothing, the second
    // reaches 1.5, hands over 1 and keeps 0.5.
    accumulator += maximum * rate;
    if (accumulator < 1 || !callback) return;
    // A copy: the callback may replace the stored one while it runs.
    const IncrementCallback call = callback;
    call(static_cast<int>(accumulator));
    // If the callback restarted the regeneration, the accumulator is now 0 and stays 0;
    // subtracting the points given would push it below zero.
    accumulator = std::fmod(accumulator, 1.0f);
}

void Regeneration::HealthSecondTick() {
    GamePerson* owner = owner_.Get();
    if (owner == nullptr) return;
    Tick(healthAccumulator_, static_cast<float>(owner->MaxHealth()), owner->HealthRegenerationPerSecondPercent(),
         incrementHealthCallback_);
}

void Regeneration::ManaSecondTick() {
    GamePerson* owner = owner_.Get();
    if (owner == nullptr) return;
    Tick(manaAccumulator_, static_cast<float>(owner->MaxMana()), owner->ManaRegenerationPerSecondPercent(),
         incrementManaCallback_);
}

void Regeneration::OnDestroy() {
    // The fields are tested directly, because HealthTimer() and ManaTimer() would build a timer
    // just to destroy it.
    if (healthTimer_) engine::Destroy(healthTimer_.Get());
    if (manaTimer_) engine::Destroy(manaTimer_.Get());
    healthTimer_.Reset();
    manaTimer_.Reset();
    owner_.Reset();
    incrementHealthCallback_ = nullptr;
    incrementManaCallback_ = nullptr;
}

}  // namespace tarnvale
