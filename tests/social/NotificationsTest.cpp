// Local notifications: the fire time with its calendar units and quiet time,
// and the manager's reach to the device, which only the iPhone has.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/services/LocalNotifications.h"
#include "social/NotificationContainer.h"
#include "social/NotificationManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;
using LocalDateTime = NotificationContainer::LocalDateTime;

// 10 March 2026 (a Tuesday) at the given local time.
LocalDateTime March10At(int hour, int minute, int second = 0, int millisecond = 0) {
    using namespace std::chrono;
    // local_days counts days with no time zone attached, so these times carry no daylight-saving
    // shift, and March10At(12, 1, 30, 500) is exactly 12:01:30.500.
    return LocalDateTime(local_days(year(2026) / March / 10).time_since_epoch()) + hours(hour) + minutes(minute) +
           seconds(second) + milliseconds(millisecond);
}

// Serves the calendar cases, which need dates such as 31 January or 29 February that March10At
// cannot give.
LocalDateTime DayAt(std::chrono::year_month_day day, int hour, int minute) {
    return LocalDateTime(std::chrono::local_days(day).time_since_epoch()) + std::chrono::hours(hour) +
           std::chrono::minutes(minute);
}

// The returned reference points into the new game object, so it is good only as long as that
// object exists.
NotificationContainer& MakeContainer(const NotificationContainer::Settings& settings) {
    return engine::GameObject::Create("Notification").AddComponent<NotificationContainer>(settings);
}

// ---- the quiet-time filter ------------------------------------------------

struct QuietCase {
    // Becomes the suffix of the generated test's name, so it must be unique within the suite and
    // made of letters and digits.
    const char* name;
    // Handed to the settings as raw text, so that a case can also hold a short or malformed time.
    const char* begin;
    const char* end;
    int hour;
    int minute;
    // Where the fire time goes: nothing when it stays; else the day after
    // 10 March it lands on (0 or 1) and the end's minute of the day.
    std::optional<int> movedToDay;
    // Read only when movedToDay is set; 480 is 8 * 60, that is 08:00.
    int endMinute = 0;
};

// The fixture brings the scene a container needs, so the parameter comes in through
// WithParamInterface rather than a second test base.
class NotificationQuietTest : public test::SceneFixture, public ::testing::WithParamInterface<QuietCase> {};

// The delay is random, so a moved time is checked against a range. A time that stays must come
// back unchanged, down to its 250 milliseconds.
TEST_P(NotificationQuietTest, InsideTheQuietTimeGoesToItsEndPlusOneToTenMinutesKeepingTheSecond) {
    const QuietCase& c = GetParam();
    NotificationContainer::Settings settings;
    settings.beginQuietTime = c.begin;
    settings.endQuietTime = c.end;
    const NotificationContainer& container = MakeContainer(settings);
    const LocalDateTime fire = March10At(c.hour, c.minute, 17, 250);
    const LocalDateTime result = container.ValidateByQuietTimeFilter(fire);
    if (!c.movedToDay) {
        EXPECT_EQ(result, fire);
        return;
    }
    // Holds the fire time's second but not its milliseconds. For 23:30:17.250 with movedToDay 1
    // and endMinute 480 it is 11 March 08:00:17, so results from 08:01:17 to 08:10:17 pass.
    const LocalDateTime end =
        March10At(0, 0, 17) + std::chrono::days(*c.movedToDay) + std::chrono::minutes(c.endMinute);
    EXPECT_GE(result - end, 1min);
    EXPECT_LE(result - end, 10min);
    // Matters most where the fire time already lies at the end: 08:00:17.250 must still move
    // forward, never back to 08:00.
    EXPECT_GT(result, fire);
}

