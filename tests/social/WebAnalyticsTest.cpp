// The web analytics client against a loopback HTTP peer standing in for the
// analytics service, and the dispatch of AnalyticsManager to its two targets.
#include "social/WebAnalytics.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Settings.h"
#include "platform/services/SocialNetworkSdk.h"
#include "social/AnalyticsManager.h"
#include "social/FacebookManager.h"
#include "tests/social/AnalyticsPeerSupport.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Json = nlohmann::ordered_json;

class WebAnalyticsTest : public AnalyticsPeerFixture<SceneFixture> {
protected:
    // Waits for at least the given number, so a surplus request would still pass here. A test that
    // needs an exact number calls Settle afterwards and then checks the count itself.
    bool StepUntilRequests(std::size_t count) {
        return StepUntil([&] { return service_.Targets().size() >= count; });
    }
    // A few frames with time for the peer to answer: nothing more may arrive.
    void Settle() {
        // Fifty rounds with a sleep of 2 ms make at least 100 ms of real time. Frames alone could
        // run through before a late request had crossed the socket.
        for (int i = 0; i < 50; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

// The id has to be on disk before anything is sent: if the program ended in between, the next run
// would make up another id and the service would see two users.
TEST_F(WebAnalyticsTest, TheFirstEventSavesTheDistinctIdBeforeItsRequestAndEveryLaterOneReusesIt) {
    WebAnalytics::SendEvent("First");
    // Saved at once: the file holds the id before the request has gone out.
    std::ifstream file(DataDir() / engine::Preferences::kFileName);
    // With exceptions switched off, a missing or broken file gives a discarded value. That value
    // contains no key, so the next assertion fails with a message instead of the test ending in a
    // throw.
    const Json saved = Json::parse(file, nullptr, false);
    ASSERT_TRUE(saved.contains(WebAnalytics::kDistinctIdKey)) << saved.dump();
    const std::string id = engine::StoredPreferences::GetString(WebAnalytics::kDistinctIdKey);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;

    WebAnalytics::SendEvent("Second");
    WebAnalytics::DeleteToProfile();
    // Two events and one profile deletion make three requests.
    ASSERT_TRUE(StepUntilRequests(3));
    // The three requests race each other to the peer: any order.
    int tracks = 0;
    // Events go to /track/ and carry the id inside "properties"; the profile request carries it at
    // the top level as "$distinct_id". rfind with position 0 can match at the start only, so it is
    // a prefix test.
    for (const std::string& target : service_.Targets()) {
        const Json document = Document(target);
        if (target.rfind("/track/", 0) == 0) {
            ++tracks;
            EXPECT_EQ(document["properties"]["distinct_id"], id);
        } else {
            EXPECT_EQ(document["$distinct_id"], id);
        }
    }
    EXPECT_EQ(tracks, 2);
}

// The order of keys is part of what is checked. Json is ordered_json here, which keeps the order
// of insertion, where the plain json type would sort the keys.
TEST_F(WebAnalyticsTest, AnEventCarriesTheStandardPropertiesInOrderThenTheCallersWithTheirNumbersWidened) {
    Json properties = Json::object();
    properties["half"] = 0.5f;
    // 0.1f has no exact binary form, so widening it to double shows the float's error:
    // 0.10000000149011612. 0.5f is exact and stays 0.5.
    properties["tenth"] = 0.1f;
    properties["name"] = "Zo\xC3\xA9";
    properties["count"] = 3;
    properties["flags"] = Json::array({true, false});
    const Json before = properties;
    WebAnalytics::SendEvent("Game over", properties);
    EXPECT_EQ(properties, before);  // the caller's dictionary is left alone
    ASSERT_TRUE(StepUntilRequests(1));

    const std::string target = service_.Targets()[0];
    ASSERT_EQ(target.rfind("/track/?data=", 0), 0u) << target;
    const std::string text = Text(target);
    const Json document = Document(target);
    ASSERT_TRUE(document.is_object()) << text;
    EXPECT_EQ(Keys(document), (std::vector<std::string>{"event", "properties"}));
    EXPECT_EQ(document["event"], "Game over");
    std::vector<std::string> expected{"distinct_id", "token"};
    for (const std::string& key : DeviceKeys()) expected.push_back(key);
    for (const char* key : {"half", "tenth", "name", "count", "flags"}) expected.emplace_back(key);
    EXPECT_EQ(Keys(document["properties"]), expected);
    EXPECT_EQ(document["properties"]["token"], kAnalyticsToken);
    // These searches use the raw text because parsing would hide the spelling of numbers and
    // escapes. The closing comma matters too: without it 0.5 would also match a longer number such
    // as 0.51.
    EXPECT_NE(text.find("\"half\":0.5,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"tenth\":0.10000000149011612,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"name\":\"Zo\\u00E9\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"flags\":[true,false]"), std::string::npos) << text;
    // The lower bound also catches bytes from 0x80 up where char is signed, since they are
    // negative there; where it is unsigned the upper bound catches them.
    for (const char c : text) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "not ASCII in " << text;
}

// One dictionary: a caller's key that repeats a standard one takes its place, once.
TEST_F(WebAnalyticsTest, ACallersKeyThatRepeatsAStandardOneReplacesItInPlace) {
    Json properties = Json::object();
    properties["level"] = 4;
    properties["cohort"] = "9_2020";
    properties["version"] = "custom";
    WebAnalytics::SendEvent("Level up", properties);
    ASSERT_TRUE(StepUntilRequests(1));
    const std::string text = Text(service_.Targets()[0]);
    const Json document = Document(service_.Targets()[0]);
    ASSERT_TRUE(document.is_object()) << text;
    const std::vector<std::string> keys = Keys(document["properties"]);
    // Fifteen standard keys fill the places 0 to 14, and "level" is the one new key, so it lands
    // at 15. It was put in first by the caller, yet "cohort" and "version" keep their standard
    // places 2 and 14.
    ASSERT_EQ(keys.size(), 16u) << text;
    EXPECT_EQ(keys[2], "cohort");
    EXPECT_EQ(keys[14], "version");
    EXPECT_EQ(keys[15], "level");
    EXPECT_EQ(document["properties"]["cohort"], "9_2020");
    EXPECT_EQ(document["properties"]["version"], "custom");
    // The parser keeps the last of twice the same key: the text must hold each once.
    EXPECT_EQ(text.find("\"cohort\":", text.find("\"cohort\":") + 1), std::string::npos) << text;
}

TEST_F(WebAnalyticsTest, TheJsonTextEscapesWhatTheServiceExpects) {
    Json document = Json::object();
    // The last four bytes are U+1F600, beyond 16 bits, so it takes a surrogate pair: 0x1F600 -
    // 0x10000 = 0xF600, whose upper ten bits give D83D and lower ten DE00. 0x7F is escaped as
    // well, although JSON would allow it raw.
    document["t"] = std::string("a\"b\\c\b\t\n\f\r\x01\x7F\xF0\x9F\x98\x80");
    EXPECT_EQ(WebAnalytics::ToJson(document), "{\"t\":\"a\\\"b\\\\c\\b\\t\\n\\f\\r\\u0001\\u007F\\uD83D\\uDE00\"}");
    // Two bytes fill three of the four Base64 characters, so one "=" pads the group.
    EXPECT_EQ(WebAnalytics::EncodeTo64("ab"), "YWI=");
}

struct ReplyCase {
    const char* name;
    int status;
    const char* body;
    bool failure;
};

class WebAnalyticsReplyTest : public WebAnalyticsTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(WebAnalyticsReplyTest, AReplyCountsAsItSaysAndIsNeverRetried) {
    service_.Handle("/track/", {GetParam().status, GetParam().body});
    WebAnalytics::SendEvent("Once");
    // Waiting on the sum ends the wait whichever way the reply was counted. The frames that follow
    // leave time for a repeated request to show up in the request count.
    ASSERT_TRUE(StepUntil([] { return WebAnalytics::Processed() + WebAnalytics::Failed() == 1; }));
    Settle();
    EXPECT_EQ(WebAnalytics::Failed(), GetParam().failure ? 1 : 0);
    EXPECT_EQ(service_.RequestCount("/track/"), 1);
}

// A body of 0 is a failure even with status 200 and with blanks around it. Other text counts as
// processed, so "ok" is no failure.
INSTANTIATE_TEST_SUITE_P(Replies, WebAnalyticsReplyTest,
                         ::testing::Values(ReplyCase{"ZeroWithBlanks", 200, " 0\n", true},
                                           ReplyCase{"One", 200, "1", false},
                                           ReplyCase{"AnythingButZero", 200, "ok", false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(WebAnalyticsTest, AnEmptyTokenSendsNoEventButTheProfileStillGoes) {
    engine::Settings::Override(WebAnalytics::kTokenSetting, "");
    WebAnalytics::SendEvent("Dropped");
    Json set = Json::object();
    set["Level Bear"] = 2;
    // The dictionary is passed as a variable because the call adds to it, unlike SendEvent, which
    // leaves the caller's properties as they were.
    WebAnalytics::SetToProfile(set);
    ASSERT_TRUE(StepUntilRequests(1));
    Settle();
    ASSERT_EQ(service_.Targets().size(), 1u);
    const Json document = Document(service_.Targets()[0]);
    EXPECT_EQ(Keys(document), (std::vector<std::string>{"$token", "$distinct_id", "$set"}));
    EXPECT_EQ(document["$token"], "");
    // The caller's own dictionary took the device information and the version.
    EXPECT_TRUE(set.contains("cohort"));
    EXPECT_TRUE(set.contains("version"));
    EXPECT_EQ(document["$set"], set);
}

TEST_F(WebAnalyticsTest, EmptyProfileOperationsSendNothing) {
    Json empty = Json::object();
    WebAnalytics::SetToProfile(empty);
    WebAnalytics::UnsetToProfile({});
    WebAnalytics::AddToProfile("", 3);
    WebAnalytics::UpdateProfile("", 1);
    // Gives the test something to wait for: once it has arrived and the frames have passed, a
    // request from one of the four calls above would make the count exceed one.
    WebAnalytics::AddToProfile("Gold", 3);  // the one that goes
    ASSERT_TRUE(StepUntilRequests(1));
    Settle();
    ASSERT_EQ(service_.Targets().size(), 1u);
    EXPECT_EQ(Document(service_.Targets()[0])["$add"], Json({{"Gold", 3}}));
    // An operation with nothing to set must not add the device information either, or the
    // dictionary would no longer be empty.
    EXPECT_TRUE(empty.empty());
}

struct EndpointCase {
    const char* name;
    const char* endpoint;
};

class WebAnalyticsEndpointTest : public WebAnalyticsTest, public ::testing::WithParamInterface<EndpointCase> {};

TEST_P(WebAnalyticsEndpointTest, AnEndpointThatMayNotBeUsedSendsNothingAndIsLoggedOnce) {
    engine::Settings::Override(WebAnalytics::kEndpointSetting, GetParam().endpoint);
    WebAnalytics::SendEvent("One");
    WebAnalytics::SendEvent("Two");
    WebAnalytics::AddToProfile("Gold", 1);
    Settle();
    EXPECT_TRUE(service_.Targets().empty());
    int lines = 0;
    // Counts lines that begin with the prefix, not those that merely mention it. Three calls over
    // both the event and the profile route must share a single line.
    for (const auto& line : LogCapture().Lines()) lines += line.text.find("WebAnalytics Endpoint()") == 0 ? 1 : 0;
    EXPECT_EQ(lines, 1);
    // Nothing was made up for a service that is never asked.
    EXPECT_FALSE(engine::StoredPreferences::HasKey(WebAnalytics::kDistinctIdKey));
}

// The last case names the loopback host, so there it is the scheme that rules the endpoint out.
INSTANTIATE_TEST_SUITE_P(Endpoints, WebAnalyticsEndpointTest,
                         ::testing::Values(EndpointCase{"Empty", ""},
                                           EndpointCase{"PlainHttpElsewhere", "http://analytics.example.com"},
                                           EndpointCase{"NotAnAddress", "ftp://127.0.0.1/x"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(WebAnalyticsTest, NoLogLineHoldsTheToken) {
    // A reply of 0 makes the event fail, so whatever is logged about a failure is searched as
    // well.
    service_.Handle("/track/", {200, "0"});
    WebAnalytics::SendEvent("Logged");
    WebAnalytics::AddToProfile("Gold", 1);
    ASSERT_TRUE(StepUntilRequests(2));
    Settle();
    EXPECT_FALSE(LogCapture().Contains(kAnalyticsToken));
}

struct CohortCase {
    const char* name;
    std::chrono::year_month_day date;
    const char* cohort;
};

class WebAnalyticsCohortTest : public ::testing::TestWithParam<CohortCase> {};

TEST_P(WebAnalyticsCohortTest, TheCohortIsTheIsoWeekWithTheCalendarYear) {
    EXPECT_EQ(WebAnalytics::CohortOf(GetParam().date), GetParam().cohort);
}

using std::chrono::December;
using std::chrono::January;
using std::chrono::March;
using std::chrono::year;
// 30 December 2024 is a Monday in ISO week 1 of 2025, but the year printed is the date's own:
// 1_2024. The next Monday, 6 January 2025, opens week 2. Weeks carry no leading zero.
INSTANTIATE_TEST_SUITE_P(Dates, WebAnalyticsCohortTest,
                         ::testing::Values(CohortCase{"MondayInWeekOneOfTheNextYear", year(2024) / December / 30,
                                                      "1_2024"},
                                           CohortCase{"SecondMondayOfTheYear", year(2025) / January / 6, "2_2025"},
                                           CohortCase{"Spring", year(2024) / March / 5, "10_2024"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(WebAnalyticsTest, AStoredCohortIsUsedAsItStands) {
    engine::StoredPreferences::SetString(WebAnalytics::kCohortKey, "7_2019");
    EXPECT_EQ(WebAnalytics::Cohort(), "7_2019");
}

// ---- dispatch -------------------------------------------------------------------

struct DispatchCase {
    const char* name;
    // A plain int, so that the cases can also hold values such as 3 and -1, which select neither
    // target.
    int plugin;
    bool sdkReady;
    std::size_t appEvents;
    std::size_t tracks;
};

class AnalyticsDispatchTest : public WebAnalyticsTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(AnalyticsDispatchTest, EachTargetReachesOnlyItsOwnReceiver) {
    if (GetParam().sdkReady) {
        platform::SocialNetworkSdk::Init({}, {});
        Step();
        ASSERT_TRUE(FacebookManager::IsInitialized());
    }
    Json properties = Json::object();
    properties["screen"] = "Shop";
    AnalyticsManager::LogEvent("Jump", properties, static_cast<AnalyticsPlugins>(GetParam().plugin));
    // With no track expected there is nothing to wait for; the settling frames below then show
    // that none arrives.
    if (GetParam().tracks > 0) {
        ASSERT_TRUE(StepUntilRequests(GetParam().tracks));
    }
    Settle();
    EXPECT_EQ(service_.RequestCount("/track/"), static_cast<int>(GetParam().tracks));
    const auto& events = platform::SocialNetworkSdk::AppEvents();
    ASSERT_EQ(events.size(), GetParam().appEvents);
    if (!events.empty()) {
        EXPECT_EQ(events[0].name, "Jump");
        EXPECT_FALSE(events[0].valueToSum.has_value());
        EXPECT_EQ(events[0].parameters, properties);
    }
}

// 0 selects both targets, 1 the web client and 2 Facebook. Before the SDK is ready its event is
// dropped, while the web event of the same call still goes out.
INSTANTIATE_TEST_SUITE_P(
    Targets, AnalyticsDispatchTest,
    ::testing::Values(DispatchCase{"Both", 0, true, 1, 1}, DispatchCase{"WebAnalyticsOnly", 1, true, 0, 1},
                      DispatchCase{"FacebookOnly", 2, true, 1, 0}, DispatchCase{"OutOfRange", 3, true, 0, 0},
                      DispatchCase{"Negative", -1, true, 0, 0}, DispatchCase{"BothBeforeTheSdkIsReady", 0, false, 0, 1},
                      DispatchCase{"FacebookBeforeTheSdkIsReady", 2, false, 0, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace tarnvale::test
