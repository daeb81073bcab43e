#pragma once

#include <memory>
#include <string>

#include "units/Enemy.h"
#include "units/EnemyType.h"

namespace tarnvale {

// An enemy whose attacks may stun its target, by a roll at the start of each attack.
// The roll is read when the hit is made, so the latest attack's roll decides.
class Yeti final : public Enemy {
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

    std::shared_ptr<tarnvale::Damage> InflictDamage(GamePerson* target) override;
    std::string Type() const override { return ToString(EnemyType::Yeti); }
    bool AttackProcessing(GamePerson* attackPerson) override;
    bool IsStunAttack() const { return isStunAttack_; }

private:
    float stunChance_ = 0;
    float stunDuration_ = 0;
    bool isStunAttack_ = false;
};

}  // namespace tarnvale
