#pragma once

#include "levels/MapManager.h"

namespace tarnvale {

namespace ui {
class Sprite;
}

// The online HUDs' minimap switch: own units, the other side's, both, round
// again, with the button's icon telling which.
class MapStateSwitch final {
public:
    struct Step {
        MapManager::MapState state;
        const char* icon;
        // For the log: what the minimap shows now.
        const char* name;
    };

    // Both -> My, My -> Opponent, Opponent -> Both; anything else -> My.
    static Step Next(MapManager::MapState current);
    // Moves the minimap on one step, sets the icon and logs both; nothing
    // without a minimap.
    static void SwitchMap(ui::Sprite* icon);
};

}  // namespace tarnvale
