#pragma once

#include "units/AttributeClass.h"

namespace tarnvale {

// The stats of a trap: intelligence drives its damage, it reaches as far as
// its own range, and its health and mana are those of the trap unit (its
// health is the time it has left to work).
class TrapClass final : public AttributeClass {
public:
    using Settings = RangedSettings;
    void Configure(const Settings& settings) {
        ConfigureAttack(settings, settings);
        baseAttackRange_ = settings.baseAttackRange;
    }

    CharacterClassEnum ClassType() const override { return CharacterClassEnum::Mage; }
    int AttackRange() override { return baseAttackRange_; }

protected:
    float PrimaryAttribute() override { return Intelligence(); }

private:
    int baseAttackRange_ = 0;
};

}  // namespace tarnvale
