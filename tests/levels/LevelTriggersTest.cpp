/*
 * Checks two kinds of box trigger in a stepped scene: one that reports objects entering, staying
 * and leaving by layer, and one that kills units falling in. The trigger sits at the origin and
 * the objects start at (20, 0, 20); the tests move them between the two places and run time so
 * that the trigger can respond. The collision tests gather what is reported in the fixture's own
 * members and read it after a walk. The dead trigger's tests read the unit's state instead, before
 * and after it is moved in.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameLayers.h"
#include "levels/CollisionTrigger.h"
#include "levels/DeadTrigger.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/GamePersonTestSupport.h"

namespace tarnvale::test {
namespace {

// A box trigger at the origin carrying the component under test.
template <class T, class... Settings>
T& MakeLevelTrigger(const Settings&... settings) {
    engine::GameObject& object = engine::GameObject::Create("Trigger");
    engine::Collider::Settings box;
    box.shape = engine::ColliderShape::Box;
    // Objects are placed within 0.5 of the centre or 20 away along x and z, so no result hangs on
    // where exactly the box ends.
    box.size = {4, 2, 4};
    box.isTrigger = true;
    object.AddComponent<engine::Collider>(box);
    return object.AddComponent<T>(settings...);
}

// Something solid on a layer, well away from the trigger.
engine::GameObject& MakeVisitor(const std::string& name, int layer) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition({20, 0, 20});
    object.AddComponent<engine::Collider>();
    return object;
}

// ---- the collision trigger -----------------------------------------------------

struct CollisionCase {
    std::string name;
    int visitorLayer;
    bool reported;
};

class CollisionTriggerFixture : public SceneFixture {
protected:
    CollisionTrigger& MakeHeroTrigger() {
        CollisionTrigger& trigger =
            MakeLevelTrigger<CollisionTrigger>(CollisionTrigger::Settings{1 << GameLayers::kHero});
        // The handlers write into this fixture through the captured pointer, so the subscriptions
        // are kept beside the data they fill. Enter and exit share one list, which therefore
        // records their order too.
        subscriptions.push_back(
            trigger.OnEnter.Subscribe([this](engine::GameObject& o) { heard.push_back("enter:" + o.Name()); }));
        // Stays are counted, not listed, because their number depends on how many steps a run
        // takes; operator[] starts a new name at 0.
        subscriptions.push_back(trigger.OnStay.Subscribe([this](engine::GameObject& o) { ++stays[o.Name()]; }));
        subscriptions.push_back(
            trigger.OnExit.Subscribe([this](engine::GameObject& o) { heard.push_back("exit:" + o.Name()); }));
        return trigger;
    }
    // In, a few steps inside, and out again.
    void WalkThrough(engine::GameObject& visitor) {
        // The position jumps, with no path in between. Both runs are needed: the first gives the
        // trigger steps with the visitor inside, the second lets it notice the exit. The visitor
        // ends where it began, so the same one can walk again.
        visitor.GetTransform().SetPosition({0, 0, 0});
        RunFor(0.1f);
        visitor.GetTransform().SetPosition({20, 0, 20});
        RunFor(0.1f);
    }

    void TearDown() override {
        // Goes before the base teardown, so the subscriptions are dropped while the scene is still
        // up.
        subscriptions.clear();
        SceneFixture::TearDown();
    }

    std::vector<std::string> heard;
    std::map<std::string, int> stays;
    std::vector<engine::Subscription> subscriptions;
};

class CollisionTriggerTest : public CollisionTriggerFixture, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(CollisionTriggerTest, ReportsOnlyObjectsOfTheMaskedLayers) {
    MakeHeroTrigger();
    WalkThrough(MakeVisitor("Visitor", GetParam().visitorLayer));
    if (GetParam().reported) {
        // Comparing the whole list also catches a repeated enter or exit, or the two in the wrong
        // order.
        EXPECT_EQ(heard, (std::vector<std::string>{"enter:Visitor", "exit:Visitor"}));
        EXPECT_GE(stays["Visitor"], 2) << "every step of staying";
    } else {
        EXPECT_TRUE(heard.empty());
        // Checked as a whole, since reading stays["Visitor"] here would itself add an entry.
        EXPECT_TRUE(stays.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, CollisionTriggerTest,
                         ::testing::Values(CollisionCase{"Hero", GameLayers::kHero, true},
                                           CollisionCase{"Enemy", GameLayers::kEnemy, false},
                                           CollisionCase{"Ground", GameLayers::kGround, false},
                                           CollisionCase{"Default", 0, false}),
                         [](const auto& testCase) { return testCase.param.name; });

class CollisionTriggerResetTest : public CollisionTriggerFixture {};

TEST_F(CollisionTriggerResetTest, AfterResetNobodyHearsAndSwitchedOffItSeesNothing) {
    CollisionTrigger& trigger = MakeHeroTrigger();
    engine::GameObject& hero = MakeVisitor("Hero", GameLayers::kHero);
    trigger.Deactivate();
    WalkThrough(hero);
    EXPECT_TRUE(heard.empty()) << "its object is off";
    trigger.Activate();
    WalkThrough(hero);
    // Exactly one pair: the walk made while the trigger was off is not reported late.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter:Hero", "exit:Hero"}));

    // Reset removes the handlers while the fixture still holds their subscriptions, so TearDown
    // later clears subscriptions that the events have already let go.
    trigger.Reset();
    EXPECT_FALSE(trigger.OnEnter.HasSubscribers());
    EXPECT_FALSE(trigger.OnStay.HasSubscribers());
    EXPECT_FALSE(trigger.OnExit.HasSubscribers());
    heard.clear();
    WalkThrough(hero);
    EXPECT_TRUE(heard.empty());
}

// ---- the dead trigger --------------------------------------------------------------

class DeadTriggerTest : public SceneFixture {};

TEST_F(DeadTriggerTest, AUnitFallingInDiesAndAnythingElseIsLeftAlone) {
    MakeLevelTrigger<DeadTrigger>();
    PlainPerson& unit = MakeUnit(Warrior::Settings{});
    unit.Spawn();
    unit.GetGameObject().AddComponent<engine::Collider>();
    unit.SetPosition({20, 0, 20});
    engine::GameObject& crate = MakeVisitor("Crate", 0);
    engine::GameObject& bare = engine::GameObject::Create("Bare");  // a collider with no parent at all
    bare.GetTransform().SetPosition({20, 0, 20});
    bare.AddComponent<engine::Collider>();
    RunFor(0.1f);
    EXPECT_FALSE(unit.IsDeath());

    // The objects that are no units go in first and get steps of their own, while the unit is
    // still outside.
    crate.GetTransform().SetPosition({0, 0, 0});
    bare.GetTransform().SetPosition({0, 0, 0});
    RunFor(0.1f);
    unit.SetPosition({0.5f, 0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(unit.IsDeath());
    EXPECT_EQ(unit.Health(), unit.MaxHealth()) << "killed outright, not hurt";
}

TEST_F(DeadTriggerTest, ScenerySharingAParentWithAUnitFurtherDownKillsNobody) {
    MakeLevelTrigger<DeadTrigger>();
    // A layout: the ground under the trigger, and a unit two levels further down, far away.
    engine::GameObject& layout = engine::GameObject::Create("Layout");
    engine::GameObject& spot = engine::GameObject::Create("Spot", &layout.GetTransform());
    PlainPerson& unit = MakeUnit(Warrior::Settings{});
    // The unit's object has a parent of its own, and that parent is moved, which gives Layout /
    // Spot / parent / unit beside Layout / Ground. A lookup that went from the ground up to Layout
    // and then searched downwards would find this unit and kill it.
    unit.GetGameObject().Parent()->GetTransform().SetParent(&spot.GetTransform());
    unit.Spawn();
    unit.GetGameObject().AddComponent<engine::Collider>();
    unit.SetPosition({20, 0, 20});
    engine::GameObject& ground = engine::GameObject::Create("Ground", &layout.GetTransform());
    ground.AddComponent<engine::Collider>();
    RunFor(0.1f);
    EXPECT_FALSE(unit.IsDeath()) << "the ground in the trigger is no unit";
    // Shows that the trigger was working all along, so the survival above is not due to a dead
    // trigger or a unit that cannot die.
    unit.SetPosition({0.5f, 0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(unit.IsDeath()) << "the unit itself still falls";
}

}  // namespace
}  // namespace tarnvale::test
