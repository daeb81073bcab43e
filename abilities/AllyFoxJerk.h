#pragma once

#include "abilities/AllyHitEffectAbility.h"

namespace tarnvale {

// The partner fox's dash, replayed: on its moment the hit effect shows on
// every enemy in the strip ahead. No damage: the server deals it.
class AllyFoxJerk final : public AllyHitEffectAbility {
public:
    using Settings = AllyHitEffectAbility::Settings;

    // Enemies are looked for this much beyond the strip's depth.
    static constexpr float kSearchFactor = 1.5f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }

protected:
    void ActivateAbility() override;
};

}  // namespace tarnvale
