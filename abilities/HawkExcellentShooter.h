#pragma once

#include "abilities/RaisedEffectPeriodAbility.h"

namespace tarnvale {

// The hawk's steady hand: for a while it shoots faster and lands more
// critical hits. The period and the cooldown start on the animation's event.
class HawkExcellentShooter final : public RaisedEffectPeriodAbility {
public:
    using Settings = RaisedEffectPeriodAbility::Settings;

    // The effect hangs this high over the hawk.
    static constexpr float kEffectHeight = 4.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    // Added as it stands, whatever the hawk's own chance.
    float GetCriticalChance(float value) override;

protected:
    float EffectHeight() const override { return kEffectHeight; }
};

}  // namespace tarnvale
