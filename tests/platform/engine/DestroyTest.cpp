/*
 * Checks when destroyed objects and components really go: Destroy marks its target, which stays
 * usable until the frame ends, while DestroyNow acts at once. Tracked counts its handlers, events
 * and routine steps in a Counts that belongs to the test, because the component itself is gone
 * when the numbers are read. Step runs the frames, and a Ref shows whether its target still lives.
 * A test must see its Tracked components destroyed before its Counts goes out of scope.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;

struct Counts {
    int disable = 0, destroy = 0, updates = 0, events = 0, routineSteps = 0;
};

engine::StaticEvent<void()> g_ping;

class Tracked : public Component {
public:
    explicit Tracked(Counts* c) : c_(c) {}
    // Runs inside OnDestroy, after the count, so a test can start another destruction from within
    // the first.
    std::function<void()> onDestroy;

protected:
    // Nothing in this class releases the subscription or stops the routine. The counts that stand
    // still later show that destroying the component ends both.
    void OnCreate() override {
        Listen(g_ping, [this] { ++c_->events; });
        StartRoutine(Tick());
    }
    void OnUpdate() override { ++c_->updates; }
    void OnDisable() override { ++c_->disable; }
    void OnDestroy() override {
        ++c_->destroy;
        if (onDestroy) onDestroy();
    }

private:
    engine::Routine Tick() {
        // Has no end of its own. The wait comes before the count, so starting the routine counts
        // nothing and two frames give 2.
        for (;;) {
            co_await engine::NextFrame{};
            ++c_->routineSteps;
        }
    }
    Counts* c_;
};

class Destroyer : public Component {
public:
    GameObject* target = nullptr;
    bool checkedUsable = false;

protected:
    void OnUpdate() override {
        if (!target) return;
        engine::Destroy(target);
        engine::Destroy(target);  // twice changes nothing
        // Still usable for the rest of the frame.
        checkedUsable = target->Name() == "Victim" && !target->IsDestroyed() && target->IsMarkedForDestroy();
        // The object is gone after this frame, so the next update must not find the pointer still
        // set.
        target = nullptr;
    }
};

using DestroyTest = test::SceneFixture;

TEST_F(DestroyTest, DestroyedObjectLivesUntilTheEndOfTheFrameThenEverythingGoes) {
    Counts parentCounts, childCounts;
    auto& victim = GameObject::Create("Victim");
    auto& child = GameObject::Create("Child", &victim.GetTransform());
    auto& parentComp = victim.AddComponent<Tracked>(&parentCounts);
    child.AddComponent<Tracked>(&childCounts);
    auto& destroyer = GameObject::Create("D", nullptr).AddComponent<Destroyer>();
    Ref<GameObject> objectRef(victim);
    Ref<GameObject> childRef(child);
    Ref<Tracked> compRef(parentComp);
    Step(2);
    EXPECT_EQ(parentCounts.routineSteps, 2);
    // The token count is shared by all events, so the test compares a difference and not a fixed
    // number.
    const int tokensBefore = engine::Subscription::LiveTokens();

    destroyer.target = &victim;
    Step();
    EXPECT_TRUE(destroyer.checkedUsable);
    EXPECT_EQ(parentCounts.destroy, 1);
    EXPECT_EQ(childCounts.destroy, 1);
    EXPECT_EQ(parentCounts.disable, 1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    // IsSet tells only that a target was assigned, and stays true after its death. The conversion
    // to bool and Get tell whether it still lives.
    EXPECT_TRUE(objectRef.IsSet());
    EXPECT_TRUE(objectRef.IsDestroyed());
    EXPECT_EQ(objectRef.Get(), nullptr);
    // Victim's and Child's Tracked each held one token for g_ping, which makes the two that are
    // gone.
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensBefore - 2);

    const Counts snapshot = parentCounts;
    // This is the first raise of g_ping in the test and it comes after both listeners went, so
    // events stays 0.
    EXPECT_FALSE(g_ping.Raise());
    Step(3);
    EXPECT_EQ(parentCounts.updates, snapshot.updates);
    EXPECT_EQ(parentCounts.routineSteps, snapshot.routineSteps);
    EXPECT_EQ(parentCounts.events, 0);
    EXPECT_EQ(parentCounts.destroy, 1);
    EXPECT_EQ(childCounts.destroy, 1);
    // Child went with its parent, which leaves only D.
    EXPECT_EQ(engine::SceneManager::ActiveScene().ObjectCount(), 1);
}

TEST_F(DestroyTest, DestroyNowActsAtOnceAndOnlyOnce) {
    Counts counts;
    auto& o = GameObject::Create("O");
    auto& t = o.AddComponent<Tracked>(&counts);
    Ref<Tracked> ref(t);
    // Destroy handlers that destroy again do not repeat it.
    t.onDestroy = [&o] { engine::DestroyNow(&o); };
    // The object is marked first and then destroyed at once. The end of the frame must not act on
    // that mark again, which the second count after Step shows.
    engine::Destroy(&o);
    engine::DestroyNow(&o);
    EXPECT_EQ(counts.destroy, 1);
    EXPECT_FALSE(ref);
    Step();
    EXPECT_EQ(counts.destroy, 1);
    EXPECT_EQ(engine::SceneManager::ActiveScene().ObjectCount(), 0);
}

TEST_F(DestroyTest, DestroyingOneComponentKeepsTheObject) {
    Counts counts;
    auto& o = GameObject::Create("O");
    auto& t = o.AddComponent<Tracked>(&counts);
    Ref<Tracked> ref(t);
    Step();
    engine::Destroy(&t);
    // The component is only marked so far, and GetComponent finds it until the frame ends.
    EXPECT_EQ(o.GetComponent<Tracked>(), &t);
    Step();
    EXPECT_EQ(counts.destroy, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Tracked>(), nullptr);
    EXPECT_TRUE(o.Components().empty());
    EXPECT_FALSE(o.IsDestroyed());
}

TEST_F(DestroyTest, ComponentNeverCreatedGetsNoDestroyHandler) {
    Counts counts;
    auto& o = GameObject::Create("O");
    // Deactivated before the component is added, so OnCreate never runs. The disable and destroy
    // handlers are then left out as well, so no component is torn down that was never set up.
    o.SetActive(false);
    o.AddComponent<Tracked>(&counts);
    engine::DestroyNow(&o);
    EXPECT_EQ(counts.destroy, 0);
    EXPECT_EQ(counts.disable, 0);
}

TEST_F(DestroyTest, RuntimeEndDestroysEverythingOnce) {
    Counts live, kept;
    GameObject::Create("A").AddComponent<Tracked>(&live);
    auto& k = GameObject::Create("K");
    k.AddComponent<Tracked>(&kept);
    // Being kept across scenes does not spare an object when the runtime ends: it gets its destroy
    // handler once, like the others.
    engine::KeepAcrossScenes(k);
    Step();
    EndRuntime();
    EXPECT_EQ(live.destroy, 1);
    EXPECT_EQ(kept.destroy, 1);
}

TEST_F(DestroyTest, RefIsSetVersusAlive) {
    Ref<GameObject> none;
    EXPECT_FALSE(none.IsSet());
    EXPECT_FALSE(none);
    auto& o = GameObject::Create("O");
    Ref<GameObject> ref = &o;
    // The copy watches the target on its own account and turns false with it. Assigning null
    // clears the copy, which a dead target alone does not do.
    Ref<GameObject> copy = ref;
    EXPECT_TRUE(ref.IsSet());
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->Name(), "O");
    EXPECT_TRUE(ref == copy);
    engine::DestroyNow(&o);
    EXPECT_TRUE(copy.IsSet());
    EXPECT_FALSE(copy);
    copy = nullptr;
    EXPECT_FALSE(copy.IsSet());
}

}  // namespace
}  // namespace tarnvale
