#pragma once

#include "abilities/IDisplayedEffect.h"
#include "abilities/RaisedEffectPeriodAbility.h"

namespace tarnvale {

// The spider's bite: for a while it attacks faster and harder. The period
// and the cooldown both start on the animation's event.
class SpiderBite final : public RaisedEffectPeriodAbility, public IDisplayedEffect {
public:
    using Settings = RaisedEffectPeriodAbility::Settings;

    // The effect hangs this high over the spider.
    static constexpr float kEffectHeight = 2.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    float GetAttackSpeed(float value) override;
    float GetDamage(float value) override;

    // The strip shows it with the hawk's marksman icon and name.
    std::string EffectIconName() const override { return "effect_icon_excellent_shooter"; }
    bool EffectIsActive() const override { return IsPeriodRunning(); }
    std::string EffectName() const override { return "DisplayedEffect_Hawk_ExcellentShooter_name"; }

protected:
    float EffectHeight() const override { return kEffectHeight; }
    float PeriodSeconds() override { return Parameters().Duration(); }
};

}  // namespace tarnvale
