#pragma once

#include "abilities/AbilityCooldownBase.h"

namespace tarnvale {

// The lion's spinning kick: every enemy around the lion takes a share of
// its damage.
class LionRoundKick final : public AbilityCooldownBase {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    [[nodiscard]] bool Run() override { return RunOnAnimationEvent(); }

protected:
    void TakeEffect() override;
};

}  // namespace tarnvale