// From 22:00 to 08:00 the begin (1320) is greater than the end (480), so the quiet time wraps past
// midnight: 23:30 ends on the next day, 07:59 on the same one. Both edge minutes count as quiet.
// Equal texts cover the whole day, which sends 15:00 to the next midnight. One unreadable text is
// enough to switch the filter off.
INSTANTIATE_TEST_SUITE_P(
    Times, NotificationQuietTest,
    ::testing::Values(QuietCase{"LateEveningToTheNextMorning", "22:00", "08:00", 23, 30, 1, 480},
                      QuietCase{"JustBeforeTheEndToThatMorning", "22:00", "08:00", 7, 59, 0, 480},
                      QuietCase{"TheEndCountsAsInside", "22:00", "08:00", 8, 0, 0, 480},
                      QuietCase{"NoonStays", "22:00", "08:00", 12, 0, std::nullopt},
                      QuietCase{"JustBeforeTheBeginStays", "22:00", "08:00", 21, 59, std::nullopt},
                      QuietCase{"TheBeginGoesToTheNextMorning", "22:00", "08:00", 22, 0, 1, 480},
                      QuietCase{"WithinOneNight", "01:00", "06:00", 3, 0, 0, 360},
                      QuietCase{"BeforeANightWithinOneDayStays", "01:00", "06:00", 0, 59, std::nullopt},
                      QuietCase{"AfterANightWithinOneDayStays", "01:00", "06:00", 6, 1, std::nullopt},
                      QuietCase{"EqualTimesMakeTheWholeDayQuiet", "00:00", "00:00", 15, 0, 1, 0},
                      QuietCase{"ShortTextsReadAsTheirMinutes", "7:5", "7:10", 7, 5, 0, 430},
                      QuietCase{"AnUnreadableTextMeansNoQuietTime", "22h", "08:00", 23, 30, std::nullopt}),
    [](const ::testing::TestParamInfo<QuietCase>& tested) { return std::string(tested.param.name); });

struct MinuteCase {
    const char* name;
    const char* text;
    // Empty when the text is not a time of day, which keeps a bad text apart from midnight, whose
    // minute is 0.
    std::optional<int> minute;
};

// Needs no scene, because MinuteOfDay is called without a container.
class NotificationMinuteTest : public ::testing::TestWithParam<MinuteCase> {};

TEST_P(NotificationMinuteTest, AQuietTimeTextReadsAsAMinuteOfTheDay) {
    EXPECT_EQ(NotificationContainer::MinuteOfDay(GetParam().text), GetParam().minute);
}

// The minute is hour * 60 + minute, so 7:5 gives 420 + 5 = 425 and 23:59 gives 1439, the highest
// value. An empty part reads as 0, but the colon itself is required. 24:00 is refused rather than
// wrapped to midnight.
INSTANTIATE_TEST_SUITE_P(
    Texts, NotificationMinuteTest,
    ::testing::Values(MinuteCase{"Short", "7:5", 425}, MinuteCase{"Padded", "07:05", 425},
                      MinuteCase{"Midnight", "00:00", 0}, MinuteCase{"EmptyParts", ":", 0},
                      MinuteCase{"LastMinute", "23:59", 1439}, MinuteCase{"NoColon", "0705", std::nullopt},
                      MinuteCase{"Letters", "7h:05", std::nullopt}, MinuteCase{"Negative", "-1:00", std::nullopt},
                      MinuteCase{"HourBeyondTheDay", "24:00", std::nullopt},
                      MinuteCase{"MinuteBeyondTheHour", "10:60", std::nullopt}),
    [](const ::testing::TestParamInfo<MinuteCase>& tested) { return std::string(tested.param.name); });

class NotificationContainerTest : public test::SceneFixture {};

TEST_F(NotificationContainerTest, AnUnreadableQuietTimeIsLoggedWhenTheContainerIsMade) {
    NotificationContainer::Settings settings;
    // One bad text is enough; the end keeps its default here.
    settings.beginQuietTime = "7h:05";
    (void)MakeContainer(settings);
    // No filter call comes before this check, so the message has to come from making the
    // container, and it must quote the text as it was given.
    EXPECT_TRUE(LogCapture().Contains("quiet time 7h:05 is not an H:M time of day; no quiet time"));
}

