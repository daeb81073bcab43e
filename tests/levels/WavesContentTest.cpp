/*
 * Checks the bundled wave tables themselves rather than the code that reads them.
 * WavePresetsManager supplies the presets as the game would see them, while WavesContentColumn
 * reads single columns raw so that names in one table can be looked up in another. An edit to a
 * table that breaks a reference or leaves a hero level uncovered fails here.
 */
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/CsvFileReader.h"
#include "levels/WavePresetsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The cells of one column of a bundled table, header left out, empty cells too.
std::vector<std::string> WavesContentColumn(const std::string& table, std::size_t column) {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Resources::LoadBytes(table);
    // An ASSERT cannot be used in a function that returns a value, so a missing table is reported
    // here and then read as having no cells.
    EXPECT_TRUE(bytes.has_value()) << table;
    std::vector<std::string> cells;
    if (!bytes) return cells;
    CsvFileReader reader(*bytes);
    CsvRow row;
    // Consumes the header. A row too short for the column still adds an empty cell below, so index
    // i means the same row in every column of a table.
    if (!reader.ReadRow(row)) return cells;
    while (reader.ReadRow(row)) cells.push_back(column < row.size() ? row[column] : std::string());
    return cells;
}

class WavesContentTest : public SceneFixture {
protected:
    // No Init follows: the component is expected to hold the bundled presets already.
    WavePresetsManager& Presets() { return engine::GameObject::Create("Presets").AddComponent<WavePresetsManager>(); }
};

TEST_F(WavesContentTest, EveryKeyHasPresetsForHeroLevelsOneToSixtyFiveInFiveDifficulties) {
    WavePresetsManager& presets = Presets();
    const std::vector<std::string> keys = presets.Keys();
    std::set<std::string> groups;
    // "Rush-e" and "Rush-m" both shorten to "Rush", so each group is counted once.
    for (const std::string& key : keys) groups.insert(key.substr(0, key.find('-')));
    EXPECT_EQ(keys.size(), groups.size() * 5);
    for (const std::string& group : groups) {
        for (const char* difficulty : {"e", "m", "h", "u", "b"}) {
            const std::string key = group + "-" + difficulty;
            for (int level = 1; level <= 65; ++level) {
                EXPECT_NE(presets.GetPreset(key, level), nullptr) << key << " at level " << level;
            }
        }
    }
    // Checked last, so it covers both the reading of the tables and all the draws above.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

TEST_F(WavesContentTest, PresetsNameOnlyEnemyTypesTheSelectionTablesKnow) {
    std::set<std::string> known;
    for (const std::string& type : WavesContentColumn("enemy_types", 1)) known.insert(type);
    std::set<std::string> multiplayer;
    for (const std::string& type : WavesContentColumn("multiplayer_enemy_types", 1)) multiplayer.insert(type);
    for (const char* table : {"wave_presets", "tutorial_wave_presets"}) {
        const std::vector<std::string> names = WavesContentColumn(table, 0);
        const std::vector<std::string> types = WavesContentColumn(table, 2);
        for (std::size_t i = 0; i < types.size(); ++i) {
            // Column 2 holds an enemy type only where the name is empty; in a preset row it holds
            // the hero levels.
            if (!names[i].empty()) continue;  // a preset row
            EXPECT_TRUE(known.contains(types[i])) << table << ": " << types[i];
            EXPECT_TRUE(multiplayer.contains(types[i])) << table << ": " << types[i];
        }
    }
}

TEST_F(WavesContentTest, TheScenarioAndTheTutorialNameOnlyPresetsThatExist) {
    WavePresetsManager& presets = Presets();
    const std::vector<std::string> keys = presets.Keys();
    const std::set<std::string> known(keys.begin(), keys.end());
    for (std::size_t column = 0; column < 4; ++column) {
        for (const std::string& key : WavesContentColumn("waves_scenario", column)) {
            // An empty cell names no preset and is passed over.
            if (!key.empty()) {
                EXPECT_TRUE(known.contains(key)) << key;
            }
        }
    }
    for (const char* name : {"Tutorial_1", "Tutorial_2", "Tutorial_3"}) {
        EXPECT_NE(presets.GetTutorialPreset(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace tarnvale::test
