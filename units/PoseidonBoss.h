#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/EnemyBoss.h"

namespace tarnvale {

class EffectBase;
class Timer;

// A boss that raises a damage shield a second after it starts and then
// every interval, and shows its super attack's effect at its target.
class PoseidonBoss final : public EnemyBoss {
public:
    struct Settings : EnemyBoss::Settings {
        int capacityDamage = 2000;
        float durationEffect = 15;
        float intervalPassiveAbility = 45;
        engine::Ref<engine::ParticleEmitter> passiveAbilityEffect;
        engine::Ref<engine::ParticleEmitter> superAttackEffect;
    };
    void Configure(const Settings& settings) {
        EnemyBoss::Configure(settings);
        capacityDamage_ = settings.capacityDamage;
        durationEffect_ = settings.durationEffect;
        intervalPassiveAbility_ = settings.intervalPassiveAbility;
        passiveAbilityEffect_ = settings.passiveAbilityEffect;
        superAttackEffect_ = settings.superAttackEffect;
    }

    static constexpr float kFirstPassiveDelay = 1.0f;

    engine::Event<void()> OnStartPassiveAbility;
    engine::Event<void()> OnEndPassiveAbility;

    std::string Type() const override { return ToString(EnemyBossType::Poseidon); }
    void Death() override;
    void AttackSuperHit() override;
    // Made on first use; null outside a level with a timer manager.
    Timer* PassiveTimer();
    void ActivatePassiveAbility(Timer& timer);
    void PassiveAbilityOver(EffectBase& effect);

protected:
    // Takes the place of the base's start step: the shield cycle is all it sets going.
    // Its passive start takes the place of the person's: its parameters stay
    // as Init set them, whatever its effects do.
    [[nodiscard]] bool RefreshesParametersOnEffects() const override { return false; }
    void BossStart() override;
    void BossDestroy() override;

private:
    int capacityDamage_ = 2000;
    float durationEffect_ = 15;
    float intervalPassiveAbility_ = 45;
    engine::Ref<engine::ParticleEmitter> passiveAbilityEffect_;
    engine::Ref<engine::ParticleEmitter> superAttackEffect_;
    engine::Ref<Timer> passiveAbilityTimer_;
};

}  // namespace tarnvale
