#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/Enemy.h"
#include "units/GamePersonSettingsJson.h"

// The authored fields every enemy kind reads: the unit's and the marker.
#define TARNVALE_ENEMY_SETTINGS_FIELDS                                                                              \
    infoBarPivot, titleBarPivot, durationAttackAnimation, etalonMoveSpeed, shotTemplate, shotPivot, shadow, meshes, \
        particles, selector

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Enemy::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS)

}  // namespace tarnvale
