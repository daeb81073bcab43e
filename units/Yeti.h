/*
 * Gives the chance-effect base the two things it asks for here, a chance and an effect, out of
 * values copied from the settings.
 */
#pragma once

#include <memory>
#include <string>

#include "units/ChanceEffectEnemy.h"
#include "units/EnemyType.h"

namespace tarnvale {

// An enemy whose attacks may stun its target.
class Yeti final : public ChanceEffectEnemy {
public:
    struct Settings : Enemy::Settings {
        float stunChance = 0;
        float stunDuration = 0;
    };
    void Configure(const Settings& settings) {
        Enemy::Configure(settings);
        stunChance_ = settings.stunChance;
        stunDuration_ = settings.stunDuration;
    }

    std::string Type() const override { return ToString(EnemyType::Yeti); }
    [[nodiscard]] bool IsStunAttack() const { return IsEffectRolled(); }

protected:
    // Read from the field at each call, so a later Configure counts from the next query on.
    float EffectChance() const override { return stunChance_; }
    std::shared_ptr<EffectBase> MakeHitEffect() const override;

private:
    float stunChance_ = 0;
    float stunDuration_ = 0;
};

}  // namespace tarnvale
