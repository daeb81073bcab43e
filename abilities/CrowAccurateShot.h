#pragma once

#include "abilities/PassiveAbility.h"

namespace tarnvale {

// Passive: while learned, the crow shoots as far as the ability's radius and
// harder by a share of its damage.
class CrowAccurateShot final : public PassiveAbility {
public:
    using Settings = AbilityBase::Settings;

    float GetDamage(float baseDamage) override;
    // What makes the base range the radius, rounded half up; a radius below
    // the base truncates the negative step toward zero.
    int GetAttackRange(int baseAttackRange) override;

    std::string EffectIconName() const override { return "effect_icon_crow_accurate_shot"; }
    std::string EffectName() const override { return "DisplayedEffect_Crow_AccurateShot_name"; }
};

}  // namespace tarnvale
