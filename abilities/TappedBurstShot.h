#pragma once

#include "abilities/TargetTapAbility.h"

namespace tarnvale {

class DamageInfo;

// A shot flung straight at a tapped point that bursts around the first enemy
// it meets. The kinds fire it and say how hard the burst strikes.
class TappedBurstShot : public TargetTapAbility {
public:
    // How far the shot flies, unless an end point takes over.
    static constexpr float kFlightDistance = 30.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }

    // The shot's order reached the enemy it hit: the burst around that one,
    // which it spares.
    void Explosion(const DamageInfo& damageInfo, float actualDamageAmount);

protected:
    [[nodiscard]] bool LocksRotation() const override { return true; }
    Facing FacesTarget() const override { return Facing::Full; }
    // The burst's share of the owner's damage.
    virtual float BurstDamageCoef() = 0;
};

}  // namespace tarnvale
