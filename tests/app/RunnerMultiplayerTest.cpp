#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/GameServerRunnerFixture.h"
#include "tests/support/RunnerProcess.h"

namespace tarnvale {
namespace {

using Json = nlohmann::json;

// The multiplayer scene in the runner against the loopback game server,
// scripted as matchmaker and opponent: it matches on the greeting, starts on
// "readyToStartGame", answers the session's start with the opponent's
// persons and a trouble, and declares the win once the waves are spawning.
class RunnerMultiplayerTest : public test::GameServerRunnerFixture {
protected:
    RunnerMultiplayerTest() : GameServerRunnerFixture("runner-multiplayer") {}

    static constexpr int kGameId = 77;
    static constexpr int kOpponentHero = 9001;
    static constexpr int kOpponentAltar = 9002;

    void SetUp() override {
        GameServerRunnerFixture::SetUp();
        if (HasFatalFailure()) return;
        std::ofstream(dir_ / "settings.json") << Json{{"settingsServer", {{"address", settingsServer_->Address()}}}};

        const Json opponent = {{"userName", "Rival"},
                               {"heroLevel", 3},
                               {"heroExperience", 10},
                               {"heroExperienceToNextLevel", 90},
                               {"heroType", 2},
                               {"winnedGameCount", 4},
                               {"rank", 12}};
        Answer("applicationBackgroundActivity", "runMultiplayerGame", "InProtoRunMultiplayerGame",
               {{"gameId", kGameId}, {"opponentInfo", opponent}});
        Answer("readyToStartGame", "startGame", "InProtoStartGame", Json::object());
        Answer("logStartGameSession", "needCreatePerson", "InProtoNeedCreatePersonOnMap",
               {{"personId", kOpponentHero}, {"personType", 1}, {"spawnPosition", {{"x", 4.0}, {"z", 2.0}}}});
        Answer("logStartGameSession", "needCreatePerson", "InProtoNeedCreatePersonOnMap",
               {{"personId", kOpponentAltar}, {"personType", 8}, {"spawnPosition", {{"x", -3.0}}}});
        Answer("logStartGameSession", "updateHealthValue", "InProtoUpdateHealthValue",
               {{"personId", kOpponentAltar}, {"currentValue", 400}, {"maxValue", 500}});
        Answer("logStartGameSession", "activateTrouble", "InProtoActivateTrouble", {{"troubleId", "mp_ignoring"}});
    }

    void Answer(const std::string& when, const std::string& name, const std::string& type, const Json& record) {
        ASSERT_TRUE(game_.Answer(when, name, type, record));
    }

