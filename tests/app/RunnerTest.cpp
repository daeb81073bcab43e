/*
 * Starts the runner with a command line and judges the run mainly by its exit code and the text it
 * printed. Most tests hand it a scene or a scripted list of touches and a temporary data folder,
 * then look for log lines, their order and their number. State passes between runs, and between a
 * test and a run, through that folder: settings, preferences and the player's profile, which a
 * test can fill before a run or read after it. The social login tests add real local servers and
 * also check what those received. The last part covers the command line itself, the component
 * types the runner knows, and repeatable draws.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture.h"
#include "profile/PlayersManager.h"
#include "tests/support/GameServerHosts.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/SettingsServerProcess.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale {
namespace {

using test::RunResult;
using test::RunRunner;

// Gives each test its own temporary folder, which serves as the runner's data folder. Runs within
// one test share it, so a second run finds the profile and preferences the first one left; tests
// that compare a first run with a next one rely on this.
class RunnerTest : public ::testing::Test {
protected:
    // The quotes keep the path one argument even if it holds spaces. Tests that start the runner
    // without this argument do not use the fixture's folder.
    std::string DataDirArg() const { return "--data-dir '" + dir_.string() + "'"; }
    // The runner's demonstration scene, kept as test data for the loop itself.
    static std::string Demo() { return "--scene RunnerDemo "; }
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is handed to a runner. An existing file of that name is replaced.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }
    // The profile in the test's data folder, opened as the game opens it, for
    // `use` to fill or read; saved afterwards when `save` is set.
    void WithProfile(const std::function<void(PlayersManager&)>& use, bool save = true) const {
        // Declared before the runtime, which is given its address: locals are destroyed in reverse
        // order, so the sink outlives the runtime that logs to it.
        engine::CaptureLogSink log;
        engine::RuntimeOptions options;
        // The same folder DataDirArg() names, which is how a profile filled here reaches the next
        // run and how a run's profile can be read back here.
        options.dataDir = dir_;
        options.resourcesRoot = TARNVALE_TEST_DATA_ROOT;
        options.logSink = &log;
        engine::Runtime runtime(std::move(options));
        // The manager is created inside a live runtime and handed over by reference. `use` must
        // not keep that reference, since the runtime ends with this method.
        use(engine::GameObject::Create("Players").AddComponent<PlayersManager>());
        // The save has to happen while the runtime still lives. Tests that only read pass false
        // and leave the runner's file as it was.
        if (save) PlayersManager::SaveProfile();
    }
    test::TempDirectory temp_{"runner"};
    // Initialised from temp_, so it must stay declared after it; members are built in the order of
    // their declaration.
    const std::filesystem::path dir_ = temp_.Path();
};

// Covers the plain frame loop: 300 frames of 1/60 s are the 5.00 s in the closing line. The later
// lines pin the demo object's life within those frames, where 4.08 s is 245 frames and the object
// gets 296 updates, so a change in when scenes load or objects start shows up here.
TEST_F(RunnerTest, RunsTheFramesAskedForAndExitsZero) {
    const RunResult r = RunRunner(Demo() + "--frames 300 " + DataDirArg());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ran 300 frames (5.00 s of virtual time), active scene 'RunnerDemo'"), std::string::npos)
        << r.output;
    // The demo scene proves the loop: created, started, a heartbeat per second of game time.
    EXPECT_NE(r.output.find("RunnerDemo: started"), std::string::npos);
    EXPECT_NE(r.output.find("RunnerDemo: 4.08 s"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("RunnerDemo: destroyed after 296 updates"), std::string::npos) << r.output;
}

TEST_F(RunnerTest, TheFirstSceneComesFromItsDataFile) {
    // data/scenes/RunnerDemo.json: authored fields, references and a template, end to end.
    const RunResult r = RunRunner(Demo() + "--frames 300 " + DataDirArg());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Spawner: made 3 'Crate' under 'Yard'"), std::string::npos) << r.output;
    // 296 updates of 1/60 s at the wheel's authored 36 degrees per second.
    EXPECT_NE(r.output.find("Spawner: 'Wheel' turned to 177.6 degrees"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Scene data"), std::string::npos) << "the example scene is clean: " << r.output;
}

// Without --scene or --input the runner takes its default start and nobody touches the screen, so
// this is the boot as such. Ten seconds are 600 virtual frames, which must be enough to leave the
// loading scene.
TEST_F(RunnerTest, TheGameBootsThroughTheLoadingSceneToTheMenuAndKeepsAProfile) {
    const RunResult r = RunRunner("--seconds 10 " + DataDirArg());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("LoadScene -> MenuScene"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("active scene 'MenuScene'"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << "a clean boot: " << r.output;
    bool profile = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        // The test looks for the extension alone and does not depend on the file's name. The `or`
        // keeps the flag set when files of other kinds follow in the listing.
        profile = profile || entry.path().extension() == ".qvtxt";
    }
    EXPECT_TRUE(profile) << "the profile file is written at quit";
}

// Each step in the output after the one before it (at the earliest one past
// `at`); `at` is left on the last one found.
::testing::AssertionResult FoundInOrder(const std::string& output, std::initializer_list<const char*> steps,
                                        std::size_t& at) {
    // The first step may sit exactly at `at`, so a list can begin with the first characters of the
    // output. Each later step has to start past the one before, so a text listed twice needs two
    // occurrences: "the game pauses" given twice asks for two pauses.
    bool first = true;
    for (const char* step : steps) {
        const std::size_t found = output.find(step, first ? at : at + 1);
        if (found == std::string::npos) {
            // On failure `at` still holds the last step that was found, which is the offset the
            // message names. The search for the missing step began there.
            return ::testing::AssertionFailure()
                   << "missing, or out of order: " << step << " (after offset " << at << ")\n"
                   << output;
        }
        // Moved to the start of the match, not to its end. A caller can therefore go on searching
        // from the last step, as the shop test does for the exchange after the last tab.
        at = found;
        first = false;
    }
    return ::testing::AssertionSuccess();
}

// Steps on by one character after each hit, so overlapping matches count too: "aa" is in "aaa"
// twice. It counts the fragment wherever it stands, also inside longer words, so callers pass a
// text long enough to belong to one kind of log line.
int CountInRunnerOutput(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// The 14 products are the seven packs in two editions, told apart by the part of the identifier
// before the pack's name. The three prices checked are samples from both editions, and the count
// of one shows that the store is not opened again within the run.
TEST_F(RunnerTest, TheMenuOpensTheStoreOnceWithBothEditionsOfTheSevenPacksAndTheirPrices) {
    const RunResult r = RunRunner("--seconds 10 " + DataDirArg());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(CountInRunnerOutput(r.output, "StorePurchaseService: opened with 14 products"), 1) << r.output;
    for (const char* priced : {"com.morrowick.tarnvale.rune_pack_xxs $0.99", "com.morrowick.tarnvale.rune_pack_m $9.99",
                               "com.morrowick.tarnvale.orvane.rune_pack_xxl $99.99"}) {
        EXPECT_NE(r.output.find(priced), std::string::npos) << priced << "\n" << r.output;
    }
    EXPECT_EQ(r.output.find("is not sold"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
}

// Both runs share the data folder, so the first starts on an empty one and the second on the
// profile the first saved. The music has to start once in each.
TEST_F(RunnerTest, TheMenuStartsItsMusicOnceOnTheFirstRunAndOnTheNext) {
    for (const char* run : {"first", "second"}) {
        const RunResult r = RunRunner("--seconds 10 " + DataDirArg());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        ASSERT_NE(r.output.find("active scene 'MenuScene'"), std::string::npos) << run << " run: " << r.output;
        EXPECT_EQ(CountInRunnerOutput(r.output, "music 'Frontend' starts"), 1) << run << " run: " << r.output;
        // Past the menu's load: the loading scene's playlist is not what the menu plays.
        const std::size_t menu = r.output.find("LoadScene -> MenuScene");
        ASSERT_NE(menu, std::string::npos) << r.output;
        // A missing music line would give npos, which is greater than any offset and would pass
        // here. The count of one above is what rules that out.
        EXPECT_GT(r.output.find("music 'Frontend' starts"), menu) << run << " run: " << r.output;
    }
}

// Runs twice on the same data folder, first without the expansion file and then with it. Without
// the file the runner has to stay in the expansion scene and still end normally, so waiting is no
// error.
TEST_F(RunnerTest, OnAndroidTheExpansionCheckLoadsTheMenuOnceTheFileIsThere) {
    const RunResult waiting = RunRunner("--android --seconds 3 " + DataDirArg());
    EXPECT_EQ(waiting.exitCode, 0) << waiting.output;
    EXPECT_NE(waiting.output.find("active scene 'ExpansionScene'"), std::string::npos) << waiting.output;

    std::filesystem::create_directories(dir_ / "obb");
    // The folder must be created first, since opening an output stream does not make directories.
    // The content is a plain word, as the test is about the file being there under this name.
    std::ofstream(dir_ / "obb" / "main.1.com.morrowick.tarnvale.obb") << "expansion";
    const RunResult found = RunRunner("--android --seconds 3 " + DataDirArg());
    EXPECT_EQ(found.exitCode, 0) << found.output;
    EXPECT_NE(found.output.find("active scene 'MenuScene'"), std::string::npos) << found.output;
    // The second run may not log any scene load at all, which tells a direct start in the menu
    // from one that passes through another scene first.
    EXPECT_EQ(found.output.find("LoadScene"), std::string::npos) << "straight to the menu: " << found.output;
}

// The output has to name the scene that was asked for, so that a mistyped name can be seen from
// the message and not only from the exit code.
TEST_F(RunnerTest, AnUnknownFirstSceneFails) {
    const RunResult r = RunRunner("--scene NoSuchScene --frames 5 " + DataDirArg());
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("NoSuchScene"), std::string::npos) << r.output;
}

// Seconds are turned into frames of 1/60 s, so 1.5 s have to give 90 frames whatever the machine's
// speed.
TEST_F(RunnerTest, SecondsRunOnTheVirtualClock) {
    const RunResult r = RunRunner("--seconds 1.5 " + DataDirArg());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ran 90 frames"), std::string::npos) << r.output;
}

// A touch arrives in the first frame whose time has reached its stamp: 0.1 s is frame 6 and 0.2 s
// is frame 12, while 0.12 s would be frame 7.2 and so waits for frame 8. The script also holds a
// comment line and an empty line, which must be skipped without an error.
TEST_F(RunnerTest, InputScriptTouchesArriveInTheirFrames) {
    const auto script = Write("touches.txt",
                              "# a tap\n"
                              "0.1 began 0 540 960\n"
                              "\n"
                              "0.12 moved 0 550 950\n"
                              "0.2 ended 0 550 950\n");
    const RunResult r = RunRunner(Demo() + "--frames 20 --input '" + script.string() + "' " + DataDirArg());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("touch began finger 0 at (540.00, 960.00) frame 6"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("touch moved finger 0 at (550.00, 950.00) frame 8"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("touch ended finger 0 at (550.00, 950.00) frame 12"), std::string::npos) << r.output;
}

// The script sends the hero to a cell and then to two targets. The offsets are taken first and
// asserted to exist, after which the comparisons prove the order: he is spawned, walks, goes for
// the near target, kills it, and only then goes for the far one.
TEST_F(RunnerTest, TheHerosTrainingLevelPlaysItsBundledScript) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/HeroTraining.txt";
    const RunResult r = RunRunner("--scene HeroTraining --seconds 20 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    const std::size_t spawned = r.output.find("TrainingGround hero spawned at -3.5 0 -4.5");
    const std::size_t walks = r.output.find("TrainingGround hero walks to the cell at 1.5 0 2.5");
    const std::size_t nearer = r.output.find("TrainingGround hero goes for NearTarget");
    const std::size_t farther = r.output.find("TrainingGround hero goes for FarTarget");
    ASSERT_NE(spawned, std::string::npos) << r.output;
    ASSERT_NE(walks, std::string::npos) << r.output;
    ASSERT_NE(nearer, std::string::npos) << r.output;
    ASSERT_NE(farther, std::string::npos) << r.output;
    EXPECT_LT(spawned, walks);
    EXPECT_LT(walks, nearer);
    EXPECT_LT(nearer, farther) << "the nearer target comes first";
    const std::size_t firstKill = r.output.find("TrainingGround hero killed a target");
    ASSERT_NE(firstKill, std::string::npos) << r.output;
    EXPECT_LT(nearer, firstKill);
    EXPECT_LT(firstKill, farther) << "the farther target only once the nearer one fell";
    // Starts one past the first kill, so it needs a second line of the same text: the farther
    // target has to fall too.
    EXPECT_NE(r.output.find("TrainingGround hero killed a target", firstKill + 1), std::string::npos) << r.output;
}

// Only the start dialog is answered here, so the three waves run without a player's help. The
// presets, the enemies and their routes are matched by patterns, since the run has no fixed seed
// and a wave may draw one of several.
TEST_F(RunnerTest, TheLevelsTestScenePlaysItsWavePackToTheEnd) {
    // Only the start dialog's OKs: the game starts at the second.
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/LevelTestStart.txt";
    const RunResult r = RunRunner("--scene LevelTest --seconds 120 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("LevelTest pack LevelTest holds 3 waves"), std::string::npos) << r.output;
    // Each wave's start names its preset; each spawn its route and spot.
    const std::regex start("LevelTest wave 1 starts with preset (Rush_1|Rush_1b) and [0-9]+ enemies");
    EXPECT_TRUE(std::regex_search(r.output, start)) << r.output;
    EXPECT_TRUE(std::regex_search(r.output, std::regex("LevelTest wave 1 spawned [A-Za-z]+ of group -?[0-9]+ "
                                                       "on route [12] at -?[0-9.]+ 0 -?[0-9.]+")))
        << r.output;
    EXPECT_NE(r.output.find("LevelTest next wave in 9 s"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("LevelTest wave 3 starts with preset Boss_1"), std::string::npos) << r.output;
    const std::size_t lost = r.output.find("LevelTest wave 1 lost");
    const std::size_t ended = r.output.find("LevelTest the wave pack ended");
    ASSERT_NE(lost, std::string::npos) << r.output;
    ASSERT_NE(ended, std::string::npos) << r.output;
    // The offset of the third wave's end is not asserted on its own. If the line were missing,
    // npos would not be below `ended`, so this one comparison checks both that it exists and that
    // it comes first.
    EXPECT_LT(r.output.find("LevelTest wave 3 ended"), ended);
    EXPECT_EQ(r.output.find("LevelTest the wave pack ended", ended + 1), std::string::npos) << "once";
}

// The long list follows one walk through the level, so each object has to react when the hero gets
// to it. If the script or the scene's layout changes, this order is what has to be kept in step
// with them.
TEST_F(RunnerTest, TheLevelsTestSceneHeroLightsTheFireplacesAndWalksPastTheShop) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/LevelTest.txt";
    const RunResult r = RunRunner("--scene LevelTest --seconds 120 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Scene data"), std::string::npos) << "the scene reads clean: " << r.output;
    // In the order he walks: the south fire, the shop lit and dark again, the west fire, the portal.
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(r.output,
                             {"LevelTest hero spawned at", "LevelTest fireplace FireSouth lit",
                              "LevelTest the shop Shop lights up for the hero", "LevelTest the shop Shop goes dark",
                              "LevelTest fireplace FireWest lit", "LevelTest every fireplace burns",
                              "LevelTest Hero enters Portal", "MarshTrap PrepareTrap() Marsh is armed",
                              "TowerTrap ShotActivate() TowerBody shoots at", "LevelTest the wave pack ended"},
                             at));
    // Searching from the first "goes dark" leaves out the one time the shop is expected to light
    // up, so any hit after it would be a second time.
    EXPECT_EQ(r.output.find("LevelTest the shop Shop lights up", r.output.find("goes dark")), std::string::npos)
        << "once: " << r.output;
    // An enemy walking into the armed marsh sets it off and is slowed; the tower's shots kill.
    const std::size_t armed = r.output.find("Marsh is armed");
    EXPECT_GT(r.output.find("MarshTrap ActivateTrap() Marsh is active"), armed) << r.output;
    // The search begins where the marsh was armed, so a slowing effect logged earlier would not
    // count.
    EXPECT_NE(r.output.find("MarshTrap SetNegativeEffect() Marsh slows", armed), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("TowerTrap KilledEnemy() TowerBody killed an enemy"), std::string::npos) << r.output;
}

// Uses the same script as the walk above but runs longer, 180 s, and looks at the chest and the
// stars. The script sets off the marsh trap, which is what costs the third star, so two of three
// is the expected result and shows that a missed star is judged as well as an earned one.
TEST_F(RunnerTest, TheLevelsTestSceneDropsAChestAndJudgesTheStarsAtThePacksEnd) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/LevelTest.txt";
    const RunResult r = RunRunner("--scene LevelTest --seconds 180 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    // The carrier falls, its chest drops and the player takes it, once.
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(
        r.output,
        {"carries chest chest_wood", "dropped a chest chest_wood", "LevelTest chest chest_wood taken; 1 of it held",
         "LevelTest the wave pack ended", "LevelTest star 1 earned: Do not drink a bottle",
         "LevelTest star 2 earned: Light every fireplace", "LevelTest star 3 missed: Do not use the marsh trap",
         "LevelTest stars judged: 2 of 3"},
        at));
    // The ordered list above has already proved the first drop. That matters for the inner search:
    // its result is a real offset, so adding one moves just past it and does not wrap round from
    // npos to the start.
    EXPECT_EQ(r.output.find("dropped a chest", r.output.find("dropped a chest") + 1), std::string::npos)
        << "one carrier: " << r.output;
}

// With two fireplaces to light, each is worth half the goal, so the progress is logged at 0.5 and
// then at 1 before the stage is done. The timer must not run out after that, and the stage must be
// done only once.
TEST_F(RunnerTest, TheBonusVariantIsDoneWhenTheHeroLightsBothFireplacesInTime) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/LevelTest.txt";
    const RunResult r = RunRunner("--scene LevelTestBonus --seconds 60 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    const std::size_t half = r.output.find("LevelTest bonus goal at 0.5");
    // Each search starts from the one before. If one fails, npos is passed on and the later ones
    // fail too, so the first of the three assertions to break below names the step that was
    // missing.
    const std::size_t whole = r.output.find("LevelTest bonus goal at 1", half);
    const std::string doneLine = "LevelTest bonus stage OnStageDone";
    const std::size_t done = r.output.find(doneLine, whole);
    ASSERT_NE(half, std::string::npos) << r.output;
    ASSERT_NE(whole, std::string::npos) << r.output;
    ASSERT_NE(done, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("OnTimerOver"), std::string::npos) << "the timer stopped: " << r.output;
    // Skips the whole line that was found. Its own text ends in "OnStageDone", so a search from
    // one past its start would find the same line again and report a second end.
    EXPECT_EQ(r.output.find("OnStageDone", done + doneLine.size()), std::string::npos) << "once: " << r.output;
}

// The counterpart of the test before: the same scene and length, but a script that only closes the
// dialog. Running out of time has to lead to the failed stage, and neither progress nor success
// may be logged.
TEST_F(RunnerTest, TheBonusVariantFailsWhenItsTimerRunsOut) {
    // The start dialog's two OKs, then the hero stays where he came in.
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/LevelTestStart.txt";
    const RunResult r = RunRunner("--scene LevelTestBonus --seconds 60 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    const std::size_t over = r.output.find("LevelTest bonus stage OnTimerOver");
    ASSERT_NE(over, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("LevelTest bonus stage OnStageFail", over), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("OnStageDone"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("bonus goal at"), std::string::npos) << "nothing was lit: " << r.output;
}

// How many objects of the closing list whose path matches, shown or not.
int RunnerTestCountObjects(const std::string& output, const std::string& pathPattern, bool shown) {
    // The pattern is pasted into a larger expression, so callers may use character classes but
    // must put alternatives in brackets. The quotes on both sides make it match the whole path: a
    // pattern ending in "Tower" does not count an object whose name goes on after it. The last
    // part takes in the rest of the line, where the inactive mark stands.
    const std::regex line("tarnvale: object '" + pathPattern + "' in '[^']*':[^\n]*");
    int count = 0;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it) {
        const bool inactive = it->str().find("(inactive)") != std::string::npos;
        // Adds one when the line's state is the one asked for. With `shown` true an object without
        // the mark gives false != true and counts; with `shown` false only one that carries the
        // mark does.
        count += inactive != shown;
    }
    return count;
}

// Reads the list of objects the runner prints at the end of the run with --list-objects. The
// counts therefore describe the last frame: which markers are still shown, and which are kept
// switched off for use again.
TEST_F(RunnerTest, TheLevelsTestSceneMinimapMarksWhatLivesAndTheFogLiftsAroundTheHeroAltarAndLitFires) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/LevelTest.txt";
    const RunResult r =
        RunRunner("--scene LevelTest --seconds 120 --list-objects --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    ASSERT_NE(r.output.find("LevelTest every fireplace burns"), std::string::npos) << r.output;
    const std::string markers = "LevelCommon/LevelUI/Minimap/MapContainer/MapPoint";
    // One shown marker for each thing on the level, as the scene places them.
    const std::map<std::string, int> shown = {{"Hero", 1},      {"HeroHall", 1}, {"Portal", 2},
                                              {"FirePlace", 2}, {"Tower", 1},    {"MarshTrap", 1}};
    // The counts follow the scene file: two portals and two fireplaces, one of the rest. An object
    // added to that scene needs its number here.
    for (const auto& [kind, count] : shown) {
        EXPECT_EQ(RunnerTestCountObjects(r.output, markers + kind, true), count) << kind << ":\n" << r.output;
    }
    // The lit fireplaces blink no more: their marks wait in the pool.
    EXPECT_EQ(RunnerTestCountObjects(r.output, markers + "Blink", true), 0) << r.output;
    // The same marker kind is looked up among the inactive objects. At least one must exist, so
    // the zero above means that blinking has stopped and not that it never began.
    EXPECT_GE(RunnerTestCountObjects(r.output, markers + "Blink", false), 1) << r.output;
    // The units still on the level, and the marks of the fallen back in the pool.
    const int liveUnits = RunnerTestCountObjects(r.output, "LevelCommon/Managers/[A-Za-z]+/Body [0-9]+", true);
    // The brackets are needed because the text lands inside a larger expression. Without them the
    // alternatives would split the whole expression and match far more than marker lines.
    const int unitMarks = RunnerTestCountObjects(r.output, markers + "(Enemy|Boss|Neutral)", true);
    // How many units are left depends on how the fight went, so no number is written down. The
    // marks are compared with the living bodies from the same list.
    EXPECT_EQ(unitMarks, liveUnits) << r.output;
    EXPECT_GE(RunnerTestCountObjects(r.output, markers + "(Enemy|Boss)", false), 1) << r.output;
    // The fog: the hero, the altar and the two lit fireplaces.
    EXPECT_EQ(RunnerTestCountObjects(r.output, "LevelCommon/LevelUI/Minimap/FogOfWar/RevealPoints/FogOfWarPoint", true),
              4)
        << r.output;
}

// What 1-1's lesson stores for the Lion's shield, the ability he learns there.
constexpr const char* kRunnerLessonShield = "True;lionShieldBulwark|0";

// Starts directly in the level, so the map is left out. The seed fixes the draws that the script's
// touches were timed against. The list takes in the lesson, the waves, the reward and the end
// panel, and ends with the saved profile. The line for the win stops before the number of stars,
// so that number is not part of this test.
TEST_F(RunnerTest, TheFirstStagePlaysItsScriptToTheWinTheChestAndTheSavedProfile) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/Level001.txt";
    const RunResult r = RunRunner("--scene Level_001 --seed 1 --seconds 200 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(
        r.output,
        {"LevelTest hero spawned at", "ScenarioDialogWindow NextPage() OK on page 2",
         "TalentTreePanelControl raised lionShieldImmortalityNode to 1 points left 0",
         "TutorialPanelController UIQuest_OnDone() the interface lesson is over", "LevelTest wave 1 starts",
         "TutorialManager DoneTutorial() sends Tutorial Done with Part 0", "LevelTest wave 3 ended",
         "AdventureModeManager GameWined() stage E1_S1_N won with",
         "credits 170 gold for AdventureModeManager+GameOverReasonChange,100,170,1,1,Win", "the hero celebrates for",
         "the end panel shows", "the first pass of 1_1 gives the chest chest_wood", "the profile is saved"},
        at));
    // The list above has shown that the panel appears, so the inner search gives a real offset and
    // the outer one looks for a second panel after it.
    EXPECT_EQ(r.output.find("the end panel shows", r.output.find("the end panel shows") + 1), std::string::npos)
        << "the stage ends once";
}

// The widest of the runs: one script leads from the intro over the map into the first stage and
// back. The steps are in the order of the log, and several texts stand in the list twice because
// the menu is loaded twice. After it the counts make sure that things meant to happen once did so,
// and the profile is read to see that the result was kept.
TEST_F(RunnerTest, TheMapLeadsThroughItsFirstStageAndBackWhereTheNextStageOpens) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/FirstStage.txt";
    const RunResult r = RunRunner("--seed 1 --seconds 175 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(r.output,
                             {"VideoIntroPanelControl the intro ends",
                              "music 'Frontend' starts",
                              "StagePointControl 1 1 Normal looks open",
                              "UIMenuManager shows the map",
                              "GlobalMapPanelControl rests at zoom 1.1 target 0 -526",
                              "GlobalMapPanelControl rests at zoom 1.2",
                              "GlobalMapPanelControl rests at zoom 1.1",
                              "GlobalMapPanelControl opens the stage E1_S1_N",
                              "StartStagePanelControl shows the stage E1_S1_N",
                              "battle starts the selected stage",
                              "LoadScene -> Level_001",
                              "LevelTest hero spawned at",
                              "TutorialPanelController ShowHudAvatarStage() the game pauses",
                              "TutorialPanelController ShowAbilityTreeStage() points at the ability",
                              "TalentTreePanelControl raised lionShieldImmortalityNode to 1 points left 0",
                              "TutorialPanelController Hide() an ability was upgraded",
                              "ScenarioDialogWindow ShowPage() page 1 of 1 Elder: Well done",
                              "TutorialPanelController UIQuest_OnDone() the interface lesson is over",
                              "LevelTest wave 1 starts",
                              "TutorialManager QuestActivatedEvent() quest Wave1 is active",
                              "LevelTest wave 1 ended",
                              "ScenarioDialogWindow ShowPage() page 1 of 1 Lion: They fell back",
                              "TutorialManager QuestDoneEvent() quest Wave1 is done",
                              "LevelTest wave 2 starts",
                              "TutorialManager QuestActivatedEvent() quest Road is active",
                              "TutorialQuestRunner RunAfterPreview() quest Road goes on after its preview",
                              "TutorialManager QuestDoneEvent() quest Road is done",
                              "TutorialManager DoneTutorial() sends Tutorial Done with Part 0",
                              "LevelTest wave 3 ended",
                              "AdventureModeManager GameWined() stage E1_S1_N won with 3 stars",
                              "credits 170 gold for AdventureModeManager+GameOverReasonChange,136,170,1,1,Win",
                              "EndGamePanel Show() Win shows 3 of 3 stars",
                              "the end panel shows",
                              "the first pass of 1_1 gives the chest chest_wood",
                              "the profile is saved",
                              "LoadScene -> MenuScene",
                              "VideoIntroPanelControl the intro ends",
                              "TutorialMainMenuPanelControl Show() the menu lesson points at the shop",
                              "StagePointControl 1 1 Normal looks passed",
                              "StagePointControl 1 2 Normal looks open",
                              "StagePointControl plays the opening of 1 2 Normal",
                              "UIMenuManager shows the map"},
                             at));
    // An ordered list only proves that a line occurs at its place; further copies would go
    // unnoticed. The opening of the next stage, the end of the tutorial and the shop lesson must
    // each occur once, so they are counted.
    EXPECT_EQ(CountInRunnerOutput(r.output, "plays the opening of 1 2 Normal"), 1) << r.output;
    EXPECT_EQ(CountInRunnerOutput(r.output, "Tutorial Done"), 1) << r.output;
    EXPECT_EQ(CountInRunnerOutput(r.output, "the menu lesson points at the shop"), 1) << r.output;
    EXPECT_EQ(CountInRunnerOutput(r.output, "the intro ends"), 2) << "once per menu load: " << r.output;
    EXPECT_NE(r.output.find("active scene 'MenuScene'"), std::string::npos) << r.output;
    // Win, the altar never at half, under five minutes: all three kept.
    WithProfile(
        [](PlayersManager& players) {
            // The stars are kept under the name of the stage with its difficulty, while the first
            // pass below uses the short key "1_1". Both are set by the same win, and the map reads
            // a passed stage from them.
            EXPECT_EQ(players.GetAdventureStars("E1_S1_N"), (std::vector<bool>{true, true, true}));
            EXPECT_TRUE(players.IsStagePassedFirstTime("1_1"));
            EXPECT_GE(players.HowManyChestsIHave("chest_wood"), 1);
            // The lesson's upgrade: the shield learned and the lesson not played again.
            EXPECT_TRUE(players.TutorialAbilityIsUpgraded());
            // Read from the saved file, so it proves that the talent raised in the level's lesson
            // was written to the profile and did not just show in the panel.
            EXPECT_EQ(players.GetHeroAbility(HeroType::Lion, "lionShieldImmortality"), kRunnerLessonShield);
        },
        false);
}

// Uses the same way in as the test before, but the script takes the hero away from the altar. The
// lesson still has to finish, since the loss comes later in the stage, and the profile must then
// show no star and no first pass. Seed and script belong together: with other draws the stage may
// be won.
TEST_F(RunnerTest, TheFirstStageFromTheMapIsLostWhenTheHeroWalksAwayFromTheAltar) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/FirstStageLose.txt";
    // Seed 3 draws waves the towers alone cannot hold; on seed 1 they do.
    const RunResult r = RunRunner("--seed 3 --seconds 120 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(
        r.output,
        {"StartStagePanelControl shows the stage E1_S1_N", "LoadScene -> Level_001", "LevelTest hero spawned at",
         "TutorialPanelController UIQuest_OnDone() the interface lesson is over",
         "TutorialManager DoneTutorial() sends Tutorial Done with Part 0", "AltarHero Death() AltarBody destroyed",
         "EndGamePanel Show() the loss shows, with no reward"},
        at));
    // The ordered list shows that the loss came; this shows that no win was logged beside it.
    EXPECT_EQ(r.output.find("GameWined()"), std::string::npos) << r.output;
    WithProfile(
        [](PlayersManager& players) {
            EXPECT_EQ(players.GetAdventureStars("E1_S1_N"), (std::vector<bool>{false, false, false}));
            EXPECT_FALSE(players.IsStagePassedFirstTime("1_1"));
        },
        false);
}

// Runs a stage that was won before, so the profile is filled first. The star makes the stage skip
// its start dialog, and the learned shield and the two bottles give the script something to use
// from the HUD. The list then follows a bought respawn, an ability, a bottle and a pause up to the
// end panel.
TEST_F(RunnerTest, TheFirstStageReplayedThroughItsHUDBuysTheRespawnDrinksABottlePausesAndShowsItsEndPanel) {
    // A player back on 1-1: a star already won there, the shield learned in its
    // lesson, two life bottles for the Lion.
    WithProfile([](PlayersManager& players) {
        players.SetStarsForStage("E1_S1_N", {true, false, false});
        players.SetHeroAbility(HeroType::Lion, "lionShieldImmortality", kRunnerLessonShield);
        // The stored form is a name and a count with a semicolon between, and commas between
        // several things. The first step in the list below expects the same text back from the
        // level.
        players.SetHeroThings(HeroType::Lion, "LifeBottle;2");
    });
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/Level001HUD.txt";
    const RunResult r = RunRunner("--scene Level_001 --seed 1 --seconds 200 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("ScenarioDialogWindow ShowPage() page 1 of 2"), std::string::npos)
        << "a stage with a star skips its start dialog: " << r.output;
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(r.output,
                             {"ThingsManager hero Hero carries 'LifeBottle;2'",
                              "LevelTest hero spawned at 0 0 -10",
                              "LevelTest the game pauses",
                              "ScenarioDialogWindow ShowPage() page 1 of 1 Elder: Beware",
                              "ScenarioDialogWindow NextPage() OK on page 1",
                              "LevelTest the game resumes",
                              "LevelTest the hero falls",
                              "LevelTest respawn in 5 s",
                              "RespawnHeroManager RespawnByRune() the hero is bought back for 10 runes; 190 left",
                              "LevelTest respawn in 0 s",
                              "LevelTest hero respawned at 0 0 -10",
                              "AbilitiesPanelControl RunAbility() the hero uses lionShieldImmortality",
                              "ThingBottleLife Apply() LifeBottle heals Hero by ",
                              "LevelTest the game pauses",
                              "UIGameManager ShowPausePanel() the pause panel shows",
                              "LevelTest the game resumes",
                              "PausePanelControl ReturnGame() the game resumes",
                              "LevelTest wave 3 ended",
                              "AdventureModeManager GameWined() stage E1_S1_N won with",
                              "EndGamePanel Show() Win shows ",
                              "AdventureModeManager ShowEndGamePanel() the end panel shows",
                              "the profile is saved"},
                             at));
    // The bottle cost the no-bottle star; the end panel shows the stars and
    // rewards the win paid, and the chest of a first pass.
    std::smatch won;
    // Takes the stars, the gold and the experience from the line of the win. They depend on how
    // the fight went, so the test reads them and does not fix them.
    ASSERT_TRUE(std::regex_search(r.output, won,
                                  std::regex("won with ([0-9]) stars; pays ([0-9]+) gold and ([0-9]+) "
                                             "experience")))
        << r.output;
    // Rebuilds the end panel's line from the captured numbers, so the panel must show exactly what
    // the win paid. A win with 2 stars, for example, has to give "Win shows 2 of 3 stars" with the
    // same gold and experience.
    const std::string panel = "EndGamePanel Show() Win shows " + won[1].str() + " of 3 stars, gold " + won[2].str() +
                              ", experience " + won[3].str() + " and the first-pass chest";
    EXPECT_NE(r.output.find(panel), std::string::npos) << panel << "\n" << r.output;
    EXPECT_NE(won[1].str(), "3") << r.output;
    // The runes cut the countdown short; he falls once and comes back once.
    const std::size_t fell = r.output.find("LevelTest the hero falls");
    const std::size_t back = r.output.find("LevelTest hero respawned at");
    const std::size_t lastSecond = r.output.find("LevelTest respawn in 1 s", fell);
    // Bought back for runes, the countdown goes from an early second straight to 0. A line for 1 s
    // between the fall and the return would mean that he had waited it out. Both ends of that span
    // are proved to exist by the list above.
    EXPECT_TRUE(lastSecond == std::string::npos || lastSecond > back) << r.output;
    EXPECT_EQ(r.output.find("LevelTest the hero falls", fell + 1), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("LevelTest hero respawned at", back + 1), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("nothing was paused"), std::string::npos) << "the adventure pauses: " << r.output;
}

// The hero button needs both stages passed, and the second level gives the Fox the one free point
// that the talent tree shows. Without that level there would be nothing to raise. The step for the
// raised talent names no node, so the test does not depend on which one the script's touch hits.
TEST_F(RunnerTest, TheMapsHeroButtonOpensTheHeroChoiceWhereTheFoxIsPickedAndItsTreeRaised) {
    // Past the first two stages the map shows its hero button.
    WithProfile([](PlayersManager& players) {
        players.SetStarsForStage("E1_S1_N", {true, false, false});
        players.SetStarsForStage("E1_S2_N", {true, true, false});
        (void)players.SetHeroLevel(HeroType::Fox, 2);
    });
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/HeroesMenu.txt";
    const RunResult r = RunRunner("--seconds 16 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(
        r.output,
        {"ChooseHeroPanelControl shows the info page", "UIMenuManager opens the screen ChooseHero",
         "ChooseHeroPanelControl selects Fox lastSelectHero Fox lastSelectHero_menu Fox",
         "ChooseHeroPanelControl opens the talent tree of Fox free points 1", "ChooseHeroTalentTreePanelControl raised",
         "ChooseHeroPanelControl shows the inventory page", "UIMenuManager shows the map"},
        at))
        << r.output;
}

// The stage's star keeps the start dialog away, so twelve seconds are enough for the script. The
// agility line is expected before and after the raise, since the panel has to report the hero's
// values again once the point is spent.
TEST_F(RunnerTest, TheFirstStagesTalentTreeSpendsTheLevelsPointFromThePortrait) {
    // A Lion one level up, back on a stage he has won once, the shield learned in its lesson.
    WithProfile([](PlayersManager& players) {
        players.SetStarsForStage("E1_S1_N", {true, false, false});
        players.SetHeroAbility(HeroType::Lion, "lionShieldImmortality", kRunnerLessonShield);
        (void)players.SetHeroLevel(HeroType::Lion, 2);
    });
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/Heroes.txt";
    const RunResult r = RunRunner("--scene Level_001 --seed 1 --seconds 12 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(
        r.output,
        {"LevelTest hero spawned at", "TalentTreePanelControl Lion agility",
         "TalentTreePanelControl raised lionShieldBulwark to 1 points left 0", "TalentTreePanelControl Lion agility"},
        at));
    // The level gives a single point, so a second touch on a node must not raise anything.
    EXPECT_EQ(CountInRunnerOutput(r.output, "TalentTreePanelControl raised"), 1) << r.output;
    // What the hero stored for the shield is in the saved profile.
    WithProfile(
        [](PlayersManager& players) {
            // The profile was filled with the same talent at 0, so finding it at 1 proves that the
            // raise went through the level and back into the file. Only this part is compared,
            // because the rest of the stored text is not what the test is about.
            EXPECT_NE(players.GetHeroAbility(HeroType::Lion, "lionShieldImmortality").find("lionShieldBulwark|1"),
                      std::string::npos)
                << players.GetHeroAbility(HeroType::Lion, "lionShieldImmortality");
        },
        false);
}

// No input script is given, so nobody presses OK. The dialog has to hold the level back for the
// whole twenty seconds: its first page shows, and neither the hero nor a wave may appear.
TEST_F(RunnerTest, TheLevelsTestSceneWaitsForItsStartDialogBeforeTheGameStarts) {
    const RunResult r = RunRunner("--scene LevelTest --seconds 20 " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("ScenarioDialogWindow ShowPage() page 1 of 2 Elder:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("LevelTest hero spawned at"), std::string::npos) << "no OK, no game: " << r.output;
    EXPECT_EQ(r.output.find("starts with preset"), std::string::npos) << r.output;
}

// Here the respawn is not paid for, so the countdown has to pass through 1 s and reach 0. In the
// replay through the HUD the runes cut it short, so the two tests cover both ways back. The hero
// returns to the place where he was first spawned, 0 0 -10.
TEST_F(RunnerTest, TheLevelsTestSceneTellsItsStoryAndTheHeroComesBackAfterAFall) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/LevelTestRespawn.txt";
    const RunResult r = RunRunner("--scene LevelTest --seconds 180 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Scene data"), std::string::npos) << "the scene reads clean: " << r.output;
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(
        r.output,
        {"LevelTest the start dialog DS_level_test_start waits for its OK",
         "ScenarioDialogWindow ShowPage() page 1 of 2 Elder: The spirits of the wood gather at the altar.",
         "ScenarioDialogWindow NextPage() OK on page 1",
         "ScenarioDialogWindow ShowPage() page 2 of 2 Lion: ", "ScenarioDialogWindow NextPage() OK on page 2",
         "LevelTest hero spawned at 0 0 -10", "LevelTest the game pauses",
         "ScenarioDialogWindow ShowPage() page 1 of 1 Elder: Beware", "ScenarioDialogWindow NextPage() OK on page 1",
         "LevelTest the game resumes", "LevelTest the hero falls", "LevelTest respawn in 5 s",
         "LevelTest respawn in 1 s", "LevelTest respawn in 0 s", "LevelTest hero respawned at 0 0 -10"},
        at));
    // The camp tells its part once, and the hero comes back once.
    EXPECT_EQ(r.output.find("page 1 of 1 Elder: Beware", r.output.find("page 1 of 1 Elder: Beware") + 1),
              std::string::npos)
        << r.output;
    // After the list `at` rests on the line of the return, which is its last step, so a hit past
    // it would be a second return.
    EXPECT_EQ(r.output.find("LevelTest hero respawned at", at + 1), std::string::npos) << r.output;
}

// Compares how often the interface needed a bar or a title with how many objects were made for it.
// The objects come from the closing list and the needs from the log of the same run.
TEST_F(RunnerTest, TheLevelsTestSceneShowsTitlesOverItsUnitsAndKeepsItsBarsPooled) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/LevelTest.txt";
    const RunResult r =
        RunRunner("--scene LevelTest --seconds 120 --list-objects --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    // The tower's hits, each a title over the unit it struck.
    EXPECT_TRUE(std::regex_search(r.output, std::regex("LevelTest title -?[0-9]+ over [A-Za-z]+"))) << r.output;
    const auto count = [&r](const std::string& text) {
        int found = 0;
        for (std::size_t at = r.output.find(text); at != std::string::npos; at = r.output.find(text, at + 1)) ++found;
        return found;
    };
    const std::string bar = "object 'LevelCommon/LevelUI/InfoBars/";
    // The text ends before the place where the inactive mark would stand, so bars that are shown
    // and bars that wait are both counted. That is wanted here, since the question is how many
    // exist.
    EXPECT_EQ(count(bar + "HeroInfoBar' in 'LevelTest': Panel, HeroInfoBar"), 1) << r.output;
    EXPECT_EQ(count(bar + "TrapInfoBar' in 'LevelTest': Panel, TrapInfoBar"), 2) << "the marsh's and the tower's";
    EXPECT_EQ(count(bar + "ShopInfoBar' in 'LevelTest': Panel, ShopInfoBar"), 1) << r.output;
    EXPECT_EQ(count(bar + "EnemyBossInfoBar' in 'LevelTest': Panel, EnemyBossInfoBar"), 1) << r.output;
    // The waves' enemies come and go through fewer bars and titles than they needed.
    const std::regex spawned("LevelTest wave [0-9]+ spawned");
    // Counts the matches by walking the iterator to its end. The wave's number varies from line to
    // line, so a plain text search cannot count them.
    const int enemies = static_cast<int>(
        std::distance(std::sregex_iterator(r.output.begin(), r.output.end(), spawned), std::sregex_iterator()));
    const int enemyBars = count(bar + "EnemyInfoBar' in 'LevelTest': Panel, EnemyInfoBar");
    EXPECT_GE(enemyBars, 1);
    // If each enemy had a bar of its own, the two numbers would be equal. Fewer bars than enemies
    // can only come from using a bar again after its enemy is gone.
    EXPECT_LT(enemyBars, enemies) << r.output;
    const int titles = count("LevelTest title ");
    const int titleObjects = count(bar + "TitleInfoBar' in 'LevelTest': Panel, TitleInfoBar");
    EXPECT_GE(titleObjects, 1);
    EXPECT_LT(titleObjects, titles) << r.output;
}

// The script keeps the hero out of the way, so the tower is not woken and the altar has nobody to
// defend it. The fall must be logged once, and the end panel must follow after a fixed delay in
// game time.
TEST_F(RunnerTest, TheLevelsTestSceneAltarFallsWhileTheHeroStandsAside) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/LevelTestAside.txt";
    const RunResult r = RunRunner("--scene LevelTest --seconds 120 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("shoots at"), std::string::npos) << "nobody woke the tower: " << r.output;
    const std::string destroyed = "AltarHero Death() AltarBody destroyed";
    const std::size_t fell = r.output.find(destroyed);
    ASSERT_NE(fell, std::string::npos) << r.output;
    // Goes on after the whole text that was found, so that only a second fall can match.
    EXPECT_EQ(r.output.find(destroyed, fell + destroyed.size()), std::string::npos) << "once: " << r.output;
    // The end panel is asked for three seconds of game time after the fall.
    std::smatch fellAt;
    std::smatch askedAt;
    ASSERT_TRUE(std::regex_search(r.output, fellAt, std::regex("AltarBody destroyed at ([0-9.]+) s"))) << r.output;
    ASSERT_TRUE(std::regex_search(
        r.output, askedAt, std::regex("ShowEndPanelLater\\(\\) AltarBody asks for the end panel at ([0-9.]+) s")))
        << r.output;
    EXPECT_GT(askedAt.position(0), fellAt.position(0));
    // Both times are printed by the game itself, so the difference does not depend on how fast the
    // run was. The tolerance of 0.05 s is three frames of 1/60 s, which leaves room for the frame
    // in which a delay ends and for rounding in the log.
    EXPECT_NEAR(std::stod(askedAt[1].str()) - std::stod(fellAt[1].str()), 3.0, 0.05) << r.output;
}

// The list can be checked by its sums. Gold starts at 200 and the sold bottle brings 10, which
// makes 210. The cuirass costs 220, so one rune of five is changed for the missing 10, and then
// the 220 are paid and leave 0 gold and 4 runes.
TEST_F(RunnerTest, TheThingSlotsSceneMovesSellsAndBuysThroughItsScript) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/ThingSlots.txt";
    const RunResult r = RunRunner("--scene ThingSlotsTest --seconds 10 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Scene data"), std::string::npos) << "the scene reads clean: " << r.output;
    // In the script's order: the sword equipped, one bottle sold, one put to
    // the other four, the cuirass bought once the exchange paid a rune for the
    // ten gold missing.
    std::size_t at = 0;
    ASSERT_TRUE(
        FoundInOrder(r.output,
                     {"ThingSlotsTest ready gold 200 rune 5", "ThingSlotWidget moved Sword from Bag0 to Inventory0",
                      "ThingSlotsTest gold 210 change 10", "ThingSlotWidget sold LifeBottle from Bag1 gold 210 rune 5",
                      "ThingSlotWidget moved LifeBottle from Bag1 to Inventory5", "ThingSlotsTest offers Cuirass",
                      "ThingSlotsTest rune 4 change -1", "ThingSlotsTest gold 220 change 10",
                      "ThingSlotsTest gold 0 change -220", "ThingDescriptionControl bought Cuirass x 1 gold 0 rune 4"},
                     at));
    // The exchange and the purchase come from one action, so the cuirass must not be bought a
    // second time once the gold has arrived.
    EXPECT_EQ(CountInRunnerOutput(r.output, "ThingDescriptionControl bought"), 1) << r.output;
}

// Follows the player from the map into the shop and back. The steps are compared by their offsets:
// the last tab, the exchange, the purchase, the sword worn, the end of the move and the back
// button. Each step is looked for on its own where a number has to be read from its line.
TEST_F(RunnerTest, TheShopOpensFromTheMapSwitchesItsTabsAndBacksOutToTheMap) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/Shop.txt";
    const RunResult r = RunRunner("--seconds 12 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Scene data"), std::string::npos) << "the menu reads clean: " << r.output;
    // In the script's order: the recommended things from the map's store
    // button, then the things, the consumables and the things again.
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(r.output,
                             {"ShopPanelControl shows the tab Recommend", "ShopPanelControl shows the tab Items",
                              "ShopPanelControl shows the tab Consumable", "ShopPanelControl shows the tab Items"},
                             at));
    EXPECT_EQ(CountInRunnerOutput(r.output, "ShopPanelControl shows the tab"), 4) << r.output;

    // The sword dragged from the things tab into the bag: a new profile's 100
    // gold fall 50 short of its 150, which the fast exchange covers for one
    // rune (the gold packs' 100 gold a rune); then it is bought once.
    const std::size_t exchanged = r.output.find("FastExchangeControl exchanged 1 rune for 50 gold", at);
    ASSERT_NE(exchanged, std::string::npos) << r.output;
    EXPECT_EQ(CountInRunnerOutput(r.output, "FastExchangeControl exchanged"), 1) << r.output;
    std::smatch bought;
    const std::regex purchase("ShopScrollThingPriceSubItem bought Sword x 1 gold (-?[0-9]+) -> (-?[0-9]+)");
    ASSERT_TRUE(std::regex_search(r.output, bought, purchase)) << r.output;
    const std::size_t boughtAt = static_cast<std::size_t>(bought.position(0));
    EXPECT_GT(boughtAt, exchanged) << "bought before the exchange: " << r.output;
    // The purchase line shows the gold before and after. The 100 of a new profile and the 50
    // exchanged make 150, which is the price, so nothing may be left.
    EXPECT_EQ(bought[1].str(), "150") << bought[0].str();
    EXPECT_EQ(bought[2].str(), "0") << bought[0].str();
    EXPECT_EQ(CountInRunnerOutput(r.output, "ShopScrollThingPriceSubItem bought"), 1) << r.output;

    // From the bag's first slot onto the weapon slot: the hero wears the sword,
    // and the shop says what it makes of the hero's damage.
    const std::size_t moved = r.output.find("ThingSlotWidget moved Sword from Slot0 to Weapon");
    // Asserted before it is compared: npos would count as later than the purchase and also as
    // later than the worn line.
    ASSERT_NE(moved, std::string::npos) << r.output;
    EXPECT_GT(moved, boughtAt) << r.output;
    std::smatch worn;
    const std::regex carries("ShopPanelControl the hero carries Sword damage ([0-9]+)");
    ASSERT_TRUE(std::regex_search(r.output, worn, carries)) << r.output;
    const std::size_t wornAt = static_cast<std::size_t>(worn.position(0));
    EXPECT_GT(wornAt, boughtAt) << r.output;
    // The report of the change is logged from within the move, so it stands before the line that
    // ends the move. If a maintainer logs the move first, this order turns round.
    EXPECT_LT(wornAt, moved) << "the inventory reports the change as the sword goes in: " << r.output;
    EXPECT_GT(std::stoi(worn[1].str()), 0) << worn[0].str();
    // Nothing else was put on or moved.
    EXPECT_EQ(CountInRunnerOutput(r.output, "ShopPanelControl the hero carries"), 1) << r.output;
    EXPECT_EQ(CountInRunnerOutput(r.output, "ThingSlotWidget moved"), 1) << r.output;

    // The back button, last: the shop asks the menu to go back to the map.
    const std::size_t back = r.output.find("ShopPanelControl back");
    ASSERT_NE(back, std::string::npos) << r.output;
    EXPECT_GT(back, moved) << r.output;
    EXPECT_EQ(CountInRunnerOutput(r.output, "ShopPanelControl back"), 1) << r.output;
    // Searched from the back button on, because the map has already been shown at the start of the
    // run and that line would match otherwise.
    EXPECT_NE(r.output.find("UIMenuManager shows the map", back), std::string::npos) << r.output;
}

// Spends runes and gold on a row of purchases and carries the balance from one to the next, so
// each sum depends on the one before. With runes it goes from 200 to 170 after the chest, 150
// after the boosts and 140 after the gold pack, and up to 240 with the rune pack.
TEST_F(RunnerTest, TheChestsScriptBuysAndOpensAChestBuysABoostAndBothKindsOfPack) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/Chests.txt";
    const RunResult r = RunRunner("--seconds 20 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Scene data"), std::string::npos) << "the menu reads clean: " << r.output;
    std::size_t at = 0;
    ASSERT_TRUE(FoundInOrder(r.output,
                             {"ShopPanelControl shows the tab Chests", "ShopChestsTab bought 1 x chest_silver",
                              "ShopChestsTab opened chest_silver", "ShopChestsTab the open chest chest_silver is empty",
                              "ShopPanelControl shows the tab Boosters", "ShopBoostView bought 3 x Luck",
                              "StoreGoldIiem bought the gold pack gold_pack_s", "StoreRuneItem the rune pack"},
                             at));
    // Returns the captured groups of the first match as numbers, in their order. Without a match
    // it records a failure and returns an empty list, so callers must assert the size before they
    // index. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto numbers = [&r](const std::string& pattern) {
        std::smatch found;
        EXPECT_TRUE(std::regex_search(r.output, found, std::regex(pattern))) << pattern << "\n" << r.output;
        std::vector<int> values;
        for (std::size_t i = 1; i < found.size(); ++i) values.push_back(std::stoi(found[i].str()));
        return values;
    };
    // A new profile's 100 gold and 200 runes; the silver chest costs 30 runes in the price table.
    const std::vector<int> chest = numbers("bought 1 x chest_silver for runes ; gold ([0-9]+) runes ([0-9]+) ; held 1");
    ASSERT_EQ(chest.size(), 2u);
    EXPECT_EQ(chest[0], 100);
    EXPECT_EQ(chest[1], 200 - 30);
    // Every reward of the opened chest is taken, each once.
    const std::vector<int> opened = numbers("opened chest_silver with ([0-9]+) rewards");
    // The number of rewards is drawn when the chest is opened, so it is read from the log and then
    // compared with how many were taken.
    ASSERT_EQ(opened.size(), 1u);
    // The fragment is the end of the view's name with the verb, so it counts rewards of different
    // kinds, the gold reward among them.
    const int taken = CountInRunnerOutput(r.output, "RewardView took");
    EXPECT_EQ(taken, opened[0]) << r.output;
    int gold = chest[0];
    std::smatch coins;
    // Gold is only one of the things a chest can hold. If it is there, its amount is added and the
    // balance logged beside it must agree; if not, the gold stays at 100 and the check is left
    // out.
    if (std::regex_search(r.output, coins, std::regex("ShopChestGoldRewardView took ([0-9]+) gold ; gold ([0-9]+)"))) {
        gold += std::stoi(coins[1].str());
        EXPECT_EQ(std::stoi(coins[2].str()), gold) << coins[0].str();
    }
    EXPECT_EQ(CountInRunnerOutput(r.output, "ShopChestsTab the open chest"), 1) << r.output;
    // Luck: 3 for 20 runes; the gold pack: 1 000 gold for 10 runes; the rune pack: 100 runes, credited once.
    const std::vector<int> boost = numbers("bought 3 x Luck ; runes ([0-9]+) ; held 3");
    ASSERT_EQ(boost.size(), 1u);
    EXPECT_EQ(boost[0], chest[1] - 20);
    const std::vector<int> pack = numbers("bought the gold pack gold_pack_s ; gold ([0-9]+) runes ([0-9]+)");
    ASSERT_EQ(pack.size(), 2u);
    // Uses the running balance, which includes gold from the chest if there was some: with 40 gold
    // in the chest it would be 100 + 40 + 1000 = 1140.
    EXPECT_EQ(pack[0], gold + 1000);
    EXPECT_EQ(pack[1], boost[0] - 10);
    const std::vector<int> runes = numbers("the rune pack rune_pack_xxs came in; runes ([0-9]+)");
    ASSERT_EQ(runes.size(), 1u);
    EXPECT_EQ(runes[0], pack[1] + 100);
    EXPECT_EQ(CountInRunnerOutput(r.output, "StoreRuneItem the rune pack"), 1) << r.output;
}

// Shows that things stored by an earlier game reach a level. The text given to the profile must
// come back unchanged in the log, and after it the sword's damage must appear on the attack.
TEST_F(RunnerTest, TheTrainingHeroGoesInWithItsStoredThings) {
    // The player's profile as an earlier game left it: a sword and two life bottles.
    WithProfile([](PlayersManager& players) { players.SetHeroThings(HeroType::Lion, "Sword;1,LifeBottle;2"); });
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/HeroTraining.txt";
    const RunResult r = RunRunner("--scene HeroTraining --seconds 20 --input '" + script + "' " + DataDirArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Error:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("ThingsManager 18 thing templates ready"), std::string::npos) << r.output;
    const std::size_t carried = r.output.find("carries 'Sword;1,LifeBottle;2'");
    ASSERT_NE(carried, std::string::npos) << r.output;
    // The sword's five points ride on every attack.
    EXPECT_NE(r.output.find("extra damage per attack 5", carried), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("TrainingGround hero killed a target"), std::string::npos) << r.output;
}

// The menu's social login against real peers on this machine: the settings
// server's host list names the loopback game server, an HTTP peer is the
// analytics service and the picture host, and the settings script the
// social network's account.
class RunnerSocialLoginTest : public RunnerTest {
protected:
    // This id is also the name of the profile file that the login leaves in the data folder.
    static constexpr const char* kUserId = "10203040";
    // The two tokens are long and unlike any other text, so that a search of the log for them
    // cannot hit something else by chance.
    static constexpr const char* kAccessToken = "EAAB-runner-access-token-51d2";
    static constexpr const char* kAnalyticsToken = "runner-analytics-token-90ce";

    // The order matters: the game server has to run before the settings server can name it as a
    // host, and both servers and the peer have to be up before settings.json can hold their
    // addresses. Each step is asserted, and a fatal failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(game_.IsRunning()) << game_.StartError();
        ASSERT_TRUE(peer_.IsListening());
        settingsServer_ = test::ServeGameServerHost(game_, served_);
        ASSERT_TRUE(settingsServer_->IsRunning()) << settingsServer_->Failure();
        const std::vector<std::uint8_t> png = engine::Texture(8, 8).EncodeToPng();
        peer_.Handle("/me.png", {200, std::string(png.begin(), png.end()), "image/png"});
        peer_.Handle("/track/", {200, "1"});
        peer_.Handle("/engage/", {200, "1"});
        // The graph holds the answers of the social network by path. The picture's address points
        // at the peer, so a request for it there shows that the game followed the answer.
        const nlohmann::json account = {{"userId", kUserId},
                                        {"token", kAccessToken},
                                        {"graph",
                                         {{"/v2.0/me", {{"id", kUserId}, {"first_name", "Ann"}, {"last_name", "Lee"}}},
                                          {"/me/picture", {{"data", {{"url", peer_.Url("/me.png")}}}}},
                                          {"/app/scores", {{"data", nlohmann::json::array()}}}}}};
        const nlohmann::json settings = {{"settingsServer", {{"address", settingsServer_->Address()}}},
                                         {"webAnalytics", {{"endpoint", peer_.Url("")}, {"token", kAnalyticsToken}}},
                                         {"socialNetwork", {{"appId", "runner-app"}, {"account", account}}}};
        Write("settings.json", settings.dump());
    }

    // What the game sent the server, by event name, from the `from`-th frame on.
    std::vector<std::string> SentNames(std::size_t from = 0) const { return game_.SentNames(from); }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // The analytics events the peer received, decoded.
    std::vector<nlohmann::ordered_json> AnalyticsEvents() const {
        std::vector<nlohmann::ordered_json> events;
        const std::string prefix = "/track/?data=";
        for (const std::string& target : peer_.Targets()) {
            if (target.rfind(prefix, 0) != 0) continue;
            const auto bytes = platform::Crypto::Base64Decode(target.substr(prefix.size()));
            if (!bytes) continue;
            // Text that does not parse is added as a discarded value and not dropped, so callers
            // have to check is_object() before they look inside.
            events.push_back(nlohmann::ordered_json::parse(std::string(bytes->begin(), bytes->end()), nullptr, false));
        }
        return events;
    }

    // In real time, because the answers come from other processes and sockets on this machine. On
    // the virtual clock the eleven seconds could pass before a reply had arrived.
    std::string LoginRun() const {
        const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/SettingsLogin.txt";
        return "--real-time --seconds 11 --input '" + script + "' " + DataDirArg();
    }

    // Members are destroyed from the last to the first, so the settings server goes before the
    // folder it serves from and before the game server it names. The path served_ is built from
    // servedDir_ and has to stay below it.
    test::GameServerProcess game_;
    test::LoopbackHttpServer peer_;
    test::TempDirectory servedDir_{"runner-hosts"};
    std::filesystem::path served_ = servedDir_.Path() / "served";
    std::unique_ptr<test::SettingsServerProcess> settingsServer_;
};

// Two runs on one data folder. In the first the player logs in through the settings panel; in the
// second nobody touches anything, and the login has to come back from what the first run stored.
// The server tells the two apart by the event's name, and only the first is reported to analytics.
TEST_F(RunnerSocialLoginTest, TheSettingsPanelLogsInAndTheNextRunRestoresTheLogin) {
    const RunResult first = RunRunner(LoginRun());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<std::string> sent = SentNames();
    EXPECT_EQ(Count(sent, "loginViaFacebook"), 1) << first.output;
    EXPECT_EQ(Count(sent, "hideLoginViaFacebook"), 0);
    // The report of the login, with its three properties after the device's, in their order.
    bool reported = false;
    // Looks at every report of a login, so the property checks hold for each. The flag is needed
    // because a loop over no events would pass without checking anything.
    for (const nlohmann::ordered_json& event : AnalyticsEvents()) {
        if (!event.is_object() || event.value("event", "") != "Login to FaceBook") continue;
        reported = true;
        std::vector<std::string> keys;
        for (auto it = event["properties"].begin(); it != event["properties"].end(); ++it) keys.push_back(it.key());
        // Guards the iterators below: going three back from the end is only valid when there are
        // at least three keys. Comparing the last three leaves the device's own properties free to
        // change.
        ASSERT_GE(keys.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
                  (std::vector<std::string>{"state", "place", "result"}));
        EXPECT_EQ(event["properties"]["state"], "Login");
        EXPECT_EQ(event["properties"]["place"], "Settings panel");
        EXPECT_EQ(event["properties"]["result"], "Successful");
    }
    EXPECT_TRUE(reported) << "the analytics peer got no login report";
    // The profile, picture and scores were answered: the picture's address came from the graph.
    EXPECT_GE(peer_.RequestCount("/me.png"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir_ / (std::string(kUserId) + ".qvtxt"))) << "the account's profile file";
    // The log tells the same story, in its order.
    const std::size_t report =
        first.output.find(R"(Login to FaceBook {"state":"Login","place":"Settings panel","result":"Successful"})");
    const std::size_t current =
        first.output.find(std::string("the profile of ") + kUserId + " is current; loginViaFacebook queued");
    ASSERT_NE(report, std::string::npos) << first.output;
    ASSERT_NE(current, std::string::npos) << first.output;
    EXPECT_LT(current, report) << "the report follows the login";
    for (const char* answered : {"profile loaded", "my picture loaded", "0 scores loaded"}) {
        // Searched from the line that makes the profile current, so answers logged before the
        // login would not count.
        EXPECT_NE(first.output.find(answered, current), std::string::npos) << answered << "\n" << first.output;
    }

    // Remembers how many frames the first run sent. Passed on as a starting index, it hides them,
    // so the counts below belong to the second run alone.
    const std::size_t before = game_.EventsOf("frame").size();
    const RunResult second = RunRunner("--real-time --seconds 5 " + DataDirArg());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The runner may have ended before the server process has recorded its last frames, so the
    // test waits up to five seconds for the first new one.
    ASSERT_TRUE(game_.WaitForCount("frame", before + 1, std::chrono::seconds(5)));
    const std::vector<std::string> restored = SentNames(before);
    EXPECT_EQ(Count(restored, "hideLoginViaFacebook"), 1) << second.output;
    EXPECT_EQ(Count(restored, "loginViaFacebook"), 0);
    EXPECT_NE(second.output.find(std::string("the profile of ") + kUserId + " is current; hideLoginViaFacebook queued"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("Login to FaceBook"), std::string::npos) << "a restored login is not reported";

    // Holds for both runs: the access token is used in each, stored or fresh, and neither it nor
    // the analytics token may be printed.
    for (const RunResult* run : {&first, &second}) {
        EXPECT_EQ(run->output.find(kAccessToken), std::string::npos) << run->output;
        EXPECT_EQ(run->output.find(kAnalyticsToken), std::string::npos) << run->output;
        EXPECT_EQ(run->output.find("Error:"), std::string::npos) << run->output;
    }
}

struct ScriptGestureCase {
    // Becomes the last part of the test's name through the function given to the suite, so it must
    // be unique and hold only letters, digits and underscores.
    const char* name;
    const char* script;
    // Text of the log line the gesture should give. The position in it is that of the last touch,
    // so the tap that began at 500 is expected at 502.
    const char* expected;
};

class RunnerGestureTest : public RunnerTest, public ::testing::WithParamInterface<ScriptGestureCase> {};

// The script's touches go through the touch tracker exactly as the tests' do.
TEST_P(RunnerGestureTest, ScriptTouchesAreRecognised) {
    // The script's last touch is at 0.2 s, which is frame 12, so the 30 frames of the run leave
    // time for the gesture to be recognised after the finger is lifted.
    const auto script = Write("gesture.txt", GetParam().script);
    const RunResult r = RunRunner("--scene RunnerDemo --frames 30 --input '" + script.string() + "' " + DataDirArg());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(GetParam().expected), std::string::npos) << r.output;
}

// The two scripts last equally long and differ in the way the finger goes: 2 units for the tap,
// 120 units in steps of 30 for the swipe. A new case only needs another entry here.
INSTANTIATE_TEST_SUITE_P(Gestures, RunnerGestureTest,
                         ::testing::Values(ScriptGestureCase{"Tap",
                                                             "0.1 began 0 500 500\n"
                                                             "0.2 ended 0 502 500\n",
                                                             "gesture tap at (502.00, 500.00)"},
                                           ScriptGestureCase{"Swipe",
                                                             "0.1 began 0 500 500\n"
                                                             "0.12 moved 0 500 530\n"
                                                             "0.14 moved 0 500 560\n"
                                                             "0.16 moved 0 500 590\n"
                                                             "0.18 moved 0 500 620\n"
                                                             "0.2 ended 0 500 620\n",
                                                             "gesture swipe at (500.00, 620.00)"}),
                         [](const auto& c) { return std::string(c.param.name); });

// An option added to the runner has to be added to this list by hand. The last check is for the
// format of a line in an input script, which the help has to explain too.
TEST_F(RunnerTest, HelpListsEveryOption) {
    const RunResult r = RunRunner("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option :
         {"--frames", "--seconds", "--data-dir", "--resources", "--seed", "--input", "--list-components",
          "--list-objects", "--scene", "--android", "--real-time", "--help"}) {
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
    }
    EXPECT_NE(r.output.find("<seconds> <phase> <finger> <x> <y>"), std::string::npos);
}

// The cheats and diagnostics are only compiled in with the cheats on.
#ifdef TARNVALE_CHEATS
constexpr bool kDiagnosticsBuilt = true;
#else
// Used by the scan of the sources below, which leaves out the diagnostics folder when its types
// are not built into the runner.
constexpr bool kDiagnosticsBuilt = false;
#endif

// The types the game's own sources register (not the tests' or benchmarks'),
// read from the sources, so the list cannot go stale and does not depend on
// what the linker kept.
std::set<std::string> TypesRegisteredInSources() {
    namespace fs = std::filesystem;
    // Tied to the start of the line with only blanks before it, so the macro's own definition and
    // registrations that are commented out do not match. The group takes a plain identifier up to
    // the closing bracket.
    const std::regex registration(R"(^\s*TARNVALE_REGISTER_COMPONENT\((\w+)\))");
    std::set<std::string> types;
    const fs::path root = TARNVALE_SOURCE_DIR;
    std::error_code ec;
    // The forms that take an error code do not throw. An error ends the walk, and a root that
    // cannot be opened gives the end iterator at once, so the result is empty and the caller's
    // check for that reports it.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& path = it->path();
        if (it->is_directory(ec)) {
            const std::string name = path.filename().string();
            const bool topLevel = it.depth() == 0;
            // Hidden folders, node_modules and build folders are skipped at any depth, while
            // tests, bench and tools are skipped only directly under the root. A folder named
            // tools inside a module is still read.
            const bool skipped = name.starts_with(".") || name == "node_modules" ||
                                 (topLevel && (name == "tests" || name == "bench" || name == "tools")) ||
                                 (topLevel && name == "diagnostics" && !kDiagnosticsBuilt) ||
                                 fs::exists(path / "CMakeCache.txt", ec);  // a build folder
            // Must be called before the iterator moves on, since it only affects the next step.
            // The folder's files are then never visited.
            if (skipped) it.disable_recursion_pending();
            continue;
        }
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        std::ifstream in(path);
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            // The match refers to `line`, which the next getline overwrites. Inserting it makes a
            // string of its own, and the set keeps a type once even if it is found in several
            // files.
            if (std::regex_search(line, m, registration)) types.insert(m[1]);
        }
    }
    return types;
}

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Leaves out empty lines, so a trailing newline does not become a type with an empty name.
        // Order and repeats are lost in the set, which suits a comparison of names.
        if (!line.empty()) lines.insert(line);
    }
    return lines;
}

// Checks one direction: what the sources register must be listed by the runner. A type that the
// linker dropped because nothing refers to it would be missing here. Types that are listed but not
// found in the sources do not fail the test.
TEST_F(RunnerTest, ListsEveryComponentTypeTheGameRegisters) {
    const std::set<std::string> inSources = TypesRegisteredInSources();
    // With an empty set the loop below would pass without checking a single type, so a wrong
    // source folder has to stop the test here.
    ASSERT_FALSE(inSources.empty()) << "the scan of " << TARNVALE_SOURCE_DIR << " found no registration";
    const RunResult r = RunRunner("--list-components");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::set<std::string> listed = Lines(r.output);
    // A type that only scene data names is still in the runner.
    for (const std::string& type : inSources) EXPECT_TRUE(listed.count(type)) << type << " is not registered";
    EXPECT_EQ(r.output.find("ran "), std::string::npos) << "listing runs no frames";
}

// Builds its scene from the runner's own list, so a newly registered type is covered without a
// change here. The type must cope with being alone on an object with its default fields for ten
// frames; if it cannot, it needs an entry in one of the tables below.
TEST_F(RunnerTest, ASceneNamingEveryRegisteredTypeCreatesEachOne) {
    const RunResult listing = RunRunner("--list-components");
    ASSERT_EQ(listing.exitCode, 0) << listing.output;
    const std::set<std::string> types = Lines(listing.output);
    ASSERT_FALSE(types.empty());

    // A copy of the bundled data whose first scene holds one object per
    // type, named after it.
    const std::filesystem::path resources = dir_ / "resources";
    // Works on a copy, so the bundled data stays as it is and the new scene can still use the
    // other files it may refer to.
    std::filesystem::copy(TARNVALE_TEST_DATA_ROOT, resources, std::filesystem::copy_options::recursive);
    nlohmann::json objects = nlohmann::json::array();
    // A suicide's default lifetime is none at all: this one lives through the run.
    const std::map<std::string, nlohmann::json> fields = {{"Suicide", {{"lifeTime", 60}}}};
    for (const std::string& type : types) {
        nlohmann::json component = {{"type", type}};
        // Fields are merged into the component beside its type. For "Suicide" the result is
        // {"type": "Suicide", "lifeTime": 60}, and 60 s are far more than the ten frames of the
        // run.
        if (const auto it = fields.find(type); it != fields.end()) component.update(it->second);
        objects.push_back({{"name", type}, {"components", {component}}});
    }
    // Takes the place of the copied demo scene, so the runner loads it under the usual name. The
    // stream is closed at the end of the statement, before the run starts.
    std::ofstream(resources / "scenes" / "RunnerDemo.json") << nlohmann::json{{"objects", objects}}.dump(2);

    // The player's data goes to a folder beside the copied resources, so files the run writes do
    // not mix with them.
    const RunResult r = RunRunner(Demo() + "--frames 10 --list-objects --resources '" + resources.string() + "' " +
                                  std::string("--data-dir '") + (dir_ / "player").string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unknown component type"), std::string::npos) << r.output;
    // These remove themselves (not their object) once their first frame is over.
    const std::set<std::string> removeThemselves = {"DefaultValues", "TutorialPanelController"};
    // The menu's lesson takes its object away anywhere but in the menu.
    const std::set<std::string> removeTheirObject = {"TutorialMainMenuPanelControl"};
    for (const std::string& type : types) {
        if (removeTheirObject.count(type)) {
            EXPECT_EQ(r.output.find("tarnvale: object '" + type + "'"), std::string::npos) << r.output;
            continue;
        }
        // For a type that removes itself the object must still be listed, but with nothing after
        // the colon. For the others the type's name has to follow.
        const std::string components = removeThemselves.count(type) ? "" : " " + type;
        // Components that code adds (a boss's timers) are counted as unregistered; an object
        // whose component switches it off at once is still there, marked inactive.
        const std::regex created("tarnvale: object '" + type + "' in '[^']*':" + components +
                                 "(, [0-9]+ unregistered)?( \\(inactive\\))?\n");
        EXPECT_TRUE(std::regex_search(r.output, created)) << type << " was not created:\n" << r.output;
    }
}

// A command line the runner must refuse, with the part of the message that tells the user why.
struct BadArguments {
    const char* arguments;
    const char* message;
};

// The test library finds this by argument lookup, so it has to stay in the namespace of the
// struct. It makes a failing case show its command line; without it the struct would be printed as
// raw bytes.
void PrintTo(const BadArguments& b, std::ostream* os) { *os << b.arguments; }

class RunnerBadArgumentsTest : public RunnerTest, public ::testing::WithParamInterface<BadArguments> {};

// These runs get no data folder, since the arguments have to be refused before anything starts.
// Besides the message for the case there must be the hint at the help, and no closing line about
// frames.
TEST_P(RunnerBadArgumentsTest, PrintAClearMessageAndExitNonZero) {
    const RunResult r = RunRunner(GetParam().arguments);
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Try 'tarnvale --help'"), std::string::npos);
    EXPECT_EQ(r.output.find("ran "), std::string::npos) << "nothing should run";
}

// The cases cover values that are no number, values out of range, options without their value, two
// options that exclude each other, paths that do not exist and an unknown option. The seed
// 99999999999 is made of digits only but does not fit in 32 bits, so it must be refused and not
// cut down.
INSTANTIATE_TEST_SUITE_P(Cases, RunnerBadArgumentsTest,
                         ::testing::Values(BadArguments{"--frames abc", "--frames wants a whole number"},
                                           BadArguments{"--frames 0", "--frames wants a whole number"},
                                           BadArguments{"--frames", "option --frames needs a value"},
                                           BadArguments{"--seconds -1", "--seconds wants a number above 0"},
                                           BadArguments{"--seed 99999999999", "--seed wants a whole number"},
                                           BadArguments{"--frames 5 --seconds 1", "not both"},
                                           BadArguments{"--resources /no/such/folder", "is not a folder"},
                                           BadArguments{"--input /no/such/file", "cannot read the input script"},
                                           BadArguments{"--scene", "option --scene needs a value"},
                                           BadArguments{"--colour red", "unknown option '--colour'"}));

// The first line of the script is good and the second is not, so the message has to count lines
// from 1 and name the bad one. The exit code is fixed at 2 here, while other tests only ask for a
// code that is not zero.
TEST_F(RunnerTest, BadInputScriptLineIsNamed) {
    const auto script = Write("bad.txt", "0.1 began 0 1 2\n0.2 jumped 0 1 2\n");
    const RunResult r = RunRunner("--input '" + script.string() + "' " + DataDirArg());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("line 2: unknown phase 'jumped'"), std::string::npos) << r.output;
}

// The first two runs must print the same text byte for byte, so the output may hold nothing that
// changes from run to run, such as a clock time. The second run also finds the data folder the
// first one used, which must make no difference. The third shows that the seed really reaches the
// draws.
TEST_F(RunnerTest, TheSeedMakesRunsRepeatable) {
    const RunResult a = RunRunner(Demo() + "--frames 10 --seed 7 " + DataDirArg());
    const RunResult b = RunRunner(Demo() + "--frames 10 --seed 7 " + DataDirArg());
    const RunResult c = RunRunner(Demo() + "--frames 10 --seed 8 " + DataDirArg());
    ASSERT_EQ(a.exitCode, 0) << a.output;
    EXPECT_NE(a.output.find("first draw"), std::string::npos) << a.output;
    EXPECT_EQ(a.output, b.output);
    EXPECT_NE(a.output, c.output);
}

// The same script, seed and date are used twice on one data folder, so the only difference is what
// the first run stored. The quests of the day are drawn when none are stored for it, and the
// second run has to find them.
TEST_F(RunnerTest, AFreshDataFolderDrawsThreeDailyQuestsAndASecondRunThatDayDrawsNone) {
    // The day comes from the player's settings, as a scripted run chooses it.
    Write("settings.json", R"({"device": {"localDate": "2026-05-04"}})");
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/DailyTasks.txt";
    const RunResult first = RunRunner("--input '" + script + "' --seed 1 --seconds 12 " + DataDirArg());
    EXPECT_EQ(first.exitCode, 0) << first.output;
    // The skipped quest is replaced under a different log line, so the replacement does not raise
    // this count to four.
    EXPECT_EQ(CountInRunnerOutput(first.output, "DailyQuestsManager new quest"), 3) << first.output;
    EXPECT_EQ(first.output.find("Error:"), std::string::npos) << first.output;
    // The map's tasks button, a skip that replaces, the back button, a finger held on 1-1 and the
    // achievements button, in that order.
    std::size_t at = 0;
    EXPECT_TRUE(
        FoundInOrder(first.output,
                     {"UIMenuManager shows the map", "DailyTasksPanelControl Show() shows 3 daily tasks",
                      "DailyTasksPanelControl TaskSkiped()", "skipped; replaced by", "UIMenuManager shows the map",
                      "HintControl ShowHint() the hint shows: Stage 1", "UIMenuManager opens the screen Achievements"},
                     at))
        << first.output;
    EXPECT_EQ(CountInRunnerOutput(first.output, "the hint shows"), 1) << first.output;
    std::ifstream stored(dir_ / "preferences.json");
    // A file that is missing or unreadable gives a discarded value instead of an exception, and
    // the assertion after it then prints the run's output.
    const nlohmann::json preferences = nlohmann::json::parse(stored, nullptr, false);
    ASSERT_TRUE(preferences.is_object()) << first.output;
    const std::string ids = preferences.value("currentQuests", std::string());
    // Three drawn, one replaced by another of its type: three stay.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), '|'), 2) << ids;
    EXPECT_EQ(preferences.value("firstInitQuestListDone", 0), 1);

    const RunResult second = RunRunner("--input '" + script + "' --seed 1 --seconds 12 " + DataDirArg());
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("active scene 'MenuScene'"), std::string::npos) << second.output;
    // The map is reached as before, but no new quest is drawn. If the date in settings.json were
    // not honoured and the day changed between the runs, this count could differ.
    EXPECT_EQ(CountInRunnerOutput(second.output, "DailyQuestsManager new quest"), 0) << second.output;
}

}  // namespace
}  // namespace tarnvale