TEST_F(NotificationContainerTest, TheDelayIsDrawnAnewForEachNotification) {
    NotificationContainer::Settings settings;
    settings.beginQuietTime = "22:00";
    settings.endQuietTime = "08:00";
    const NotificationContainer& container = MakeContainer(settings);
    // Two draws from so small a range can coincide, so the seed is fixed to one whose first two
    // delays differ. A change in how the delay is drawn may call for another seed here.
    engine::Random::Seed(7);
    const LocalDateTime first = container.ValidateByQuietTimeFilter(March10At(23, 0));
    const LocalDateTime second = container.ValidateByQuietTimeFilter(March10At(23, 0));
    EXPECT_NE(first, second);
    // Going back to the same seed must bring back the first result, which shows that the delay
    // comes from the engine's random sequence. Any other draw between the seeding and the call
    // would shift it.
    engine::Random::Seed(7);
    EXPECT_EQ(container.ValidateByQuietTimeFilter(March10At(23, 0)), first);
}

TEST_F(NotificationContainerTest, ThePayloadPairsKeysWithValuesByPositionAndDropsTheSurplus) {
    NotificationContainer::Settings settings;
    // Three keys against two values: "extra" has no partner at position 2 and is dropped, rather
    // than sent with an empty value.
    settings.payloadKeys = {"type", "day", "extra"};
    settings.payloadValues = {"daily_quests", "3"};
    const NotificationContainer::PayloadEntries payload = MakeContainer(settings).Payload();
    const NotificationContainer::PayloadEntries expected{{"type", "daily_quests"}, {"day", "3"}};
    EXPECT_EQ(payload, expected);
    const NotificationManager::NativeDictionary native =
        NotificationManager::NativeDictionary::MarshallDictionary(payload);
    EXPECT_EQ(native.numberEntries, 2);
    // Alphabetical order would put "day" first, so this also holds the entries to the order of the
    // settings. Keys and values travel as two parallel lists, and a reordering of one alone would
    // mismatch them.
    EXPECT_EQ(native.keys, (std::vector<std::string>{"type", "day"}));
    EXPECT_EQ(native.values, (std::vector<std::string>{"daily_quests", "3"}));
    const NotificationManager::NativeDictionary none =
        NotificationManager::NativeDictionary::MarshallDictionary(NotificationContainer::PayloadEntries{});
    EXPECT_EQ(none.numberEntries, 0);
    EXPECT_TRUE(none.keys.empty());
    // JSON values cross as plain text: a boolean is written with a capital, "True", and a string
    // loses its quotes. ordered_json keeps the entries as written, where the plain json type would
    // sort them by key.
    const NotificationManager::NativeDictionary texts = NotificationManager::NativeDictionary::MarshallDictionary(
        nlohmann::ordered_json{{"on", true}, {"count", 3}, {"rate", 1.5}, {"name", "x"}});
    EXPECT_EQ(texts.values, (std::vector<std::string>{"True", "3", "1.5", "x"}));
}

// ---- the fire time ----------------------------------------------------------

struct FireCase {
    const char* name;
    NotificationContainer::TimeUnit unit;
    // The fractions that must survive are halves, which a float holds exactly, so the expected
    // times can be compared for equality.
    float fireAfter;
    LocalDateTime now;
    LocalDateTime fires;
};

class NotificationFireTimeTest : public test::SceneFixture, public ::testing::WithParamInterface<FireCase> {};

