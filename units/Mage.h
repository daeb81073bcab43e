#pragma once

#include "units/AttributeClass.h"

namespace tarnvale {

// Intelligence drives its damage; it strikes from its own range.
class Mage : public AttributeClass {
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
