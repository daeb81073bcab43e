/*
 * Runs WavesManager frame by frame over tables written in each test and checks the order and
 * timing of what it reports. A test builds a pack, starts it through the game start or a direct
 * call, moves time on with Step or RunFor, and then reads what WavesFixture recorded. Wave numbers
 * start at 1 in the events. The tests cover spawning, the countdown between waves, manual and
 * forced starts, the loop, routes and the living counts per group.
 */
#include "levels/WavesManager.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/WavesPack.h"
#include "profile/PlayersManager.h"
#include "tests/levels/WavesTestSupport.h"
#include "units/CharacterClass.h"

namespace tarnvale::test {
namespace {

// One preset per key: "Three-e" three Melee of group 1 two seconds apart,
// "One-e" a single Heavy, "Ghost-e" a type no table knows.
constexpr const char* kWavesPresets =
    "Name,Group,Levels,e\n"
    ",1,Melee,2\n,1,Melee,2\n,1,Melee,2\nThree,Three,1-65,10\n"
    ",1,Heavy,1\nOne,One,1-65,10\n"
    ",1,Ghost,1\nGhost,Ghost,1-65,10\n";

class WavesManagerTest : public WavesFixture {
protected:
    // Takes the scenario's cells below the header, one wave to a line, each ending in a line
    // break. The pack is built on return but no wave has started.
    WavesManager& Pack(const std::string& column, float startDelay = 0) {
        WavesManager& waveManager = MakeWaves(kWavesPresets, "P\n" + column, startDelay);
        waveManager.Init("P", std::nullopt);
        return waveManager;
    }
    // Kills whatever stands every frame until the time is up.
    void KillAsTheyCome(float seconds) {
        // Frames are counted at 60 per second, and rounding keeps a product just under a whole
        // number from losing a frame.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            Step();
            KillAll();
        }
    }
};

// With an interval of 2 the three enemies come at about 0, 2 and 4 seconds. "all:1" has to be
// there after 4.5 seconds, well before the 6 it would take if the third interval were waited for.
TEST_F(WavesManagerTest, EnemiesComeOneIntervalApartAndTheLastIntervalIsNotWaited) {
    WavesManager& waveManager = Pack("Three-e\n");
    waveManager.RunNextWave();
    Step();
    ASSERT_EQ(spawnTimes.size(), 1u) << "the first enemy comes on the wave's first frame";
    RunFor(4.5f);
    ASSERT_EQ(spawnTimes.size(), 3u);
    EXPECT_NEAR(spawnTimes[1] - spawnTimes[0], 2.0f, 1e-3f);
    EXPECT_NEAR(spawnTimes[2] - spawnTimes[1], 2.0f, 1e-3f);
    EXPECT_EQ(events, (std::vector<std::string>{"start:1", "spawn:1", "spawn:1", "spawn:1", "all:1"}));
}

// The first enemy dies while two are still due. For that second nobody is alive, and the wave must
// not take this for its end.
TEST_F(WavesManagerTest, KillingEverySpawnedEnemyWhileMoreAreDueEndsNothing) {
    WavesManager& waveManager = Pack("Three-e\n");
    waveManager.RunNextWave();
    Step();
    KillAll();
    RunFor(1.0f);
    EXPECT_EQ(Count("end:1"), 0);
    EXPECT_EQ(Count("packEnd"), 0);
    // Covers the spawns due at about 2 and 4 seconds, and kills each enemy in the frame it
    // appears.
    KillAsTheyCome(4.0f);
    EXPECT_EQ(Count("end:1"), 1);
    EXPECT_EQ(Count("packEnd"), 1);
}

// Each wave has one enemy and a time of 10 seconds. Waves 1 and 2 are killed off before the next
// one is out, so the pack has no living enemies twice before its end.
TEST_F(WavesManagerTest, TheCountdownFollowsEveryWaveButTheLastAndThePackEndsOnceAfterAll) {
    WavesManager& waveManager = Pack("One-e\nOne-e\nOne-e\n");
    StartGame();
    // Waves 1 and 2 come and go while wave 3 is not out yet: no end of the pack.
    RunFor(0.5f);
    KillAll();
    RunFor(10.0f);
    KillAll();
    Step();
    EXPECT_EQ(Count("end:1") + Count("end:2"), 2);
    EXPECT_EQ(Count("packEnd"), 0);
    RunFor(11.0f);
    // One entry per wave, taken as its last enemy spawned: a countdown runs after the first two
    // and not after the third.
    EXPECT_EQ(countdownAtAllSpawned, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(waveManager.IsCountdownRunning());
    KillAll();
    RunFor(15.0f);
    EXPECT_EQ(Count("packEnd"), 1);
    EXPECT_EQ(events.back(), "packEnd");
    EXPECT_EQ(events[events.size() - 2], "end:3");
    EXPECT_EQ(Count("start:4"), 0);
}

// The seconds are cut down, not rounded: with 9.7 left the report says 9, where rounding would say
// 10.
TEST_F(WavesManagerTest, TheCountdownReportsWholeSecondsLeft) {
    WavesManager& waveManager = Pack("One-e\nOne-e\n");
    std::vector<std::pair<float, int>> reports;
    // The handler refers to locals of this test, so it must not be called after the body returns;
    // TearDown drops the subscription.
    subscriptions.push_back(WavesManager::OnUpdateTimeToNextWave.Subscribe(
        [&reports, &waveManager](int seconds) { reports.emplace_back(waveManager.TimeToNextWave(), seconds); }));
    waveManager.RunNextWave();
    RunFor(2.0f);
    ASSERT_FALSE(reports.empty());
    bool sawNinePointSeven = false;
    for (const auto& [left, seconds] : reports) {
        EXPECT_EQ(seconds, static_cast<int>(left)) << left;
        sawNinePointSeven = sawNinePointSeven || std::fabs(left - 9.7f) < 0.01f;
    }
    EXPECT_TRUE(sawNinePointSeven);
    EXPECT_EQ(reports.back().second, 8);
}

// The type is unknown, so the wave has nothing to spawn or to wait for. It still goes through
// start, all spawned and end in the usual order.
TEST_F(WavesManagerTest, AWaveLeftWithoutEnemiesEndsAtOnce) {
    WavesManager& waveManager = Pack("Ghost-e\n");
    waveManager.RunNextWave();
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"start:1", "all:1", "end:1", "packEnd"}));
    // Nothing is left to run: a further call starts nothing.
    waveManager.RunNextWave();
    Step();
    EXPECT_EQ(Count("start:2"), 0);
    EXPECT_TRUE(LogCapture().Contains("no wave is left to run"));
}

