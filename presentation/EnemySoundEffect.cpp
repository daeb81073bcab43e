/*
 * Registers the enemy sound component and maps its sound names, all inherited, to and from JSON.
 */
#include "presentation/EnemySoundEffect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnemySoundEffect::Settings, stepName, attackName, idleName, deathName)
TARNVALE_REGISTER_COMPONENT(EnemySoundEffect);

}  // namespace tarnvale
