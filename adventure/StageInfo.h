#pragma once

#include <vector>

#include "adventure/StageType.h"

namespace tarnvale {

// One stage of the adventure: its numbers (from 1), kind and star flags.
struct StageInfo {
    int Episode = 1;
    int Stage = 1;
    StageType Type = StageType::Normal;
    std::vector<bool> Stars = std::vector<bool>(3, false);
};

}  // namespace tarnvale
