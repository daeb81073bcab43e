#pragma once

#include "abilities/AbilityBase.h"
#include "abilities/IDisplayedEffect.h"

namespace tarnvale {

// Passive: while learned, the fox attacks and runs faster by a share.
class FoxFastAttack final : public AbilityBase, public IDisplayedEffect {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
    bool Run() override { return false; }
    void Stop() override {}

    float GetAttackSpeed(float value) override;
    float GetMoveSpeed(float value) override;

    std::string EffectIconName() const override { return "effect_icon_fast_attack"; }
    bool EffectIsActive() const override { return IsOpen(); }
    std::string EffectName() const override { return "DisplayedEffect_Fox_FastAttack_name"; }
};

}  // namespace tarnvale
