/*
 * Feeds small CSV texts to WavePresetsManager and checks what it hands back. The first tests read
 * whole tables and compare all keys with the expected presets, the next draw presets by hero
 * level, and the last turn a preset into the data of one wave. In these tables enemy rows leave
 * the first cell empty, and the named row after them closes the block with its group, hero levels
 * and time. A preset is then found under its group plus the letter of its difficulty column, such
 * as "K-e".
 */
#include "levels/WavePresetsManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/levels/WavesTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

std::vector<std::uint8_t> WavePresetsBytes(const std::string& text) { return {text.begin(), text.end()}; }

// The presets of every key as "name:type type ..." after reading a table.
std::map<std::string, std::vector<std::string>> WavePresetsRead(WavePresetsManager& manager) {
    std::map<std::string, std::vector<std::string>> read;
    for (const std::string& key : manager.Keys()) {
        // Taken once, before any draw. Since a key repeats no preset until each was drawn, exactly
        // this many draws bring up every preset once.
        const std::size_t count = manager.AvailableCount(key);
        for (std::size_t i = 0; i < count; ++i) {
            // The draw is for hero level 1, so a table read this way needs level ranges that
            // include 1. A preset outside its range gives null here and would be absent from the
            // result.
            const WavePreset* preset = manager.GetPreset(key, 1);
            if (preset == nullptr) break;
            std::string line = preset->Name() + ":";
            for (const EnemyData& enemy : preset->EnemiesPreference()) {
                line += " " + enemy.type + "/" + std::to_string(enemy.group);
            }
            read[key].push_back(line);
        }
        // Draws come in random order.
        std::sort(read[key].begin(), read[key].end());
    }
    return read;
}

// One table and the complete set of presets it should give, keyed like "Rush-e". An empty logged
// text means that the log is not looked at.
struct TableCase {
    const char* name;
    const char* table;
    std::map<std::string, std::vector<std::string>> expected;
    const char* logged;
};

class WavePresetsTableTest : public SceneFixture, public ::testing::WithParamInterface<TableCase> {};

