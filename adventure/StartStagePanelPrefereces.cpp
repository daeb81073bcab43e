/*
 * Builds a preview picture's name from a level scene by finding the scene's range and its place in
 * that range. This relies on the levels of each range having consecutive values in Scenes.
 */
#include "adventure/StartStagePanelPrefereces.h"

#include <cstdio>

namespace tarnvale {

namespace {

std::string StartStagePreviewName(const char* prefix, int number) {
    char digits[8];
    // Pads to at least three digits, so 3 becomes "003" and 11 becomes "011".
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(prefix) + digits + "_start_panel";
}

bool StartStageInRange(Scenes level, Scenes first, Scenes last) {
    // Both ends belong to the range.
    const auto value = static_cast<std::int32_t>(level);
    return value >= static_cast<std::int32_t>(first) && value <= static_cast<std::int32_t>(last);
}

int StartStageOrdinal(Scenes level, Scenes first) {
    // Counts from 1: the first scene of a range gives 1, the one after it 2.
    return static_cast<int>(static_cast<std::int32_t>(level) - static_cast<std::int32_t>(first)) + 1;
}

}  // namespace

std::string StartStagePanelPrefereces::GetMapIconName(Scenes level) {
    if (StartStageInRange(level, Scenes::AdventureLevel1_summer, Scenes::AdventureLevel16_summer)) {
        return StartStagePreviewName("Level_", StartStageOrdinal(level, Scenes::AdventureLevel1_summer));
    }
    // The winter levels share their pictures with the summer levels of equal number.
    if (StartStageInRange(level, Scenes::AdventureLevel1_winter, Scenes::AdventureLevel11_winter)) {
        return StartStagePreviewName("Level_", StartStageOrdinal(level, Scenes::AdventureLevel1_winter));
    }
    if (StartStageInRange(level, Scenes::AdventureBonusLevel1, Scenes::AdventureBonusLevel7)) {
        return StartStagePreviewName("Bonus_Level_", StartStageOrdinal(level, Scenes::AdventureBonusLevel1));
    }
    // Callers have to expect the empty name for a scene outside the three ranges.
    return {};
}

}  // namespace tarnvale
