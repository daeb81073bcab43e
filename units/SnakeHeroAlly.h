#pragma once

#include "units/Ally.h"

namespace tarnvale {

// The snake partner: its abilities bring their own look.
class SnakeHeroAlly final : public Ally {
public:
    using Settings = GamePerson::Settings;

    HeroType Type() const override { return HeroType::Snake; }
};

}  // namespace tarnvale
