#pragma once

#include <optional>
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
    // The stage's scenario dialogs in order, and the one shown last.
    std::vector<std::string> ScenarioDialogId{};
    std::optional<std::string> currentDialogId{};
    // The next dialog of the list (the first when none is current); nothing
    // after the last, which starts the list again at the following call.
    std::optional<std::string> NextScenarioDialog();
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
