// What the social manager asks of the graph and keeps of its replies: paths,
// the profile and location, pictures (downloaded from a loopback HTTP peer),
// scores, the screenshot upload, and replies that lack what they must hold.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Texture.h"
#include "platform/services/SocialNetworkSdk.h"
#include "social/FacebookManager.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Json = nlohmann::ordered_json;
using Sdk = platform::SocialNetworkSdk;

constexpr const char* kMe = "10203040";

std::string GraphPngBody(int width, int height) {
    const std::vector<std::uint8_t> bytes = engine::Texture(width, height).EncodeToPng();
    return std::string(bytes.begin(), bytes.end());
}

class FacebookGraphTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(pictures_.IsListening());
        pictures_.Handle("/me.png", {200, GraphPngBody(4, 3), "image/png"});
        account_.userId = kMe;
        account_.token = "secret";
        Reply("/v2.0/me",
              {{"id", kMe},
               {"first_name", "  Ann "},
               {"last_name", "Lee"},
               {"email", "ann@example.com"},
               {"location", {{"id", "55"}, {"name", "Oslo, Norway"}}},
               {"friends",
                {{"data", Json::array({{{"id", "f1"},
                                        {"first_name", "Bo"},
                                        {"picture", {{"data", {{"url", pictures_.Url("/me.png")}}}}}}})}}}});
        Reply("/v2.0/55", {{"location", {{"city", " Oslo "}, {"country", "Norway"}}}});
        Reply("/me/picture", {{"data", {{"url", pictures_.Url("/me.png")}}}});
        Reply("/app/scores", {{"data", Json::array()}});
    }

    // Replies are read when the request is answered, so a case may change one mid-test.
    void Reply(const std::string& path, Json reply) {
        account_.graph[path].resultDictionary = std::move(reply);
        account_.graph[path].error.clear();
    }
    void ReplyError(const std::string& path, const std::string& error) { account_.graph[path].error = error; }

    // The manager with the SDK ready and logged in, past its start-up check.
    void StartLoggedIn(FacebookManager::Settings settings = {}) {
        Sdk::SetAccount(account_);
        auto& object = engine::GameObject::Create("Facebook");
        object.AddComponent<FacebookManager>(settings);
        Step(2);
        Sdk::SetLoggedIn(true);
    }
    void Script() {
        const bool loggedIn = Sdk::IsLoggedIn();
        Sdk::SetAccount(account_);
        Sdk::SetLoggedIn(loggedIn);
    }

    int GraphRequestsTo(const std::string& path) const {
        int count = 0;
        for (const auto& request : Sdk::GraphRequests()) count += request.path.rfind(path, 0) == 0 ? 1 : 0;
        return count;
    }

    Sdk::Account account_;
    LoopbackHttpServer pictures_;
};

TEST_F(FacebookGraphTest, ThePathsFollowTheSettings) {
    StartLoggedIn();
    EXPECT_EQ(FacebookManager::UserProfileURL("me"),
              "/v2.0/me?fields=id,first_name,last_name,gender,birthday,email,hometown,location,locale,friends.limit("
              "100).fields(first_name,last_name,gender,id,picture.width(128).height(128))");
    EXPECT_EQ(FacebookManager::ScoresURL(), "/app/scores?fields=score,user.limit(20)");
    EXPECT_EQ(FacebookManager::UserPictureURL("me"), "/me/picture?g&width=128&height=128&redirect=false");
    EXPECT_EQ(FacebookManager::LocationURL("55"), "/v2.0/55?fields=location");

    // Friends' pictures are never asked smaller than 64; the picture requests are.
    engine::Destroy(FacebookManager::Instance());
    Step();
    FacebookManager::Settings small;
    small.pictureSize = {32, 32.9f};
    small.loadFriendsDataLimit = 0;
    small.loadUsersScoreDataLimit = 0;
    engine::GameObject::Create("Facebook").AddComponent<FacebookManager>(small);
    EXPECT_NE(FacebookManager::UserProfileURL("me").find("friends.limit(1).fields("), std::string::npos);
    EXPECT_NE(FacebookManager::UserProfileURL("me").find("picture.width(64).height(64)"), std::string::npos);
    EXPECT_EQ(FacebookManager::UserPictureURL("7"), "/7/picture?g&width=32&height=32&redirect=false");
    EXPECT_EQ(FacebookManager::ScoresURL(), "/app/scores?fields=score,user.limit(0)");
}