// FireTimeFrom takes the current time as an argument, which lets the cases use fixed dates and
// exact results instead of the machine's clock.
TEST_P(NotificationFireTimeTest, TheDelayFollowsItsUnitAndTheCalendar) {
    NotificationContainer::Settings settings;
    settings.fireAfterType = GetParam().unit;
    settings.fireAfter = GetParam().fireAfter;
    // A quiet minute no case lands in, so only the unit moves the time.
    settings.beginQuietTime = "04:00";
    // One minute after the begin, since equal texts would make the whole day quiet and move every
    // case.
    settings.endQuietTime = "04:01";
    EXPECT_EQ(MakeContainer(settings).FireTimeFrom(GetParam().now), GetParam().fires);
}

using Unit = NotificationContainer::TimeUnit;
using std::chrono::April;
using std::chrono::February;
using std::chrono::January;
using std::chrono::March;
using std::chrono::year;

// Up to the week the fraction counts: 1.5 weeks is 252 hours. Months drop it, so 1.9 moves by one
// month. Where the target month lacks the day, its last day is taken: 31 January gives 28
// February, and 29 February 2028 plus a year gives 28 February 2029. Now and a value outside the
// units ignore the 5.
INSTANTIATE_TEST_SUITE_P(
    Units, NotificationFireTimeTest,
    ::testing::Values(
        FireCase{"Seconds", Unit::Second, 90.5f, March10At(12, 0), March10At(12, 1, 30, 500)},
        FireCase{"Minutes", Unit::Minute, 2.5f, March10At(12, 0), March10At(12, 2, 30)},
        FireCase{"Hours", Unit::Hour, 1.5f, March10At(12, 0), March10At(13, 30)},
        FireCase{"Days", Unit::Day, 2.0f, March10At(12, 0), March10At(12, 0) + std::chrono::days(2)},
        FireCase{"WeeksWithAFraction", Unit::Week, 1.5f, March10At(12, 0), March10At(12, 0) + std::chrono::hours(252)},
        FireCase{"MonthsTruncated", Unit::Month, 1.9f, March10At(12, 0), DayAt(year(2026) / April / 10, 12, 0)},
        FireCase{"MonthEndToAShorterMonth", Unit::Month, 1.0f, DayAt(year(2026) / January / 31, 12, 0),
                 DayAt(year(2026) / February / 28, 12, 0)},
        FireCase{"YearFromALeapDay", Unit::Year, 1.0f, DayAt(year(2028) / February / 29, 12, 0),
                 DayAt(year(2029) / February / 28, 12, 0)},
        FireCase{"Now", Unit::Now, 5.0f, March10At(12, 0), March10At(12, 0)},
        FireCase{"AnUnknownUnitIsNow", static_cast<Unit>(7), 5.0f, March10At(12, 0), March10At(12, 0)}),
    [](const ::testing::TestParamInfo<FireCase>& tested) { return std::string(tested.param.name); });

// ---- the manager and the device ---------------------------------------------

class NotificationManagerTest : public test::SceneFixture {
protected:
    // Read when the runtime is configured, so a test that changes iPhone_ has to call
    // RestartRuntime before the change counts.
    void Configure(engine::RuntimeOptions& options) override { options.application.iPhone = iPhone_; }

