#include "units/Regeneration.h"

#include <cmath>

#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"

namespace tarnvale {

Timer& Regeneration::MakeTimer(bool health) {
    Timer& timer = TimerManager::Instance()->GetTimer(GetGameObject(), false);
    if (health) {
        Listen(timer.OnSecondTick, [this] { HealthSecondTick(); });
    } else {
        Listen(timer.OnSecondTick, [this] { ManaSecondTick(); });
    }
    return timer;
}

Timer& Regeneration::HealthTimer() {
    if (!healthTimer_) healthTimer_ = engine::Ref<Timer>(&MakeTimer(true));
    return *healthTimer_;
}

Timer& Regeneration::ManaTimer() {
    if (!manaTimer_) manaTimer_ = engine::Ref<Timer>(&MakeTimer(false));
    return *manaTimer_;
}

void Regeneration::StartHealthRegeneration(IncrementCallback incrementCallback) {
    healthAccumulator_ = 0;
    incrementHealthCallback_ = std::move(incrementCallback);
    HealthTimer().StartTimer();
}

void Regeneration::StartManaRegeneration(IncrementCallback incrementCallback) {
    manaAccumulator_ = 0;
    incrementManaCallback_ = std::move(incrementCallback);
    ManaTimer().StartTimer();
}

void Regeneration::StopHealthRegeneration() {
    HealthTimer().StopTimer();
    HealthTimer().ResetTimer();
    incrementHealthCallback_ = nullptr;
}

void Regeneration::StopManaRegeneration() {
    ManaTimer().StopTimer();
    ManaTimer().ResetTimer();
    incrementManaCallback_ = nullptr;
}

void Regeneration::Tick(float& accumulator, float maximum, float rate, const IncrementCallback& callback) {
    if (locked_) return;
    accumulator += maximum * rate;
    if (accumulator < 1 || !callback) return;
    // A copy: the callback may replace the stored one while it runs.
    const IncrementCallback call = callback;
    call(static_cast<int>(accumulator));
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
    if (healthTimer_) engine::Destroy(healthTimer_.Get());
    if (manaTimer_) engine::Destroy(manaTimer_.Get());
    healthTimer_.Reset();
    manaTimer_.Reset();
    owner_.Reset();
    incrementHealthCallback_ = nullptr;
    incrementManaCallback_ = nullptr;
}

}  // namespace tarnvale
