#pragma once

#include "abilities/ActivePeriodAbility.h"
#include "combat/IDisplayedEffect.h"

namespace tarnvale {

// The bear's fury: for a while it hits harder and faster. The cooldown runs
// from the press; the bonus starts with the animation's blow.
class BearRage final : public ActivePeriodAbility, public IDisplayedEffect {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    [[nodiscard]] bool Run() override;

    float GetDamage(float value) override;
    float GetAttackSpeed(float value) override;

    std::string EffectIconName() const override { return "effect_icon_bear_rage"; }
    [[nodiscard]] bool EffectIsActive() const override { return IsPeriodRunning() && Level() > 0; }
    std::string EffectName() const override { return "DisplayedEffect_Bear_Rage_name"; }

protected:
    void TakeEffect() override;
};

}  // namespace tarnvale