    // The quiet time is set relative to the real clock because the manager schedules from the
    // current time. Started at 10:00, the notification fires at 12:00 and the quiet minute lies at
    // 00:00. With fixed texts the tests would fail at some hours of the day.
    static NotificationContainer::Settings DailyQuestsNotification() {
        NotificationContainer::Settings settings;
        settings.messageKey = "DQ_Notification_New_Quests";
        settings.fireAfter = 2.0f;
        settings.fireAfterType = Unit::Hour;
        settings.repeateInterval = NotificationContainer::RepeatUnit::OneDay;
        // A quiet minute half a day away from the fire time.
        settings.beginQuietTime = ClockText(NotificationContainer::LocalNow() + 14h);
        // The clock is read a second time here. If the minute turns between the two reads, the
        // quiet time grows to two minutes, still some twelve hours from the fire time.
        settings.endQuietTime = ClockText(NotificationContainer::LocalNow() + 14h + 1min);
        settings.payloadKeys = {"type"};
        settings.payloadValues = {"daily_quests"};
        return settings;
    }
    // Subtracting the start of the day leaves the time of day, written without padding: five past
    // seven gives "7:5", a form that MinuteOfDay reads.
    static std::string ClockText(LocalDateTime time) {
        const auto minute = std::chrono::floor<std::chrono::minutes>(time);
        const std::chrono::hh_mm_ss<std::chrono::minutes> clock(minute - std::chrono::floor<std::chrono::days>(minute));
        return std::to_string(clock.hours().count()) + ":" + std::to_string(clock.minutes().count());
    }
    static NotificationManager& MakeManager(NotificationManager::Settings settings) {
        return engine::GameObject::Create("NotificationManager").AddComponent<NotificationManager>(settings);
    }
    // Returns a copy of the state, so a stored result does not follow later changes; the tests
    // call this again after each action.
    static platform::LocalNotificationsState Device() { return platform::LocalNotifications::State(); }

    bool iPhone_ = true;
};

TEST_F(NotificationManagerTest, OnTheIPhoneAContainerIsScheduledAndStaysPendingAcrossARestartUntilCleared) {
    const auto before = std::chrono::system_clock::now();
    // No manager exists in this scene: scheduling is a static call and has to register with the
    // device by itself, as the registered check below shows.
    NotificationManager::AddLocalNotification(MakeContainer(DailyQuestsNotification()));
    // The restart comes before the state is read, so the checks see what outlived the run that
    // scheduled it.
    RestartRuntime();
    const platform::LocalNotificationsState device = Device();
    EXPECT_TRUE(device.registered);
    ASSERT_EQ(device.pending.size(), 1u);
    const platform::LocalNotification& pending = device.pending[0];
    // The settings hold only the key DQ_Notification_New_Quests; the device must receive the text
    // it stands for.
    EXPECT_EQ(pending.message, "New daily quests are waiting!");
    EXPECT_EQ(pending.intervalTypeValue, 16);
    EXPECT_EQ(pending.payloadKeys, std::vector<std::string>{"type"});
    EXPECT_EQ(pending.payloadValues, std::vector<std::string>{"daily_quests"});
    // Two hours in whole seconds, the fraction dropped (7199 s), kept by the device to the second.
    EXPECT_GE(pending.fireTime - before, 7198s);
    EXPECT_LE(pending.fireTime - std::chrono::system_clock::now(), 7200s);

    // Set to a nonzero value first, so that the 0 checked below must come from the clearing.
    platform::LocalNotifications::setBadgeNumber(5);
    int cancelled = 0;
    auto onCancel = NotificationManager::OnAllNotificationsCanceled.Subscribe([&cancelled] { ++cancelled; });
    NotificationManager::ClearAllNotifications();
    EXPECT_TRUE(Device().pending.empty());
    EXPECT_EQ(Device().badgeNumber, 0);
    EXPECT_EQ(cancelled, 1);
}

// An alert goes to the device's list of alerts and leaves nothing pending. As with scheduling, no
// manager is needed and the call registers by itself.
TEST_F(NotificationManagerTest, AnAlertRegistersAndShowsAtOnce) {
    NotificationManager::AlertLocalNotification("Your chest is ready", {{"chest", "gold"}});
    const platform::LocalNotificationsState device = Device();
    EXPECT_TRUE(device.registered);
    ASSERT_EQ(device.alerts.size(), 1u);
    EXPECT_EQ(device.alerts[0].message, "Your chest is ready");
    EXPECT_EQ(device.alerts[0].payloadValues, std::vector<std::string>{"gold"});
    EXPECT_TRUE(device.pending.empty());
}

