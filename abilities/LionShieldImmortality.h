#pragma once

#include "abilities/ActivePeriodAbility.h"
#include "combat/IDisplayedEffect.h"

namespace tarnvale {

// For a while nothing can hurt the lion, and it attacks faster. The
// cooldown runs from the press; the shield rises with the animation's event.
class LionShieldImmortality final : public ActivePeriodAbility, public IDisplayedEffect {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    [[nodiscard]] bool Run() override;

    [[nodiscard]] bool IsImmortal() override { return IsActive(); }
    float GetAttackSpeed(float value) override;

    std::string EffectIconName() const override { return "effect_icon_shield_immortality"; }
    [[nodiscard]] bool EffectIsActive() const override { return IsPeriodRunning() && Level() > 0; }
    std::string EffectName() const override { return "DisplayedEffect_Lion_ShieldImmortality_name"; }

protected:
    void TakeEffect() override;
};

}  // namespace tarnvale
