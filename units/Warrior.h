#pragma once

#include "units/AttributeClass.h"

namespace tarnvale {

// Strength drives its damage; it strikes at the common close range.
class Warrior final : public AttributeClass {
public:
    using Settings = MeleeSettings;
    void Configure(const Settings& settings) { ConfigureAttack(settings, settings); }

    CharacterClassEnum ClassType() const override { return CharacterClassEnum::Warrior; }

protected:
    float PrimaryAttribute() override { return Strength(); }
};

}  // namespace tarnvale
