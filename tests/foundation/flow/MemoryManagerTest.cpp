/*
 * Checks that a low-memory notice from the device ends up in a log together with the seconds since
 * the start. The tests add a MemoryManager, run some frames, report a notice through Application
 * and read the newest line back. NewestNotice hides which log that is, so the same expectations
 * hold in builds with and without TARNVALE_CHEATS.
 */
#include "foundation/flow/MemoryManager.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/SceneFixture.h"

#ifdef TARNVALE_CHEATS
#include "diagnostics/FPSdisplay.h"
#endif

namespace tarnvale {
namespace {

// Frames of a quarter second, so the real time reads as a short number.
class MemoryManagerTest : public test::SceneFixture {
protected:
    // A quarter is exact in binary, so sums of frames stay exact: ten frames read 2.5.
    void Configure(engine::RuntimeOptions& options) override { options.frameStep = 0.25f; }

    static MemoryManager& AddManager() {
        return engine::GameObject::Create("MemoryManager").AddComponent<MemoryManager>();
    }

    // The newest line of the frame-rate display's log; a build without the
    // display writes the notice to the game's log as a warning instead.
    std::string NewestNotice() {
#ifdef TARNVALE_CHEATS
        return FPSdisplay::Logs().front();
#else
        std::string newest;
        for (const auto& line : LogCapture().Lines()) {
            // Keeps overwriting, so the last warning wins; without a warning the result is empty,
            // which the test without a manager relies on.
            if (line.level == engine::LogLevel::Warning) newest = line.text;
        }
        return newest;
#endif
    }
};

// The expected line is the notice, one space and frames times 0.25.
struct LowMemoryCase {
    const char* name;
    const char* notice;
    int frames;
    const char* line;
};

class LowMemoryNoticeTest : public MemoryManagerTest, public ::testing::WithParamInterface<LowMemoryCase> {};

TEST_P(LowMemoryNoticeTest, TheDevicesNoticeIsLoggedWithTheRealTimeSinceStart) {
    AddManager();
    Step(GetParam().frames);
    engine::Application::ReportLowMemory(GetParam().notice);
    EXPECT_EQ(NewestNotice(), GetParam().line);
}

// An empty notice still gets its space, so four frames give " 1". A line break is written as \x0A,
// which keeps each notice on one line.
INSTANTIATE_TEST_SUITE_P(
    Notices, LowMemoryNoticeTest,
    ::testing::Values(LowMemoryCase{"BeforeTheFirstFrame", "Memory warning", 0, "Memory warning 0"},
                      LowMemoryCase{"AfterOneFrame", "Memory warning", 1, "Memory warning 0.25"},
                      LowMemoryCase{"AfterTenFrames", "Received memory warning", 10, "Received memory warning 2.5"},
                      LowMemoryCase{"EmptyNotice", "", 4, " 1"},
                      LowMemoryCase{"ControlBytesAreShownEscaped", "low\nmemory\x01", 2, "low\\x0Amemory\\x01 0.5"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(MemoryManagerTest, EveryNoticeIsLoggedNewestFirst) {
    AddManager();
    engine::Application::ReportLowMemory("first");
    Step(2);
    engine::Application::ReportLowMemory("second");
    EXPECT_EQ(NewestNotice(), "second 0.5");
#ifdef TARNVALE_CHEATS
    EXPECT_EQ(FPSdisplay::Logs()[1], "first 0");
#endif
}

TEST_F(MemoryManagerTest, ItKeepsListeningAfterASceneSwitch) {
    AddManager();
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    ASSERT_NE(engine::SceneManager::LoadSceneAsync("Other"), nullptr);
    // Eight frames are enough for the load and make exactly 2 s, the number expected at the end of
    // the line.
    Step(8);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Other");
    ASSERT_TRUE(MemoryManager::IsInstanceExist());
    engine::Application::ReportLowMemory("after the switch");
    EXPECT_EQ(NewestNotice(), "after the switch 2");
}

TEST_F(MemoryManagerTest, WithoutAManagerOrAfterItsEndANoticeGoesNowhere) {
    engine::Application::ReportLowMemory("nobody listens");
    EXPECT_EQ(NewestNotice(), "");
    MemoryManager& manager = AddManager();
    engine::DestroyNow(&manager.GetGameObject());
    // No frame runs after the destruction, so the subscription has to end together with the object
    // and not at some later update.
    engine::Application::ReportLowMemory("nobody listens any more");
    EXPECT_EQ(NewestNotice(), "");
    EXPECT_EQ(engine::Application::LowMemory.SubscriberCount(), 0);
}

}  // namespace
}  // namespace tarnvale
