#pragma once

#include "units/AttributeClass.h"

namespace tarnvale {

// Agility drives its damage; it shoots from its own range.
class Range final : public AttributeClass {
public:
    using Settings = RangedSettings;
    void Configure(const Settings& settings) {
        ConfigureAttack(settings, settings);
        baseAttackRange_ = settings.baseAttackRange;
    }

    CharacterClassEnum ClassType() const override { return CharacterClassEnum::Range; }
    int AttackRange() override { return baseAttackRange_; }

protected:
    float PrimaryAttribute() override { return Agility(); }

private:
    int baseAttackRange_ = 0;
};

}  // namespace tarnvale
