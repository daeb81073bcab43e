#pragma once

#include <nlohmann/json.hpp>

#include "units/EnemyBoss.h"
#include "units/EnemySettingsJson.h"

// The authored fields every boss reads: the enemy's and both kinds of hit.
#define TARNVALE_BOSS_SETTINGS_FIELDS TARNVALE_ENEMY_SETTINGS_FIELDS, regularHit, superHit, superHitNumber

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnemyBoss::HitData, damageMultiplier, setStun, setStunChancePercent,
                                                stunDuration, setDamagePerSecond, damageClass, fullDamage,
                                                setDamageDuration)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnemyBoss::Settings, TARNVALE_BOSS_SETTINGS_FIELDS)

}  // namespace tarnvale
