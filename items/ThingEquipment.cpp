/*
 * Registers the worn kinds as components; they add no code of their own, so their behaviour comes
 * from the shared base classes.
 */
#include "items/ThingEquipment.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ThingBoots);
TARNVALE_REGISTER_COMPONENT(ThingBracers);
TARNVALE_REGISTER_COMPONENT(ThingCloak);
TARNVALE_REGISTER_COMPONENT(ThingCuirass);
TARNVALE_REGISTER_COMPONENT(ThingShield);
TARNVALE_REGISTER_COMPONENT(ThingRing);
TARNVALE_REGISTER_COMPONENT(ThingNecklace);

}  // namespace tarnvale
