#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Component;
using engine::GameObject;
using Journal = std::vector<std::string>;

class Stages : public Component {
public:
    explicit Stages(Journal* j) : j_(j) {}
    int steps = 0;
    float stepDelta = 0;

protected:
    void OnStart() override {
        j_->push_back("start");
        StartRoutine(EveryFrame());
        StartRoutine(AtEndOfFrame());
    }
    void OnPhysicsStep() override {
        ++steps;
        stepDelta = engine::Time::DeltaTime();
        j_->push_back("physics");
    }
    void OnUpdate() override { j_->push_back("update"); }
    void OnLateUpdate() override { j_->push_back("late"); }
    void OnDestroy() override { j_->push_back("destroy"); }

private:
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame{};
            j_->push_back("routine");
        }
    }
    engine::Routine AtEndOfFrame() {
        for (;;) {
            co_await engine::EndOfFrame{};
            j_->push_back("endOfFrame");
            if (destroyAtEnd) engine::Destroy(&GetGameObject());
        }
    }

public:
    bool destroyAtEnd = false;

private:
    Journal* j_;
};

// The journal outlives the runtime: destroy handlers at tear-down still write to it.
class FrameOrderTest : public test::SceneFixture {
protected:
    Journal j;
};

TEST_F(FrameOrderTest, OneFrameRunsThePassesInOrder) {
    auto& s = GameObject::Create("S").AddComponent<Stages>(&j);
    auto animation = Runtime().AddSystem(engine::FrameSlot::Animation, [this] { j.push_back("animation"); });
    Step(3);  // frame 1 has no physics step yet (1/60 s < 0.02 s); frames 2 and 3 have one each
    j.clear();
    s.destroyAtEnd = true;
    Step();  // frame 4: 4/60 s = 0.0667 s holds 3 steps in all; the third falls here
    EXPECT_EQ(j, (Journal{"physics", "update", "routine", "animation", "late", "endOfFrame", "destroy"}));
}

// A system in every slot, added in reverse so that only the slot decides
// where it runs: each runs after the runtime's own pass of its slot.
TEST_F(FrameOrderTest, EngineSystemsRunInTheirSlots) {
    using engine::FrameSlot;
    const std::vector<std::pair<FrameSlot, std::string>> slots = {
        {FrameSlot::SceneSwitch, "sceneSwitch"},
        {FrameSlot::Destruction, "destruction"},
        {FrameSlot::EndOfFrame, "endOfFrameSystem"},
        {FrameSlot::Sound, "sound"},
        {FrameSlot::Navigation, "navigation"},
        {FrameSlot::Tweens, "tweens"},
        {FrameSlot::LateUpdates, "lateSystem"},
        {FrameSlot::Animation, "animation"},
        {FrameSlot::Routines, "routineSystem"},
        {FrameSlot::Updates, "updateSystem"},
        {FrameSlot::Starts, "startSystem"},
        {FrameSlot::Physics, "physicsSystem"},
        {FrameSlot::Input, "input"},
    };
    std::vector<engine::Subscription> systems;
    for (const auto& [slot, name] : slots) {
        systems.push_back(Runtime().AddSystem(slot, [this, label = name] { j.push_back(label); }));
    }
    auto& s = GameObject::Create("S").AddComponent<Stages>(&j);
    Step(3);
    j.clear();
    s.destroyAtEnd = true;
    Step();  // frame 4: one physics step, and the object goes at the end
    EXPECT_EQ(j, (Journal{"input", "physics", "physicsSystem", "startSystem", "update", "updateSystem", "routine",
                          "routineSystem", "animation", "late", "lateSystem", "tweens", "navigation", "sound",
                          "endOfFrame", "endOfFrameSystem", "destroy", "destruction", "sceneSwitch"}));
}

// Physics systems (contacts, triggers) follow each fixed step, so they see
// the fixed delta; a released token takes its system out of the frame.
TEST_F(FrameOrderTest, PhysicsSystemsRunOncePerStepAndStopWhenReleased) {
    int steps = 0;
    float delta = 0;
    auto physics = Runtime().AddSystem(engine::FrameSlot::Physics, [&] {
        ++steps;
        delta = engine::Time::DeltaTime();
    });
    Step(60);  // one second: 50 steps of 0.02 s
    EXPECT_EQ(steps, 50);
    EXPECT_FLOAT_EQ(delta, engine::Time::kPhysicsStep);
    physics.Release();
    Step(60);
    EXPECT_EQ(steps, 50);
}

