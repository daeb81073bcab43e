/*
 * Drives components through the engine's lifecycle and compares what they record with an exact
 * expected order. Probes append lines of the form tag:event@frame to one shared journal, so a
 * single comparison checks both the order of handlers and the frame each ran in. Frames advance
 * only through Step, and the count starts at 0, so anything done before the first Step is stamped
 * @0. Other tests check component look-ups, settings, messages, layers and ids, and what a
 * restarted runtime forgets.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Component;
using engine::GameObject;
using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(std::string tag, Journal* journal, int order = 0) : tag_(std::move(tag)), journal_(journal), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    // Optional hooks, skipped while empty. On an active object outside a scene load, creation has
    // already run when AddComponent returns, so an onCreate set afterwards comes too late, whereas
    // onStart and onUpdate can still be set before the next Step.
    std::function<void()> onCreate, onStart, onUpdate;

protected:
    void OnCreate() override {
        // The note comes before the hook, here and in the handlers below, so a probe's own line
        // precedes whatever its hook causes: "s:update@1" stands before the "n:create@1" that the
        // update triggers.
        Note("create");
        if (onCreate) onCreate();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        Note("start");
        if (onStart) onStart();
    }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const char* what) {
        // The frame count is read at the moment of the call, so the stamp shows when the handler
        // really ran.
        journal_->push_back(tag_ + ":" + what + "@" + std::to_string(engine::Time::FrameCount()));
    }
    std::string tag_;
    // Not owned, and written through without a null check: the journal must stay alive for as long
    // as any handler of this probe can run.
    Journal* journal_;
    int order_;
};

class Other : public Component {};

// The journal outlives the runtime: destroy handlers at tear-down still write to it.
class LifecycleTest : public test::SceneFixture {
protected:
    Journal j;
};

TEST_F(LifecycleTest, EveryCreationOfASceneRunsBeforeAnyStart) {
    engine::SceneManager::Register("Two", [this](engine::Scene&) {
        auto& a = GameObject::Create("A");
        a.AddComponent<Probe>("a", &j);
        auto& b = GameObject::Create("B");
        b.AddComponent<Probe>("b", &j);
        // Creation handlers wait for the whole scene: b does not exist yet when a is added.
        j.push_back("built");
    });
    auto op = engine::SceneManager::LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    while (!op->IsDone()) Step();
    // Taken before the extra Step, so it names the frame in which the load finished and the
    // creation handlers ran. The starts belong to the frame after it.
    const int loadFrame = engine::Time::FrameCount();
    Step();
    const std::string f = "@" + std::to_string(loadFrame);
    const std::string n = "@" + std::to_string(loadFrame + 1);
    // Create and enable run as a pair for each component, but start, update and late are separate
    // passes: both probes finish one pass before either enters the next.
    EXPECT_EQ(j, (Journal{"built", "a:create" + f, "a:enable" + f, "b:create" + f, "b:enable" + f, "a:start" + n,
                          "b:start" + n, "a:update" + n, "b:update" + n, "a:late" + n, "b:late" + n}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameIsCreatedAtOnceAndStartsNextFrame) {
    auto& host = GameObject::Create("Host");
    auto& spawner = host.AddComponent<Probe>("s", &j);
    Probe* added = nullptr;
    spawner.onUpdate = [&] {
        // The hook runs again in frame 2. Without this guard it would create a second object and
        // add lines to the journal.
        if (added) return;
        added = &GameObject::Create("Late").AddComponent<Probe>("n", &j);
        j.push_back("after-add");
    };
    Step();  // frame 1: s starts and updates; n is created inside the update
    Step();  // frame 2: n starts and updates
    // In frame 1, n is created before the late pass and still takes no part in it: it has no
    // "n:late@1", because its first passes come with its start in frame 2.
    EXPECT_EQ(j, (Journal{"s:create@0", "s:enable@0", "s:start@1", "s:update@1", "n:create@1", "n:enable@1",
                          "after-add", "s:late@1", "n:start@2", "s:update@2", "n:update@2", "s:late@2", "n:late@2"}));
}

TEST_F(LifecycleTest, PassesRunByExecutionOrderThenCreationOrder) {
    // The orders are 10, -5, 10, 0 as created. Sorted ascending they give early, mid, then the two
    // tens, where late1 comes first because it was created first.
    GameObject::Create("1").AddComponent<Probe>("late1", &j, 10);
    GameObject::Create("2").AddComponent<Probe>("early", &j, -5);
    GameObject::Create("3").AddComponent<Probe>("late2", &j, 10);
    GameObject::Create("4").AddComponent<Probe>("mid", &j, 0);
    Step();
    Journal updates;
    for (const auto& line : j) {
        // Keeps the tag alone: "early:update@1" becomes "early".
        if (line.find(":update") != std::string::npos) updates.push_back(line.substr(0, line.find(':')));
    }
    EXPECT_EQ(updates, (Journal{"early", "mid", "late1", "late2"}));
    // Components started in a later frame keep their place in the order.
    GameObject::Create("5").AddComponent<Probe>("first", &j, -10);
    // Lets the new probe start. The journal is cleared afterwards so that the next Step leaves the
    // updates of exactly one frame to compare.
    Step();
    j.clear();
    Step();
    updates.clear();
    for (const auto& line : j) {
        if (line.find(":update") != std::string::npos) updates.push_back(line.substr(0, line.find(':')));
    }
    EXPECT_EQ(updates, (Journal{"first", "early", "mid", "late1", "late2"}));
}

TEST_F(LifecycleTest, InactiveObjectCreatesItsComponentsAtFirstActivation) {
    auto& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    auto& child = GameObject::Create("Child", &parent.GetTransform());
    child.AddComponent<Probe>("c", &j);
    // The child's own flag is still on. Its inactive parent alone makes it inactive in the
    // hierarchy, and that is enough to hold back creation.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    Step(2);
    EXPECT_TRUE(j.empty());
    parent.SetActive(true);
    // Both handlers run inside SetActive, before another Step, so they carry frame 2. Start has to
    // wait for frame 3.
    EXPECT_EQ(j, (Journal{"c:create@2", "c:enable@2"}));
    Step();
    parent.SetActive(false);
    parent.SetActive(true);
    // Switching off and on again within frame 3 adds a disable and an enable, but no second
    // create.
    EXPECT_EQ(
        j, (Journal{"c:create@2", "c:enable@2", "c:start@3", "c:update@3", "c:late@3", "c:disable@3", "c:enable@3"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartsOnlyWhenEnabled) {
    auto& probe = GameObject::Create("O").AddComponent<Probe>("p", &j);
    probe.SetEnabled(false);
    Step(2);
    // Disabling before the first Step also holds back the start: two frames pass without a start
    // or an update.
    EXPECT_EQ(j, (Journal{"p:create@0", "p:enable@0", "p:disable@0"}));
    probe.SetEnabled(true);
    Step();
    EXPECT_EQ(j.back(), "p:late@3");
    // Indices 0 to 2 are the lines checked above. Enabling adds index 3 at once, in frame 2, and
    // the start follows at index 4 in the next frame.
    EXPECT_EQ(j[3], "p:enable@2");
    EXPECT_EQ(j[4], "p:start@3");
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachEveryLiveComponent) {
    GameObject::Create("A").AddComponent<Probe>("a", &j);
    auto& off = GameObject::Create("Off");
    off.SetActive(false);
    off.AddComponent<Probe>("off", &j);
    // Drops the create and enable lines of "a", so that only the application events are compared.
    j.clear();
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationPause(false);
    Runtime().SendApplicationQuit();
    // "off" was added to an inactive object and so has not been created yet: it hears none of the
    // three events.
    EXPECT_EQ(j, (Journal{"a:pause@0", "a:resume@0", "a:quit@0"}));
}

TEST_F(LifecycleTest, LookupsFindComponentsOnSelfChildrenAndParents) {
    auto& root = GameObject::Create("Root");
    auto& mid = GameObject::Create("Mid", &root.GetTransform());
    auto& leaf = GameObject::Create("Leaf", &mid.GetTransform());
    auto& leafProbe = leaf.AddComponent<Probe>("leaf", &j);
    auto& rootOther = root.AddComponent<Other>();
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &leafProbe);
    EXPECT_EQ(leaf.GetComponentInParent<Other>(), &rootOther);
    EXPECT_EQ(mid.GetComponent<Probe>(), nullptr);
    mid.SetActive(false);
    // The leaf itself was not switched off, but its parent was, so the default search passes over
    // it. Passing true includes inactive objects.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &leafProbe);
    auto& second = leaf.AddComponent<Probe>("leaf2", &j);
    // Look-ups on the object itself still work while it is inactive, and list components in the
    // order they were added.
    EXPECT_EQ(leaf.GetComponents<Probe>(), (std::vector<Probe*>{&leafProbe, &second}));
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(&root.GetOrAddComponent<Other>(), &rootOther);
    // GetOrAddComponent looks at the object itself and not at its parents: the leaf gets its own
    // Other although the root has one.
    EXPECT_NE(&leaf.GetOrAddComponent<Other>(), &rootOther);
    // The path starts below the transform it is called on, so "Root" is not part of it.
    EXPECT_EQ(root.GetTransform().Find("Mid/Leaf"), &leaf.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("Mid/None"), nullptr);
}

TEST_F(LifecycleTest, FindActiveComponentsListsActiveComponentsInSceneOrder) {
    auto& a = GameObject::Create("A").AddComponent<Probe>("a", &j);
    auto& kept = GameObject::Create("Kept");
    auto& k = kept.AddComponent<Probe>("k", &j);
    engine::KeepAcrossScenes(kept);
    auto& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Probe>("h", &j);
    hidden.SetActive(false);
    auto& b = GameObject::Create("B").AddComponent<Probe>("b", &j);
    // k was created before b yet comes last, since objects kept across scenes are listed after
    // those of the scene. The probe on the deactivated object is left out.
    EXPECT_EQ(engine::FindActiveComponents<Probe>(), (std::vector<Probe*>{&a, &b, &k}));
    EXPECT_EQ(engine::FindActiveComponent<Probe>(), &a);
    EXPECT_EQ(engine::FindActiveComponent<Other>(), nullptr);
}

// A component with authored fields, as scene data would give them.
class Tuned final : public Component {
public:
    struct Settings {
        std::string label = "default";
        int speed = 1;
    };
    // The only place that writes settings_. It has to run before OnCreate for the creation handler
    // to see anything but the defaults.
    void Configure(const Settings& settings) { settings_ = settings; }
    const Settings& Current() const { return settings_; }
    // Filled by OnCreate alone, so an empty string means the handler has not run. With the
    // defaults it would read "default".
    std::string seenAtCreate;
    int seenSpeedAtCreate = 0;

protected:
    void OnCreate() override {
        seenAtCreate = settings_.label;
        seenSpeedAtCreate = settings_.speed;
    }

private:
    Settings settings_;
};

TEST_F(LifecycleTest, ComponentAddedWithSettingsSeesThemInItsCreationHandler) {
    Tuned& now = GameObject::Create("Active").AddComponent<Tuned>({"fast", 7});
    EXPECT_EQ(now.seenAtCreate, "fast");
    EXPECT_EQ(now.seenSpeedAtCreate, 7);

    // On a dormant object the creation handler waits; the settings are there already.
    GameObject& dormant = GameObject::Create("Dormant");
    dormant.SetActive(false);
    const Tuned::Settings settings{"late", 3};
    Tuned& later = dormant.AddComponent<Tuned>(settings);
    // Empty here, while Current() already returns "late": the settings have arrived but creation
    // has not happened.
    EXPECT_EQ(later.seenAtCreate, "");
    EXPECT_EQ(later.Current().label, "late");
    dormant.SetActive(true);
    EXPECT_EQ(later.seenAtCreate, "late");
    EXPECT_EQ(later.seenSpeedAtCreate, 3);

    // Without settings the defaults are what it sees.
    Tuned& plain = GameObject::Create("Plain").AddComponent<Tuned>();
    EXPECT_EQ(plain.seenAtCreate, "default");
}

class Receiver : public Component {
public:
    int hits = 0;

protected:
    void OnCreate() override {
        // Registration happens in the creation handler, so a receiver can be reached only once it
        // has been created.
        AddMessageReceiver("SingletonReady", [this] { ++hits; });
    }
};

TEST_F(LifecycleTest, SendMessageReachesOnlyRegisteredReceiversAndNeedsNone) {
    auto& o = GameObject::Create("O");
    auto& r1 = o.AddComponent<Receiver>();
    o.AddComponent<Other>();
    auto& r2 = o.AddComponent<Receiver>();
    // The result tells whether anyone received the message. Having no receiver gives false and
    // logs no error.
    EXPECT_TRUE(o.SendMessage("SingletonReady"));
    EXPECT_EQ(r1.hits, 1);
    EXPECT_EQ(r2.hits, 1);
    EXPECT_FALSE(o.SendMessage("NobodyListens"));
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(GameObject::Create("Empty").SendMessage("SingletonReady"));
}

TEST_F(LifecycleTest, LayersTagsAndIds) {
    auto& o = GameObject::Create("O");
    auto& p = GameObject::Create("P");
    EXPECT_NE(o.InstanceId(), p.InstanceId());
    EXPECT_EQ(o.Layer(), 0);
    o.SetLayer(31);
    EXPECT_EQ(o.Layer(), 31);
    o.SetLayer(32);
    // Layers run from 0 to 31. The rejected 32 leaves the earlier value in place.
    EXPECT_EQ(o.Layer(), 31);
    EXPECT_TRUE(LogCapture().Contains("out of range"));
    EXPECT_EQ(engine::LayerMask::LayerFromName("UI"), 5);
    EXPECT_EQ(engine::LayerMask::LayerFromName("Nope"), -1);
    engine::LayerMask::SetLayerName(8, "Hero");
    // An unknown name adds no bit, even though LayerFromName gives -1 for it: the mask is 1 + 256
    // = 257.
    EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Hero", "Nope"}), (1 << 0) | (1 << 8));
    EXPECT_EQ(o.Tag(), "");
    o.SetTag("Player");
    EXPECT_TRUE(o.CompareTag("Player"));
}

TEST_F(LifecycleTest, LayerNamesAndInstanceIdsStartAfreshWithEachRuntime) {
    engine::LayerMask::SetLayerName(9, "Enemy");
    // Only the number is kept, because the object itself does not survive the restart.
    const int firstId = GameObject::Create("O").InstanceId();
    RestartRuntime();
    EXPECT_EQ(engine::LayerMask::LayerFromName("Enemy"), -1);
    EXPECT_EQ(GameObject::Create("O").InstanceId(), firstId);
}

TEST_F(LifecycleTest, ObjectWokenDuringAFrameStartsInTheNext) {
    auto& sleeper = GameObject::Create("Sleeper");
    sleeper.SetActive(false);
    sleeper.AddComponent<Probe>("z", &j);
    Step(3);
    auto& waker = GameObject::Create("Waker").AddComponent<Probe>("w", &j);
    // Runs in every update of the waker, but waking an object that is already active does nothing:
    // z gets a single enable line.
    waker.onUpdate = [&sleeper] { sleeper.SetActive(true); };
    Step(2);
    Journal z;
    for (const auto& line : j) {
        // With a start position of 0, rfind can match only at the front, which makes this a prefix
        // test.
        if (line.rfind("z:", 0) == 0) z.push_back(line);
    }
    // After Step(3) the waker first updates in frame 4 and wakes the sleeper there. Creation and
    // enabling follow at once, and the start comes in frame 5.
    EXPECT_EQ(z, (Journal{"z:create@4", "z:enable@4", "z:start@5", "z:update@5", "z:late@5"}));
}

}  // namespace
}  // namespace tarnvale
