#pragma once

#include "abilities/PassiveAbility.h"

namespace tarnvale {

// Passive: once learned, every plain attack of the snake poisons the enemy
// it strikes, if the enemy lives through the hit.
class SnakePoisonedBlades final : public PassiveAbility {
public:
    using Settings = AbilityBase::Settings;

    void Attack(Damage& attackInfo) override;

    std::string EffectIconName() const override { return "effect_icon_snake_poisoned_blades"; }
    std::string EffectName() const override { return "DisplayedEffect_Snake_PoisonedBlades_name"; }
};

}  // namespace tarnvale
