#pragma once

#include <nlohmann/json.hpp>

#include "units/HeroAnimation.h"

namespace tarnvale {

// One reading for the settings the hero's animation and its kinds share.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroAnimation::Settings, isDebug, idleFrequency)

}  // namespace tarnvale
