#include "units/EntBoss.h"

#include <memory>

#include "abilities/StatusEffects.h"
#include "foundation/flow/Timer.h"
#include "units/EnemyBossSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EntBoss::Settings, TARNVALE_BOSS_SETTINGS_FIELDS, multiplier,
                                                durationEffect, intervalPassiveAbility, passiveAbilityEffect,
                                                superAttackEffect)
TARNVALE_REGISTER_COMPONENT(EntBoss);

Timer* EntBoss::PassiveAbilityTimer() { return HeldTimer(passiveAbilityTimer_); }

void EntBoss::BossStart() {
    // The person's start step runs before this one, so the agent's speed and
    // the attack range follow the Ent's effects.
    Timer* timer = PassiveAbilityTimer();
    if (timer == nullptr) return;
    Listen(timer->OnTimeOutTick, [this](Timer& ticked) { ActivatePassiveAbility(ticked); });
    timer->StartTimer(kFirstPassiveDelay);
}

void EntBoss::ActivatePassiveAbility(Timer& timer) {
    timer.StartTimer(intervalPassiveAbility_);
    // Straight into the container: the regeneration changes no parameter to refresh.
    EffectsContainer().Add(StatusEffects::HealthRegenerationSpeed(durationEffect_, static_cast<float>(multiplier_)));
    ActivateEffect(passiveAbilityEffect_.Get());
}

void EntBoss::AttackSuperHit() {
    EnemyBoss::AttackSuperHit();
    ActivateEffect(superAttackEffect_.Get());
}

void EntBoss::Death() {
    Enemy::Death();
    DropTimer(passiveAbilityTimer_);
}

}  // namespace tarnvale
