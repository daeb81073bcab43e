#include <chrono>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "social/NotificationContainer.h"
#include "social/NotificationManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using Clock = std::chrono::system_clock;

Clock::time_point LocalTimeNotificationsTest(int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&local));
}

std::tm LocalOfNotificationsTest(Clock::time_point time) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

struct QuietCase {
    const char* name;
    int quietFrom;
    int quietTo;
    int hour;  // on 10 March, at half past, an hour before the fire time
    int firesDay;
    int firesHour;
    int firesMinute;
};

class NotificationQuietTest : public test::SceneFixture, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(NotificationQuietTest, AFireTimeInTheQuietHoursMovesToTheirEnd) {
    const QuietCase& c = GetParam();
    NotificationContainer::Settings settings;
    settings.fireDelay = 1;
    settings.fireUnit = NotificationTimeUnit::Hours;
    settings.quietFromHour = c.quietFrom;
    settings.quietToHour = c.quietTo;
    const NotificationContainer& container =
        engine::GameObject::Create("Notification").AddComponent<NotificationContainer>(settings);
    const std::tm fires = LocalOfNotificationsTest(container.FireTime(LocalTimeNotificationsTest(10, c.hour, 30)));
    EXPECT_EQ(fires.tm_mday, c.firesDay);
    EXPECT_EQ(fires.tm_hour, c.firesHour);
    EXPECT_EQ(fires.tm_min, c.firesMinute);
}

INSTANTIATE_TEST_SUITE_P(Hours, NotificationQuietTest,
                         ::testing::Values(QuietCase{"OverMidnightToTheNextMorning", 22, 9, 21, 11, 9, 0},
                                           QuietCase{"AfterMidnightToThatMorning", 22, 9, 2, 10, 9, 0},
                                           QuietCase{"WithinOneNight", 1, 5, 0, 10, 5, 0},
                                           QuietCase{"OutsideStaysAsItIs", 22, 9, 12, 10, 13, 30},
                                           QuietCase{"EqualHoursMeanNone", 3, 3, 2, 10, 3, 30}),
                         [](const ::testing::TestParamInfo<QuietCase>& tested) {
                             return std::string(tested.param.name);
                         });

class NotificationManagerTest : public test::SceneFixture {};

TEST_F(NotificationManagerTest, ScheduledNotificationsStayPendingAcrossARestartUntilCancelled) {
    NotificationContainer::Settings settings;
    settings.messageKey = "DQ_Notification_New_Quests";
    settings.payload = "daily_quests";
    NotificationManager::AddLocalNotification(
        engine::GameObject::Create("Notification").AddComponent<NotificationContainer>(settings));
    RestartRuntime();
    ASSERT_EQ(platform::LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(platform::LocalNotifications::Pending()[0].payload, "daily_quests");
    EXPECT_EQ(platform::LocalNotifications::Pending()[0].message, "New daily quests are waiting!");
    int cancelled = 0;
    auto onCancel = NotificationManager::OnAllNotificationsCanceled.Subscribe([&cancelled] { ++cancelled; });
    NotificationManager::ClearAllNotifications();
    EXPECT_TRUE(platform::LocalNotifications::Pending().empty());
    EXPECT_EQ(cancelled, 1);
}

TEST_F(NotificationManagerTest, QuietHoursOutOfTheDayAreLoggedAndDropped) {
    NotificationContainer::Settings settings;
    settings.quietFromHour = 25;
    settings.quietToHour = 6;
    settings.fireUnit = NotificationTimeUnit::Minutes;
    const NotificationContainer& container =
        engine::GameObject::Create("Notification").AddComponent<NotificationContainer>(settings);
    EXPECT_TRUE(LogCapture().Contains("quiet hours out of 0..23: 25 6"));
    const Clock::time_point now = LocalTimeNotificationsTest(10, 3, 0);
    EXPECT_EQ(container.FireTime(now), now + std::chrono::minutes(1));
}

}  // namespace
}  // namespace tarnvale