// A system may add another or release itself while the frame runs: a new
// one in the running slot waits for the next frame, one in a later slot
// runs in this frame already.
TEST_F(FrameOrderTest, SystemsAddedDuringTheFrameJoinAtTheirSlot) {
    engine::Subscription sameSlot;
    engine::Subscription laterSlot;
    engine::Subscription self;
    self = Runtime().AddSystem(engine::FrameSlot::Updates, [&] {
        j.push_back("adder");
        sameSlot = Runtime().AddSystem(engine::FrameSlot::Updates, [this] { j.push_back("same"); });
        laterSlot = Runtime().AddSystem(engine::FrameSlot::Sound, [this] { j.push_back("later"); });
        self.Release();
    });
    Step();
    EXPECT_EQ(j, (Journal{"adder", "later"}));
    j.clear();
    Step();
    EXPECT_EQ(j, (Journal{"same", "later"}));
}

// The input slot's readers depend on each other (the UI first, then the
// touch tracker, then the router), so a slot runs by order, whatever order
// the systems were added in; equal orders keep their addition order.
TEST_F(FrameOrderTest, WithinASlotLowerOrdersRunFirstThenEarlierAdditions) {
    const std::vector<std::pair<int, std::string>> added = {
        {20, "router"}, {10, "tracker"}, {0, "ui"}, {20, "routerLate"}, {10, "trackerLate"}, {-5, "first"},
    };
    std::vector<engine::Subscription> systems;
    for (const auto& [order, name] : added) {
        systems.push_back(Runtime().AddSystem(
            engine::FrameSlot::Input, [this, label = name] { j.push_back(label); }, order));
    }
    Step();
    EXPECT_EQ(j, (Journal{"first", "ui", "tracker", "trackerLate", "router", "routerLate"}));
    j.clear();
    systems[1].Release();  // "tracker"
    Step();
    EXPECT_EQ(j, (Journal{"first", "ui", "trackerLate", "router", "routerLate"}));
}

// Added while its slot runs, a system with a lower order still waits for the
// next frame, and then takes its place by order; one released mid-slot by an
// earlier system is skipped at once.
TEST_F(FrameOrderTest, ASystemAddedDuringItsSlotJoinsByOrderInTheNextFrame) {
    engine::Subscription early;
    engine::Subscription late;
    late = Runtime().AddSystem(
        engine::FrameSlot::Input, [this] { j.push_back("late"); }, 10);
    auto adder = Runtime().AddSystem(
        engine::FrameSlot::Input,
        [&] {
            j.push_back("adder");
            if (!early.IsHeld()) {
                early = Runtime().AddSystem(
                    engine::FrameSlot::Input, [this] { j.push_back("early"); }, -10);
                late.Release();
            }
        },
        0);
    Step();
    EXPECT_EQ(j, (Journal{"adder"}));
    j.clear();
    Step();
    EXPECT_EQ(j, (Journal{"early", "adder"}));
}

TEST_F(FrameOrderTest, ASystemWithNothingToRunIsRefused) {
    auto none = Runtime().AddSystem(engine::FrameSlot::Tweens, {});
    EXPECT_FALSE(none.IsHeld());
    EXPECT_TRUE(LogCapture().Contains("engine system"));
    Step();
}

TEST_F(FrameOrderTest, PhysicsStepsFollowScaledTimeAtAFixedStep) {
    auto& s = GameObject::Create("S").AddComponent<Stages>(&j);
    Step();  // start
    s.steps = 0;
    Step(60);  // one more second: 50 steps of 0.02 s
    EXPECT_EQ(s.steps, 50);
    EXPECT_FLOAT_EQ(s.stepDelta, 0.02f);
    engine::Time::SetTimeScale(2.0f);
    s.steps = 0;
    Step(60);
    EXPECT_EQ(s.steps, 100);
    engine::Time::SetTimeScale(0.0f);
    s.steps = 0;
    Step(10);
    EXPECT_EQ(s.steps, 0);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 1 / 60.f);
}

TEST_F(FrameOrderTest, ClockAdvancesGameAndRealTimeSeparately) {
    engine::Time::SetTimeScale(0.5f);
    EXPECT_EQ(RunFor(1.0f), 60);
    EXPECT_EQ(engine::Time::FrameCount(), 60);
    EXPECT_NEAR(engine::Time::RealTimeSinceStart(), 1.0f, 1e-4f);
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 0.5f, 1e-4f);
    EXPECT_NEAR(engine::Time::DeltaTime(), 0.5f / 60, 1e-6f);
    engine::Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_TRUE(LogCapture().Contains("time scale"));
    engine::Time::SetTargetFrameRate(60);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

class FrameStepOptions : public test::SceneFixture {
    void Configure(engine::RuntimeOptions& options) override { options.frameStep = 0.1f; }
};

TEST_F(FrameStepOptions, TheFrameStepComesFromTheOptions) {
    EXPECT_EQ(RunFor(1.0f), 10);
    EXPECT_NEAR(engine::Time::RealTimeSinceStart(), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace tarnvale
