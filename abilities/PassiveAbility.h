#pragma once

#include "abilities/AbilityBase.h"
#include "combat/IDisplayedEffect.h"

namespace tarnvale {

// A hero ability the player never starts: no animation, no run; it works
// through the owner's values and orders, and its effect shows while it is open.
class PassiveAbility : public AbilityBase, public IDisplayedEffect {
public:
    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
    [[nodiscard]] bool Run() override { return false; }
    void Stop() override {}

    [[nodiscard]] bool EffectIsActive() const override { return IsOpen(); }
};

}  // namespace tarnvale
