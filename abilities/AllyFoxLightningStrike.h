#pragma once

#include "abilities/AllyHitEffectAbility.h"

namespace tarnvale {

// The partner fox's lightning, replayed: on its moment the strikes bounce
// back and forth over the enemies around it, each with its hit effect.
class AllyFoxLightningStrike final : public AllyHitEffectAbility {
public:
    using Settings = AllyHitEffectAbility::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }

protected:
    void ActivateAbility() override;
};

}  // namespace tarnvale
