#pragma once

#include <string>

#include "items/ThingBase.h"

namespace tarnvale {

// The worn kinds: they change stats while carried and show their parameter
// lines as their short info. Which slot takes one is its thing type.
class ThingEquipment : public ThingBase {
public:
    std::string ShortInfo() const override { return ParamatersInfo(); }
};

class ThingBoots final : public ThingEquipment {};
class ThingBracers final : public ThingEquipment {};
class ThingCloak final : public ThingEquipment {};
class ThingCuirass final : public ThingEquipment {};
class ThingShield final : public ThingEquipment {};
class ThingRing final : public ThingEquipment {};
class ThingNecklace final : public ThingEquipment {};

}  // namespace tarnvale
