/*
 * Registers the skeleton, whose data holds the common enemy fields alone.
 */
#include "units/Skeleton.h"

#include "units/EnemySettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Skeleton::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS)
TARNVALE_REGISTER_COMPONENT(Skeleton);

}  // namespace tarnvale
