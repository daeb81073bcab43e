#pragma once

#include <string>

#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/EnemyBoss.h"

namespace tarnvale {

class Timer;

// A boss that, a second after it starts and then every interval, regenerates
// its health faster for a while.
class EntBoss : public EnemyBoss {
public:
    struct Settings : EnemyBoss::Settings {
        int multiplier = 2;
        float durationEffect = 10;
        float intervalPassiveAbility = 30;
        engine::Ref<engine::ParticleEmitter> passiveAbilityEffect;
        engine::Ref<engine::ParticleEmitter> superAttackEffect;
    };
    void Configure(const Settings& settings) {
        EnemyBoss::Configure(settings);
        multiplier_ = settings.multiplier;
        durationEffect_ = settings.durationEffect;
        intervalPassiveAbility_ = settings.intervalPassiveAbility;
        passiveAbilityEffect_ = settings.passiveAbilityEffect;
        superAttackEffect_ = settings.superAttackEffect;
    }

    // The first passive comes this long after the start.
    static constexpr float kFirstPassiveDelay = 1.0f;

    std::string Type() const override { return ToString(EnemyBossType::Ent); }
    void AttackSuperHit() override;
    void Death() override;
    virtual void ActivatePassiveAbility(Timer& timer);
    // Made on first use; null outside a level with a timer manager.
    Timer* PassiveAbilityTimer();

protected:
    void BossStart() override;
    engine::ParticleEmitter* SuperAttackEffect() const { return superAttackEffect_.Get(); }

private:
    int multiplier_ = 2;
    float durationEffect_ = 10;
    float intervalPassiveAbility_ = 30;
    engine::Ref<engine::ParticleEmitter> passiveAbilityEffect_;
    engine::Ref<engine::ParticleEmitter> superAttackEffect_;
    engine::Ref<Timer> passiveAbilityTimer_;
};

}  // namespace tarnvale
