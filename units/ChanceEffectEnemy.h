#pragma once

#include <memory>

#include "units/Enemy.h"

namespace tarnvale {

class EffectBase;

// An enemy whose attacks may carry an effect to their target, by a roll at the start of
// each attack. The roll is read when the hit is made, so the latest attack's roll decides.
class ChanceEffectEnemy : public Enemy {
public:
    std::shared_ptr<tarnvale::Damage> InflictDamage(GamePerson* target) override;
    [[nodiscard]] bool AttackProcessing(GamePerson* attackPerson) override;

protected:
    virtual float EffectChance() const = 0;
    // A fresh effect for one hit whose roll came up.
    virtual std::shared_ptr<EffectBase> MakeHitEffect() const = 0;
    [[nodiscard]] bool IsEffectRolled() const { return isEffectRolled_; }

private:
    bool isEffectRolled_ = false;
};

}  // namespace tarnvale
