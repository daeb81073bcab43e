#pragma once

#include <string>

#include "units/EntBoss.h"

namespace tarnvale {

// The tutorial's Ent: it opens with one super attack that takes three
// quarters of the target's health, then attacks only in the regular way.
class EntBossTutorial final : public EntBoss {
public:
    struct Settings : EntBoss::Settings {};
    void Configure(const Settings& settings) { EntBoss::Configure(settings); }

    static constexpr float kFirstHitShare = 0.75f;

    std::string Type() const override { return ToString(EnemyBossType::Ent); }
    [[nodiscard]] bool AttackProcessing(GamePerson* attackPerson) override;
    void AttackSuperHit() override;
    [[nodiscard]] bool IsFirstAttack() const { return isFirstAttack_; }

private:
    bool isFirstAttack_ = true;
};

}  // namespace tarnvale
