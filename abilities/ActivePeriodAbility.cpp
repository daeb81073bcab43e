/*
 * Runs an ability's lasting effect on its own timer, beside the cooldown timer of the base class.
 * StartActivePeriod starts that timer, its time-out leads to ActiveEnd, and IsActive reads the
 * same timer, so no separate flag has to be kept in step. A guarding ability first calls
 * RunWithCooldownFromPress and starts its period later, through StartGuardingPeriod.
 */
#include "abilities/ActivePeriodAbility.h"

#include "abilities/HeroAbilitySteps.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"

namespace tarnvale {

Timer* ActivePeriodAbility::ActiveTimer() {
    if (Timer* made = activeTimer_.Get()) return made;
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) return nullptr;
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    activeTimer_ = &timer;
    // The listener holds a reference instead of a bare pointer, so a tick after the ability is
    // gone does nothing. It is bound once per timer, since later calls return the made timer
    // above.
    engine::Ref<ActivePeriodAbility> self(this);
    Listen(timer.OnTimeOutTick, [self](Timer& ended) {
        if (ActivePeriodAbility* ability = self.Get()) ability->ActiveEnd(ended);
    });
    return &timer;
}

bool ActivePeriodAbility::IsPeriodRunning() const {
    const Timer* timer = activeTimer_.Get();
    return timer != nullptr && timer->IsStarted();
}

bool ActivePeriodAbility::IsPeriodWorking() const {
    const Timer* timer = activeTimer_.Get();
    return timer != nullptr && timer->IsWork();
}

void ActivePeriodAbility::StartActivePeriod(float seconds, bool everySecond) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0)) {
        Console::Error("ActivePeriodAbility", "StartActivePeriod()", Id(), "refused a period of", seconds, "seconds");
        return;
    }
    Timer* timer = ActiveTimer();
    if (timer == nullptr) {
        Console::Error("ActivePeriodAbility", "StartActivePeriod()", Id(), "no timer manager in the scene");
        return;
    }
    // Drops the listener of an earlier period; otherwise a restart would run OnActiveSecond twice
    // a second.
    StopSecondWork();
    if (everySecond) {
        engine::Ref<ActivePeriodAbility> self(this);
        activeSecond_ = Listen(timer->OnSecondTick, [self] {
            if (ActivePeriodAbility* ability = self.Get()) ability->OnActiveSecond();
        });
    }
    timer->StartTimer(seconds);
}

void ActivePeriodAbility::ActiveEnd(Timer& timer) {
    // Checked before the timer is touched, because IsActive reads that timer by default.
    if (!IsActive()) return;
    StopSecondWork();
    timer.StopTimer();
    timer.ResetTimer();
    // Goes straight to the base Stop, past the cooldown class, so a cooldown already running goes
    // on after the period ends. Stop below ends both.
    ActiveEnded();
}

void ActivePeriodAbility::Stop() {
    StopSecondWork();
    if (Timer* timer = activeTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    AbilityCooldownBase::Stop();
}

void ActivePeriodAbility::Reset() {
    // Through ActiveEnd, so a period still running is properly deactivated before the cooldown is
    // reset.
    if (Timer* timer = activeTimer_.Get()) ActiveEnd(*timer);
    AbilityCooldownBase::Reset();
}

void ActivePeriodAbility::Destroy() {
    StopSecondWork();
    if (Timer* timer = activeTimer_.Get()) engine::Destroy(timer);
    activeTimer_ = nullptr;
    AbilityCooldownBase::Destroy();
}

bool ActivePeriodAbility::RunWithCooldownFromPress() {
    if (!CanActive() || !OwnerAlive()) return false;
    Owner()->StopMovement();
    if (Timer* cooldown = CooldownTimer()) cooldown->ResetTimer();
    StartCooldown(Parameters().Cooldown());
    StartAnimation(Type());
    return ListenActivation();
}

void ActivePeriodAbility::StartGuardingPeriod(float seconds) {
    StartActivePeriod(seconds, false);
    if (GamePerson* owner = Owner()) HeroAbilitySteps::RefreshCollider(*owner);
}

}  // namespace tarnvale
