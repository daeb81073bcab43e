/*
 * Adds a cooldown to an ability, driven by a timer that is fetched on first use and held by
 * reference. StartCooldown moves the state to Recharge; the timer's time-out comes back through
 * StopCooldown, which restores Ready and tells the listeners. While it runs, the timer's progress
 * and remaining time are passed on as the ability's own events.
 */
#include "abilities/AbilityCooldownBase.h"

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

Timer* AbilityCooldownBase::CooldownTimer() {
    // Returning the existing timer keeps the listeners below to one set per timer. If that timer
    // has been destroyed, a new one is fetched and wired.
    if (Timer* made = cooldownTimer_.Get()) return made;
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) return nullptr;
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    cooldownTimer_ = &timer;
    engine::Ref<AbilityCooldownBase> self(this);
    Listen(timer.OnTimeOutTick, [self](Timer& ended) {
        if (AbilityCooldownBase* ability = self.Get()) ability->StopCooldown(ended);
    });
    Listen(timer.OnTimeOutTickProgress, [self](float progress) {
        if (AbilityCooldownBase* ability = self.Get()) {
            ActionExtension::SafeInvoke(ability->OnAbilityCooldownProgressChange, progress);
        }
    });
    Listen(timer.OnTimeOutTickRemainingTime, [self](float remaining) {
        if (AbilityCooldownBase* ability = self.Get()) {
            ActionExtension::SafeInvoke(ability->OnAbilityCooldownRemainingTimeChange, remaining);
        }
    });
    return &timer;
}

bool AbilityCooldownBase::IsCoolingDown() const {
    const Timer* timer = cooldownTimer_.Get();
    return timer != nullptr && timer->IsStarted();
}

bool AbilityCooldownBase::CanActive() { return AbilityBase::CanActive() && !IsCoolingDown(); }

void AbilityCooldownBase::StartCooldown(float seconds) {
    // Written as a negation so that NaN is refused along with 0 and negative values; seconds <= 0
    // would let NaN through.
    if (!(seconds > 0)) {
        Console::Error("AbilityCooldownBase", "StartCooldown()", Id(), "refused a cooldown of", seconds,
                       "seconds; it would never end");
        return;
    }
    Timer* timer = CooldownTimer();
    if (timer == nullptr) {
        Console::Error("AbilityCooldownBase", "StartCooldown()", Id(), "no timer manager in the scene");
        return;
    }
    // Set only after both refusals, so a failed start does not leave the ability in Recharge.
    SetState(AbilityState::Recharge);
    timer->StartTimer(seconds);
}

void AbilityCooldownBase::StopCooldown(Timer& timer) {
    SetState(AbilityState::Ready);
    // The timer is stopped and reset before the event, so a listener that asks CanActive no longer
    // meets this cooldown.
    timer.StopTimer();
    timer.ResetTimer();
    ActionExtension::SafeInvoke(OnAbilityCooldownEnded, static_cast<AbilityBase&>(*this));
}

void AbilityCooldownBase::Stop() {
    // Reads the reference instead of calling CooldownTimer, so stopping an ability that never
    // cooled down does not create a timer.
    if (Timer* timer = cooldownTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    AbilityBase::Stop();
}

void AbilityCooldownBase::Reset() {
    if (Timer* timer = cooldownTimer_.Get()) StopCooldown(*timer);
    // Sent even without a timer, so displays get a final progress of 1 in either case; the ended
    // event needs an existing timer.
    ActionExtension::SafeInvoke(OnAbilityCooldownProgressChange, 1.0f);
}

void AbilityCooldownBase::Destroy() {
    // The timer goes before the base call, which destroys the ability's own object.
    if (Timer* timer = cooldownTimer_.Get()) engine::Destroy(timer);
    cooldownTimer_ = nullptr;
    AbilityBase::Destroy();
}

}  // namespace tarnvale
