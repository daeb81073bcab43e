#pragma once

#include <nlohmann/json.hpp>

#include "presentation/AbilityPersonSoundEffect.h"

namespace tarnvale {

// The hero's and the partner's sound components read the same authored fields.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AbilityPersonSoundEffect::Settings, stepName, attackName, idleName,
                                                deathName, levelUpName, firstAbilityName, secondAbilityName,
                                                thirdAbilityName)

}  // namespace tarnvale
