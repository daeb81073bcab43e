#pragma once

#include <string>

#include "items/ThingBase.h"

namespace tarnvale {

// A weapon: its extra damage rides on every attack of its owner, and its
// short info leads with that damage.
class ThingWeapon final : public ThingBase {
public:
    std::string ShortInfo() const override;
    void Attack(tarnvale::Damage& damage) override;
};

}  // namespace tarnvale
