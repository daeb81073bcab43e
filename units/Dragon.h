#pragma once

#include <memory>
#include <string>

#include "units/Enemy.h"
#include "units/EnemyType.h"

namespace tarnvale {

// An enemy whose attacks may slow its target down, by a roll at the start of each attack.
// The roll is read when the hit is made, so the latest attack's roll decides.
class Dragon final : public Enemy {
public:
    struct Settings : Enemy::Settings {
        float attackSpeedSlowdown = 0.5f;
        float movementSlowdown = 0.5f;
        float slowdownChance = 0.25f;
        float slowdownDuration = 5;
    };
    void Configure(const Settings& settings) {
        Enemy::Configure(settings);
        attackSpeedSlowdown_ = settings.attackSpeedSlowdown;
        movementSlowdown_ = settings.movementSlowdown;
        slowdownChance_ = settings.slowdownChance;
        slowdownDuration_ = settings.slowdownDuration;
    }

    std::shared_ptr<tarnvale::Damage> InflictDamage(GamePerson* target) override;
    std::string Type() const override { return ToString(EnemyType::Dragon); }
    bool AttackProcessing(GamePerson* attackPerson) override;
    bool IsSlowdownEffect() const { return isSlowdownEffect_; }

private:
    float attackSpeedSlowdown_ = 0.5f;
    float movementSlowdown_ = 0.5f;
    float slowdownChance_ = 0.25f;
    float slowdownDuration_ = 5;
    bool isSlowdownEffect_ = false;
};

}  // namespace tarnvale
