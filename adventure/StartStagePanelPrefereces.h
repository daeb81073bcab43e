#pragma once

#include <string>

#include "foundation/flow/Scenes.h"

namespace tarnvale {

// The preview pictures of the stage panels, by level scene.
class StartStagePanelPrefereces {
public:
    // "Level_003_start_panel" for summer or winter level 3,
    // "Bonus_Level_002_start_panel" for bonus level 2; empty for any other scene.
    static std::string GetMapIconName(Scenes level);
};

}  // namespace tarnvale