TEST_F(FacebookGraphTest, TheProfileReplyFillsTheProfileAndItsLocationFollows) {
    StartLoggedIn();
    int locations = 0;
    auto located = FacebookManager::OnMyLocationLoadSuccessful.Subscribe([&](const Json&) { ++locations; });
    FacebookManager::LoadProfile();
    ASSERT_TRUE(StepUntil([&] { return locations == 1; }));
    EXPECT_EQ(FacebookManager::MyUserFirstName(), "Ann");
    EXPECT_EQ(FacebookManager::MyEmail(), "ann@example.com");
    EXPECT_EQ(FacebookManager::MyLocationCity(), "Oslo");
    EXPECT_EQ(FacebookManager::MyLocationCountry(), "Norway");
    EXPECT_EQ(FacebookManager::MyFriends(), (std::vector<std::string>{"f1"}));
    EXPECT_TRUE(FacebookManager::MyInvitableFriends().empty());
    EXPECT_EQ(GraphRequestsTo("/v2.0/55?fields=location"), 1);
}

TEST_F(FacebookGraphTest, ScoresSortByTheirWholeValueWithThePlayersOwnAsText) {
    Reply("/app/scores", {{"data", Json::array({{{"score", 5}, {"user", {{"id", "a"}}}},
                                                {{"score", 120}, {"user", {{"id", kMe}}}},
                                                {{"score", 30}, {"user", {{"id", "b"}}}},
                                                {{"score", 9}, {"user", {{"id", "c"}}}}})}});
    StartLoggedIn();
    int loads = 0;
    auto loaded = FacebookManager::OnScoresLoadSuccessful.Subscribe([&](const Json&) { ++loads; });
    FacebookManager::LoadScores();
    ASSERT_TRUE(StepUntil([&] { return loads == 1; }));
    const Json& scores = *FacebookManager::Scores();
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_EQ(scores[0]["score"], "120");
    EXPECT_EQ(scores[1]["score"], 30);
    EXPECT_EQ(scores[2]["score"], 9);
    EXPECT_EQ(scores[3]["score"], 5);
    // Everyone without a picture yet is asked for one.
    EXPECT_EQ(GraphRequestsTo("/a/picture") + GraphRequestsTo("/b/picture") + GraphRequestsTo("/c/picture"), 3);
}

TEST_F(FacebookGraphTest, AScoresReplyWithoutDataIsAnEmptyList) {
    Reply("/app/scores", Json::object());
    StartLoggedIn();
    int loads = 0;
    auto loaded = FacebookManager::OnScoresLoadSuccessful.Subscribe([&](const Json&) { ++loads; });
    FacebookManager::LoadScores();
    ASSERT_TRUE(StepUntil([&] { return loads == 1; }));
    EXPECT_TRUE(FacebookManager::IsScoresLoaded());
    EXPECT_TRUE(FacebookManager::Scores()->empty());
}

TEST_F(FacebookGraphTest, TheOwnPictureIsDownloadedIntoATextureAndCached) {
    StartLoggedIn();
    FacebookManager::Texture got;
    auto loaded = FacebookManager::OnMyPictureLoadSuccessful.Subscribe(
        [&](const FacebookManager::Texture& texture) { got = texture; });
    FacebookManager::LoadMyPicture();
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->Width(), 4);
    EXPECT_EQ(got->Height(), 3);
    EXPECT_EQ(FacebookManager::GetLoadedPicture(kMe), got);
    EXPECT_TRUE(FacebookManager::PictureRequestPool().empty());
}

TEST_F(FacebookGraphTest, AnOwnPictureThatNeverDownloadsIsTriedThreeTimesThenFails) {
    Reply("/me/picture", {{"data", {{"url", pictures_.Url("/missing.png")}}}});
    StartLoggedIn();
    std::vector<std::string> failures;
    auto failed =
        FacebookManager::OnMyPictureLoadFailed.Subscribe([&](const std::string& e) { failures.push_back(e); });
    FacebookManager::LoadMyPicture();
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    Step(20);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(GraphRequestsTo("/me/picture"), FacebookManager::kMyPictureAttempts);
    EXPECT_EQ(pictures_.RequestCount("/missing.png"), FacebookManager::kMyPictureAttempts);
    EXPECT_TRUE(FacebookManager::PictureRequestPool().empty());
    EXPECT_FALSE(FacebookManager::IsMyPictureLoaded());
}

