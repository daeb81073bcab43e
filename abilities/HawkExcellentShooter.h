#pragma once

#include "abilities/IDisplayedEffect.h"
#include "abilities/RaisedEffectPeriodAbility.h"

namespace tarnvale {

// The hawk's steady hand: for a while it shoots faster and lands more
// critical hits. The period and the cooldown start on the animation's event.
class HawkExcellentShooter final : public RaisedEffectPeriodAbility, public IDisplayedEffect {
public:
    using Settings = RaisedEffectPeriodAbility::Settings;

    // The effect hangs this high over the hawk.
    static constexpr float kEffectHeight = 4.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    float GetAttackSpeed(float value) override;
    // Added as it stands, whatever the hawk's own chance.
    float GetCriticalChance(float value) override;

    std::string EffectIconName() const override { return "effect_icon_excellent_shooter"; }
    bool EffectIsActive() const override { return IsPeriodRunning(); }
    std::string EffectName() const override { return "DisplayedEffect_Hawk_ExcellentShooter_name"; }

protected:
    float EffectHeight() const override { return kEffectHeight; }
    float PeriodSeconds() override { return Parameters().Duration(); }
};

}  // namespace tarnvale