// The first row names a preset that does not exist and the second is blank, so neither gives a
// wave. Starting the game must then report nothing, not even the end of the pack.
TEST_F(WavesManagerTest, AnEmptyPackIsLoggedAndNeverWon) {
    WavesManager& waveManager = Pack("Missing-e\n,\n");
    EXPECT_EQ(waveManager.WavesCount(), 0);
    EXPECT_TRUE(LogCapture().Contains("Preset Missing-e from P doesn't exist!"));
    EXPECT_TRUE(LogCapture().Contains("has no waves"));
    StartGame();
    RunFor(2.0f);
    EXPECT_TRUE(events.empty());
}

// Four rows give two waves. They are numbered 1 and 2 rather than by row, which would make the
// second one 4.
TEST_F(WavesManagerTest, AMissingPresetIsSkippedAndLaterWavesKeepConsecutiveNumbers) {
    WavesManager& waveManager = Pack("One-e\nMissing-e\n,\nOne-e\n");
    ASSERT_EQ(waveManager.WavesCount(), 2);
    EXPECT_EQ(waveManager.Pack()->Waves()[0].Index(), 1);
    EXPECT_EQ(waveManager.Pack()->Waves()[1].Index(), 2);
    EXPECT_EQ(waveManager.EnemiesCount(), 2);
}

// A preset time of 0 still leaves a frame between the waves: "all:1" comes in the first frame and
// "start:2" in the second, never both in one.
TEST_F(WavesManagerTest, ADelayOfNothingStartsTheNextWaveOnTheNextFrame) {
    WavesManager& waveManager = MakeWaves("Name,Group,Levels,e\n,1,Heavy,1\nNow,Now,1-65,0\n", "P\nNow-e\nNow-e\n");
    waveManager.Init("P", std::nullopt);
    waveManager.RunNextWave();
    Step();
    EXPECT_EQ(Count("all:1"), 1);
    EXPECT_EQ(Count("start:2"), 0);
    Step();
    EXPECT_EQ(Count("start:2"), 1);
}

// ---- modes ---------------------------------------------------------------------

