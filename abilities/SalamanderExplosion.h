#pragma once

#include "abilities/AbilityCooldownBase.h"

namespace tarnvale {

// A burst of fire on every enemy around the salamander, on its animation's event.
class SalamanderExplosion final : public AbilityCooldownBase {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    [[nodiscard]] bool Run() override;

protected:
    void TakeEffect() override;
};

}  // namespace tarnvale
