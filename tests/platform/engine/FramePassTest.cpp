/*
 * Checks which components the runtime's per-frame passes visit, and how soon a change made during
 * a frame takes effect. The first half adds one component of each kind beside a reference that
 * overrides all three handlers, then compares call counts and pass lengths. The second half lets
 * one component change another in the middle of the update pass and counts the other's calls in
 * that frame and the next. Components report through a counter struct owned by the test, so the
 * numbers can still be read once a component is destroyed.
 */
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Component;
using engine::FrameSlot;
using engine::GameObject;

// Components hold a pointer to this, so it must outlive the frames in which their handlers run.
struct Calls {
    int updates = 0;
    int lates = 0;
    int steps = 0;
};

// Kinds of component that override the per-frame handlers in every way a
// game class can: directly, through a base, publicly, privately, or not at all.
class Counting : public Component {
public:
    explicit Counting(Calls* calls) : calls_(calls) {}

protected:
    Calls* calls_;
};

// Overrides no handler, so it should add nothing to the three passes.
class Plain final : public Counting {
public:
    using Counting::Counting;
};

class UpdatesOnly final : public Counting {
public:
    using Counting::Counting;

protected:
    void OnUpdate() override { ++calls_->updates; }
};

class LateOnly final : public Counting {
public:
    using Counting::Counting;

protected:
    void OnLateUpdate() override { ++calls_->lates; }
};

class StepsOnly final : public Counting {
public:
    using Counting::Counting;

protected:
    void OnPhysicsStep() override { ++calls_->steps; }
};

class AllThree final : public Counting {
public:
    using Counting::Counting;

protected:
    void OnUpdate() override { ++calls_->updates; }
    void OnLateUpdate() override { ++calls_->lates; }
    void OnPhysicsStep() override { ++calls_->steps; }
};

class UpdatingBase : public Counting {
public:
    using Counting::Counting;

protected:
    void OnUpdate() override { ++calls_->updates; }
};

// Declares no handler of its own, yet belongs in the update pass because it inherits an override.
// Looking only at what the final class declares would miss it.
class FromAnUpdatingBase final : public UpdatingBase {
public:
    using UpdatingBase::UpdatingBase;
};

// Widens the handler's access, which must not change whether the override is noticed.
class PublicOverride final : public Counting {
public:
    using Counting::Counting;
    void OnLateUpdate() override { ++calls_->lates; }
};

// A private override still runs through the virtual call from the base, so it has to be noticed
// although outside code cannot name it.
class PrivateOverride final : public Counting {
public:
    using Counting::Counting;

private:
    void OnPhysicsStep() override { ++calls_->steps; }
};

// Only makes the empty default visible: nothing to run.
class DefaultMadePublic final : public Counting {
public:
    using Component::OnUpdate;
    using Counting::Counting;
};

struct KindCase {
    const char* name;
    // AddComponent needs the type at compile time. A plain function pointer, filled from a lambda
    // without captures, lets a table row carry that choice.
    void (*add)(GameObject& object, Calls* calls);
    bool updates, lates, steps;
};

// Gives readable test output; without it GoogleTest would dump the struct's bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Uses the parameter interface alone because the scene fixture already brings in the test base
// class, and TestWithParam would bring in a second one.
class FramePassKindTest : public test::SceneFixture, public ::testing::WithParamInterface<KindCase> {};

// Beside a component that overrides all three, so the frames' own counts
// need not be spelled out here.
TEST_P(FramePassKindTest, APassWalksTheComponentOnlyWhenItsTypeOverridesTheHandler) {
    const KindCase& kind = GetParam();
    Calls all;
    GameObject::Create("Reference").AddComponent<AllThree>(&all);
    Calls calls;
    kind.add(GameObject::Create("O"), &calls);
    // Three frames are needed for physics: at 1/60 s each they make 0.05 s, which holds two fixed
    // steps of 0.02 s, while the first frame alone holds none.
    Step(3);
    // These guards keep the comparisons below from passing as 0 against 0.
    ASSERT_GT(all.updates, 0);
    ASSERT_GT(all.lates, 0);
    ASSERT_GT(all.steps, 0);
    // Equality with the reference also catches a component that is called twice in a frame.
    EXPECT_EQ(calls.updates, kind.updates ? all.updates : 0);
    EXPECT_EQ(calls.lates, kind.lates ? all.lates : 0);
    EXPECT_EQ(calls.steps, kind.steps ? all.steps : 0);
    // The length is 2 when the reference and the tested component are both listed, and 1 for the
    // reference alone. Call counts cannot show this: a listed component with an empty handler
    // would cost a visit and count nothing.
    EXPECT_EQ(Runtime().PassLength(FrameSlot::Updates), kind.updates ? 2 : 1);
    EXPECT_EQ(Runtime().PassLength(FrameSlot::LateUpdates), kind.lates ? 2 : 1);
    EXPECT_EQ(Runtime().PassLength(FrameSlot::Physics), kind.steps ? 2 : 1);
    // Neither component starts a routine, so this pass stays empty.
    EXPECT_EQ(Runtime().PassLength(FrameSlot::Routines), 0);
}

