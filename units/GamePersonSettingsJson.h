#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

// Every kind of person reads the same authored fields.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePerson::Settings, infoBarPivot, titleBarPivot,
                                                durationAttackAnimation, etalonMoveSpeed, shotTemplate, shotPivot,
                                                shadow, meshes, particles)

}  // namespace tarnvale
