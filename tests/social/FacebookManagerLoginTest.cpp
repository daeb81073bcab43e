// The social login against the SDK stand-in and the loopback game server:
// start-up, interactive and restoring logins, the login cache, logout, and
// what of it reaches the server, the profile store and analytics.
#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/SocialNetworkSdk.h"
#include "profile/PlayersManager.h"
#include "social/FacebookManager.h"
#include "tests/net/OnlineFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace tarnvale::test {
namespace {

using Sdk = platform::SocialNetworkSdk;

constexpr const char* kUserId = "10203040";
constexpr const char* kToken = "EAAB-secret-access-token-7f3c";

Sdk::Account ScriptedAccount(const std::string& userId = kUserId) {
    Sdk::Account account;
    account.userId = userId;
    account.token = kToken;
    account.graph["/v2.0/me"].resultDictionary = {{"id", userId}, {"first_name", "Ann"}, {"last_name", "Lee"}};
    account.graph["/app/scores"].resultDictionary = {{"data", nlohmann::ordered_json::array()}};
    return account;
}

class FacebookLoginTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
        // After the runtime: a fresh one forgets installed channels.
        analytics_.emplace();
    }

    void StartManager() { engine::GameObject::Create("Facebook").AddComponent<FacebookManager>(); }
    // Until the SDK is ready and the start-up check has run.
    bool StartAndInitialise() {
        StartManager();
        return StepUntil([] { return FacebookManager::IsInitialized(); });
    }

    bool Sent(const std::string& name) {
        const auto names = SentNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    bool StepUntilSentName(const std::string& name) {
        return StepUntil([&] { return Sent(name); });
    }
    std::vector<std::string> GraphPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : Sdk::GraphRequests())
            paths.push_back(request.path.substr(0, request.path.find('?')));
        return paths;
    }

    std::optional<AnalyticsRecorders> analytics_;
};

TEST_F(FacebookLoginTest, AStartUpWithTheSdkLoggedInOpensThatIdsStoredProfileAndLogsInQuietly) {
    // An earlier run left this account's profile on the device.
    PlayersManager::InitializeByFbId(kUserId, false);
    PlayersManager::SetUserName("Stored Ann");
    PlayersManager::SaveProfile();
    PlayersManager::InitializeByDefault();
    PlayersManager::SetUserName("Device player");
    Sdk::SetAccount(ScriptedAccount());
    Sdk::SetLoggedIn(true);

    std::vector<std::string> raised;
    auto success =
        FacebookManager::OnLoginSuccessful.Subscribe([&](const std::string& id) { raised.push_back("success " + id); });
    auto changed = FacebookManager::OnLoginStatusChanged.Subscribe([&] { raised.push_back("changed"); });
    ASSERT_TRUE(StartAndInitialise());

    EXPECT_EQ(PlayersManager::FbId(), kUserId);
    EXPECT_EQ(PlayersManager::UserName(), "Stored Ann");
    EXPECT_EQ(raised, (std::vector<std::string>{std::string("success ") + kUserId, "changed"}));
    EXPECT_EQ(GraphPaths(), (std::vector<std::string>{"/v2.0/me", "/me/picture", "/app/scores"}));
    ASSERT_TRUE(StepUntilSentName("hideLoginViaFacebook"));
    EXPECT_FALSE(Sent("loginViaFacebook"));
    EXPECT_EQ(Sdk::Activations(), 1);
    // The cache is not written on this path.
    EXPECT_FALSE(FacebookManager::IsLoginedBefor());
    EXPECT_EQ(analytics_->social->Events("Start application").size(), 1u);
}

struct RestoreCase {
    const char* name;
    int lastPublish;
    bool publishSet;
};

class FacebookRestoreTest : public FacebookLoginTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(FacebookRestoreTest, ACachedLoginIsRestoredWithTheLastPermissionSetAndQuietly) {
    engine::StoredPreferences::SetString(FacebookManager::kCachedLoginId, kUserId);
    engine::StoredPreferences::SetInt(FacebookManager::kLastLoginWithPublishPermission, GetParam().lastPublish);
    Sdk::SetAccount(ScriptedAccount());
    int successes = 0;
    auto read = FacebookManager::OnLoginSuccessful.Subscribe([&](const std::string&) { ++successes; });
    auto publish = FacebookManager::OnLoginForPublishSuccessful.Subscribe([&](const std::string&) { ++successes; });
    ASSERT_TRUE(StartAndInitialise());
    ASSERT_TRUE(StepUntil([] { return FacebookManager::IsLoggedIn() && !FacebookManager::IsLoginProcessing(); }));

    ASSERT_EQ(Sdk::LoginPermissions().size(), 1u);
    EXPECT_EQ(Sdk::LoginPermissions()[0],
              GetParam().publishSet ? FacebookManager::PublishPermissions() : FacebookManager::ReadPermissions());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(PlayersManager::FbId(), kUserId);
    ASSERT_TRUE(StepUntilSentName("hideLoginViaFacebook"));
    EXPECT_FALSE(Sent("loginViaFacebook"));
    EXPECT_EQ(engine::StoredPreferences::GetInt(FacebookManager::kLastLoginWithPublishPermission),
              GetParam().lastPublish);
    // No analytics report for a login the player did not ask for.
    EXPECT_TRUE(analytics_->analytics->Events(FacebookManager::EVENT_NAME).empty());
}

