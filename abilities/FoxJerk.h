#pragma once

#include "abilities/AbilityCooldownBase.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// The fox dashes through a strip of ground in front of it: every enemy in
// the strip takes a share of its damage.
class FoxJerk final : public AbilityCooldownBase {
public:
    using Settings = AbilityBase::Settings;

    // Half the strip's width: how far to each side of the fox's line it reaches.
    static constexpr float kHalfWidth = 4.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    [[nodiscard]] bool Run() override { return RunOnAnimationEvent(); }

    // Inside the strip `depth` deep in front of the fox and kHalfWidth to each side.
    [[nodiscard]] static bool InTheOffensiveZone(const engine::Vector3& enemyPosition, const engine::Transform& fox,
                                                 float depth);

protected:
    void TakeEffect() override;
};

}  // namespace tarnvale
