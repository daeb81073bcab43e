#pragma once

#include "abilities/RaisedEffectPeriodAbility.h"

namespace tarnvale {

// The spider's bite: for a while it attacks faster and harder. The period
// and the cooldown both start on the animation's event.
class SpiderBite final : public RaisedEffectPeriodAbility {
public:
    using Settings = RaisedEffectPeriodAbility::Settings;

    // The effect hangs this high over the spider.
    static constexpr float kEffectHeight = 2.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    float GetDamage(float value) override;

protected:
    float EffectHeight() const override { return kEffectHeight; }
};

}  // namespace tarnvale