struct BadReplyCase {
    const char* name;
    const char* path;
    Json reply;
    // The call that asks, after a good profile and good scores have loaded.
    std::function<void()> ask;
    const char* failure;
};

void PrintTo(const BadReplyCase& c, std::ostream* os) { *os << c.name; }

class FacebookBadReplyTest : public FacebookGraphTest, public ::testing::WithParamInterface<BadReplyCase> {};

TEST_P(FacebookBadReplyTest, ARepliesMissingPartIsLoggedRaisesTheFailureAndKeepsWhatWasStored) {
    Reply("/app/scores", {{"data", Json::array({{{"score", 7}, {"user", {{"id", kMe}}}}})}});
    StartLoggedIn();
    int good = 0;
    auto profiled = FacebookManager::OnMyLocationLoadSuccessful.Subscribe([&](const Json&) { ++good; });
    auto scored = FacebookManager::OnScoresLoadSuccessful.Subscribe([&](const Json&) { ++good; });
    FacebookManager::LoadProfile();
    FacebookManager::LoadScores();
    ASSERT_TRUE(StepUntil([&] { return good == 2 && FacebookManager::PictureRequestPool().empty(); }));
    const Json profileBefore = *FacebookManager::Profile();
    const Json scoresBefore = *FacebookManager::Scores();

    std::vector<std::string> failures;
    auto f1 =
        FacebookManager::OnProfileLoadFailed.Subscribe([&](const std::string&) { failures.push_back("profile"); });
    auto f2 =
        FacebookManager::OnMyLocationLoadFailed.Subscribe([&](const std::string&) { failures.push_back("location"); });
    auto f3 = FacebookManager::OnScoresLoadFailed.Subscribe([&](const std::string&) { failures.push_back("scores"); });
    auto f4 = FacebookManager::OnUserPictureLoadFailed.Subscribe(
        [&](const std::string&, const std::string&) { failures.push_back("user picture"); });
    auto f5 =
        FacebookManager::OnMyPictureLoadFailed.Subscribe([&](const std::string&) { failures.push_back("my picture"); });
    auto f6 = FacebookManager::OnFriendPictureLoadFailed.Subscribe(
        [&](const std::string&) { failures.push_back("friend picture"); });
    Reply(GetParam().path, GetParam().reply);
    Script();
    LogCapture().Clear();
    GetParam().ask();
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    Step(3);

    EXPECT_EQ(failures, (std::vector<std::string>{GetParam().failure}));
    EXPECT_GE(LogCapture().Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(*FacebookManager::Profile(), profileBefore);
    EXPECT_EQ(*FacebookManager::Scores(), scoresBefore);
    EXPECT_TRUE(FacebookManager::PictureRequestPool().empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, FacebookBadReplyTest,
                         ::testing::Values(BadReplyCase{"LocationWithoutId",
                                                        "/v2.0/me",
                                                        {{"id", kMe}, {"location", {{"name", "x"}}}},
                                                        [] { FacebookManager::LoadProfile(); },
                                                        "profile"},
                                           BadReplyCase{"FriendsWithoutData",
                                                        "/v2.0/me",
                                                        {{"id", kMe}, {"friends", {{"summary", 1}}}},
                                                        [] { FacebookManager::LoadProfile(); },
                                                        "profile"},
                                           BadReplyCase{"LocationReplyWithoutLocation",
                                                        "/v2.0/55",
                                                        {{"city", "Oslo"}},
                                                        [] { FacebookManager::LoadMyLocation(); },
                                                        "location"},
                                           BadReplyCase{"ScoreWithoutUser",
                                                        "/app/scores",
                                                        {{"data", Json::array({{{"score", 3}}})}},
                                                        [] { FacebookManager::LoadScores(); },
                                                        "scores"},
                                           BadReplyCase{"ScoreWithoutScore",
                                                        "/app/scores",
                                                        {{"data", Json::array({{{"user", {{"id", "z"}}}}})}},
                                                        [] { FacebookManager::LoadScores(); },
                                                        "scores"},
                                           BadReplyCase{
                                               "ScoreNotAWholeNumber",
                                               "/app/scores",
                                               {{"data", Json::array({{{"score", "many"}, {"user", {{"id", "z"}}}}})}},
                                               [] { FacebookManager::LoadScores(); },
                                               "scores"},
                                           BadReplyCase{"UserPictureDataWithoutUrl",
                                                        "/u9/picture",
                                                        {{"data", {{"width", 50}}}},
                                                        [] { FacebookManager::LoadUserPicture("u9"); },
                                                        "user picture"},
                                           BadReplyCase{"OwnPictureDataWithoutUrl",
                                                        "/me/picture",
                                                        {{"data", Json::object()}},
                                                        [] { FacebookManager::LoadMyPicture(); },
                                                        "my picture"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(FacebookGraphTest, AFriendsPictureAskedBeforeAnyProfileFailsAndFreesTheId) {
    StartLoggedIn();
    std::vector<std::string> failed;
    auto failure =
        FacebookManager::OnFriendPictureLoadFailed.Subscribe([&](const std::string& id) { failed.push_back(id); });
    FacebookManager::LoadFriendPicture("f1");
    FacebookManager::LoadFriendPicture("f1");  // not blocked by the first
    EXPECT_EQ(failed, (std::vector<std::string>{"f1", "f1"}));
    EXPECT_TRUE(FacebookManager::PictureRequestPool().empty());
}

TEST_F(FacebookGraphTest, AFriendsPictureComesFromTheAddressInTheProfile) {
    StartLoggedIn();
    int profiles = 0;
    auto profiled = FacebookManager::OnProfileLoadSuccessful.Subscribe([&](const Json&) { ++profiles; });
    FacebookManager::LoadProfile();
    ASSERT_TRUE(StepUntil([&] { return profiles == 1; }));
    std::string friendId;
    auto loaded = FacebookManager::OnFriendPictureLoadSuccessful.Subscribe(
        [&](const std::string& id, const FacebookManager::Texture&) { friendId = id; });
    const int graphBefore = static_cast<int>(Sdk::GraphRequests().size());
    FacebookManager::LoadFriendPicture("f1");
    ASSERT_TRUE(StepUntil([&] { return !friendId.empty(); }));
    EXPECT_EQ(friendId, "f1");
    EXPECT_NE(FacebookManager::GetLoadedPicture("f1"), nullptr);
    // No graph request: the address came with the profile.
    EXPECT_EQ(static_cast<int>(Sdk::GraphRequests().size()) - graphBefore, 0);
}

TEST_F(FacebookGraphTest, AScreenshotIsAPngOfTheScreenNamedAfterTheLocalTimeAndASecondOneWaits) {
    Reply("me/photos", Json::object());
    StartLoggedIn();
    engine::Application::SetScreenSize(64, 40);
    int uploaded = 0;
    auto done = FacebookManager::OnScreenshotLoadSuccessful.Subscribe([&] { ++uploaded; });
    FacebookManager::TakeScreenshotAndPublish();
    FacebookManager::TakeScreenshotAndPublish();
    ASSERT_TRUE(StepUntil([&] { return uploaded == 1; }));
    Step(3);
    EXPECT_EQ(uploaded, 1);
    ASSERT_EQ(GraphRequestsTo("me/photos"), 1);
    const Sdk::GraphRequest& upload = Sdk::GraphRequests().back();
    EXPECT_EQ(upload.method, platform::GraphMethod::Post);
    EXPECT_EQ(upload.parameters.at("image").rfind("Screenshot_", 0), 0u);
    const std::optional<engine::Texture> image = engine::Texture::FromPng(upload.formBytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width(), 64);
    EXPECT_EQ(image->Height(), 40);

    // A later one may go once the first has its answer.
    FacebookManager::TakeScreenshotAndPublish();
    ASSERT_TRUE(StepUntil([&] { return uploaded == 2; }));
}

struct ScreenshotNameCase {
    const char* name;
    int year, month, day, hour, minute, second;
    const char* file;
};

class FacebookScreenshotNameTest : public ::testing::TestWithParam<ScreenshotNameCase> {};

TEST_P(FacebookScreenshotNameTest, TheNameUsesTheTwelveHourClockWithoutLeadingZerosInTheDate) {
    const ScreenshotNameCase& c = GetParam();
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    local.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(FacebookManager::ScreenshotFileName(when), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Times, FacebookScreenshotNameTest,
    ::testing::Values(ScreenshotNameCase{"Afternoon", 2024, 3, 5, 14, 7, 9, "Screenshot_3-5-2024 02_07_09.png"},
                      ScreenshotNameCase{"Midnight", 2025, 12, 31, 0, 0, 5, "Screenshot_12-31-2025 12_00_05.png"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(FacebookGraphTest, NothingIsAskedWhileLoggedOut) {
    Sdk::SetAccount(account_);
    engine::GameObject::Create("Facebook").AddComponent<FacebookManager>();
    Step(2);
    FacebookManager::LoadProfile();
    FacebookManager::LoadMyPicture();
    FacebookManager::LoadScores();
    FacebookManager::TakeScreenshotAndPublish();
    Step(3);
    EXPECT_TRUE(Sdk::GraphRequests().empty());
}

}  // namespace
}  // namespace tarnvale::test

namespace tarnvale::test {
namespace {

struct AppRequestCase {
    const char* name;
    Json data;
    bool action;
    bool to;
    bool lists;  // filters, excluded ids and the recipient limit
};

void PrintTo(const AppRequestCase& c, std::ostream* os) { *os << c.name; }

class FacebookAppRequestTest : public FacebookGraphTest, public ::testing::WithParamInterface<AppRequestCase> {};

TEST_P(FacebookAppRequestTest, TheKeysPresentChooseTheRequestsForm) {
    StartLoggedIn();
    FacebookManager::CustomAppRequest(GetParam().data, {});
    ASSERT_EQ(Sdk::AppRequests().size(), 1u);
    const platform::SocialAppRequest& made = Sdk::AppRequests()[0];
    EXPECT_EQ(made.message, "Join me");
    EXPECT_EQ(made.actionType.has_value(), GetParam().action);
    EXPECT_EQ(made.objectId.has_value(), GetParam().action);
    EXPECT_EQ(made.to.has_value(), GetParam().to);
    EXPECT_EQ(made.filters.has_value(), GetParam().lists);
    EXPECT_EQ(made.excludeIds.has_value(), GetParam().lists);
    EXPECT_EQ(made.maxRecipients.has_value(), GetParam().lists);
}

const Json kRequestLists = {{"filters", Json::array({"app_users"})},
                            {"excludeIds", Json::array({"x"})},
                            {"maxRecipients", 5}};

Json RequestData(Json extra) {
    Json data = {{"message", "Join me"}};
    data.update(kRequestLists);
    for (auto it = extra.begin(); it != extra.end(); ++it) data[it.key()] = it.value();
    return data;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FacebookAppRequestTest,
    ::testing::Values(
        AppRequestCase{"ActionWithRecipients",
                       RequestData({{"actionType", "send"}, {"objectId", "o1"}, {"to", Json::array({"u1"})}}), true,
                       true, false},
        AppRequestCase{"ActionWithoutRecipients", RequestData({{"actionType", "send"}, {"objectId", "o1"}}), true,
                       false, true},
        AppRequestCase{"PlainWithRecipients", RequestData({{"to", Json::array({"u1"})}}), false, true, true},
        AppRequestCase{"ActionTypeWithoutObject", RequestData({{"actionType", "send"}}), false, false, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(FacebookGraphTest, TheBuiltInRequestHandlerReportsSentAndCancelledByTheCallersTag) {
    StartLoggedIn();
    std::vector<std::string> seen;
    auto sent =
        FacebookManager::OnAppRequestSended.Subscribe([&](const std::string& id) { seen.push_back("sent " + id); });
    auto cancelled = FacebookManager::OnAppRequestCanceled.Subscribe(
        [&](const std::string& id) { seen.push_back("cancelled " + id); });
    FacebookManager::CustomAppRequest({{"message", "Join me"}, {"requestId", "invite-1"}}, {});
    Step(2);
    account_.cancelsRequests = true;
    Script();
    FacebookManager::CustomAppRequest({{"message", "Join me"}, {"requestId", "invite-2"}}, {});
    FacebookManager::CustomAppRequest({{"title", "no message"}}, {});  // refused, logged
    Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"sent invite-1", "cancelled invite-2"}));
    EXPECT_EQ(Sdk::AppRequests().size(), 2u);
    EXPECT_TRUE(LogCapture().Contains("a request needs a \"message\" text"));
}

TEST_F(FacebookGraphTest, AFeedShareFillsMissingTextsAndPassesNoEmptyAddress) {
    StartLoggedIn();
    Json result;
    FacebookManager::CustomFeed(
        {{"link", "https://example.com/tarnvale"}, {"linkName", "Tarnvale"}, {"pictureLink", ""}},
        [&](const Json& r) { result = r; });
    Step(2);
    ASSERT_EQ(Sdk::FeedShares().size(), 1u);
    const platform::SocialFeedShare& share = Sdk::FeedShares()[0];
    EXPECT_EQ(share.link, "https://example.com/tarnvale");
    EXPECT_EQ(share.linkName, "Tarnvale");
    EXPECT_EQ(share.linkCaption, "");
    EXPECT_FALSE(share.pictureLink.has_value());
    EXPECT_TRUE(result.contains("id"));
}

}  // namespace
}  // namespace tarnvale::test

namespace tarnvale::test {
namespace {

TEST_F(FacebookGraphTest, TheManagersFieldsComeFromSceneData) {
    auto parsed = engine::SceneData::Parse(R"({"name": "Root", "components": [
      {"type": "FacebookManager", "pictureSize": [32, 48], "loadUsersScoreDataLimit": 5}]})",
                                           "facebook-template.json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Social/Root"));
    EXPECT_EQ(FacebookManager::UserPictureURL("7"), "/7/picture?g&width=32&height=48&redirect=false");
    EXPECT_EQ(FacebookManager::ScoresURL(), "/app/scores?fields=score,user.limit(5)");
    EXPECT_NE(FacebookManager::UserProfileURL("me").find("friends.limit(100)"), std::string::npos)
        << "an unauthored field keeps its default";
}

struct SdkSettingsCase {
    const char* name;
    Json section;
    bool loggedIn;
    const char* logged;  // a fragment of the error line, or empty
};

void PrintTo(const SdkSettingsCase& c, std::ostream* os) { *os << c.name; }

class FacebookSdkSettingsTest : public SceneFixture, public ::testing::WithParamInterface<SdkSettingsCase> {
protected:
    void TearDown() override {
        SceneFixture::TearDown();
        engine::Settings::Reset();
    }
};

TEST_P(FacebookSdkSettingsTest, TheStandInsAccountComesFromTheSettings) {
    engine::Settings::Override("socialNetwork", GetParam().section);
    engine::GameObject::Create("Facebook").AddComponent<FacebookManager>();
    Step(3);
    EXPECT_TRUE(FacebookManager::IsInitialized());
    EXPECT_EQ(FacebookManager::IsLoggedIn(), GetParam().loggedIn);
    if (GetParam().loggedIn) {
        EXPECT_EQ(FacebookManager::MyUserId(), "42");
    }
    if (*GetParam().logged != '\0') {
        EXPECT_TRUE(LogCapture().Contains(GetParam().logged)) << GetParam().logged;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, FacebookSdkSettingsTest,
    ::testing::Values(
        SdkSettingsCase{"LoggedInAccount",
                        {{"account", {{"userId", "42"}, {"token", "t"}, {"loggedIn", true}}}},
                        true,
                        ""},
        SdkSettingsCase{"AccountNotLoggedIn", {{"account", {{"userId", "42"}, {"token", "t"}}}}, false, ""},
        SdkSettingsCase{"NoAccount", {{"account", nullptr}}, false, ""},
        SdkSettingsCase{"AccountNotAnObject",
                        {{"account", "42"}},
                        false,
                        "settings \"socialNetwork.account\" is not an object"},
        SdkSettingsCase{"GraphReplyNotAnObject",
                        {{"account", {{"userId", "42"}, {"loggedIn", true}, {"graph", {{"/v2.0/me", 3}}}}}},
                        true,
                        "graph reply for /v2.0/me is not an object"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace tarnvale::test
