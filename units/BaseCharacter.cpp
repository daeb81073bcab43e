/*
 * Maps the designer-set character fields to JSON, with defaults for missing keys, and registers
 * the component types for heroes and neutrals.
 */
#include "units/BaseCharacter.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BaseCharacter::Settings, preferencesLink, modelView, sensorDetectRange)
TARNVALE_REGISTER_COMPONENT(BaseCharacter);
TARNVALE_REGISTER_COMPONENT(HeroCharacter);
TARNVALE_REGISTER_COMPONENT(NeutralCharacter);

}  // namespace tarnvale
