#pragma once

#include "abilities/PassiveAbility.h"

namespace tarnvale {

// Passive: while learned, the fox attacks and runs faster by a share.
class FoxFastAttack final : public PassiveAbility {
public:
    using Settings = AbilityBase::Settings;

    float GetAttackSpeed(float value) override;
    float GetMoveSpeed(float value) override;

    std::string EffectIconName() const override { return "effect_icon_fast_attack"; }
    std::string EffectName() const override { return "DisplayedEffect_Fox_FastAttack_name"; }
};

}  // namespace tarnvale