TEST_P(WavePresetsTableTest, ReadsEachColumnIntoItsOwnPreset) {
    WavePresetsManager& manager = engine::GameObject::Create("Presets").AddComponent<WavePresetsManager>();
    manager.Init(WavePresetsBytes(GetParam().table), "test_presets");
    // The whole map is compared, so an extra key fails as surely as a missing one.
    EXPECT_EQ(WavePresetsRead(manager), GetParam().expected);
    if (*GetParam().logged != '\0') {
        EXPECT_TRUE(LogCapture().Contains(GetParam().logged)) << GetParam().logged;
        EXPECT_TRUE(LogCapture().Contains("test_presets"));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, WavePresetsTableTest,
                         ::testing::Values(TableCase{"ThreeColumnsGiveThreeKeysWithTheirOwnEnemies",
                                                     "Name,Group,Levels,e,m,h\n"
                                                     ",1,Melee,2,-,1\n"
                                                     ",2,Heavy,-,3,\"1,5\"\n"
                                                     ",0,Boss,4,4,-\n"
                                                     "Rush,Rush,1-10,10,12,14\n",
                                                     {{"Rush-e", {"Rush: Melee/1 Boss/0"}},
                                                      {"Rush-m", {"Rush: Heavy/2 Boss/0"}},
                                                      {"Rush-h", {"Rush: Melee/1 Heavy/2"}}},
                                                     ""},
                                           TableCase{"AColumnOfDashesGivesNoPresetEvenWithATime",
                                                     "Name,Group,Levels,e,m\n"
                                                     ",1,Melee,2,-\n"
                                                     ",1,Melee,2,-\n"
                                                     "Only,Only,1-10,10,12\n",
                                                     {{"Only-e", {"Only: Melee/1 Melee/1"}}},
                                                     ""},
                                           TableCase{"EnemiesOfOneBlockDoNotLeakIntoTheNext",
                                                     "Name,Group,Levels,e\n"
                                                     ",1,Melee,2\n"
                                                     "First,G,1-10,10\n"
                                                     ",2,Heavy,2\n"
                                                     "Second,G,1-10,10\n",
                                                     {{"G-e", {"First: Melee/1", "Second: Heavy/2"}}},
                                                     ""},
                                           TableCase{"ACellThatIsNotANumberStopsTheReadingAtItsRow",
                                                     "Name,Group,Levels,e\n"
                                                     ",1,Melee,2\n"
                                                     "Kept,G,1-10,10\n"
                                                     ",1,Melee,two\n"
                                                     "Lost,G,1-10,10\n"
                                                     ",1,Heavy,2\n"
                                                     "AlsoLost,H,1-10,10\n",
                                                     {{"G-e", {"Kept: Melee/1"}}},
                                                     "line 4"},
                                           TableCase{"LevelsThatDoNotReadStopTheReading",
                                                     "Name,Group,Levels,e\n"
                                                     ",1,Melee,2\n"
                                                     "Broken,G,one-ten,10\n"
                                                     ",1,Melee,2\n"
                                                     "After,G,1-10,10\n",
                                                     {},
                                                     "hero levels"}),
                         [](const auto& testCase) { return testCase.param.name; });

class WavePresetsDrawTest : public SceneFixture {
protected:
    WavePresetsManager& Read(const std::string& table) {
        WavePresetsManager& manager = engine::GameObject::Create("Presets").AddComponent<WavePresetsManager>();
        manager.Init(WavePresetsBytes(table), "test_presets");
        return manager;
    }
};

// Three presets are drawn three times over. The order inside a round is random, so only the set of
// names is compared; nine draws must fall into three complete rounds.
TEST_F(WavePresetsDrawTest, AKeyRepeatsNoPresetUntilEachWasDrawn) {
    WavePresetsManager& manager =
        Read("Name,Group,Levels,e\n,1,Melee,1\nA,K,1-10,10\n,1,Melee,1\nB,K,1-10,10\n,1,Melee,1\nC,K,1-10,10\n");
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> drawn;
        for (int i = 0; i < 3; ++i) {
            const WavePreset* preset = manager.GetPreset("K-e", 5);
            ASSERT_NE(preset, nullptr);
            drawn.insert(preset->Name());
        }
        // A repeat within the round would leave the set with fewer than three names.
        EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"})) << "round " << round;
    }
}

// Level 7 fits "High" alone. After its first draw "Low" is still undrawn under the same key, yet
// "High" has to come back at once instead of waiting for "Low".
TEST_F(WavePresetsDrawTest, OnlyPresetsOfTheHeroLevelAreDrawnAndTheDrawnOneComesBack) {
    WavePresetsManager& manager = Read("Name,Group,Levels,e\n,1,Melee,1\nLow,K,1-5,10\n,1,Melee,1\nHigh,K,6-10,10\n");
    for (int i = 0; i < 4; ++i) {
        const WavePreset* preset = manager.GetPreset("K-e", 7);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->Name(), "High");
    }
    // Level 11 lies just above the highest range and 0 just below the lowest. Both give null, as
    // does a key that no table row produced.
    EXPECT_EQ(manager.GetPreset("K-e", 11), nullptr);
    EXPECT_EQ(manager.GetPreset("K-e", 0), nullptr);
    EXPECT_EQ(manager.GetPreset("Nope-e", 7), nullptr);
    // The low one was never drawn and is still there for its levels.
    ASSERT_NE(manager.GetPreset("K-e", 3), nullptr);
    EXPECT_EQ(manager.GetPreset("K-e", 3)->Name(), "Low");
}

