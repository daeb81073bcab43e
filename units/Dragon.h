/*
 * Supplies ChanceEffectEnemy with a chance and an effect to put on a hit. Configure fills the
 * slowdown fields, and the two protected overrides hand them to the base class.
 */
#pragma once

#include <memory>
#include <string>

#include "units/ChanceEffectEnemy.h"
#include "units/EnemyType.h"

namespace tarnvale {

// An enemy whose attacks may slow its target down.
class Dragon final : public ChanceEffectEnemy {
public:
    struct Settings : Enemy::Settings {
        float attackSpeedSlowdown = 0.5f;
        float movementSlowdown = 0.5f;
        float slowdownChance = 0.25f;
        float slowdownDuration = 5;
    };
    // The shared enemy settings go to Enemy::Configure, since Settings extends Enemy::Settings;
    // the slowdown values are kept here.
    void Configure(const Settings& settings) {
        Enemy::Configure(settings);
        attackSpeedSlowdown_ = settings.attackSpeedSlowdown;
        movementSlowdown_ = settings.movementSlowdown;
        slowdownChance_ = settings.slowdownChance;
        slowdownDuration_ = settings.slowdownDuration;
    }

    std::string Type() const override { return ToString(EnemyType::Dragon); }
    [[nodiscard]] bool IsSlowdownEffect() const { return IsEffectRolled(); }

protected:
    float EffectChance() const override { return slowdownChance_; }
    std::shared_ptr<EffectBase> MakeHitEffect() const override;

private:
    // The defaults match those in Settings, so an unconfigured unit behaves like one with empty
    // settings.
    float attackSpeedSlowdown_ = 0.5f;
    float movementSlowdown_ = 0.5f;
    float slowdownChance_ = 0.25f;
    float slowdownDuration_ = 5;
};

}  // namespace tarnvale
