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

// A cooperative game in the runner from the menu, against the loopback game
// server scripted as matchmaker and partner: the login, the search and its
// match, the countdown and the start; then the server spawns the own hero, the
// partner's fox beside it and a wave that this client runs; the script posts a
// quick-chat phrase, and the server declares the win while they fight.
class RunnerCooperativeTest : public test::GameServerRunnerFixture {
protected:
    RunnerCooperativeTest() : GameServerRunnerFixture("runner-cooperative") {}

    static constexpr int kGameId = 81;
    static constexpr int kHeroId = 5001;
    static constexpr int kAllyId = 5002;
    static constexpr int kFirstEnemyId = 6001;
    static constexpr int kEnemies = 3;

    void SetUp() override {
        GameServerRunnerFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game_.Answer("hideLoginViaFacebook", "loginResult", "InProtoLoginResult",
                                 {{"result", 1}, {"token", "runner-server-token"}},
                                 {{"loginRequestKey", "loginRequestKey"}}));
        ASSERT_TRUE(game_.Answer("readyToStartGame", "startGame", "InProtoStartGame", Json::object()));
        const Json account = {{"userId", "5550002"}, {"token", "runner-social-token"}, {"loggedIn", true}};
        std::ofstream(dir_ / "settings.json")
            << Json{{"settingsServer", {{"address", settingsServer_->Address()}}},
                    {"socialNetwork", {{"appId", "runner-app"}, {"account", account}}}};
    }

    [[nodiscard]] bool Send(const std::string& name, const std::string& type, const Json& record) {
        return game_.SendEvent(name, type, record);
    }
    static test::GameServerProcess::Predicate Named(const std::string& name) {
        return test::GameServerProcess::EventNamed(name);
    }

    // The ids of every unit the game's position batches carried.
    std::vector<int> PositionedIds() const {
        std::vector<int> ids;
        for (const Json& frame : game_.SentEventsNamed("positionsChanged")) {
            for (const Json& position : frame["record"].value("personPositionList", Json::array()))
                ids.push_back(position.value("personId", 0));
        }
        return ids;
    }
};

TEST_F(RunnerCooperativeTest, FromTheMapSearchesIsMatchedFightsBesideThePartnerAndWins) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/Cooperative.txt";
    test::RunResult run;
    const auto began = std::chrono::steady_clock::now();
    std::thread runner([&] {
        run = test::RunRunner("--real-time --seconds 60 --input '" + script + "' --data-dir '" + dir_.string() + "'");
    });
    const auto searched = game_.WaitFor("frame", std::chrono::seconds(20), Named("fastStartCooperativeGame"));
    std::optional<Json> ready;
    std::optional<Json> fought;
    bool won = false;
    if (searched) {
        // The search counts a few seconds before the server finds the partner.
        std::this_thread::sleep_for(std::chrono::milliseconds(2600));
        const Json partner = {{"userName", "Partner"}, {"heroLevel", 4}, {"heroType", 0}};
        EXPECT_TRUE(Send("runCooperativeGame", "InProtoRunCooperativeGame",
                         {{"gameId", kGameId}, {"isGameServer", true}, {"alliesInfo", Json::array({partner})}}));
        ready = game_.WaitFor("frame", std::chrono::seconds(15), Named("readyToStartGame"));
    }
    if (ready) {
        // This server keeps the socket alive only when told.
        EXPECT_TRUE(game_.Run(Json{{"cmd", "heartbeat"}}).has_value());
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(Send("needSpawnMainHero", "InProtoSpawnMainHero", {{"uniquePersonId", kHeroId}}));
        EXPECT_TRUE(game_.WaitFor("frame", std::chrono::seconds(5), Named("mainHeroSpawned")).has_value());
        // The partner's fox stands on the west route, between the wave and the own hero.
        EXPECT_TRUE(
            Send("needSpawnAllyHero", "InProtoSpawnAllyHero",
                 {{"uniquePersonId", kAllyId},
                  {"heroType", 0},
                  {"level", 4},
                  {"visualRange", 9.0},
                  {"spawnPosition",
                   {{"personId", kAllyId}, {"position", {{"x", -8.0}, {"y", 0.0}, {"z", 7.6}}}, {"moveSpeed", 4.0}}}}));
        for (int i = 0; i < kEnemies; ++i) {
            EXPECT_TRUE(
                Send("needSpawnEnemy", "InProtoSpawnEnemy",
                     {{"enemyData", "x,1,Melee,1"}, {"parametersCoef", 1.0}, {"uniquePersonId", kFirstEnemyId + i}}));
        }
        // The enemies run here: what they do goes to the partner.
        fought = game_.WaitFor("frame", std::chrono::seconds(30), [](const Json& frame) {
            const std::string name = frame.contains("envelope") ? frame["envelope"].value("name", "") : "";
            return name == "attackTargetChanged" || name == "applyDamage" || name == "healthValueChanged";
        });
        // The script posts a chat phrase at 30 s: the win waits for it, the socket kept alive.
        do {
            EXPECT_TRUE(game_.Run(Json{{"cmd", "heartbeat"}}).has_value());
            std::this_thread::sleep_for(std::chrono::seconds(2));
        } while (std::chrono::steady_clock::now() < began + std::chrono::seconds(33));
        won = Send("youAreWin", "InProtoYouAreWin", Json::object());
    }
    const std::optional<Json> profile =
        won ? game_.WaitFor("frame", std::chrono::seconds(10), Named("profileChanged")) : std::nullopt;
    const std::size_t framesAtProfile = game_.EventsOf("frame").size();
    runner.join();
    ASSERT_TRUE(searched.has_value()) << "no search reached the server\n" << run.output;
    ASSERT_TRUE(ready.has_value()) << "the game did not count down\n" << run.output;
    ASSERT_TRUE(fought.has_value()) << "the units did nothing\n" << run.output;
    ASSERT_TRUE(won);
    ASSERT_TRUE(profile.has_value()) << "the profile did not go after the win\n" << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ((*searched)["record"]["userInfo"].value("heroLevel", 0), 1) << "the selected hero goes with the search";
    EXPECT_EQ((*ready)["record"].value("gameId", 0), kGameId);

    // The log tells the story in its order.
    ASSERT_TRUE(test::LogsInOrder(
        run.output, {"the cooperative screen of", "searching a game for", "searching for 1 s", "searching for 2 s",
                     "matched; the cooperative scene loads", "LoadScene -> CooperativeScene", "countdown 1",
                     "ready for game 81", "the server starts the game", "the own hero 5001 is registered",
                     "the partner's Fox is ally 5002", "enemy 6001", "enemy 6003", "the chat shows 'Cover me'",
                     "the server declares a win", "the game is over; positions stopped, the profile is sent"}))
        << run.output;
    EXPECT_EQ(run.output.find("Error:"), std::string::npos) << run.output;

    // The batches carried the own hero and the enemies run here, never the partner's fox.
    const std::vector<int> positioned = PositionedIds();
    EXPECT_NE(std::find(positioned.begin(), positioned.end(), kHeroId), positioned.end());
    EXPECT_NE(std::find(positioned.begin(), positioned.end(), kFirstEnemyId), positioned.end());
    EXPECT_EQ(std::find(positioned.begin(), positioned.end(), kAllyId), positioned.end());
    // No batch after the profile: the game is over.
    const std::vector<Json> frames = game_.EventsOf("frame");
    for (std::size_t i = framesAtProfile; i < frames.size(); ++i) EXPECT_FALSE(Named("positionsChanged")(frames[i]));
}

}  // namespace
}  // namespace tarnvale
