#include "profile/DifficultyPreferences.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DifficultyPreferences::Settings, difficultyMode, enemyHealsCoef,
                                                enemyDamageCoef, enemyKillGoldCoef, enemyKillExperienceCoef)
TARNVALE_REGISTER_COMPONENT(DifficultyPreferences);

}  // namespace tarnvale