INSTANTIATE_TEST_SUITE_P(LastLogins, FacebookRestoreTest,
                         ::testing::Values(RestoreCase{"Read", 0, false}, RestoreCase{"Publish", 1, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(FacebookLoginTest, WithoutACachedLoginTheStartUpDoesNothing) {
    Sdk::SetAccount(ScriptedAccount());
    ASSERT_TRUE(StartAndInitialise());
    Step(5);
    EXPECT_TRUE(Sdk::LoginPermissions().empty());
    EXPECT_TRUE(PlayersManager::FbId().empty());
}

TEST_F(FacebookLoginTest, ALoginFromTheSettingsPanelWritesTheCacheQueuesTheLoginAndReportsIt) {
    Sdk::SetAccount(ScriptedAccount());
    ASSERT_TRUE(StartAndInitialise());
    ASSERT_TRUE(FacebookManager::TryLogin("Settings panel"));
    EXPECT_TRUE(FacebookManager::IsLoginProcessing());
    EXPECT_FALSE(FacebookManager::TryLogin("First start"));  // one login at a time...
    ASSERT_TRUE(StepUntil([] { return FacebookManager::IsLoggedIn() && !FacebookManager::IsLoginProcessing(); }));

    EXPECT_EQ(engine::StoredPreferences::GetString(FacebookManager::kCachedLoginId), kUserId);
    EXPECT_TRUE(std::regex_match(engine::StoredPreferences::GetString(FacebookManager::kCachedLoginTokenExpiresAt),
                                 std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")));
    EXPECT_EQ(engine::StoredPreferences::GetInt(FacebookManager::kLastLoginWithPublishPermission, -1), 0);
    EXPECT_EQ(platform::CredentialStore::Get(FacebookManager::kCachedLoginToken), kToken);
    EXPECT_FALSE(engine::StoredPreferences::Current().HasKey(FacebookManager::kCachedLoginToken));
    EXPECT_EQ(PlayersManager::FbId(), kUserId);
    ASSERT_TRUE(StepUntilSentName("loginViaFacebook"));

    const auto reports = analytics_->analytics->Events(FacebookManager::EVENT_NAME);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(RecordingAnalytics::Keys(reports[0].properties), (std::vector<std::string>{"state", "place", "result"}));
    // ...and the running login reports the newer place.
    EXPECT_EQ(reports[0].properties,
              nlohmann::ordered_json({{"state", "Login"}, {"place", "First start"}, {"result", "Successful"}}));
    EXPECT_EQ(analytics_->social->Events(FacebookManager::EVENT_NAME).size(), 1u);
    Step(5);
    EXPECT_FALSE(LogCapture().Contains(kToken));
}

TEST_F(FacebookLoginTest, ALoginWhileLoggedInSwitchesAndLogsInAgainAtOnceWithoutCacheOrReport) {
    Sdk::SetAccount(ScriptedAccount());
    Sdk::SetLoggedIn(true);
    ASSERT_TRUE(StartAndInitialise());
    ASSERT_TRUE(StepUntilSentName("hideLoginViaFacebook"));
    std::vector<std::string> raised;
    auto success =
        FacebookManager::OnLoginSuccessful.Subscribe([&](const std::string&) { raised.push_back("success"); });
    auto changed = FacebookManager::OnLoginStatusChanged.Subscribe([&] { raised.push_back("changed"); });
    const std::size_t graphBefore = Sdk::GraphRequests().size();

    ASSERT_TRUE(FacebookManager::TryLogin("Settings panel"));
    EXPECT_EQ(raised, (std::vector<std::string>{"success", "changed"}));
    EXPECT_EQ(Sdk::GraphRequests().size(), graphBefore + 3);
    EXPECT_TRUE(Sdk::LoginPermissions().empty());
    EXPECT_FALSE(FacebookManager::IsLoginedBefor());
    ASSERT_TRUE(StepUntilSentName("loginViaFacebook"));
    EXPECT_TRUE(analytics_->analytics->Events(FacebookManager::EVENT_NAME).empty());
}

TEST_F(FacebookLoginTest, ACancelledLoginRaisesTheFailureReportsItAndChangesNothingElse) {
    Sdk::Account refusing = ScriptedAccount();
    refusing.refuses = true;
    Sdk::SetAccount(refusing);
    ASSERT_TRUE(StartAndInitialise());
    std::vector<std::string> raised;
    auto failed = FacebookManager::OnLoginFailed.Subscribe([&] { raised.push_back("failed"); });
    auto changed = FacebookManager::OnLoginStatusChanged.Subscribe([&] { raised.push_back("changed"); });
    ASSERT_TRUE(FacebookManager::TryLogin("Settings panel"));
    ASSERT_TRUE(StepUntil([] { return !FacebookManager::IsLoginProcessing(); }));

    EXPECT_EQ(raised, (std::vector<std::string>{"failed", "changed"}));
    const auto reports = analytics_->analytics->Events(FacebookManager::EVENT_NAME);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].properties["result"], "Failed");
    EXPECT_FALSE(FacebookManager::IsLoginedBefor());
    EXPECT_TRUE(PlayersManager::FbId().empty());
    Step(5);
    EXPECT_FALSE(Sent("loginViaFacebook"));
}

TEST_F(FacebookLoginTest, ALogoutWhileLoggedOutClearsTheCacheAndRaisesNothing) {
    engine::StoredPreferences::SetString(FacebookManager::kCachedLoginId, kUserId);
    engine::StoredPreferences::SetString(FacebookManager::kCachedLoginTokenExpiresAt, "01/01/2030 00:00:00");
    engine::StoredPreferences::SetInt(FacebookManager::kLastLoginWithPublishPermission, 1);
    platform::CredentialStore::Set(FacebookManager::kCachedLoginToken, kToken);
    int changes = 0;
    auto changed = FacebookManager::OnLoginStatusChanged.Subscribe([&] { ++changes; });

    EXPECT_FALSE(FacebookManager::TryLogout("Settings panel"));
    EXPECT_FALSE(FacebookManager::IsLoginedBefor());
    EXPECT_FALSE(engine::StoredPreferences::HasKey(FacebookManager::kCachedLoginTokenExpiresAt));
    EXPECT_FALSE(platform::CredentialStore::Has(FacebookManager::kCachedLoginToken));
    EXPECT_EQ(engine::StoredPreferences::GetInt(FacebookManager::kLastLoginWithPublishPermission), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(analytics_->analytics->sent.empty());
}

TEST_F(FacebookLoginTest, ALogoutSendsTheProfileFirstThenLogsOutAndGoesBackToTheDeviceProfile) {
    Sdk::SetAccount(ScriptedAccount());
    ASSERT_TRUE(StartAndInitialise());
    ASSERT_TRUE(FacebookManager::TryLogin("Settings panel"));
    ASSERT_TRUE(StepUntil([] { return FacebookManager::IsLoggedIn() && !FacebookManager::IsLoginProcessing(); }));
    ASSERT_TRUE(StepUntilSentName("loginViaFacebook"));
    int changes = 0;
    auto changed = FacebookManager::OnLoginStatusChanged.Subscribe([&] { ++changes; });

    ASSERT_TRUE(FacebookManager::TryLogout("Settings panel"));
    EXPECT_FALSE(FacebookManager::IsLoggedIn());
    EXPECT_TRUE(PlayersManager::IsInitializedAsDefault());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(FacebookManager::IsLoginedBefor());
    ASSERT_TRUE(StepUntilSentName("logoutViaFacebook"));
    const auto names = SentNames();
    const auto profile = std::find(names.begin(), names.end(), "profileChanged");
    ASSERT_NE(profile, names.end());
    EXPECT_LT(profile - names.begin(), std::find(names.begin(), names.end(), "logoutViaFacebook") - names.begin());
    const auto reports = analytics_->analytics->Events(FacebookManager::EVENT_NAME);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].properties,
              nlohmann::ordered_json({{"state", "Logout"}, {"place", "Settings panel"}, {"result", "Successful"}}));
    EXPECT_FALSE(LogCapture().Contains(kToken));
}

TEST_F(FacebookLoginTest, AUserIdThatCannotNameAProfileFileFailsTheLogin) {
    Sdk::SetAccount(ScriptedAccount("../../elsewhere"));
    ASSERT_TRUE(StartAndInitialise());
    int failures = 0;
    auto failed = FacebookManager::OnLoginFailed.Subscribe([&] { ++failures; });
    ASSERT_TRUE(FacebookManager::TryLogin("Settings panel"));
    ASSERT_TRUE(StepUntil([] { return !FacebookManager::IsLoginProcessing(); }));

    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(FacebookManager::IsLoggedIn());
    EXPECT_FALSE(FacebookManager::IsLoginedBefor());
    EXPECT_TRUE(PlayersManager::FbId().empty());
    EXPECT_TRUE(LogCapture().Contains("refused user id ../../elsewhere"));
    Step(5);
    EXPECT_FALSE(Sent("loginViaFacebook"));
}

TEST_F(FacebookLoginTest, ALaterManagerNeitherInitialisesAgainNorKeepsTheFirstOnesSubscribers) {
    Sdk::SetAccount(ScriptedAccount());
    ASSERT_TRUE(StartAndInitialise());
    auto changed = FacebookManager::OnLoginStatusChanged.Subscribe([] {});
    engine::Destroy(FacebookManager::Instance());
    Step();
    EXPECT_EQ(FacebookManager::OnLoginStatusChanged.SubscriberCount(), 0);
    StartManager();
    Step(3);
    EXPECT_EQ(Sdk::InitCalls(), 1);
    EXPECT_EQ(Sdk::Activations(), 1);
    EXPECT_TRUE(FacebookManager::IsInitialized());
}

}  // namespace
}  // namespace tarnvale::test
