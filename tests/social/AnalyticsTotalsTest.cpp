// The totals kept in the device's preferences under their keys, and the
// people profile they reach the analytics service with, read back from a
// loopback peer standing in for the service.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/services/SocialNetworkSdk.h"
#include "social/AnalyticsManager.h"
#include "social/FacebookManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/social/AnalyticsPeerSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Json = nlohmann::ordered_json;

// Needs no players and no peer: these totals are written through static calls and read straight
// from the preferences.
class AnalyticsTotalsTest : public SceneFixture {};

TEST_F(AnalyticsTotalsTest, TotalsLiveUnderTheirKeysAndEachPackNameCountsApart) {
    AnalyticsManager::SetPurchasedBoosters(3);
    AnalyticsManager::SetPurchasedRune(1150);
    AnalyticsManager::SetPurchasedRevivals(2);
    // The setters replace the stored value, so a running sum has to read the old total first. On a
    // fresh device that is 0, which leaves 9.99.
    AnalyticsManager::SetSpentReal(AnalyticsManager::SpentReal() + 9.99f);
    AnalyticsManager::AddRunePack("M Pack");
    AnalyticsManager::AddRunePack("M Pack");
    AnalyticsManager::AddRunePack("XXS Pack");

    // Read by literal key and not through the manager's getters, so a renamed key fails here even
    // if getter and setter still agree with each other. Totals already on players' devices are
    // found only under these names.
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_boosters"), 3);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_rune"), 1150);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_revivals"), 2);
    EXPECT_FLOAT_EQ(engine::StoredPreferences::GetFloat("Spent_real"), 9.99f);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_M Pack"), 2);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_XXS Pack"), 1);
}

// Adding one to INT_MAX would overflow a signed int, which is undefined behaviour in C++, so the
// counter has to stop at the top.
TEST_F(AnalyticsTotalsTest, APackCounterAtTheTopOfTheRangeStaysThere) {
    engine::StoredPreferences::SetInt("Purchased_L Pack", INT_MAX);
    AnalyticsManager::AddRunePack("L Pack");
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_L Pack"), INT_MAX);
}

// Negative time is subtracted, so 40 and then -5 leave 35, while a time of 0 does not even create
// the key. A hero without a name gives an empty prefix, which turns "Bear_game_time" into
// "_game_time"; the value 12, outside the named heroes, gets the same empty prefix.
TEST_F(AnalyticsTotalsTest, HeroTimeGoesUnderTheHeroKeyAndAnUnknownHeroUnderTheBareSuffix) {
    AnalyticsManager::AddHeroGameTime(HeroType::Bear, 40);
    AnalyticsManager::AddHeroGameTime(HeroType::Bear, -5);
    AnalyticsManager::AddHeroGameTime(HeroType::Fox, 0);
    AnalyticsManager::AddHeroGameTime(HeroType::None, 7);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Bear_game_time"), 35);
    // HasKey tells a key that was never written from one that holds zero.
    EXPECT_FALSE(engine::StoredPreferences::HasKey("Fox_game_time"));
    EXPECT_EQ(engine::StoredPreferences::GetInt("_game_time"), 7);
    EXPECT_FALSE(engine::StoredPreferences::HasKey("None_game_time"));
    EXPECT_EQ(AnalyticsManager::GetHeroKey(HeroType::Spider), "Spider");
    EXPECT_EQ(AnalyticsManager::GetHeroKey(static_cast<HeroType>(12)), "");
}

// ---- the people profile on the wire -------------------------------------

class AnalyticsProfileTest : public AnalyticsPeerFixture<PlayersManagerFixture> {
protected:
    // The text of the one profile update the service received.
    std::string SentProfileText() {
        // The update reaches the peer some frames later, so the scene is stepped until a request
        // has been counted; if none comes, the result is empty text. Use this once per test: the
        // loop returns the first engage request, so a second call would read the first document
        // again.
        AnalyticsManager::UpdateProfile();
        if (!StepUntil([&] { return service_.RequestCount("/engage/") >= 1; })) return {};
        for (const std::string& target : service_.Targets()) {
            if (target.rfind("/engage/", 0) == 0) return Text(target);
        }
        return {};
    }
    // Parses without exceptions: empty or broken text gives a discarded value that is not an
    // object, and the null returned then fails the caller's is_object() check. The key is looked
    // for before it is read because indexing a const object requires it to exist.
    Json SentProfile() {
        const Json document = Json::parse(SentProfileText(), nullptr, false);
        return document.is_object() && document.contains("$set") ? document["$set"] : Json();
    }

