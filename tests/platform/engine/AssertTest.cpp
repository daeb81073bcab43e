// The debug checks: each fault aborts with its message in the dev build.
// Without TARNVALE_ASSERTS (release) the checks are compiled out and these
// cases are skipped.
#include "platform/engine/Assert.h"

#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Component;
using engine::GameObject;

class AssertTest : public test::SceneFixture {
protected:
    void SetUp() override {
#if !TV_ASSERTS_ENABLED
        GTEST_SKIP() << "TV_ASSERT is compiled out in this build";
#endif
        // The child re-runs the test from the start: no fork of a process
        // that may have threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        SceneFixture::SetUp();
    }
};

TEST_F(AssertTest, EventRaisedOffTheMainThreadAborts) {
    engine::Event<void()> event;
    auto token = event.Subscribe([] {});
    EXPECT_DEATH(
        {
            std::thread worker([&event] { event.Raise(); });
            worker.join();
        },
        "an engine event was raised off the main thread");
    EXPECT_TRUE(event.Raise());  // on the main thread it is fine
}

TEST_F(AssertTest, RefDereferencedAfterItsTargetDiedAborts) {
    GameObject& object = GameObject::Create("Gone");
    engine::Ref<GameObject> ref(object);
    EXPECT_EQ(ref->Name(), "Gone");
    engine::DestroyNow(&object);
    EXPECT_EQ(ref.Get(), nullptr);  // asking is fine
    EXPECT_DEATH((void)ref->Name(), "a Ref was dereferenced after its target was destroyed");
    EXPECT_DEATH((void)(*ref).Name(), "a Ref was dereferenced after its target was destroyed");
}

// Lets the cases reach the protected entry points.
class Victim : public Component {
public:
    void ListenNow(engine::Event<void()>& event) {
        Listen(event, [] {});
    }
    void ReceiveNow() {
        AddMessageReceiver("Anything", [] {});
    }
    engine::Routine Idle() { co_await engine::NextFrame{}; }
};

// Destroys its victim at once in its update, then uses it: a retired
// component's memory stays until the end of the frame, so the check sees it.
class Culprit : public Component {
public:
    Victim* victim = nullptr;
    std::function<void(Victim&)> use;

protected:
    void OnUpdate() override {
        if (!victim) return;
        Victim* target = victim;
        victim = nullptr;
        engine::DestroyNow(target);
        use(*target);
    }
};

struct RetiredUse {
    std::string name;
    std::function<void(Victim&)> use;
    std::string message;
};

void PrintTo(const RetiredUse& use, std::ostream* os) { *os << use.name; }

class RetiredComponentTest : public AssertTest, public ::testing::WithParamInterface<RetiredUse> {};

TEST_P(RetiredComponentTest, UsingAComponentAfterItsDestructionAborts) {
    const RetiredUse& param = GetParam();
    GameObject& object = GameObject::Create("O");
    Victim& victim = object.AddComponent<Victim>();
    Culprit& culprit = GameObject::Create("C").AddComponent<Culprit>();
    Step();  // started
    EXPECT_DEATH(
        {
            culprit.victim = &victim;
            culprit.use = param.use;
            Step();
        },
        param.message);
}

engine::StaticEvent<void()> g_anyEvent;

INSTANTIATE_TEST_SUITE_P(
    EntryPoints, RetiredComponentTest,
    ::testing::Values(
        RetiredUse{"SetEnabled", [](Victim& v) { v.SetEnabled(false); }, "SetEnabled on a component"},
        RetiredUse{"StartRoutine", [](Victim& v) { v.StartRoutine(v.Idle()); }, "StartRoutine on a component"},
        RetiredUse{"StopAllRoutines", [](Victim& v) { v.StopAllRoutines(); }, "StopAllRoutines on a component"},
        RetiredUse{"Listen", [](Victim& v) { v.ListenNow(g_anyEvent); }, "Listen on a component"},
        RetiredUse{"AddMessageReceiver", [](Victim& v) { v.ReceiveNow(); }, "AddMessageReceiver on a component"},
        RetiredUse{"GetComponent", [](Victim& v) { (void)v.GetComponent<Victim>(); }, "GetComponent on a component"}),
    [](const ::testing::TestParamInfo<RetiredUse>& c) { return c.param.name; });

}  // namespace
}  // namespace tarnvale
