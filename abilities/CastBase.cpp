/*
 * Carries the shared life of an enemy's cast: activation, stopping, cooldown and destruction, each
 * announced through an event. Run() remembers the enemy and activates; the cooldown timer, once a
 * kind has made it through MakeCooldownTimer(), feeds its ticks back into StopCooldown() and
 * CooldownProgress(). Holders learn of the cast's end from OnDestroy().
 */
#include "abilities/CastBase.h"

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "units/Enemy.h"

namespace tarnvale {

void CastBase::Init(Enemy& owner) { lastOwner_ = &owner; }

void CastBase::Run(GamePerson& owner) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    // A refused person changes nothing: the previous owner stays and no activation is announced.
    if (enemy == nullptr) {
        Console::Error("CastBase", "Run()", Id(), "runs only for an enemy, not for", owner.GetGameObject().Name());
        return;
    }
    lastOwner_ = enemy;
    CastActivated();
}

void CastBase::CastActivated() { ActionExtension::SafeInvoke(OnCastActivated, *this); }

void CastBase::Stop() {
    // There is no timer until a kind first asks for one; the deactivation is announced either way,
    // even for a cast that never ran.
    if (Timer* timer = cooldownTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    ActionExtension::SafeInvoke(OnCastDeactivated, *this);
}

void CastBase::StopCooldown(Timer& timer) {
    // The timer is stopped and reset before the event, so a listener that starts it again is not
    // undone here.
    timer.StopTimer();
    timer.ResetTimer();
    ActionExtension::SafeInvoke(OnCastCooldownEnded, *this);
}

void CastBase::CooldownProgress(float progress) { ActionExtension::SafeInvoke(OnCastCooldownProgressChange, progress); }

void CastBase::Destroy() {
    if (Timer* timer = cooldownTimer_.Get()) engine::Destroy(timer);
    lastOwner_.Reset();
    cooldownTimer_.Reset();
    engine::Destroy(&GetGameObject());
}

Timer* CastBase::NewTimer(const char* operation) {
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) {
        Console::Error("CastBase", operation, Id(), "no timer manager in the scene");
        return nullptr;
    }
    return &timers->GetTimer(GetGameObject(), false);
}

Timer* CastBase::MakeCooldownTimer() {
    // Returning the timer already made keeps the listeners below from being hooked twice, which
    // would announce each cooldown's end twice.
    if (Timer* made = cooldownTimer_.Get()) return made;
    Timer* timer = NewTimer("CooldownTimer()");
    if (timer == nullptr) return nullptr;
    cooldownTimer_ = timer;
    // The listeners hold a reference they check, not a bare pointer, so a tick that comes after
    // the cast is gone does nothing.
    engine::Ref<CastBase> self(this);
    Listen(timer->OnTimeOutTick, [self](Timer& ended) {
        if (CastBase* cast = self.Get()) cast->StopCooldown(ended);
    });
    Listen(timer->OnTimeOutTickProgress, [self](float progress) {
        if (CastBase* cast = self.Get()) cast->CooldownProgress(progress);
    });
    return timer;
}

void CastBase::OnDestroy() { ActionExtension::SafeInvoke(OnDestroyInstance, *this); }

}  // namespace tarnvale