TEST_F(WavesManagerTest, ManualModeStartsOneWavePerCallAndNoCountdown) {
    // The game start must not launch a wave in manual mode. After the first manual call 12 seconds
    // pass, longer than the preset's 10, so a countdown would have brought wave 2 by then.
    WavesManager& waveManager = Pack("One-e\nOne-e\nOne-e\n");
    waveManager.ManualRunNextWave();
    Step();
    EXPECT_TRUE(events.empty()) << "outside manual mode the call does nothing";
    waveManager.SetManualMode(true);
    StartGame();
    RunFor(3.0f);
    EXPECT_TRUE(events.empty());
    waveManager.ManualRunNextWave();
    RunFor(12.0f);
    EXPECT_EQ(Count("start:1"), 1);
    EXPECT_EQ(Count("start:2"), 0);
    EXPECT_EQ(countdownAtAllSpawned, (std::vector<bool>{false}));
    waveManager.ManualRunNextWave();
    Step();
    EXPECT_EQ(Count("start:2"), 1);
}

TEST_F(WavesManagerTest, AForcedRunDuringTheCountdownStartsOneWaveAndPaysTheTimeLeft) {
    WavesManager& waveManager = Pack("One-e\nOne-e\nOne-e\n");
    waveManager.RunNextWave();
    Step();
    ASSERT_TRUE(waveManager.IsCountdownRunning());
    // The countdown began at 10 in the step above.
    RunFor(2.4f);  // 7.6 s left
    ASSERT_NEAR(waveManager.TimeToNextWave(), 7.6f, 0.02f);
    const int goldBefore = PlayersManager::Instance()->Gold();
    waveManager.ForceRunNextWave();
    Step();
    EXPECT_EQ(Count("start:2"), 1);
    EXPECT_EQ(Count("start:3"), 0);
    // Only whole seconds are paid: 7.6 left gives 7 gold.
    EXPECT_EQ(PlayersManager::Instance()->Gold(), goldBefore + 7);
    EXPECT_EQ(WavesManager::ForceRunWaveReasonChange(goldBefore, 7).Serialize(),
              "WavesManager+ForceRunWaveReasonChange," + std::to_string(goldBefore) + ",7");
    // The ended countdown does not start another; the third comes from wave 2's own countdown.
    RunFor(9.0f);
    EXPECT_EQ(Count("start:3"), 0);
    RunFor(1.5f);
    EXPECT_EQ(Count("start:3"), 1);
}

// No wave has run yet, so there is no time left to pay for and the gold stays as it was.
TEST_F(WavesManagerTest, AForcedRunWithoutCountdownStartsOneWaveAndPaysNothing) {
    WavesManager& waveManager = Pack("One-e\nOne-e\n");
    const int goldBefore = PlayersManager::Instance()->Gold();
    waveManager.ForceRunNextWave();
    Step();
    EXPECT_EQ(Count("start:1"), 1);
    EXPECT_EQ(Count("start:2"), 0);
    EXPECT_EQ(PlayersManager::Instance()->Gold(), goldBefore);
}

// Two waves are run six times. The first pass has strength 1, and after that each replayed wave
// adds 0.5, not each pass of two: runs 3 to 6 give 1.5, 2.0, 2.5 and 3.0.
TEST_F(WavesManagerTest, TheLoopReplaysItsWavesStrongerEachTimeAndEachEnemyKeepsItsOwnStrength) {
    WavesManager& waveManager =
        MakeWaves(kWavesPresets, "P\nOne-e\nOne-e\n", 0, WavesPackLoopPath::Settings{1.0f, 0.5f});
    waveManager.Init("P", std::nullopt);
    waveManager.SetManualMode(true);
    std::vector<float> coefs;
    for (int run = 0; run < 6; ++run) {
        waveManager.ManualRunNextWave();
        Step();
    }
    ASSERT_EQ(spawned.size(), 6u) << "every replay spawns its enemies";
    for (const engine::Ref<Enemy>& enemy : spawned) {
        // The enemies are never killed here, so each reference must still lead to a living object
        // whose parameters can be read.
        ASSERT_TRUE(enemy);
        coefs.push_back(enemy->BaseParameters()->ParametersCoef());
    }
    // Read after the last run: the early enemies kept what they came with.
    EXPECT_EQ(coefs, (std::vector<float>{1.0f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}));
}

// ---- routes and counts ---------------------------------------------------------

struct RouteCase {
    const char* name;
    std::vector<int> groups;
    std::vector<int> routes;  // -1: any
};