TEST_F(NotificationManagerTest, WithoutTheNativeSideNothingReachesTheDeviceButTheCancellationIsStillTold) {
    iPhone_ = false;
    RestartRuntime();
    int cancelled = 0;
    auto onCancel = NotificationManager::OnAllNotificationsCanceled.Subscribe([&cancelled] {
        ++cancelled;
        // Scheduling from inside the cancellation callback takes that path too on a device without
        // the native side.
        NotificationManager::AddLocalNotification(MakeContainer(DailyQuestsNotification()));
    });
    MakeManager({.registerByStart = true, .clearByRunApplication = true, .clearByWakeUp = true});
    NotificationManager::AlertLocalNotification("Now", {});
    NotificationManager::ClearAllNotifications();
    // Once for the manager's clear at start and once for the explicit call. The wake-up clear adds
    // nothing, as no pause is sent.
    EXPECT_EQ(cancelled, 2);
    // The missing state file covers registering, scheduling, alerting and clearing at once: had
    // one of them reached the device, its state would have been written.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / platform::LocalNotifications::kFileName));
}

TEST_F(NotificationManagerTest, TheClearAtStartRunsOncePerRunAndTheWakeUpClearEveryTime) {
    NotificationManager::AddLocalNotification(MakeContainer(DailyQuestsNotification()));
    platform::LocalNotifications::setBadgeNumber(3);
    int cancelled = 0;
    auto onCancel = NotificationManager::OnAllNotificationsCanceled.Subscribe([&cancelled] { ++cancelled; });
    const NotificationManager::Settings settings{
        .registerByStart = false, .clearByRunApplication = true, .clearByWakeUp = true};
    NotificationManager& first = MakeManager(settings);
    // Checked without a step in between, so the clear has to be finished by the time the component
    // has been added.
    EXPECT_TRUE(Device().pending.empty());
    EXPECT_EQ(Device().badgeNumber, 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(NotificationManager::ClearedByRunApplication());

    // Stands for leaving the scene. That the run was already cleared must be remembered outside
    // the manager, or the second one would clear again.
    engine::DestroyNow(&first.GetGameObject());
    // The first manager's end dropped the listeners, so without this new subscription the wake-up
    // clear below would go uncounted.
    onCancel = NotificationManager::OnAllNotificationsCanceled.Subscribe([&cancelled] { ++cancelled; });
    NotificationManager::AddLocalNotification(MakeContainer(DailyQuestsNotification()));
    MakeManager(settings);
    EXPECT_EQ(Device().pending.size(), 1u) << "a later scene's manager leaves them";
    EXPECT_EQ(cancelled, 1);

    // Going into the background must leave the notifications alone, since that is when they are
    // needed; only the return clears them.
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(Device().pending.size(), 1u);
    Runtime().SendApplicationPause(false);
    EXPECT_TRUE(Device().pending.empty());
    EXPECT_EQ(cancelled, 2);
}

TEST_F(NotificationManagerTest, RegisteringAtStartIsASetting) {
    MakeManager({.registerByStart = false});
    EXPECT_FALSE(Device().registered);
    // The first manager goes before the second is made, so that the second check concerns a lone
    // manager with the other setting.
    engine::DestroyNow(&NotificationManager::Instance()->GetGameObject());
    MakeManager({.registerByStart = true});
    EXPECT_TRUE(Device().registered);
}

TEST_F(NotificationManagerTest, TheManagersEndDropsEveryListenerOfTheCancellation) {
    NotificationManager& manager = MakeManager({});
    int cancelled = 0;
    // Subscribed after the manager is made, so a clear at its start could not count. The final 0
    // also shows that the manager's end raises no cancellation of its own.
    auto onCancel = NotificationManager::OnAllNotificationsCanceled.Subscribe([&cancelled] { ++cancelled; });
    engine::DestroyNow(&manager.GetGameObject());
    NotificationManager::ClearAllNotifications();
    EXPECT_EQ(cancelled, 0);
}

}  // namespace
}  // namespace tarnvale
