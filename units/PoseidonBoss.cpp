/*
 * Keeps a shield cycle going on a single timer: BossStart arms it, and every timeout rearms it and
 * puts a new damage shield into the effects container. The shield's own removal event closes the
 * round, stopping the emitter and raising the end event. Death drops the timer, and the super
 * attack's effect stands apart from the cycle.
 */
#include "units/PoseidonBoss.h"

#include <memory>

#include "abilities/StatusEffects.h"
#include "foundation/flow/Timer.h"
#include "foundation/tools/ActionExtension.h"
#include "units/EnemyBossSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PoseidonBoss::Settings, TARNVALE_BOSS_SETTINGS_FIELDS, capacityDamage,
                                                durationEffect, intervalPassiveAbility, passiveAbilityEffect,
                                                superAttackEffect)
TARNVALE_REGISTER_COMPONENT(PoseidonBoss);

Timer* PoseidonBoss::PassiveTimer() { return HeldTimer(passiveAbilityTimer_); }

void PoseidonBoss::BossStart() {
    Timer* timer = PassiveTimer();
    if (timer == nullptr) return;
    Listen(timer->OnTimeOutTick, [this](Timer& ticked) { ActivatePassiveAbility(ticked); });
    timer->StartTimer(kFirstPassiveDelay);
}

void PoseidonBoss::ActivatePassiveAbility(Timer& timer) {
    // Rearmed before the shield is made, so a round that yields no shield still leads to the next.
    // With the default interval the rounds start at about 1, 46 and 91 seconds.
    timer.StartTimer(intervalPassiveAbility_);
    // Create logs and gives nothing for a lifetime that would never end.
    std::shared_ptr<EffectBase> shield = StatusEffects::DamageShield(durationEffect_, capacityDamage_);
    if (!shield) return;
    // A shield every interval: each one's end is heard once, then let go.
    auto over = std::make_shared<engine::ListenHandle>();
    *over = Listen(shield->RemoveEffectEvent, [this, over](EffectBase& effect) {
        Drop(*over);
        PassiveAbilityOver(effect);
    });
    if (engine::ParticleEmitter* effect = passiveAbilityEffect_.Get()) {
        // Stopped first so that the effect begins anew if an earlier shield's emitter is still
        // playing.
        effect->Stop();
        effect->Play();
    }
    // Added after the listener is in place, so an end raised during Add would be heard too.
    EffectsContainer().Add(shield);
    ActionExtension::SafeInvoke(OnStartPassiveAbility);
}

void PoseidonBoss::PassiveAbilityOver(EffectBase& /*effect*/) {
    ActionExtension::SafeInvoke(OnEndPassiveAbility);
    if (engine::ParticleEmitter* effect = passiveAbilityEffect_.Get()) effect->Stop();
}

void PoseidonBoss::AttackSuperHit() {
    // Without a valid target the effect is skipped, but the base's hit below still runs.
    if (IsValidLastTarget()) {
        if (engine::ParticleEmitter* effect = superAttackEffect_.Get()) {
            effect->GetTransform().SetPosition(LastTarget()->Position());
            ActivateEffect(effect);
        }
    }
    EnemyBoss::AttackSuperHit();
}

void PoseidonBoss::Death() {
    Enemy::Death();
    // Timeouts rearm the timer themselves, so the cycle goes on until the timer is let go.
    DropTimer(passiveAbilityTimer_);
}

void PoseidonBoss::BossDestroy() {
    OnStartPassiveAbility.Clear();
    OnEndPassiveAbility.Clear();
}

}  // namespace tarnvale
