#pragma once

#include "abilities/PassiveAbility.h"

namespace tarnvale {

// Passive: every ordinary hit of the bear splashes onto the enemies around
// its target.
class BearSlidingKick final : public PassiveAbility {
public:
    using Settings = AbilityBase::Settings;

    void Attack(Damage& attackInfo) override;

    std::string EffectIconName() const override { return "effect_icon_bear_sliding_kick"; }
    std::string EffectName() const override { return "DisplayedEffect_Bear_SlidingKick_name"; }
};

}  // namespace tarnvale
