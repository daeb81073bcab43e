#pragma once

#include <string>

namespace tarnvale {

// When the map's hints are due and what they say: a stage point's, a
// border point's and a bonus chest's, each only while the map stands still.
// The viewers on the map's points ask these.
class MapHintRules final {
public:
    // Neither moving nor zooming; true without a menu to ask.
    static bool MapIsStill();

    static bool LevelNeedShow(bool unlocked, bool mapStill) { return unlocked && mapStill; }
    // A bonus stage's text stands as written; a normal one gets its number.
    static std::string LevelMessage(const std::string& text, bool bonusStage, int stageNumber);
    static bool BridgeNeedShow(bool unlocked, int needStars, bool mapStill) {
        return !unlocked && needStars >= 1 && mapStill;
    }
    static std::string BridgeMessage(const std::string& text, int needStars);
    static bool ChestNeedShow(bool chestUnlocked, bool mapStill) { return !chestUnlocked && mapStill; }
};

}  // namespace tarnvale