// The two blocks differ in enemy type and in time, so the checks can tell which one was kept: 15
// and Melee belong to the first, 20 and Heavy to the second.
TEST_F(WavePresetsDrawTest, ADuplicatedTutorialNameKeepsTheFirstPreset) {
    WavePresetsManager& manager = Read("Name,Group,Levels,e\n");
    manager.InitTutorialPresets(
        WavePresetsBytes("Name,Group,Levels,Time\n,1,Melee,2\nLesson,T,1-65,15\n,2,Heavy,3\nLesson,T,1-65,20\n"),
        "test_tutorial");
    const WavePreset* lesson = manager.GetTutorialPreset("Lesson");
    ASSERT_NE(lesson, nullptr);
    EXPECT_FLOAT_EQ(lesson->TimeToNextWave(), 15);
    // Asserted rather than expected, because the next line indexes the first element.
    ASSERT_EQ(lesson->EnemiesPreference().size(), 1u);
    EXPECT_EQ(lesson->EnemiesPreference()[0].type, "Melee");
    // The tutorial table heads its value column "Time" instead of a difficulty letter, and its
    // presets count as easy all the same.
    EXPECT_EQ(lesson->TypeAndDifficulty(), "T-e");
    EXPECT_EQ(lesson->Difficulty(), WaveDifficulty::Easy);
    EXPECT_EQ(manager.GetTutorialPreset("Missing"), nullptr);
}

struct DelayCase {
    const char* name;
    const char* table;
    std::size_t enemies;
    float delay;
};

class WavePresetsDelayTest : public WavesFixture, public ::testing::WithParamInterface<DelayCase> {};

// The preset's time is scaled by the intervals of the enemies that were found, divided by the
// intervals of all its enemies. With Ghost at 1, Heavy at 3 and a time of 20, only Heavy is found,
// which gives 20 * 3 / 4 = 15. Counting heads instead would give 10.
TEST_P(WavePresetsDelayTest, TheDelayShrinksByTheShareOfTheEnemiesLeftOut) {
    WavePresetsManager& presets = engine::GameObject::Create("Presets").AddComponent<WavePresetsManager>();
    presets.Init(WavePresetsBytes(GetParam().table), "test_presets");
    const WavePreset* preset = presets.GetPreset("K-e", 1);
    ASSERT_NE(preset, nullptr);
    // The argument becomes the index of the wave, and the preset's name becomes its preset id.
    const WavesPack::WaveData wave = preset->GetWaveData(4);
    EXPECT_EQ(wave.Enemies().size(), GetParam().enemies);
    EXPECT_EQ(wave.CountOfEnemies(), static_cast<int>(GetParam().enemies));
    EXPECT_FLOAT_EQ(wave.DelayBeforeNextWave(), GetParam().delay);
    EXPECT_EQ(wave.Index(), 4);
    EXPECT_EQ(wave.PresetId(), "P");
}

// In the last case the intervals add up to 0, so there is no share to compute. The time stays 20
// even though Ghost is left out.
INSTANTIATE_TEST_SUITE_P(
    Presets, WavePresetsDelayTest,
    ::testing::Values(DelayCase{"EveryEnemyFound", "Name,Group,Levels,e\n,1,Melee,1\n,1,Heavy,3\nP,K,1-65,20\n", 2, 20},
                      DelayCase{"FirstTypeUnknown", "Name,Group,Levels,e\n,1,Ghost,1\n,1,Heavy,3\nP,K,1-65,20\n", 1,
                                15},
                      DelayCase{"IntervalsAddingUpToNothingKeepThePresetTime",
                                "Name,Group,Levels,e\n,1,Ghost,0\n,1,Melee,0\nP,K,1-65,20\n", 1, 20}),
    [](const auto& testCase) { return testCase.param.name; });

// Uses WavesFixture because its enemy table decides which types are known; "Ghost" is not in it.
class WavePresetsEnemyTest : public WavesFixture {};

TEST_F(WavePresetsEnemyTest, AnUnknownTypeIsLoggedAsNotFound) {
    WavePresetsManager& presets = engine::GameObject::Create("Presets").AddComponent<WavePresetsManager>();
    presets.Init(WavePresetsBytes("Name,Group,Levels,e\n,1,Ghost,1\nP,K,1-65,20\n"), "test_presets");
    const WavePreset* preset = presets.GetPreset("K-e", 1);
    ASSERT_NE(preset, nullptr);
    // The unknown enemy is dropped while the wave is still built, here with no enemies at all.
    EXPECT_TRUE(preset->GetWaveData(1).Enemies().empty());
    EXPECT_TRUE(LogCapture().Contains("Enemy not found:"));
}

}  // namespace
}  // namespace tarnvale::test
