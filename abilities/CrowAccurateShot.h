#pragma once

#include "abilities/AbilityBase.h"
#include "abilities/IDisplayedEffect.h"

namespace tarnvale {

// Passive: while learned, the crow shoots as far as the ability's radius and
// harder by a share of its damage.
class CrowAccurateShot final : public AbilityBase, public IDisplayedEffect {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
    float GetDamage(float baseDamage) override;
    // What makes the base range the radius, rounded half up; a radius below
    // the base truncates the negative step toward zero.
    int GetAttackRange(int baseAttackRange) override;
    bool Run() override { return false; }
    void Stop() override {}

    std::string EffectIconName() const override { return "effect_icon_crow_accurate_shot"; }
    bool EffectIsActive() const override { return IsOpen(); }
    std::string EffectName() const override { return "DisplayedEffect_Crow_AccurateShot_name"; }
};

}  // namespace tarnvale
