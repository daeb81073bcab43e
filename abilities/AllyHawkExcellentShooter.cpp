/*
 * Keeps an effect hanging over the ally for the duration in the parameter bag. ActivateAbility
 * starts a timer and turns the effect on; the timeout, Reset and Stop turn both off again. The
 * timer is the only record of being active: IsActive asks it, and OnUpdate moves the effect only
 * while it runs.
 */
#include "abilities/AllyHawkExcellentShooter.h"

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Ally.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AllyHawkExcellentShooter::Settings, AllyAbilityBase::Settings, abilityEffect)
TARNVALE_REGISTER_COMPONENT(AllyHawkExcellentShooter);

void AllyHawkExcellentShooter::Configure(const Settings& settings) {
    AllyAbilityBase::Configure(settings);
    abilityEffect_ = settings.abilityEffect;
}

Timer* AllyHawkExcellentShooter::ActiveTimer() {
    if (Timer* made = activeTimer_.Get()) return made;
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) {
        Console::Error("AllyHawkExcellentShooter", "ActiveTimer()", Id(), "no timer manager; the effect stays off");
        return nullptr;
    }
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    activeTimer_ = &timer;
    // Subscribed only when the timer is obtained, since later calls return it above. Listening at
    // each activation would add a further handler every time.
    Listen(timer.OnTimeOutTick, [this](Timer&) { TimeOut(); });
    return &timer;
}

bool AllyHawkExcellentShooter::IsActive() {
    // Reads the reference directly instead of calling ActiveTimer, so that merely asking does not
    // create a timer.
    const Timer* timer = activeTimer_.Get();
    return timer != nullptr && timer->IsStarted();
}

void AllyHawkExcellentShooter::ActivateAbility() {
    if (!OwnerAlive()) return;
    StopListenActivation();
    Timer* timer = ActiveTimer();
    // Without a timer nothing would end the effect on time, so it is not turned on at all.
    if (timer == nullptr) return;
    timer->StartTimer(Parameters().Duration());
    EffectOn();
}

void AllyHawkExcellentShooter::StopTimer() {
    if (Timer* timer = activeTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
}

void AllyHawkExcellentShooter::TimeOut() {
    StopTimer();
    EffectOff();
}

// Ends a running effect early, exactly as if its time had run out.
void AllyHawkExcellentShooter::Reset() { TimeOut(); }

void AllyHawkExcellentShooter::Stop() {
    EffectOff();
    StopTimer();
}

void AllyHawkExcellentShooter::Destroy() {
    // The timer goes first, because the base call destroys the ability's own object. The reference
    // is then cleared so that no later call reaches the old timer.
    if (Timer* timer = activeTimer_.Get()) engine::Destroy(timer);
    activeTimer_ = nullptr;
    AllyAbilityBase::Destroy();
}

void AllyHawkExcellentShooter::EffectOn() {
    engine::ParticleEmitter* effect = abilityEffect_.Get();
    if (effect == nullptr) return;
    effect->GetGameObject().SetActive(true);
    effect->Play();
}

void AllyHawkExcellentShooter::EffectOff() {
    engine::ParticleEmitter* effect = abilityEffect_.Get();
    if (effect == nullptr) return;
    effect->Stop();
    effect->GetGameObject().SetActive(false);
}

void AllyHawkExcellentShooter::OnUpdate() {
    Ally* hawk = Owner();
    if (hawk == nullptr || !IsActive()) return;
    // Fetched on the first active update and kept; without an emitter it stays empty and nothing
    // is moved.
    if (!effectTransform_) {
        if (engine::ParticleEmitter* effect = abilityEffect_.Get()) effectTransform_ = &effect->GetTransform();
    }
    if (engine::Transform* hung = effectTransform_.Get()) {
        hung->SetPosition(hawk->Position() + engine::Vector3(0, kEffectHeight, 0));
    }
}

}  // namespace tarnvale
