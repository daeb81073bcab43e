/*
 * Carries one table row from the CSV reader to the stage settings as plain optional texts,
 * converting and checking nothing itself. The constructor hands out the row's cells strictly by
 * position, and BonusStageSettings::Init and StageSettings::Init then take the filled container to
 * build a stage from it.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "foundation/tools/CsvRow.h"

namespace tarnvale {

// One row of "level_preferences" as its texts, by column; a field past the
// end of a short row is absent.
struct StageSettingsContainer {
    std::optional<std::string> id;
    std::optional<std::string> episode;
    std::optional<std::string> stage;
    std::optional<std::string> type;
    std::optional<std::string> wavesPackName;
    std::optional<std::string> level;
    std::optional<std::string> condition;
    std::optional<std::string> conditionValue1;
    std::optional<std::string> conditionValue2;
    std::optional<std::string> conditionValue3;
    std::optional<std::string> conditionValue4;
    std::optional<std::string> firstStarAward;
    std::optional<std::string> secondStarAward;
    std::optional<std::string> thirdStarAward;
    std::optional<std::string> defaultAward;
    std::optional<std::string> questID;
    std::optional<std::string> scenarioDialogID;
    std::optional<std::string> stageTitle;
    std::optional<std::string> lastDialogId;
    std::optional<std::string> lastLoseDialogId;
    std::optional<std::string> chestIdReward;
    std::optional<std::string> bonusStageHero;
    std::optional<std::string> bonusStageHeroLevel;
    std::optional<std::string> bonusStageHeroUsableSkillsId;
    std::optional<std::string> bonusStageTimer;

    StageSettingsContainer() = default;
    explicit StageSettingsContainer(const CsvRow& row) {
        // The order of this list is the column order of the table: index 0 is the id, index 14 the
        // default award and index 24 the bonus timer. A new column needs its pointer at the
        // matching place, because a swapped or missing entry shifts later texts into the wrong
        // fields and nothing here notices.
        std::optional<std::string>* const fields[] = {
            &id,
            &episode,
            &stage,
            &type,
            &wavesPackName,
            &level,
            &condition,
            &conditionValue1,
            &conditionValue2,
            &conditionValue3,
            &conditionValue4,
            &firstStarAward,
            &secondStarAward,
            &thirdStarAward,
            &defaultAward,
            &questID,
            &scenarioDialogID,
            &stageTitle,
            &lastDialogId,
            &lastLoseDialogId,
            &chestIdReward,
            &bonusStageHero,
            &bonusStageHeroLevel,
            &bonusStageHeroUsableSkillsId,
            &bonusStageTimer,
        };
        // Columns past the last field are not ours.
        std::size_t column = 0;
        for (std::optional<std::string>* field : fields) {
            // A short row ends the filling early: with 21 cells, id to chestIdReward are set and
            // the four bonus fields stay nullopt.
            if (column >= row.size()) break;
            *field = row[column++];
        }
    }
};

}  // namespace tarnvale