// The three flags in a row stand for updates, late updates and physics steps, in that order. The
// names become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FramePassKindTest,
    ::testing::Values(
        KindCase{"Plain", [](GameObject& o, Calls* c) { o.AddComponent<Plain>(c); }, false, false, false},
        KindCase{"UpdatesOnly", [](GameObject& o, Calls* c) { o.AddComponent<UpdatesOnly>(c); }, true, false, false},
        KindCase{"LateOnly", [](GameObject& o, Calls* c) { o.AddComponent<LateOnly>(c); }, false, true, false},
        KindCase{"StepsOnly", [](GameObject& o, Calls* c) { o.AddComponent<StepsOnly>(c); }, false, false, true},
        KindCase{"AllThree", [](GameObject& o, Calls* c) { o.AddComponent<AllThree>(c); }, true, true, true},
        KindCase{"FromAnUpdatingBase", [](GameObject& o, Calls* c) { o.AddComponent<FromAnUpdatingBase>(c); }, true,
                 false, false},
        KindCase{"PublicOverride", [](GameObject& o, Calls* c) { o.AddComponent<PublicOverride>(c); }, false, true,
                 false},
        KindCase{"PrivateOverride", [](GameObject& o, Calls* c) { o.AddComponent<PrivateOverride>(c); }, false, false,
                 true},
        KindCase{"DefaultMadePublic", [](GameObject& o, Calls* c) { o.AddComponent<DefaultMadePublic>(c); }, false,
                 false, false}),
    [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

// Counts its updates and late updates where the test can read them after
// the component is gone.
class Watched final : public Component {
public:
    explicit Watched(Calls* calls) : calls_(calls) {}

protected:
    void OnUpdate() override { ++calls_->updates; }
    void OnLateUpdate() override { ++calls_->lates; }

private:
    Calls* calls_;
};

// Runs `change` once, from its own update, when armed.
class Changer final : public Component {
public:
    std::function<void()> change;

protected:
    void OnUpdate() override {
        // The member is emptied before the call, so the change cannot run again in the next frame.
        // The function being run is a separate temporary, so it stays alive even if the change
        // arms the member anew.
        if (change) std::exchange(change, nullptr)();
    }
};

// Builds the scene for the change tests: a changer, a watched component under a parent, and an
// inactive object to hang things on.
class FramePassTest : public test::SceneFixture {
protected:
    void SetUp() override {
        test::SceneFixture::SetUp();
        // Created before the watched component so that its update comes first in the pass; the
        // tests depend on that order.
        changer = &GameObject::Create("Changer").AddComponent<Changer>();
        parent = &GameObject::Create("Parent");
        idle = &GameObject::Create("Idle");
        idle->SetActive(false);
        // Parented from the start, so cases can switch the component off through its parent
        // without touching its own object.
        watched = &GameObject::Create("Watched", &parent->GetTransform()).AddComponent<Watched>(&calls);
        Step(2);  // both started
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no case runs against a
        // component that never started.
        ASSERT_GT(calls.updates, 0);
    }

public:
    // Public because the table's lambdas are not members of the fixture and reach these through a
    // reference.
    Calls calls;
    Changer* changer = nullptr;
    GameObject* parent = nullptr;
    GameObject* idle = nullptr;
    Watched* watched = nullptr;
};

// One row gives an optional preparation, the change itself, and whether the watched component runs
// in the frame of the change and in the one after. Each flag covers both the update and the late
// update.
struct ChangeCase {
    const char* name;
    void (*before)(FramePassTest& t);  // the frame ahead, outside any pass
    void (*change)(FramePassTest& t);  // from an earlier component's update
    bool runsThisFrame;
    bool runsNextFrame;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class FramePassChangeTest : public FramePassTest, public ::testing::WithParamInterface<ChangeCase> {};

// The change lands between the earlier component's update and the later
// one's: the passes see it at once, the same frame.
TEST_P(FramePassChangeTest, AChangeMadeEarlierInThePassDecidesWhetherALaterComponentRuns) {
    const ChangeCase& c = GetParam();
    // A null entry means the case starts from the running state that SetUp leaves.
    if (c.before) c.before(*this);
    // A whole frame passes so the preparation has settled before the baseline is taken.
    Step();
    // A copy, since the live counters go on growing.
    const Calls was = calls;
    // Capturing the row by reference is fine here because the change runs within the next Step,
    // while this test body is still active.
    changer->change = [this, &c] { c.change(*this); };
    Step();
    const int thisFrame = c.runsThisFrame ? 1 : 0;
    // For "EnabledAgain" the count rises by 1 here and by 2 in total after the next frame; for
    // "MarkedForDestruction" it rises by 1 and then stays there.
    EXPECT_EQ(calls.updates, was.updates + thisFrame);
    // The late pass comes after the change too, so it must reach the same verdict as the update
    // pass.
    EXPECT_EQ(calls.lates, was.lates + thisFrame);
    Step();
    const int nextFrame = c.runsNextFrame ? 1 : 0;
    EXPECT_EQ(calls.updates, was.updates + thisFrame + nextFrame);
    EXPECT_EQ(calls.lates, was.lates + thisFrame + nextFrame);
}

// The rows cover the component's own switch, its object, its parent, a move in the hierarchy and
// destruction. The last two rows differ in timing: a component on an object marked with Destroy
// still finishes the current frame, while DestroyNow stops it before its update.
INSTANTIATE_TEST_SUITE_P(
    Changes, FramePassChangeTest,
    ::testing::Values(
        ChangeCase{"Disabled", nullptr, [](FramePassTest& f) { f.watched->SetEnabled(false); }, false, false},
        ChangeCase{"EnabledAgain", [](FramePassTest& f) { f.watched->SetEnabled(false); },
                   [](FramePassTest& f) { f.watched->SetEnabled(true); }, true, true},
        ChangeCase{"DisabledAndEnabledAgain", nullptr,
                   [](FramePassTest& f) {
                       // Off and on again within one update must leave a single call in that
                       // frame, neither a lost one nor a second from being listed twice.
                       f.watched->SetEnabled(false);
                       f.watched->SetEnabled(true);
                   },
                   true, true},
        ChangeCase{"ItsObjectDeactivated", nullptr,
                   [](FramePassTest& f) { f.watched->GetGameObject().SetActive(false); }, false, false},
        ChangeCase{"ItsParentDeactivated", nullptr, [](FramePassTest& f) { f.parent->SetActive(false); }, false, false},
        ChangeCase{"ItsParentReactivated", [](FramePassTest& f) { f.parent->SetActive(false); },
                   [](FramePassTest& f) { f.parent->SetActive(true); }, true, true},
        ChangeCase{"DisabledWhileItsParentSleeps", [](FramePassTest& f) { f.parent->SetActive(false); },
                   [](FramePassTest& f) {
                       // The component's own switch is set while its parent is inactive. Waking
                       // the parent must not override it, so the component stays silent in both
                       // frames.
                       f.watched->SetEnabled(false);
                       f.parent->SetActive(true);
                   },
                   false, false},
        ChangeCase{"HungUnderAnInactiveObject", nullptr,
                   [](FramePassTest& f) { f.watched->GetTransform().SetParent(&f.idle->GetTransform()); }, false,
                   false},
        ChangeCase{"TakenFromAnInactiveObject",
                   [](FramePassTest& f) { f.watched->GetTransform().SetParent(&f.idle->GetTransform()); },
                   [](FramePassTest& f) { f.watched->GetTransform().SetParent(nullptr); }, true, true},
        ChangeCase{"MarkedForDestruction", nullptr,
                   [](FramePassTest& f) { engine::Destroy(&f.watched->GetGameObject()); }, true, false},
        ChangeCase{"DestroyedAtOnce", nullptr, [](FramePassTest& f) { engine::DestroyNow(f.watched); }, false, false}),
    [](const ::testing::TestParamInfo<ChangeCase>& p) { return std::string(p.param.name); });

// Destruction has to shorten the passes as well as stop the calls, or dead entries would pile up
// in a long-running scene.
TEST_F(FramePassTest, DestroyedComponentsLeaveTheirPassesOnceTheFrameIsOver) {
    ASSERT_EQ(Runtime().PassLength(FrameSlot::Updates), 2);  // the changer and the watched one
    // Only the watched component overrides the late update, so the changer is absent from this
    // pass.
    ASSERT_EQ(Runtime().PassLength(FrameSlot::LateUpdates), 1);
    // This only marks the object; its removal comes at the end of the next frame, so the lengths
    // are read after Step.
    engine::Destroy(&watched->GetGameObject());
    Step();
    // The changer is what remains here, while the late pass is left empty.
    EXPECT_EQ(Runtime().PassLength(FrameSlot::Updates), 1);
    EXPECT_EQ(Runtime().PassLength(FrameSlot::LateUpdates), 0);
}

}  // namespace
}  // namespace tarnvale
