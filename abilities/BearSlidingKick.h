#pragma once

#include "abilities/AbilityBase.h"
#include "abilities/IDisplayedEffect.h"

namespace tarnvale {

// Passive: every ordinary hit of the bear splashes onto the enemies around
// its target.
class BearSlidingKick final : public AbilityBase, public IDisplayedEffect {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
    bool Run() override { return false; }
    void Stop() override {}
    void Attack(Damage& attackInfo) override;

    std::string EffectIconName() const override { return "effect_icon_bear_sliding_kick"; }
    bool EffectIsActive() const override { return IsOpen(); }
    std::string EffectName() const override { return "DisplayedEffect_Bear_SlidingKick_name"; }
};

}  // namespace tarnvale
