#pragma once

#include "units/AttributeClass.h"

namespace tarnvale {

// Agility drives its damage; it strikes at the common close range.
class Rogue final : public AttributeClass {
public:
    using Settings = MeleeSettings;
    void Configure(const Settings& settings) { ConfigureAttack(settings, settings); }

    CharacterClassEnum ClassType() const override { return CharacterClassEnum::Rogue; }

protected:
    float PrimaryAttribute() override { return Agility(); }
};

}  // namespace tarnvale
