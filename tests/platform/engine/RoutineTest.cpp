/*
 * Tests the coroutines that components run across frames: when each kind of wait ends, and what
 * stops a routine early. The helper components record a frame number or a tag whenever a routine
 * resumes, and the tests compare that record with the exact expected order. Starting a routine
 * runs it at once up to its first real wait; after that it moves on only when the fixture steps a
 * frame, each worth 1/60 s of real time. Routines belong to the component that started them and
 * end with it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Component;
using engine::GameObject;

class Waiter : public Component {
public:
    std::vector<int> frames;  // frame of each resumption
    bool finished = false;

    engine::Routine WaitGame(float s) {
        co_await engine::WaitSeconds{s};
        Mark();
    }
    engine::Routine WaitReal(float s) {
        co_await engine::WaitRealSeconds{s};
        Mark();
    }
    engine::Routine Frames(int n) {
        // The wait comes before the mark, so a routine started in frame 0 first marks frame 1.
        for (int i = 0; i < n; ++i) {
            co_await engine::NextFrame{};
            Mark();
        }
    }
    engine::Routine Until(std::shared_ptr<bool> flag) {
        // The flag and the predicate both live in the coroutine frame, so they stay valid while
        // the routine is suspended between polls.
        auto raised = [flag] { return *flag; };
        co_await engine::WaitUntil(raised);
        Mark();
    }
    engine::Routine Operation(std::shared_ptr<engine::AsyncOperation> op) {
        co_await op;
        Mark();
    }
    engine::Routine Parent() {
        // Awaits the child without starting it separately; the parent goes on only after the child
        // has run to its end.
        co_await Frames(2);
        Mark();
    }
    engine::Routine StopsItself() {
        co_await engine::NextFrame{};
        // Stopping does not cut off the code that is running now; it takes effect at the next
        // wait, so the second mark below is never reached.
        StopAllRoutines();
        Mark();  // the current step still finishes
        co_await engine::NextFrame{};
        Mark();
    }
    engine::Routine ImmediateUntil() {
        co_await engine::WaitUntil([] { return true; });
        Mark();
    }

private:
    void Mark() { frames.push_back(engine::Time::FrameCount()); }
};

using RoutineTest = test::SceneFixture;

TEST_F(RoutineTest, GameTimeWaitFollowsTheTimeScale) {
    engine::Time::SetTimeScale(2.0f);
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    w.StartRoutine(w.WaitGame(1.0f));
    // After 29 frames the game clock is at 29 / 60 * 2 = 0.97 s, just short of the wait.
    Step(29);
    EXPECT_TRUE(w.frames.empty());
    Step();  // 30 frames = 0.5 s real = 1 s game
    EXPECT_EQ(w.frames, (std::vector<int>{30}));
    EXPECT_NEAR(engine::Time::RealTimeSinceStart(), 0.5f, 1e-4f);
}

TEST_F(RoutineTest, RealTimeWaitIgnoresTheTimeScale) {
    engine::Time::SetTimeScale(2.0f);
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    w.StartRoutine(w.WaitReal(1.0f));
    Step(59);
    EXPECT_TRUE(w.frames.empty());
    Step();
    EXPECT_EQ(w.frames, (std::vector<int>{60}));
    // With the scale at 0 only real time advances: the wait of 0.5 s started in frame 60 ends 30
    // frames later, in frame 90.
    engine::Time::SetTimeScale(0.0f);
    w.StartRoutine(w.WaitReal(0.5f));
    w.StartRoutine(w.WaitGame(0.1f));  // frozen game time: never
    Step(60);
    EXPECT_EQ(w.frames, (std::vector<int>{60, 90}));
}

TEST_F(RoutineTest, ZeroWaitStillTakesAFrameAndPollsAreOncePerFrame) {
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    w.StartRoutine(w.WaitGame(0.0f));
    w.StartRoutine(w.Frames(3));
    // Even a wait of zero seconds suspends, so nothing is marked inside the start call.
    EXPECT_TRUE(w.frames.empty());
    Step(3);
    // The first 1 comes from the zero wait, and 1, 2, 3 from the frame loop started after it.
    EXPECT_EQ(w.frames, (std::vector<int>{1, 1, 2, 3}));
    w.frames.clear();
    w.StartRoutine(w.ImmediateUntil());  // already true: no wait at all
    // No step was taken since frame 3, so the mark was made inside the start call itself.
    EXPECT_EQ(w.frames, (std::vector<int>{3}));
}

TEST_F(RoutineTest, PredicateAndOperationWaits) {
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    auto flag = std::make_shared<bool>(false);
    auto op = std::make_shared<engine::AsyncOperation>();
    w.StartRoutine(w.Until(flag));
    w.StartRoutine(w.Operation(op));
    Step(3);
    EXPECT_TRUE(w.frames.empty());
    *flag = true;
    // Both conditions become true between frames 3 and 4, and neither waiter notices before the
    // next step.
    op->Finish();
    Step();
    EXPECT_EQ(w.frames, (std::vector<int>{4, 4}));
    w.StartRoutine(w.Operation(nullptr));  // nothing to wait for
    // A null operation counts as done, so the third mark appears without a step.
    EXPECT_EQ(w.frames.size(), 3u);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    w.StartRoutine(w.Parent());
    Step(3);
    // Child marks frames 1 and 2; the parent resumes in the pass after.
    EXPECT_EQ(w.frames, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(w.RoutineCount(), 0);
}

class Ticker : public Component {
public:
    explicit Ticker(std::vector<int>* out) : out_(out) {}
    engine::Routine Wait(float s) {
        co_await engine::WaitSeconds{s};
        // The negative sign tells the end of the wait apart from the ticks in the shared list.
        out_->push_back(-engine::Time::FrameCount());
    }
    engine::Routine Tick() {
        // The loop has no exit of its own; the routine ends only when its owner is destroyed or
        // its routines are stopped.
        for (;;) {
            co_await engine::NextFrame{};
            out_->push_back(engine::Time::FrameCount());
        }
    }

private:
    std::vector<int>* out_;
};

TEST_F(RoutineTest, RoutineOfADestroyedComponentNeverResumes) {
    std::vector<int> out;
    // The list belongs to the test and not to the component, so it can still be read after the
    // object is gone.
    auto& t = GameObject::Create("T").AddComponent<Ticker>(&out);
    t.StartRoutine(t.Wait(0.5f));
    t.StartRoutine(t.Tick());
    Step(2);
    engine::Ref<Ticker> ref(t);
    engine::Destroy(&t.GetGameObject());
    Step();  // still running in this frame, destroyed at its end
    EXPECT_FALSE(ref);
    // The wait of 0.5 s would end in frame 30 and add -30, and the ticker would go on with 4, 5
    // and so on.
    Step(60);  // the wait would have ended in here
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndInactiveObjectsRefuseThem) {
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    w.StartRoutine(w.Frames(10));
    Step(2);
    w.GetGameObject().SetActive(false);
    EXPECT_EQ(w.RoutineCount(), 0);
    // The start is refused with a log entry and not put off: activating the object later does not
    // bring the routine to life.
    w.StartRoutine(w.Frames(10));
    EXPECT_TRUE(LogCapture().Contains("inactive"));
    w.GetGameObject().SetActive(true);
    Step(5);
    // Seven frames have passed, but the first routine did not continue after frame 2, so
    // deactivation ended it for good.
    EXPECT_EQ(w.frames, (std::vector<int>{1, 2}));
    // Disabling the component alone does not stop them.
    w.StartRoutine(w.Frames(2));
    w.SetEnabled(false);
    Step(2);
    EXPECT_EQ(w.frames, (std::vector<int>{1, 2, 8, 9}));
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideARoutine) {
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    w.StartRoutine(w.StopsItself());
    // This one is started second, so in frame 1 it has not yet had its turn when the first routine
    // stops everything. The single 1 is the first routine's own mark.
    w.StartRoutine(w.Frames(5));
    Step(4);
    EXPECT_EQ(w.frames, (std::vector<int>{1}));
    EXPECT_EQ(w.RoutineCount(), 0);
}

// Routines are kept per owner: stopping one component's routines leaves
// every other routine, on the same object or elsewhere, running in its order.
class Tagged final : public Component {
public:
    Tagged(std::string tag, std::vector<std::string>* out) : tag_(std::move(tag)), out_(out) {}
    engine::Routine Count(int n) {
        for (int i = 0; i < n; ++i) {
            co_await engine::NextFrame{};
            out_->push_back(tag_ + std::to_string(i));
        }
    }

private:
    std::string tag_;
    std::vector<std::string>* out_;
};

TEST_F(RoutineTest, StoppingOneOwnersRoutinesLeavesTheOthersInTheirOrder) {
    std::vector<std::string> out;
    GameObject& shared = GameObject::Create("Shared");
    Tagged& a = shared.AddComponent<Tagged>("a", &out);
    Tagged& b = shared.AddComponent<Tagged>("b", &out);
    Tagged& c = GameObject::Create("C").AddComponent<Tagged>("c", &out);
    a.StartRoutine(a.Count(3));
    b.StartRoutine(b.Count(3));
    b.StartRoutine(b.Count(3));
    c.StartRoutine(c.Count(3));
    EXPECT_EQ(b.RoutineCount(), 2);
    Step();
    // Routines run in the order they were started, across components and objects; the two of b
    // each count from 0.
    EXPECT_EQ(out, (std::vector<std::string>{"a0", "b0", "b0", "c0"}));
    b.StopAllRoutines();
    EXPECT_EQ(b.RoutineCount(), 0);
    EXPECT_EQ(a.RoutineCount(), 1);
    EXPECT_EQ(c.RoutineCount(), 1);
    // One started after the stop runs after the older ones.
    b.StartRoutine(b.Count(1));
    out.clear();
    Step(3);
    // In frame 2 the new routine of b comes last and does not take the old place between a and c.
    // It ends there, so frame 3 holds only a2 and c2.
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "c1", "b0", "a2", "c2"}));
    EXPECT_EQ(a.RoutineCount() + b.RoutineCount() + c.RoutineCount(), 0);
}

// One component's routine stops another's routines, the running one
// included when it is the same owner, in the middle of the pass.
class Stopper final : public Component {
public:
    // Must be set before the routine resumes for the first time, since it is used there without a
    // null check.
    Tagged* target = nullptr;
    engine::Routine StopThem() {
        co_await engine::NextFrame{};
        target->StopAllRoutines();
    }
};

TEST_F(RoutineTest, ARoutineStopsAnotherOwnersRoutinesMidPass) {
    std::vector<std::string> out;
    Stopper& stopper = GameObject::Create("S").AddComponent<Stopper>();
    Tagged& t = GameObject::Create("T").AddComponent<Tagged>("t", &out);
    stopper.target = &t;
    // Started before the target's routine, so in frame 1 it has its turn first and the target
    // never gets to write.
    stopper.StartRoutine(stopper.StopThem());
    t.StartRoutine(t.Count(5));
    Step(3);
    EXPECT_TRUE(out.empty());  // stopped before its first step came round
    EXPECT_EQ(t.RoutineCount(), 0);
    EXPECT_EQ(stopper.RoutineCount(), 0);
}

class SelfDestroyer : public Component {
public:
    explicit SelfDestroyer(int* counter) : after_(counter) {}
    engine::Routine Run() {
        co_await engine::NextFrame{};
        engine::DestroyNow(&GetGameObject());
        ++*after_;  // still safe: the coroutine is freed when it suspends
        co_await engine::NextFrame{};
        ++*after_;
    }

private:
    int* after_;
};

TEST_F(RoutineTest, RoutineDestroyingItsOwnObjectStopsAtItsNextWait) {
    int after = 0;
    auto& s = GameObject::Create("S").AddComponent<SelfDestroyer>(&after);
    s.StartRoutine(s.Run());
    // The first step runs the routine up to its second wait; the other two give it the chance to
    // resume wrongly, which would raise the count to 2.
    Step(3);
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace tarnvale