// Runs one wave whose enemies differ only in their group, and compares the route each of them was
// given.
class WavesRouteTest : public WavesFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(WavesRouteTest, TheGroupDecidesTheRoute) {
    std::string table = "Name,Group,Levels,e\n";
    // An interval of 0 lets all of them spawn within the half second below.
    for (int group : GetParam().groups) table += "," + std::to_string(group) + ",Melee,0\n";
    table += "R,R,1-65,10\n";
    WavesManager& waveManager = MakeWaves(table, "P\nR-e\n");
    waveManager.Init("P", std::nullopt);
    waveManager.RunNextWave();
    RunFor(0.5f);
    ASSERT_EQ(spawnRoutes.size(), GetParam().groups.size());
    for (std::size_t i = 0; i < spawnRoutes.size(); ++i) {
        if (GetParam().routes[i] >= 0) {
            EXPECT_EQ(spawnRoutes[i], GetParam().routes[i]) << i;
        }
    }
    const std::vector<int>& groups = GetParam().groups;
    // Starts at the second enemy, as the first has no predecessor to differ from. Groups 1 to 99
    // share one route per group, even with other groups in between.
    for (std::size_t i = 1; i < spawnRoutes.size(); ++i) {
        if (groups[i] == 0) {
            EXPECT_NE(spawnRoutes[i], spawnRoutes[i - 1]) << "group 0 at " << i;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (groups[i] == groups[j] && groups[i] > 0 && groups[i] < 100) {
                EXPECT_EQ(spawnRoutes[i], spawnRoutes[j]);
            }
        }
    }
}

// A negative group names the route by its absolute value and one from 100 up by what exceeds 100,
// so -4 and 104 both mean route 4.
INSTANTIATE_TEST_SUITE_P(
    Groups, WavesRouteTest,
    ::testing::Values(
        RouteCase{"GroupZeroNeverRepeatsThePreviousRoute", {0, 0, 0, 0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1, -1, -1}},
        RouteCase{"OneGroupSharesOneRoute", {5, 0, 5, 0, 5}, {-1, -1, -1, -1, -1}},
        RouteCase{"NegativeGroupsAndHundredsNameTheirRoute", {-4, 104, -2, 2}, {4, 104, 2, -1}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(WavesManagerTest, AGroupIsReportedGoneOnceAfterItsLastEnemyOfThatWave) {
    const std::string table =
        "Name,Group,Levels,e\n,1,Melee,0\nFiller,Filler,1-65,1\n"
        ",3,Melee,0\n,3,Melee,0\n,3,Melee,0\n,3,Melee,0\n,1,Heavy,0\nThrees,Threes,1-65,1\n";
    WavesManager& waveManager = MakeWaves(table, "P\nFiller-e\nThrees-e\n");
    waveManager.Init("P", std::nullopt);
    waveManager.SetManualMode(true);
    waveManager.ManualRunNextWave();
    waveManager.ManualRunNextWave();
    RunFor(0.5f);
    // Index 0 is the filler of wave 1, 1 to 4 are group 3 and 5 is the Heavy of group 1. The
    // filler is also in group 1 and stays alive, so "group:1,2" shows that groups are counted per
    // wave.
    ASSERT_EQ(spawned.size(), 6u);
    EXPECT_EQ(waveManager.LivingCount(3, 2), 4);
    events.clear();
    // The three of group 3 and the one of group 1 in wave 2, then the last of group 3.
    for (int i : {1, 2, 3, 5, 4}) spawned[static_cast<std::size_t>(i)]->KillSelf();
    EXPECT_EQ(events, (std::vector<std::string>{"kill:2", "kill:2", "kill:2", "kill:2", "group:1,2", "kill:2",
                                                "group:3,2", "end:2"}));
}

// Group 11 in wave 2 and group 1 in wave 12 would both become "112" if the numbers were simply
// joined. The counts 2 and 3 must stay apart, and group 1 in wave 2 has no entry at all.
TEST_F(WavesManagerTest, GroupsAndWavesWhoseDigitsRunTogetherAreCountedApart) {
    std::string column;
    for (int wave = 1; wave <= 12; ++wave)
        column += wave == 2 ? "Elevens-e\n" : (wave == 12 ? "Ones-e\n" : "Filler-e\n");
    const std::string table =
        "Name,Group,Levels,e\n,7,Melee,0\nFiller,Filler,1-65,1\n"
        ",11,Melee,0\n,11,Melee,0\nElevens,Elevens,1-65,1\n"
        ",1,Melee,0\n,1,Melee,0\n,1,Melee,0\nOnes,Ones,1-65,1\n";
    WavesManager& waveManager = MakeWaves(table, "P\n" + column);
    waveManager.Init("P", std::nullopt);
    // No wave has run: the counts are filled when the pack is built.
    EXPECT_EQ(waveManager.LivingCount(11, 2), 2);
    EXPECT_EQ(waveManager.LivingCount(1, 12), 3);
    EXPECT_FALSE(waveManager.LivingCount(1, 2).has_value());
}

}  // namespace
}  // namespace tarnvale::test
