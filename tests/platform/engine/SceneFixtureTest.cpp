/*
 * Runs the scene fixture from inside plain tests, through a subclass that opens its set-up, step
 * and tear-down, so what a finished run leaves behind can be looked at. One test expects a
 * complaint about a subscription still held, the other a clean second run.
 */
#include "tests/support/SceneFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace tarnvale {
namespace {

// Drives the fixture by hand, to check the fixture itself.
class DrivenFixture : public test::SceneFixture {
public:
    // Pure virtual in gtest, so an empty body is needed before a test can declare one as a local.
    void TestBody() override {}
    void Begin() { SetUp(); }
    void End() { TearDown(); }
    using SceneFixture::Step;
};

engine::StaticEvent<void()> g_event;
engine::Subscription g_leaked;

TEST(SceneFixtureTest, ReportsASubscriptionThatOutlivesTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            DrivenFixture f;
            f.Begin();
            g_leaked = g_event.Subscribe([] {});
            f.End();
        },
        "a subscription outlived its test");
    // The global handle would otherwise stay subscribed into the next test.
    g_leaked.Release();
}

TEST(SceneFixtureTest, GivesEachTestAFreshRuntimeAndDataFolder) {
    std::filesystem::path first;
    {
        DrivenFixture f;
        f.Begin();
        engine::GameObject::Create("Left over");
        f.Step(3);
        first = engine::Application::DataFolder();
        EXPECT_TRUE(std::filesystem::exists(first));
        f.End();
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    DrivenFixture g;
    g.Begin();
    EXPECT_EQ(engine::SceneManager::ActiveScene().ObjectCount(), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_NE(engine::Application::DataFolder(), first);
    g.End();
}

}  // namespace
}  // namespace tarnvale
