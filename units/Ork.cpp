/*
 * Runs the ork's heal as a loop between a cooldown timer and the animation. The timer's time-out
 * calls StartAbility, which stops the ork and asks for the first attack; the clip's custom event
 * calls ActivateAbility, which heals and starts the cooldown again. The timer stays stopped in
 * between, so each way out of the attempt has to restart it. Spawn sets up the listeners, and
 * death or destruction drops them.
 */
#include "units/Ork.h"

#include "foundation/flow/Timer.h"
#include "units/EnemyAnimation.h"
#include "units/EnemyManager.h"
#include "units/EnemySettingsJson.h"
#include "units/GamePlayEffectRequests.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ork::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS, restoreHealthRange,
                                                restoreHealtCoef, restoreHealtInterval)
TARNVALE_REGISTER_COMPONENT(Ork);

Timer* Ork::CooldownAbility() { return HeldTimer(cooldownAbility_); }

bool Ork::CanActivateAbility() {
    const Timer* timer = CooldownAbility();
    return timer != nullptr && !timer->IsStarted();
}

void Ork::Spawn() {
    Enemy::Spawn();
    ReleaseAbility();
    if (EnemyAnimation* animator = Animator()) {
        onActivateAbility_ = Listen(animator->OnCustomOneCall, [this] { ActivateAbility(); });
        // A heal broken off before it lands would otherwise leave the cooldown stopped for good.
        onAbilityBreak_ = Listen(animator->OnAbilityBreak, [this] { RestartCooldown(); });
    }
    Timer* timer = CooldownAbility();
    if (timer == nullptr) return;
    onStartAbility_ = Listen(timer->OnTimeOutTick, [this](Timer& ticked) { StartAbility(ticked); });
    if (HealIsOn()) timer->StartTimer(restoreHealtInterval_);
}

void Ork::StartAbility(Timer& timer) {
    // Stopped first: RestartCooldown does nothing while the timer counts as started.
    timer.StopTimer();
    StopMovement();
    EnemyAnimation* animator = Animator();
    if (animator == nullptr || !animator->Attack(AttackTypeEnum::First)) RestartCooldown();
}

void Ork::ActivateAbility() {
    // The heal is switched off: a custom event of another clip heals nobody.
    if (!HealIsOn()) return;
    if (const EnemyManager* enemies = EnemyManager::ExistingInstance()) {
        for (const engine::Ref<GamePerson>& ref : enemies->GetEnemiesInRange(Position(), restoreHealthRange_)) {
            GamePerson* ally = ref.Get();
            if (ally == nullptr || ally == this || ally->IsDeath()) continue;
            // The fraction is cut off: at the default 0.1, a maximum of 55 gives 5 health and one
            // below 10 gives none.
            ally->AddHealth(static_cast<int>(restoreHealtCoef_ * static_cast<float>(ally->MaxHealth())));
            const engine::Transform* anchor = ally->InfoBarPivot();
            GamePlayEffectRequests::Request(anchor != nullptr ? anchor->Position() : ally->Position(),
                                            GamePlayEffectType::HpPotion);
        }
    }
    if (Timer* timer = CooldownAbility()) timer->StartTimer(restoreHealtInterval_);
}

void Ork::RestartCooldown() {
    Timer* timer = CooldownAbility();
    // A break after the heal finds the cooldown already running and leaves its time as it is.
    if (timer == nullptr || !HealIsOn() || timer->IsStarted() || IsDeath()) return;
    timer->StartTimer(restoreHealtInterval_);
}

void Ork::ReleaseAbility() {
    Drop(onActivateAbility_);
    Drop(onStartAbility_);
    Drop(onAbilityBreak_);
}

void Ork::Death() {
    // Dropped first, so an event raised while dying starts no heal or cooldown.
    ReleaseAbility();
    Enemy::Death();
}

void Ork::EnemyDestroy() { ReleaseAbility(); }

}  // namespace tarnvale