    // The order is part of the expectation, since the JSON type keeps insertion order and the keys
    // are compared as a list. Eight heroes with two keys each and 13 totals make 29 keys. The
    // space at the end of "Purchased in $ " belongs to the key.
    static std::vector<std::string> HeroAndTotalKeys() {
        std::vector<std::string> keys;
        for (const char* hero : {"Fox", "Hawk", "Lion", "Salamander", "Bear", "Snake", "Crow", "Spider"}) {
            keys.push_back(std::string("Time ") + hero);
            keys.push_back(std::string("Level ") + hero);
        }
        for (const char* key :
             {"Purchased runes", "Purchased in $ ", "Spent rune", "Spent gold", "Purchased XXS Pack",
              "Purchased XS Pack", "Purchased S Pack", "Purchased M Pack", "Purchased L Pack", "Purchased XL Pack",
              "Purchased XXL Pack", "Purchased boosters", "Purchased revivals"}) {
            keys.emplace_back(key);
        }
        return keys;
    }
    // The first list is taken by value and extended, so the caller's own list stays as it was.
    static std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }
};

TEST_F(AnalyticsProfileTest, AFreshDeviceSendsEveryTotalAtZeroAndEveryLevelAtOneInOrder) {
    const Json profile = SentProfile();
    ASSERT_TRUE(profile.is_object());
    std::vector<std::string> expected = HeroAndTotalKeys();
    expected.emplace_back("Logginned in FB ");
    // Comparing whole lists catches a missing key, an extra one and a changed order alike.
    EXPECT_EQ(Keys(profile), Join(expected, DeviceKeys()));
    for (const std::string& key : HeroAndTotalKeys()) {
        // Heroes start at level 1, so keys beginning with "Level " expect 1 and the others 0.
        const bool level = key.rfind("Level ", 0) == 0;
        EXPECT_EQ(profile[key], level ? 1 : 0) << key;
        // Dollars may travel as a floating-point number. The comparison above still holds for
        // them, because the JSON library compares 0.0 and 0 as equal.
        if (key != "Purchased in $ ") {
            EXPECT_TRUE(profile[key].is_number_integer()) << key;
        }
    }
    // The login state is sent as text, not as a JSON boolean.
    EXPECT_EQ(profile["Logginned in FB "], "False");
}

TEST_F(AnalyticsProfileTest, StoredTotalsAndLevelsReachTheirKeys) {
    // The two calls differ in their last argument, and the profile must carry the level set with
    // false: 6, not 9.
    Manager().SetHeroLevel(HeroType::Crow, 6, false);
    Manager().SetHeroLevel(HeroType::Crow, 9, true);
    AnalyticsManager::AddHeroGameTime(HeroType::Hawk, 95);
    AnalyticsManager::SetPurchasedRune(600);
    AnalyticsManager::SetSpentRune(45);
    AnalyticsManager::SetSpentGold(1200);
    AnalyticsManager::SetPurchasedBoosters(4);
    AnalyticsManager::SetPurchasedRevivals(3);
    // Two purchases of one pack must show as 2 under its own key and leave the similarly named XXL
    // at 0.
    AnalyticsManager::AddRunePack("XL Pack");
    AnalyticsManager::AddRunePack("XL Pack");
    const Json profile = SentProfile();
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["Level Crow"], 6);
    EXPECT_EQ(profile["Time Hawk"], 95);
    EXPECT_EQ(profile["Purchased runes"], 600);
    EXPECT_EQ(profile["Spent rune"], 45);
    EXPECT_EQ(profile["Spent gold"], 1200);
    EXPECT_EQ(profile["Purchased boosters"], 4);
    EXPECT_EQ(profile["Purchased revivals"], 3);
    EXPECT_EQ(profile["Purchased XL Pack"], 2);
    EXPECT_EQ(profile["Purchased XXL Pack"], 0);
}

// One rounding case: the float put in the preferences and the exact double expected in the
// document. The name becomes part of the test's name.
struct DollarsCase {
    const char* name;
    float spentReal;
    double sent;
};

// Joins the peer and profile helpers with a test parameter, so each case runs with its own
// fixture.
class AnalyticsDollarsTest : public AnalyticsProfileTest, public ::testing::WithParamInterface<DollarsCase> {};

