#pragma once

#include "abilities/AbilityBase.h"
#include "abilities/IDisplayedEffect.h"

namespace tarnvale {

// Passive: once learned, every plain attack of the snake poisons the enemy
// it strikes, if the enemy lives through the hit.
class SnakePoisonedBlades final : public AbilityBase, public IDisplayedEffect {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
    bool Run() override { return false; }
    void Stop() override {}
    void Attack(Damage& attackInfo) override;

    std::string EffectIconName() const override { return "effect_icon_snake_poisoned_blades"; }
    bool EffectIsActive() const override { return IsOpen(); }
    std::string EffectName() const override { return "DisplayedEffect_Snake_PoisonedBlades_name"; }
};

}  // namespace tarnvale
