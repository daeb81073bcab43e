#pragma once

#include <string>

#include "platform/engine/TemplateRef.h"
#include "units/EnemyBoss.h"

namespace tarnvale {

// A boss that strikes back at every attacker with a little magic, and whose
// super attack is a shot.
class SkatBoss final : public EnemyBoss {
public:
    struct Settings : EnemyBoss::Settings {
        float passiveDamageAmount = 20;
        engine::TemplateRef superShotTemplate;
    };
    void Configure(const Settings& settings) {
        EnemyBoss::Configure(settings);
        passiveDamageAmount_ = settings.passiveDamageAmount;
        superShotTemplate_ = settings.superShotTemplate;
    }

    float TakeDamage(const DamageInfo& damageInfo) override;
    std::string Type() const override { return ToString(EnemyBossType::Skat); }
    void AttackSuperHit() override;

private:
    float passiveDamageAmount_ = 20;
    engine::TemplateRef superShotTemplate_;
};

}  // namespace tarnvale
