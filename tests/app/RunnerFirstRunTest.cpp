// The first run in the runner against the loopback game server, the settings
// server, the SDK stand-in and an HTTP peer for the pictures and analytics:
// the poster's login, the friend on the map, the tutorial the server's new
// profile starts, and the leaderboard once back on the map.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/engine/Texture.h"
#include "tests/app/GameServerRunnerFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RunnerProcess.h"

namespace tarnvale {
namespace {

using Json = nlohmann::json;

// Adds a scripted account and an HTTP peer to the game server fixture. One file, settings.json in
// dir_, ties them together: it names the settings server, the analytics endpoint and the account
// whose graph answers point back at peer_.
class RunnerFirstRunTest : public test::GameServerRunnerFixture {
protected:
    RunnerFirstRunTest() : GameServerRunnerFixture("runner-first-run") {}

    static constexpr const char* kUserId = "10203040";
    static constexpr const char* kFriendId = "20304050";
    static constexpr const char* kAccessToken = "EAAB-first-run-token-3e81";

    void SetUp() override {
        GameServerRunnerFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before settingsServer_ and game_ are used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(peer_.IsListening());
        const std::vector<std::uint8_t> png = engine::Texture(8, 8).EncodeToPng();
        peer_.Handle("/me.png", {200, std::string(png.begin(), png.end()), "image/png"});
        peer_.Handle("/friend.png", {200, std::string(png.begin(), png.end()), "image/png"});
        peer_.Handle("/track/", {200, "1"});
        peer_.Handle("/engage/", {200, "1"});
        const Json me = {{"id", kUserId},
                         {"first_name", "Ann"},
                         {"last_name", "Lee"},
                         {"friends",
                          {{"data", Json::array({{{"id", kFriendId},
                                                  {"first_name", "Bo"},
                                                  {"picture", {{"data", {{"url", peer_.Url("/friend.png")}}}}}}})}}}};
        const Json account = {{"userId", kUserId},
                              {"token", kAccessToken},
                              {"graph",
                               {{"/v2.0/me", me},
                                {"/me/picture", {{"data", {{"url", peer_.Url("/me.png")}}}}},
                                {"/app/scores", {{"data", Json::array()}}}}}};
        const Json settings = {{"settingsServer", {{"address", settingsServer_->Address()}}},
                               {"webAnalytics", {{"endpoint", peer_.Url("")}, {"token", "first-run-analytics"}}},
                               {"socialNetwork", {{"appId", "runner-app"}, {"account", account}}}};
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a runner can read it.
        std::ofstream(dir_ / "settings.json") << settings.dump();

        ASSERT_TRUE(game_.Answer("loginViaFacebook", "loginResult", "InProtoLoginResult",
                                 {{"result", 1}, {"token", "srv-token"}}, {{"loginRequestKey", "loginRequestKey"}}));
        ASSERT_TRUE(
            game_.Answer("getFriendsProgress", "updateFriendsProgress", "InProtoFriendsProgress",
                         {{"friendsList", Json::array({{{"userId", kFriendId}, {"currentLevel", "E1_S3_N"}}})}}));
    }

