#pragma once

#include <string>

#include "adventure/StageType.h"

namespace tarnvale {

// A chest on the adventure map: it opens once its target stage has the
// stars asked. The id is also the chest kind the player is given.
struct Chest {
    std::string id;
    int targetEpisode = 0;
    int targetStage = 0;
    StageType targetType = StageType::Bonus;
    int amountStars = 0;
    bool isOpened = false;

    bool IsOpened() const { return isOpened; }
    // The target stage has the stars; judged against the scene's catalogue.
    bool IsDone() const;
    void SetState(bool opened) { isOpened = opened; }
    // The chest's entry of "map_chests": "id%True" or "id%False".
    std::string Serialize() const;
};

}  // namespace tarnvale
