#pragma once

#include "abilities/AbilityCooldownBase.h"

namespace tarnvale {

// The bear's blow to the ground in front of it: every enemy around a point
// ahead of the bear takes a share of the bear's damage.
class BearQuake final : public AbilityCooldownBase {
public:
    using Settings = AbilityBase::Settings;

    // How far ahead of the bear the blow lands.
    static constexpr float kCentreDistance = 6.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    [[nodiscard]] bool Run() override { return RunOnAnimationEvent(); }

protected:
    void TakeEffect() override;
};

}  // namespace tarnvale