    test::LoopbackHttpServer peer_;
};

TEST_F(RunnerFirstRunTest, ThePosterLogsInTheFriendShowsTheNewProfileStartsTheTutorialAndTheBoardOpens) {
    const std::string script = std::string(TARNVALE_TEST_DATA_ROOT) + "/input/FirstRun.txt";
    test::RunResult run;
    // RunRunner blocks until the process ends, so it gets its own thread while the test body plays
    // the server. `run` is written there and must not be read before the join.
    std::thread runner([&] {
        run = test::RunRunner("--real-time --seconds 34 --input '" + script + "' --data-dir '" + dir_.string() + "'");
    });
    // The server creates the account's profile once the map has asked for the friend and fetched its picture.
    const auto asked =
        game_.WaitFor("frame", std::chrono::seconds(25), test::GameServerProcess::EventNamed("getFriendsProgress"));
    bool pictured = false;
    // Polls at most 500 times with 10 ms between, so about five seconds. If the map never asked,
    // the loop is skipped and both flags are judged after the join.
    for (int i = 0; asked && i < 500 && !pictured; ++i) {
        pictured = peer_.RequestCount("/friend.png") > 0;
        if (!pictured) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (asked && pictured) {
        // The peer counts the request before the runner has handled the picture. The pause gives
        // it time to log the picture and the progress, which must both precede the tutorial line
        // below.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(
            game_.SendEvent("updatePlayerProfile", "InProtoUpdatePlayerProfile", {{"profile", {{"fbId", kUserId}}}}));
    }
    // The join comes before the first ASSERT: a fatal assertion returns from the test, and
    // destroying a thread that is still joinable ends the whole process.
    runner.join();
    ASSERT_TRUE(asked.has_value()) << "the map asked for no friend's progress\n" << run.output;
    ASSERT_TRUE(pictured) << "the friend's picture was not fetched\n" << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_TRUE(test::LogsInOrder(
        run.output,
        {"FirstLoginFBControl SetRandomPoster() the first-run poster", "loginViaFacebook queued",
         "FirstLoginFBControl LoginSuccessful() logged in as 10203040",
         "FriendMapControl AskProgress() asked the progress of 1 friends",
         "FirstLoginFBControl PlayerCreateOnServer() the server created the profile; the tutorial starts",
         "LoadScene -> Level_001", "LoadScene -> MenuScene",
         "FriendMapControl AskProgress() asked the progress of 1 friends",
         "LeaderboardPanelControl Show() the leaderboard opens on League with 0 rows; card: Ann Lee | Battles: 0 | "
         "Victories: 0% | points 1000",
         "UIMenuManager shows the map"}))
        << run.output;
    // The friend's picture and progress reached the first map, whichever came first.
    const std::size_t tutorial = run.output.find("the tutorial starts");
    // The two lines may come in either order, so they are checked one by one against the tutorial
    // instead of standing in the ordered list above.
    const std::size_t picture = run.output.find(std::string("the picture of friend ") + kFriendId + " is on the map");
    const std::size_t progress = run.output.find(std::string("friend ") + kFriendId + " is at E1_S3_N");
    // A line that is missing gives npos, the largest offset, so this comparison fails for an
    // absent line as well as for a late one.
    EXPECT_LT(picture, tutorial) << run.output;
    EXPECT_LT(progress, tutorial) << run.output;

    // What the server read: the friend's id, asked on each map; the login once.
    const std::vector<Json> requests = game_.SentEventsNamed("getFriendsProgress");
    ASSERT_GE(requests.size(), 2u);
    for (const Json& request : requests) {
        EXPECT_EQ(request["record"].value("userFbIds", Json::array()), Json::array({kFriendId}));
    }
    EXPECT_EQ(game_.SentEventsNamed("loginViaFacebook").size(), 1u);
    EXPECT_EQ(peer_.RequestCount("/friend.png"), 1) << "known friends are not fetched again";
    EXPECT_EQ(run.output.find(kAccessToken), std::string::npos) << "no token in the log";

    // The analytics peer had the people profile with the totals, the last one logged in.
    Json profile;
    for (const std::string& target : peer_.Targets()) {
        // rfind with position 0 tests the prefix only. The 6 added below is the length of
        // "?data=", so decoding starts at the payload.
        if (target.rfind("/engage/", 0) != 0 || target.find("?data=") == std::string::npos) continue;
        const auto bytes = platform::Crypto::Base64Decode(target.substr(target.find("?data=") + 6));
        if (!bytes) continue;
        // With exceptions off, text that is not JSON gives a discarded value, which is no object
        // and is passed over by the next check.
        const Json document = Json::parse(std::string(bytes->begin(), bytes->end()), nullptr, false);
        // Each later "$set" replaces the earlier one, so the loop ends with the last profile sent.
        // Without one, `profile` stays null and the assertion below stops the test.
        if (document.is_object() && document.contains("$set")) profile = document["$set"];
    }
    ASSERT_TRUE(profile.is_object()) << "no people profile reached the analytics peer";
    for (const char* total : {"Time Lion", "Level Lion", "Purchased runes", "Purchased in $ ", "Spent rune",
                              "Spent gold", "Purchased XXS Pack", "Purchased boosters", "Purchased revivals"}) {
        EXPECT_TRUE(profile.contains(total)) << total << " in " << profile.dump();
    }
    // The default of -1 keeps a missing key, or the null it would leave, from passing as a total
    // of 0.
    EXPECT_EQ(profile.value("Spent gold", -1), 0);
    EXPECT_EQ(profile.value("Logginned in FB ", ""), "True");
    EXPECT_EQ(run.output.find("Error:"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tarnvale
