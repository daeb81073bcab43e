/*
 * Reads the gargoyle's settings from JSON and registers it as a component.
 */
#include "units/Gargoyle.h"

#include "units/EnemySettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Gargoyle::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS)
TARNVALE_REGISTER_COMPONENT(Gargoyle);

}  // namespace tarnvale
