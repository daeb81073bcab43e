#pragma once

#include <string>
#include <vector>

#include "adventure/StageType.h"
#include "foundation/flow/Scenes.h"

namespace tarnvale {

// One configured stage: its identifier, numbers, kind and the scene it plays in.
struct StageSettings {
    std::string Id;
    int Episode = 1;
    int Stage = 1;
    StageType Type = StageType::Normal;
    Scenes Level = Scenes::Menu;
    // The waves pack the stage plays: its name in the enemy selection table.
    std::string WavesPackName{};
};

// What the stage being played pays: one flag per star earned in this game.
struct RewardContainer {
    std::vector<bool> stars;
    int obtainedGold = 0;
    int awardGold = 0;
    int obtainedExperience = 0;
    int awardExperience = 0;
};

}  // namespace tarnvale