    static std::ptrdiff_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
        const auto at = std::find(names.begin(), names.end(), name);
        return at == names.end() ? -1 : at - names.begin();
    }
};

TEST_F(RunnerMultiplayerTest, CountsDownStartsMirrorsTheOpponentTakesATroubleAndEndsOnTheWin) {
    test::RunResult run;
    std::thread runner([&] {
        run = test::RunRunner("--real-time --scene MultiplayerScene --seconds 40 --data-dir '" + dir_.string() + "'");
    });
    // The win comes once the player's waves are spawning.
    int spawns = 0;
    const auto spawning = game_.WaitFor("frame", std::chrono::seconds(35), [&](const Json& frame) {
        if (test::GameServerProcess::EventNamed("logSpawnEnemy")(frame)) ++spawns;
        return spawns >= 2;
    });
    std::size_t framesAtWin = 0;
    if (spawning) {
        framesAtWin = game_.EventsOf("frame").size();
        EXPECT_TRUE(game_.SendEvent("youAreWin", "InProtoYouAreWin",
                                    {{"currentMultiplayerRank", 11}, {"rankRatePercent", 0.4}}));
    }
    runner.join();
    ASSERT_TRUE(spawning.has_value()) << "no waves spawned\n" << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The log tells the story in its order.
    ASSERT_TRUE(test::LogsInOrder(
        run.output, {"countdown 3", "countdown 2", "countdown 1", "ready for game 77", "the server starts the game",
                     "the game session starts;", "the opponent's person 9001 of type 1 is mirrored",
                     "the opponent's trouble mp_ignoring ran 1 abilities here", "the server declares a win; rank 11",
                     "the game is over; positions stopped, the profile is sent"}))
        << run.output;
    EXPECT_EQ(run.output.find("Error:"), std::string::npos) << run.output;

    // The server's record: ready, the session's start before the altars, the waves, then no positions after the win.
    const std::vector<std::string> sent = game_.SentNames();
    const std::ptrdiff_t ready = IndexOf(sent, "readyToStartGame");
    const std::ptrdiff_t start = IndexOf(sent, "logStartGameSession");
    const std::ptrdiff_t firstCreated = IndexOf(sent, "personCreated");
    const std::ptrdiff_t firstWave = IndexOf(sent, "logStartEnemyWave");
    ASSERT_GE(ready, 0);
    ASSERT_GT(start, ready);
    ASSERT_GT(firstCreated, start) << "the altars are announced after the session's start";
    EXPECT_GT(firstWave, start);
    EXPECT_GE(IndexOf(sent, "positionsChanged"), 0) << "the hero's positions went out";
    const std::vector<Json> readyFrames = game_.SentEventsNamed("readyToStartGame");
    ASSERT_EQ(readyFrames.size(), 1u);
    EXPECT_EQ(readyFrames[0]["record"].value("gameId", 0), kGameId);
    // The runner goes on for seconds after the win: at most the one report already on its way follows it.
    int positionsAfterWin = 0;
    const std::vector<Json> frames = game_.EventsOf("frame");
    const auto positions = test::GameServerProcess::EventNamed("positionsChanged");
    for (std::size_t i = framesAtWin; i < frames.size(); ++i) positionsAfterWin += positions(frames[i]) ? 1 : 0;
    EXPECT_LE(positionsAfterWin, 1);
}

// From the menu: the map's rated-game button, the name edited, the battle and
// its counted search, the match, the game in the multiplayer scene with the
// minimap switched, an ability used and a trouble sent from the HUD's trouble
// panel, the win panel with its rank bar on the server's win, and back to the
// menu.
TEST_F(RunnerMultiplayerTest, FromTheMenuSearchesIsMatchedWinsAndGoesBackToTheMenu) {
    ASSERT_TRUE(game_.Run(Json{{"cmd", "clearAnswers"}}).has_value());
    ASSERT_TRUE(game_.Answer("hideLoginViaFacebook", "loginResult", "InProtoLoginResult",
                             {{"result", 1}, {"token", "runner-server-token"}},
                             {{"loginRequestKey", "loginRequestKey"}}));
    Answer("readyToStartGame", "startGame", "InProtoStartGame", Json::object());
    const Json account = {{"userId", "5550001"}, {"token", "runner-social-token"}, {"loggedIn", true}};
    std::ofstream(dir_ / "settings.json", std::ios::trunc)
        << Json{{"settingsServer", {{"address", settingsServer_->Address()}}},
                {"socialNetwork", {{"appId", "runner-app"}, {"account", account}}}};

    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/Multiplayer.txt";
    test::RunResult run;
    std::thread runner([&] {
        run = test::RunRunner("--real-time --seconds 40 --input '" + script + "' --data-dir '" + dir_.string() + "'");
    });
    const auto named = test::GameServerProcess::EventNamed;
    const auto searched = game_.WaitFor("frame", std::chrono::seconds(20), named("fastStartMultiplayerGame"));
    std::optional<Json> started;
    std::optional<Json> troublesSent;
    if (searched) {
        // The search counts a few seconds before the server finds the opponent.
        std::this_thread::sleep_for(std::chrono::milliseconds(2600));
        EXPECT_TRUE(game_.SendEvent("runMultiplayerGame", "InProtoRunMultiplayerGame",
                                    {{"gameId", kGameId + 1}, {"opponentInfo", {{"userName", "Rival"}}}}));
        started = game_.WaitFor("frame", std::chrono::seconds(15), named("logStartGameSession"));
        // The script plays: the map switch, an ability, the trouble panel and one of its troubles.
        if (started) {
            troublesSent = game_.WaitFor("frame", std::chrono::seconds(15), named("tryActivateTrouble"));
        }
        if (troublesSent) {
            EXPECT_TRUE(game_.SendEvent(
                "youAreWin", "InProtoYouAreWin",
                {{"currentMultiplayerRank", 2}, {"rankRatePercent", 0.4}, {"percentToNextRank", 0.75}}));
        }
    }
    runner.join();
    ASSERT_TRUE(searched.has_value()) << "no search reached the server\n" << run.output;
    ASSERT_TRUE(started.has_value()) << "the game did not start\n" << run.output;
    ASSERT_TRUE(troublesSent.has_value()) << "no trouble reached the server\n" << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ((*searched)["record"]["userInfo"].value("userName", ""), "Ann") << "the edited name goes with the search";
    EXPECT_EQ((*searched)["record"]["userInfo"].value("rank", 0), -1);

    ASSERT_TRUE(test::LogsInOrder(
        run.output,
        {"the multiplayer screen of", "the name is Ann", "searching a game for Ann", "searching for 1 s",
         "searching for 2 s", "matched; the multiplayer scene loads", "ready for game 78",
         "the map shows My with the icon map_ico_01", "the ability mp_creation is not ready: mana",
         "the trouble trouble_hero_general goes to the opponent", "the server declares a win; rank 2",
         "the win panel: rank 2 (a new rank)", "the rank bar ran from 0 to 0.2", "active scene 'MenuScene'"}))
        << run.output;
    EXPECT_EQ(run.output.find("Error:"), std::string::npos) << run.output;

    // The own hero stands from the start, announced after the altars.
    int heroes = 0;
    for (const Json& frame : game_.EventsOf("frame")) {
        if (named("personCreated")(frame)) heroes += frame["record"].value("personType", 0) == 1;
    }
    EXPECT_EQ(heroes, 1) << run.output;
    // Only the panel's trouble reaches the server: a new player's hero has
    // far less mana than an ability costs, so the tapped one is refused.
    std::vector<std::string> troubleIds;
    for (const Json& frame : game_.EventsOf("frame")) {
        if (named("tryActivateTrouble")(frame)) troubleIds.push_back(frame["record"].value("troubleId", ""));
    }
    EXPECT_EQ(troubleIds, (std::vector<std::string>{"trouble_hero_general"}));
}

}  // namespace
}  // namespace tarnvale
