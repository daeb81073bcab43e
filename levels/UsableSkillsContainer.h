#pragma once

#include <string>
#include <vector>

#include "adventure/StageSettings.h"

namespace tarnvale {

// One preset of "bonus_stage_skills_preferences": the upgrades a bonus
// stage's hero gets, per ability node.
struct UsableSkillsContainer {
    using SkillPreference = tarnvale::SkillPreference;
    std::string preferencesID;
    std::vector<SkillPreference> skillPeferences;
};

}  // namespace tarnvale