TEST_P(AnalyticsDollarsTest, RealMoneyGoesToTheCentWithHalvesToTheEvenCent) {
    AnalyticsManager::SetSpentReal(GetParam().spentReal);
    const Json profile = SentProfile();
    ASSERT_TRUE(profile.is_object());
    ASSERT_TRUE(profile["Purchased in $ "].is_number());
    // Exactly the nearest double to the cent, not the widened float.
    EXPECT_EQ(profile["Purchased in $ "].get<double>(), GetParam().sent);
}

// 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 cents go down to 12 and 37.5 up
// to 38, the even neighbour each time. The sum of two packs is a float close to 10.98 and must
// arrive as the double 10.98. The lambda names each test after its case, so names must be unique
// and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cents, AnalyticsDollarsTest,
    ::testing::Values(DollarsCase{"HalfDownToEven", 0.125f, 0.12}, DollarsCase{"HalfUpToEven", 0.375f, 0.38},
                      DollarsCase{"SumOfTwoPacks", 0.99f + 9.99f, 10.98}, DollarsCase{"Nothing", 0.0f, 0.0}),
    [](const ::testing::TestParamInfo<DollarsCase>& tested) { return std::string(tested.param.name); });

TEST_F(AnalyticsProfileTest, WithTheMapLoadedTheStarsAndTheActualStageComeBeforeTheLoginState) {
    // Creating this manager is what adds the two map keys; the other profiles here are built
    // without it and do not list them.
    AdventureModeManager& adventure = engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    ASSERT_EQ(adventure.GetStarsAmount(), 0);
    const Json profile = SentProfile();
    ASSERT_TRUE(profile.is_object());
    std::vector<std::string> expected = HeroAndTotalKeys();
    for (const char* key : {"Amount stars", "Actual stage", "Logginned in FB "}) expected.emplace_back(key);
    EXPECT_EQ(Keys(profile), Join(expected, DeviceKeys()));
    EXPECT_EQ(profile["Amount stars"], 0);
    // With no stars earned, the actual stage is the first one.
    EXPECT_EQ(profile["Actual stage"], "E1_S1_N");
}

TEST_F(AnalyticsProfileTest, ALoggedInPlayerAddsTheSocialProfileAfterTheLoginState) {
    platform::SocialNetworkSdk::Account account;
    account.userId = "10203040";
    account.token = "secret";
    // The reply is filed under the request path it answers.
    account.graph["/v2.0/me"].resultDictionary = {{"id", "10203040"},         {"first_name", "Ann"},
                                                  {"last_name", "Lee"},       {"email", "ann@example.com"},
                                                  {"birthday", "01/02/1990"}, {"gender", "female"}};
    // The profile is open before the login, as it is in every game that gets that far.
    ASSERT_EQ(Manager().GetHeroLevel(HeroType::Fox), 1);
    // The account is in place before the login and the login before the profile is loaded, so the
    // load finds both a logged-in player and a reply.
    platform::SocialNetworkSdk::SetAccount(account);
    engine::GameObject::Create("Facebook").AddComponent<FacebookManager>();
    Step(2);
    platform::SocialNetworkSdk::SetLoggedIn(true);
    FacebookManager::LoadProfile();
    // The reply arrives over later frames. The gender serves as the sign that it has been taken
    // in; sending the analytics profile sooner could miss the social fields.
    ASSERT_TRUE(StepUntil([] { return FacebookManager::MyGender() == "female"; }));

    const Json profile = SentProfile();
    ASSERT_TRUE(profile.is_object());
    std::vector<std::string> expected = HeroAndTotalKeys();
    for (const char* key : {"Logginned in FB ", "$first_name", "$last_name", "$email", "Bithday", "Gender"}) {
        expected.emplace_back(key);
    }
    // This is an assertion that stops the test, because the reads below index a const object and
    // need every key to be there.
    ASSERT_EQ(Keys(profile), Join(expected, DeviceKeys()));
    EXPECT_EQ(profile["Logginned in FB "], "True");
    EXPECT_EQ(profile["$first_name"], "Ann");
    EXPECT_EQ(profile["$last_name"], "Lee");
    EXPECT_EQ(profile["$email"], "ann@example.com");
    EXPECT_EQ(profile["Bithday"], "01/02/1990");
    EXPECT_EQ(profile["Gender"], "female");
}

}  // namespace
}  // namespace tarnvale::test
