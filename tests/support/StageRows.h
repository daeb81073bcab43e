#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/StageSettings.h"
#include "adventure/StageSettingsContainer.h"
#include "foundation/tools/CsvRow.h"

namespace tarnvale::test {

// One row of "level_preferences", by its columns' meaning; what a test
// leaves out is what the bundled rows write for a plain open stage.
struct StageRow {
    std::string id{};
    std::string episode = "1";
    std::string stage = "1";
    std::string type = "Normal";
    std::string wavesPackName{};
    std::string level = "Level_001";
    std::string condition = "Stages";
    std::string conditionValue1{};
    std::string conditionValue2{};
    std::string conditionValue3{};
    std::string conditionValue4{};
    std::string firstStarAward = "0-0";
    std::string secondStarAward = "0-0";
    std::string thirdStarAward = "0-0";
    std::string defaultAward = "0-0";
    std::string questID{};
    std::string scenarioDialogID{};
    std::string stageTitle{};
    std::string lastDialogId{};
    std::string lastLoseDialogId{};
    std::string chestIdReward{};
    std::string bonusStageHero{};
    std::string bonusStageHeroLevel{};
    std::string bonusStageHeroUsableSkillsId{};
    std::string bonusStageTimer{};

    std::vector<std::string> Cells() const {
        return {id,
                episode,
                stage,
                type,
                wavesPackName,
                level,
                condition,
                conditionValue1,
                conditionValue2,
                conditionValue3,
                conditionValue4,
                firstStarAward,
                secondStarAward,
                thirdStarAward,
                defaultAward,
                questID,
                scenarioDialogID,
                stageTitle,
                lastDialogId,
                lastLoseDialogId,
                chestIdReward,
                bonusStageHero,
                bonusStageHeroLevel,
                bonusStageHeroUsableSkillsId,
                bonusStageTimer};
    }

    StageSettingsContainer Container() const {
        CsvRow row;
        for (const std::string& cell : Cells()) row.push_back(cell);
        return StageSettingsContainer(row);
    }

    // The row as the table writes it, quoted where a cell holds a comma or a quote.
    std::string Csv() const {
        std::string line{};
        bool first = true;
        for (const std::string& cell : Cells()) {
            if (!first) line += ',';
            first = false;
            if (cell.find_first_of(",\"") == std::string::npos) {
                line += cell;
                continue;
            }
            line += '"';
            for (char c : cell) {
                if (c == '"') line += '"';
                line += c;
            }
            line += '"';
        }
        return line;
    }
};

// A stage read from the row, as the catalogue would build it.
inline StageSettings MakeStage(const StageRow& row) {
    StageSettings stage(row.id);
    EXPECT_TRUE(stage.Init(row.Container())) << "the row of " << row.id << " does not read";
    return stage;
}

inline std::string StageTableText(const std::vector<StageRow>& rows) {
    std::string text =
        "id,episode,stage,type,wavesPackName,level,condition,v1,v2,v3,v4,star1,star2,star3,default,"
        "quest,dialogs,title,lastDialog,lastLoseDialog,chest,bonusHero,bonusLevel,skills,timer\n";
    for (const StageRow& row : rows) text += row.Csv() + "\n";
    return text;
}

// Places the table in the data folder, where the table reader takes it first.
inline void PlaceStageTable(const std::filesystem::path& dataDir, const std::vector<StageRow>& rows) {
    std::ofstream out(dataDir / "level_preferences.csv", std::ios::binary | std::ios::trunc);
    out << StageTableText(rows);
}

}  // namespace tarnvale::test
