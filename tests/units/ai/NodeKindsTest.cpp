/*
 * Runs each kind of behaviour tree node against a test mind and checks its result, its state and
 * what it left in memory. A node is driven in one of three ways: by calling it directly, through a
 * parent's RunNode, or as part of a whole tree that the mind ticks. The choice matters, since a
 * direct call to In returns a result without the parent's handling of the node's state. Nodes pass
 * data to each other only through memory keys, so most tests write a key, run the node and read a
 * key back. Scripted child nodes return fixed results and count how often they were entered.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "tests/units/ai/TreeTestSupport.h"
#include "units/ai/Animate.h"
#include "units/ai/Attack.h"
#include "units/ai/CheckPosition.h"
#include "units/ai/ClearMemoryItem.h"
#include "units/ai/Detector.h"
#include "units/ai/MoveToPoint.h"
#include "units/ai/Parallel.h"
#include "units/ai/Randomizer.h"
#include "units/ai/Selector.h"
#include "units/ai/Sequencer.h"
#include "units/ai/SetValue.h"
#include "units/ai/Stand.h"

namespace tarnvale {
namespace {

using R = NodeActionResult;

class NodeKindsTest : public test::TreeFixture {
protected:
    // Runs one node once under a parallel parent, as a tree would.
    R Run(Node& node) { return parent.RunNode(node, *mind); }
    // Returns a shared pointer to a constant list, the form in which memory holds lists. Storing
    // the same pointer under two keys makes them the same list, while a second call with the same
    // persons makes another one.
    std::shared_ptr<const PersonList> ListOf(std::initializer_list<GamePerson*> persons) {
        auto list = std::make_shared<PersonList>();
        for (GamePerson* p : persons) list->emplace_back(p);
        return list;
    }
    Parallel parent;
};

TEST_F(NodeKindsTest, ParallelCombinesItsChildren) {
    auto a = test::Script({R::Success});
    auto b = test::Script({R::Running});
    auto c = test::Script({R::Success});
    Parallel parallel;
    parallel.AddChild(a);
    parallel.AddChild(b);
    parallel.AddChild(c);
    // One running child outweighs two successes, and the child after it is still entered in the
    // same pass.
    EXPECT_EQ(parallel.In(*mind), R::Running);
    EXPECT_EQ(c->ins, 1);

    auto running = test::Script({R::Running});
    auto failing = test::Script({R::Failure});
    auto after = test::Script({R::Success});
    Parallel failed;
    failed.AddChild(running);
    failed.AddChild(failing);
    failed.AddChild(after);
    // A failure outweighs the running child before it and ends the pass at once, so the third
    // child is never entered.
    EXPECT_EQ(failed.In(*mind), R::Failure);
    EXPECT_EQ(after->ins, 0);

    Parallel empty;
    EXPECT_EQ(empty.In(*mind), R::Success);
}

// Without children the run reports success, yet the node's own state stays None, so the two must
// not be taken for each other.
TEST_F(NodeKindsTest, RandomizerRunsItsOnlyChildAndWithoutChildrenKeepsItsState) {
    Randomizer randomizer;
    EXPECT_EQ(Run(randomizer), R::Success);
    EXPECT_EQ(randomizer.State(), R::None);

    auto only = test::Script({R::Running});
    Randomizer one;
    one.AddChild(only);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(one), R::Running);
    EXPECT_EQ(only->ins, 3);
}

TEST_F(NodeKindsTest, RandomizerDrawsEveryChildOverManyStarts) {
    // The fixed seed makes the draws the same on each run of the test, so it cannot fail by
    // chance.
    engine::Random::Seed(11);
    std::vector<std::shared_ptr<test::ScriptNode>> kids{test::Script({R::Success}), test::Script({R::Success}),
                                                        test::Script({R::Success})};
    Randomizer randomizer;
    for (const auto& k : kids) randomizer.AddChild(k);
    for (int i = 0; i < 60; ++i) Run(randomizer);
    for (const auto& k : kids) EXPECT_GT(k->ins, 0);
    // Sixty runs and sixty entries in total: a run enters one child, not several and not none.
    EXPECT_EQ(kids[0]->ins + kids[1]->ins + kids[2]->ins, 60);
}

// The first number says what goes under key "a" and the second what goes under "b", as Put reads
// them.
struct SelectorCase {
    const char* name;
    SelectorType type;
    // 0 nothing, 1 true, 2 false, 3 a person, 4 a list holding that person, 5 none
    int first;
    int second;
    bool takesTrue;
    friend void PrintTo(const SelectorCase& c, std::ostream* os) { *os << c.name; }
};

class SelectorTest : public NodeKindsTest, public ::testing::WithParamInterface<SelectorCase> {
protected:
    // Codes 0 and 5 are different cases: 0 leaves the key missing, while 5 creates the key with
    // none in it. Code 4 stores the shared list itself, so using it for both keys gives one list
    // under two names.
    void Put(const char* key, int what, GamePerson* other) {
        switch (what) {
            case 1: Memory().SetItem(key, true); break;
            case 2: Memory().SetItem(key, false); break;
            case 3: Memory().SetItem(key, engine::Ref<GamePerson>(other)); break;
            case 4: Memory().SetItem(key, shared); break;
            case 5: Memory().SetItem(key, MemoryValue{}); break;
            default: break;
        }
    }
    // Must be filled before Put is called with code 4, which otherwise stores an empty pointer.
    std::shared_ptr<const PersonList> shared;
};

TEST_P(SelectorTest, ChoosesItsBranch) {
    const SelectorCase& c = GetParam();
    test::TreePerson& other = MakeOther("Other", {1, 0, 0});
    shared = ListOf({&other});
    Put("a", c.first, &other);
    Put("b", c.second, &other);
    // The two branches return different results, so the selector's result alone tells which one
    // ran; the counters then confirm that the other was left alone.
    auto yes = test::Script({R::Running});
    auto no = test::Script({R::Failure});
    auto selector = std::make_shared<Selector>();
    selector->AddChild(yes);
    selector->AddChild(no);
    selector->SetType(c.type);
    selector->SetVariableName("a");
    selector->SetAnotherVariableName("b");
    // The branches are handed over as plain pointers in addition to being children, so the choice
    // does not depend on the order of the children.
    selector->SetTrueBranch(yes.get());
    selector->SetFalseBranch(no.get());
    EXPECT_EQ(Run(*selector), c.takesTrue ? R::Running : R::Failure);
    EXPECT_EQ(yes->ins, c.takesTrue ? 1 : 0);
    EXPECT_EQ(no->ins, c.takesTrue ? 0 : 1);
}

// Some rows are easy to get wrong. A stored false is still a value, so NullOrNot takes the true
// branch, while a missing key and a stored none both take the false one. Two missing keys are
// equal. Contains needs a list under "a": a single person there does not contain even itself.
INSTANTIATE_TEST_SUITE_P(Table, SelectorTest,
                         ::testing::Values(SelectorCase{"TrueFalseOnTrue", SelectorType::TrueFalse, 1, 0, true},
                                           SelectorCase{"TrueFalseOnMissingKey", SelectorType::TrueFalse, 0, 0, false},
                                           SelectorCase{"TrueFalseOnFalse", SelectorType::TrueFalse, 2, 0, false},
                                           SelectorCase{"NullOrNotOnMissingKey", SelectorType::NullOrNot, 0, 0, false},
                                           SelectorCase{"NullOrNotOnStoredNone", SelectorType::NullOrNot, 5, 0, false},
                                           SelectorCase{"NullOrNotOnFalseValue", SelectorType::NullOrNot, 2, 0, true},
                                           SelectorCase{"NullOrNotOnPerson", SelectorType::NullOrNot, 3, 0, true},
                                           SelectorCase{"EqualsOnTwoMissingKeys", SelectorType::Equals, 0, 0, true},
                                           SelectorCase{"EqualsOnSamePerson", SelectorType::Equals, 3, 3, true},
                                           SelectorCase{"EqualsOnPersonAndNothing", SelectorType::Equals, 3, 0, false},
                                           SelectorCase{"EqualsOnSameList", SelectorType::Equals, 4, 4, true},
                                           SelectorCase{"ContainsPersonInList", SelectorType::Contains, 4, 3, true},
                                           SelectorCase{"ContainsOnSinglePerson", SelectorType::Contains, 3, 3, false},
                                           SelectorCase{"ContainsOnMissingList", SelectorType::Contains, 0, 3, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A choice that leads to no branch counts as success, so an optional branch can be left unset. A
// test type outside the enum is another matter: it gives None, and neither branch runs although
// both are set.
TEST_F(NodeKindsTest, SelectorWithAbsentBranchSucceedsAndUnknownTestRunsNothing) {
    Selector selector;
    selector.SetType(SelectorType::TrueFalse);
    selector.SetVariableName("missing");
    EXPECT_EQ(Run(selector), R::Success);

    auto branch = test::Script({R::Running});
    Selector odd;
    odd.AddChild(branch);
    odd.SetTrueBranch(branch.get());
    odd.SetFalseBranch(branch.get());
    odd.SetType(static_cast<SelectorType>(9));
    EXPECT_EQ(odd.In(*mind), R::None);
    EXPECT_EQ(branch->ins, 0);
}

// An instant success does not let the sequencer go on to the next child in the same tick. With
// three such children it reports Running, Running and then Success, so a chain of n steps takes at
// least n ticks.
TEST_F(NodeKindsTest, SequencerOfInstantSuccessesTakesOneTickPerChild) {
    auto sequencer = std::make_shared<Sequencer>();
    for (int i = 0; i < 3; ++i) sequencer->AddChild(test::Script({R::Success}));
    auto main = std::make_shared<Parallel>();
    main->AddChild(sequencer);
    Use(main);
    std::vector<R> seen;
    for (int i = 0; i < 3; ++i) {
        mind->Tick();
        seen.push_back(sequencer->State());
    }
    EXPECT_EQ(seen, (std::vector<R>{R::Running, R::Running, R::Success}));
}

// A failed child is tried again and the sequencer goes on reporting Running. Of the four calls the
// first goes to the child that succeeds and the other three to the one that fails; the finished
// child is not entered again.
TEST_F(NodeKindsTest, SequencerRerunsAFailedChildAndNeverFails) {
    auto first = test::Script({R::Success});
    auto second = test::Script({R::Failure});
    Sequencer sequencer;
    sequencer.AddChild(first);
    sequencer.AddChild(second);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sequencer.In(*mind), R::Running);
    EXPECT_EQ(first->ins, 1);
    EXPECT_EQ(second->ins, 3);
}

// The last flag is what Set returns for the text. The expected value is written either way, so a
// failed conversion still has one.
struct SetValueCase {
    const char* name;
    ValueType type;
    const char* text;
    MemoryValue expected;
    bool converts;
    friend void PrintTo(const SetValueCase& c, std::ostream* os) { *os << c.name; }
};

class SetValueTest : public NodeKindsTest, public ::testing::WithParamInterface<SetValueCase> {};

TEST_P(SetValueTest, WritesTheConvertedValue) {
    const SetValueCase& c = GetParam();
    SetValue node;
    node.SetValueKey("k");
    // Set converts the text and reports whether that worked; In then writes the result. In
    // succeeds even after a failed conversion, so the return value of Set is the only sign of bad
    // text.
    EXPECT_EQ(node.Set(c.type, c.text), c.converts);
    EXPECT_EQ(node.In(*mind), R::Success);
    EXPECT_EQ(node.State(), R::None);
    EXPECT_TRUE(Memory().HasItem("k"));
    EXPECT_EQ(Memory().GetItem("k"), c.expected);
}

// Text that does not convert gives the zero of its type: "ten" becomes 0 and "yes" becomes false,
// since only the words for true and false are read, in any letter case. For Object the text is the
// name of another key. Set accepts it even if nobody has written that key, and the write then
// stores none.
INSTANTIATE_TEST_SUITE_P(
    Table, SetValueTest,
    ::testing::Values(SetValueCase{"String", ValueType::String, "go", MemoryValue(std::string("go")), true},
                      SetValueCase{"Int", ValueType::Int, "-12", MemoryValue(std::int32_t{-12}), true},
                      SetValueCase{"Float", ValueType::Float, "0.5", MemoryValue(0.5f), true},
                      SetValueCase{"BoolAnyCase", ValueType::Bool, "tRuE", MemoryValue(true), true},
                      SetValueCase{"BadIntWritesZero", ValueType::Int, "ten", MemoryValue(std::int32_t{0}), false},
                      SetValueCase{"BadBoolWritesFalse", ValueType::Bool, "yes", MemoryValue(false), false},
                      SetValueCase{"ObjectFromMissingKeyWritesNone", ValueType::Object, "absent", MemoryValue{}, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(NodeKindsTest, SetValueObjectCopiesTheSameList) {
    test::TreePerson& other = MakeOther("Other", {0, 0, 0});
    auto list = ListOf({&other});
    Memory().SetItem("from", list);
    SetValue node;
    node.SetValueKey("to");
    ASSERT_TRUE(node.Set(ValueType::Object, "from"));
    node.In(*mind);
    // IsSame is stricter than holding equal persons: both keys must share one list, so copying
    // between keys does not copy the persons.
    EXPECT_TRUE(FSMmemory::IsSame(Memory().GetItem("to"), Memory().GetItem("from")));
}

// The limit is a squared distance, so 25 means 5 units. From (1, 0, 1) to (4, 0, 5) is 9 + 16 =
// 25, which is still near. With 5.01 the sum is 25.0801, which is not. Straight up, 3 units give 9
// and 6 units give 36.
TEST_F(NodeKindsTest, CheckPositionIsInclusiveAtTheLimit) {
    person->SetPosition({1, 0, 1});
    CheckPosition check;
    check.SetVariablePointName("p");
    check.SetVariableBoolName("near");
    check.SetSqrDistance(25.0f);
    const std::vector<std::pair<engine::Vector3, bool>> cases{{{4, 0, 5}, true},       // exactly 5 away
                                                              {{4, 0, 5.01f}, false},  // just beyond
                                                              {{1, 3, 1}, true},       // height counts
                                                              {{1, 6, 1}, false}};
    for (const auto& [point, near] : cases) {
        Memory().SetItem("p", point);
        // The node succeeds whether or not the point is near. The answer is only in the bool key,
        // so a tree needs a selector after this node to act on it.
        EXPECT_EQ(check.In(*mind), R::Success);
        EXPECT_EQ(Memory().GetItem<bool>("near"), near) << point.x << "," << point.y << "," << point.z;
    }
    // Neither the point nor the limit is set here, and the answer is still true, so a tree that
    // forgets to write the point goes on as if it had arrived.
    CheckPosition zero;
    zero.SetVariablePointName("never");
    zero.SetVariableBoolName("here");
    zero.In(*mind);
    EXPECT_TRUE(Memory().GetItem<bool>("here"));
}

// Clearing writes none and keeps the key, and it even creates a key that was never written.
// HasItem therefore stays true after a clear; to ask whether there is a value, use IsNone or a
// NullOrNot selector.
TEST_F(NodeKindsTest, ClearMemoryItemLeavesAnEmptyItem) {
    Memory().SetItem("aim", engine::Vector3(1, 2, 3));
    ClearMemoryItem clear;
    clear.SetValueName("aim");
    EXPECT_EQ(Run(clear), R::Success);
    EXPECT_TRUE(Memory().HasItem("aim"));
    EXPECT_TRUE(FSMmemory::IsNone(Memory().GetItem("aim")));

    ClearMemoryItem fresh;
    fresh.SetValueName("neverWritten");
    Run(fresh);
    EXPECT_TRUE(Memory().HasItem("neverWritten"));
}

// What the key holds decides both the point and the speed. None and a plain point move at the
// person's own speed of 2. An enemy is followed at the enemy's speed of 7, while one who is no
// enemy is approached at 2. From a list only the first person counts, so the ally in front gives
// (0, 0, 5) at 2 although an enemy follows.
TEST_F(NodeKindsTest, MoveToPointAimsByWhatTheKeyHolds) {
    person->SetPosition({0, 0, 0});
    person->speed = 2;
    test::TreePerson& chased = MakeOther("Chased", {5, 0, 0});
    chased.speed = 7;
    chased.enemy = true;
    test::TreePerson& ally = MakeOther("Ally", {0, 0, 5});

    MoveToPoint move;
    move.SetAimOfMovementName("aim");
    struct Case {
        MemoryValue value;
        engine::Vector3 point;
        float speed;
    };
    const std::vector<Case> cases{{MemoryValue{}, {0, 0, 0}, 2},
                                  {engine::Vector3(3, 0, 4), {3, 0, 4}, 2},
                                  {engine::Ref<GamePerson>(&chased), {5, 0, 0}, 7},
                                  {engine::Ref<GamePerson>(&ally), {0, 0, 5}, 2},
                                  {ListOf({&ally, &chased}), {0, 0, 5}, 2}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Memory().SetItem("aim", cases[i].value);
        move.StartAction(*mind);
        // Checked before back() is read, so that a case which moved nothing cannot pass on the
        // move of the case before it.
        ASSERT_EQ(person->moves.size(), i + 1);
        EXPECT_EQ(person->moves.back().first, cases[i].point) << "case " << i;
        EXPECT_FLOAT_EQ(person->moves.back().second, cases[i].speed) << "case " << i;
    }
    // A number leaves the last accepted destination in place and moves nothing.
    Memory().SetItem("aim", std::int32_t{4});
    move.StartAction(*mind);
    EXPECT_EQ(person->moves.size(), cases.size());
    EXPECT_EQ(move.RealAimOfMovement(), engine::Vector3(0, 0, 5));
}

// Arrival is measured to the destination that the person accepted, not to the aim in memory; the
// key is never written here. At 2 units away the node keeps running, and at 0.4 it is done, so it
// does not wait for an exact hit.
TEST_F(NodeKindsTest, MoveToPointRunsUntilCloseToTheAcceptedDestination) {
    person->acceptedDestination = engine::Vector3(2, 0, 0);
    auto move = std::make_shared<MoveToPoint>();
    move->SetAimOfMovementName("aim");
    auto main = std::make_shared<Parallel>();
    main->AddChild(move);
    Use(main);
    mind->Tick();
    EXPECT_EQ(move->State(), R::Running);
    person->SetPosition({1.6f, 0, 0});  // 0.4 away
    mind->Tick();
    EXPECT_EQ(move->State(), R::Success);
}

TEST_F(NodeKindsTest, DetectorWritesWhatItsSensorFinds) {
    test::TreePerson& hero = MakeOther("Hero", {0, 0, 0});
    Detector detector;
    detector.SetSensorName("VisibleArea");
    detector.SetVariableName("seen");
    detector.SetPersonType(PersonType::Hero | PersonType::Ally);
    // Finding nobody is a success and writes none instead of an empty list, so a NullOrNot
    // selector can test the key directly.
    EXPECT_EQ(detector.In(*mind), R::Success);
    EXPECT_TRUE(Memory().HasItem("seen"));
    EXPECT_TRUE(FSMmemory::IsNone(Memory().GetItem("seen")));

    visibleArea->inside = {engine::Ref<GamePerson>(&hero)};
    detector.In(*mind);
    const auto seen = Memory().GetItem<std::shared_ptr<const PersonList>>("seen");
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ((*seen)[0].Get(), &hero);
    EXPECT_EQ(visibleArea->asked.back(), PersonType::Hero | PersonType::Ally);

    visibleArea->inside.clear();  // a later check leaves the written list as it was
    EXPECT_EQ(seen->size(), 1u);

    // A name that matches no sensor fails on each call, which sets it apart from a sensor that
    // finds nobody.
    Detector blind;
    blind.SetSensorName("Nowhere");
    EXPECT_EQ(blind.In(*mind), R::Failure);
    EXPECT_EQ(blind.In(*mind), R::Failure);
    // No person type is set on this detector, and the sensor is then asked for Neutral, not for
    // every kind.
    Detector neutralOnly;
    neutralOnly.SetSensorName("AttackArea");
    neutralOnly.In(*mind);
    EXPECT_EQ(attackArea->asked.back(), PersonType::Neutral);
}

// Having nobody to attack is a success, for a missing key and for an empty list alike, and the
// person's targets stay untouched. If the person refuses the targets, the node keeps running, and
// stopping it then leaves Success, so an interrupted attack does not look like a failure to the
// tree.
TEST_F(NodeKindsTest, AttackSetsTheUnitsChoiceAndIsNeverLeftFailed) {
    test::TreePerson& target = MakeOther("Target", {1, 0, 0});
    Attack attack;
    attack.SetAimName("targets");
    EXPECT_EQ(Run(attack), R::Success);
    Memory().SetItem("targets", ListOf({}));
    EXPECT_EQ(Run(attack), R::Success);
    EXPECT_TRUE(person->attackTargets.empty());

    Memory().SetItem("targets", ListOf({&target}));
    EXPECT_EQ(Run(attack), R::Success);
    ASSERT_EQ(person->attackTargets.size(), 1u);
    EXPECT_EQ(person->attackTargets[0], &target);

    person->refuseTargets = true;
    EXPECT_EQ(Run(attack), R::Running);
    attack.StopAction(*mind);
    EXPECT_EQ(attack.State(), R::Success);
}

// The counters belong to the one person and add up over the cases, so each pair is a running
// total. Death makes it 1 and 0, and Attack makes it 1 and 1. Run and Idle must leave it there,
// though the node still succeeds for them.
TEST_F(NodeKindsTest, StandStopsAndAnimatePlaysOnlyDeathAndAttack) {
    Stand stand;
    EXPECT_EQ(Run(stand), R::Success);
    EXPECT_EQ(person->stops, 1);

    const std::vector<std::pair<Animations, std::pair<int, int>>> cases{{Animations::Death, {1, 0}},
                                                                        {Animations::Attack, {1, 1}},
                                                                        {Animations::Run, {1, 1}},
                                                                        {Animations::Idle, {1, 1}}};
    for (const auto& [animation, counts] : cases) {
        Animate animate;
        animate.SetAnimation(animation);
        EXPECT_EQ(Run(animate), R::Success);
        EXPECT_EQ(person->deathAnimations, counts.first);
        EXPECT_EQ(person->attackAnimations, counts.second);
    }
}

}  // namespace
}  // namespace tarnvale
