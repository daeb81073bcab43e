/*
 * Adds healing shares and a super attack effect to EnemyBoss. Configure copies them from Settings
 * into private fields, which the two hit overrides read on each hit.
 */
#pragma once

#include <string>

#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/EnemyBoss.h"

namespace tarnvale {

// A boss that heals a share of its maximum health with every hit it lands.
class DemonBoss final : public EnemyBoss {
public:
    struct Settings : EnemyBoss::Settings {
        // Both shares are fractions of maximum health, not percentages: 0.1 of 1000 restores 100.
        float normalRegenerationKoeff = 0.03f;
        float superRegenerationKoeff = 0.1f;
        engine::Ref<engine::ParticleEmitter> superAttackEffect;
    };
    void Configure(const Settings& settings) {
        EnemyBoss::Configure(settings);
        normalRegenerationKoeff_ = settings.normalRegenerationKoeff;
        superRegenerationKoeff_ = settings.superRegenerationKoeff;
        superAttackEffect_ = settings.superAttackEffect;
    }

    std::string Type() const override { return ToString(EnemyBossType::Demon); }
    void AttackHit() override;
    void AttackSuperHit() override;

private:
    // These defaults repeat the ones in Settings, so a boss that was never configured heals by the
    // same shares; change both places together.
    float normalRegenerationKoeff_ = 0.03f;
    float superRegenerationKoeff_ = 0.1f;
    engine::Ref<engine::ParticleEmitter> superAttackEffect_;
};

}  // namespace tarnvale
