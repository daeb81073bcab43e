#pragma once

#include "units/Ally.h"

namespace tarnvale {

// The bear partner: it keeps moving through its second ability.
class BearHeroAlly final : public Ally {
public:
    using Settings = GamePerson::Settings;

    HeroType Type() const override { return HeroType::Bear; }
    [[nodiscard]] bool CanMove() override;
};

}  // namespace tarnvale
