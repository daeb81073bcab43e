/*
 * Checks how play time is gathered into the stored preferences and reported to analytics. The
 * manager reads the stored total when it is created, collects running time, writes it in
 * ten-minute blocks and on quit, and sends an event when the total enters a new hour. Tests either
 * run frames or call SaveActivityTime directly, then compare the preferences with the recorded
 * events.
 */
#include "statistics/GlobalTimeStatisticManager.h"

#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// Quarter-second frames: the counter works on real time only, and long runs stay short.
class GlobalTimeStatisticManagerTest : public test::SceneFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override { options.frameStep = 0.25f; }
    // The recorders sit in an optional so that they are built after the base fixture is set up,
    // not together with the fixture object.
    void SetUp() override {
        SceneFixture::SetUp();
        recorders_.emplace();
    }

    GlobalTimeStatisticManager& Add() {
        return engine::GameObject::Create("ActivityTime").AddComponent<GlobalTimeStatisticManager>();
    }
    // Reads the preference, not the manager, so it shows only time that has really been written.
    static float Stored() { return engine::StoredPreferences::GetFloat(GlobalTimeStatisticManager::activityKey); }
    int ActivityEvents() const { return static_cast<int>(recorders_->analytics->Events("Activity Time").size()); }

    std::optional<test::AnalyticsRecorders> recorders_;
};

// 1300 s hold two full blocks of 600 s, so 50 + 1200 is stored and 100 s stay in the counter.
// Quitting writes that rest, and a second quit must not add it again.
TEST_F(GlobalTimeStatisticManagerTest, TenMinuteBlocksAreSavedAndTheRestOnQuitOnce) {
    engine::StoredPreferences::SetFloat(GlobalTimeStatisticManager::activityKey, 50.0f);
    GlobalTimeStatisticManager& counter = Add();
    RunFor(1300.0f);
    EXPECT_FLOAT_EQ(Stored(), 50.0f + 1200.0f);
    // The tolerance is a little more than one frame of 0.25 s.
    EXPECT_NEAR(counter.ActivityTime(), 100.0f, 0.3f);
    Runtime().SendApplicationQuit();
    EXPECT_NEAR(Stored(), 50.0f + 1300.0f, 0.3f);
    Runtime().SendApplicationQuit();
    EXPECT_NEAR(Stored(), 50.0f + 1300.0f, 0.3f);
}

// The hour is the whole part of total / 3600: 3500 s gives 0, 3700 s and 4300 s give 1, 7300 s
// gives 2. An event goes out only when that number has grown.
TEST_F(GlobalTimeStatisticManagerTest, ActivityTimeGoesOutOncePerHourAndTheHourIsRemembered) {
    engine::StoredPreferences::SetFloat(GlobalTimeStatisticManager::activityKey, 3000.0f);
    GlobalTimeStatisticManager& counter = Add();
    counter.SaveActivityTime(500.0f);  // 3500 s: not an hour yet
    EXPECT_EQ(ActivityEvents(), 0);
    counter.SaveActivityTime(200.0f);  // 3700 s: the first hour
    ASSERT_EQ(ActivityEvents(), 1);
    EXPECT_NEAR(recorders_->analytics->Events("Activity Time")[0].properties["time"].get<float>(), 3700.0f / 3600.0f,
                1e-4);
    EXPECT_EQ(recorders_->social->Events("Activity Time").size(), 1u);
    counter.SaveActivityTime(600.0f);  // 4300 s: same hour
    EXPECT_EQ(ActivityEvents(), 1);
    EXPECT_EQ(engine::StoredPreferences::GetInt(GlobalTimeStatisticManager::hourKey), 1);
    counter.SaveActivityTime(3000.0f);  // 7300 s: the second hour
    EXPECT_EQ(ActivityEvents(), 2);
}

TEST_F(GlobalTimeStatisticManagerTest, TheTotalIsReadAtCreationAndTheManagerOutlivesASceneSwitch) {
    // Must be stored before Add, because the total is read when the component is created.
    engine::StoredPreferences::SetFloat(GlobalTimeStatisticManager::activityKey, 123.0f);
    GlobalTimeStatisticManager& counter = Add();
    EXPECT_FLOAT_EQ(counter.LastTime(), 123.0f);
    EXPECT_EQ(&counter.GetGameObject().GetScene(), &engine::SceneManager::PersistentScene());
}

}  // namespace
}  // namespace tarnvale
