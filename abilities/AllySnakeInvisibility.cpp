/*
 * Measures the active stretch with one timer that is made on the first activation and reused
 * afterwards. Activation starts it with the configured time; running out, Stop and Reset all lead
 * to StopTimer, which stops and rewinds it.
 */
#include "abilities/AllySnakeInvisibility.h"

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AllySnakeInvisibility);

Timer* AllySnakeInvisibility::ActiveTimer() {
    // The time-out handler is added only when the timer is made, so returning the existing one
    // keeps repeated activations from stacking handlers.
    if (Timer* made = activeTimer_.Get()) return made;
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) {
        Console::Error("AllySnakeInvisibility", "ActiveTimer()", Id(), "no timer manager; it stays inactive");
        return nullptr;
    }
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    activeTimer_ = &timer;
    Listen(timer.OnTimeOutTick, [this](Timer&) { TimeOut(); });
    return &timer;
}

bool AllySnakeInvisibility::IsActive() {
    const Timer* timer = activeTimer_.Get();
    return timer != nullptr && timer->IsWork();
}

void AllySnakeInvisibility::ActivateAbility() {
    if (!OwnerAlive()) return;
    StopListenActivation();
    if (Timer* timer = ActiveTimer()) timer->StartTimer(Parameters().Time());
}

void AllySnakeInvisibility::StopTimer() {
    if (Timer* timer = activeTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
}

void AllySnakeInvisibility::TimeOut() {
    if (IsActive()) StopTimer();
}

void AllySnakeInvisibility::Reset() {
    TimeOut();
    AllyAbilityBase::Reset();
}

void AllySnakeInvisibility::Stop() { StopTimer(); }

void AllySnakeInvisibility::Destroy() {
    if (Timer* timer = activeTimer_.Get()) engine::Destroy(timer);
    // With the reference cleared, IsActive answers false and StopTimer does nothing, also if
    // either is called during the base's own teardown.
    activeTimer_ = nullptr;
    AllyAbilityBase::Destroy();
}

}  // namespace tarnvale
