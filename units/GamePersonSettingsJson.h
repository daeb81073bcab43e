#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

// The authored fields every kind of person reads, for the kinds that add their own after them.
#define TARNVALE_GAME_PERSON_SETTINGS_FIELDS                                                                        \
    infoBarPivot, titleBarPivot, durationAttackAnimation, etalonMoveSpeed, shotTemplate, shotPivot, shadow, meshes, \
        particles

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePerson::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS)

}  // namespace tarnvale
