/*
 * Replaces an armour type outside the known range with None when the component is created.
 */
#include "units/ArmorClass.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ArmorClass::Settings, armorType, physicalAttackResist,
                                                magicAttackResist)
TARNVALE_REGISTER_COMPONENT(ArmorClass);

void ArmorClass::OnCreate() {
    const auto kind = static_cast<std::int32_t>(settings_.armorType);
    // Both ends are checked, so 4 passes as Light while 5 and -1 are logged and reset. A kind
    // added after Light needs the upper bound moved.
    if (kind < static_cast<std::int32_t>(ArmorType::None) || kind > static_cast<std::int32_t>(ArmorType::Light)) {
        Console::Error("ArmorClass", "OnCreate()", GetGameObject().Name(), "armorType", kind,
                       "is no armour type; None is kept");
        settings_.armorType = ArmorType::None;
    }
}

}  // namespace tarnvale
