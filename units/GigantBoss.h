#pragma once

#include <string>

#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/EnemyBoss.h"

namespace tarnvale {

// A boss whose super attack finds the hero within a wide radius, whoever it
// was attacking, and which shows effects on both its hits.
class GigantBoss final : public EnemyBoss {
public:
    struct Settings : EnemyBoss::Settings {
        float superAttackRange = 15;
        engine::Ref<engine::ParticleEmitter> superAttackEffect;
        engine::Ref<engine::ParticleEmitter> normalAttackEffect;
    };
    void Configure(const Settings& settings) {
        EnemyBoss::Configure(settings);
        superAttackRange_ = settings.superAttackRange;
        superAttackEffect_ = settings.superAttackEffect;
        normalAttackEffect_ = settings.normalAttackEffect;
    }

    std::string Type() const override { return ToString(EnemyBossType::Gigant); }
    void AttackHit() override;
    void AttackSuperHit() override;
    virtual void ActivateSuperAttackEffect();

protected:
    void BossStart() override;

private:
    float superAttackRange_ = 15;
    engine::Ref<engine::ParticleEmitter> superAttackEffect_;
    engine::Ref<engine::ParticleEmitter> normalAttackEffect_;
};

}  // namespace tarnvale
