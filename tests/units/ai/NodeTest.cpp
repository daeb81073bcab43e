/*
 * Runs scripted nodes through a parent's RunNode and through whole ticks of a mind, then checks
 * how often they were started, run and stopped. A node built by test::Script carries those
 * counters, and Use puts a tree into the fixture's mind, which a Tick then runs from its main
 * node. The expected starts turn on the node's state before a run, because that state and the
 * repeat type decide whether it is started again. Later tests cover sensor lookup, node ids,
 * default names and the search by id.
 */
#include "units/ai/Node.h"

#include <algorithm>
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "tests/units/ai/TreeTestSupport.h"
#include "units/ai/Animate.h"
#include "units/ai/Attack.h"
#include "units/ai/CheckPosition.h"
#include "units/ai/ClearMemoryItem.h"
#include "units/ai/Detector.h"
#include "units/ai/MoveToPoint.h"
#include "units/ai/Parallel.h"
#include "units/ai/Randomizer.h"
#include "units/ai/SelectWaypoint.h"
#include "units/ai/Selector.h"
#include "units/ai/Sequencer.h"
#include "units/ai/SetValue.h"
#include "units/ai/Stand.h"
#include "units/ai/WaypointsPatrol.h"

namespace tarnvale {
namespace {

using R = NodeActionResult;

// One row sets up a child and states the outcome. The result is what RunNode returns, which can
// differ from the scripted answer: NoneAfterSuccessKeepsIt scripts Failure but expects Success,
// because the child is not run.
struct RepeatCase {
    const char* name;
    RepeatType repeat;
    R stateBefore;
    R answer;
    // What must follow one run:
    int starts;
    int ins;
    R result;
    friend void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }
};

class RunNodeTest : public test::TreeFixture, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RunNodeTest, StartsAndRunsByRepeatRule) {
    const RepeatCase& c = GetParam();
    auto parent = std::make_shared<Parallel>();
    auto child = test::Script({c.answer});
    child->SetRepeat(c.repeat);
    child->ForceState(c.stateBefore);
    const R result = parent->RunNode(*child, *mind);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(child->starts, c.starts);
    EXPECT_EQ(child->ins, c.ins);
    // A finished run is stopped at once; a running one stays active.
    const bool active = std::find(mind->ActivatedNodes().begin(), mind->ActivatedNodes().end(), child.get()) !=
                        mind->ActivatedNodes().end();
    // A child that was already running and not started here is not listed either:
    // DefaultWhileRunningDoesNotStart ends in Running with starts 0, so active must be false.
    EXPECT_EQ(active, c.starts > 0 && result == R::Running);
}

// Default starts a child from None or Success but runs it without a start from Running or Failure.
// In these rows Forever starts it again even from Running or Failure. None starts it from None,
// goes on with a running one and leaves a finished one alone, so ins stays 0 and the old result
// comes back. The cast value 7 matches no rule, so the child is not run and None comes back.
INSTANTIATE_TEST_SUITE_P(
    Table, RunNodeTest,
    ::testing::Values(
        RepeatCase{"DefaultFromNoneStarts", RepeatType::Default, R::None, R::Running, 1, 1, R::Running},
        RepeatCase{"DefaultFromSuccessStartsAgain", RepeatType::Default, R::Success, R::Success, 1, 1, R::Success},
        RepeatCase{"DefaultWhileRunningDoesNotStart", RepeatType::Default, R::Running, R::Running, 0, 1, R::Running},
        RepeatCase{"DefaultAfterFailureDoesNotStart", RepeatType::Default, R::Failure, R::Success, 0, 1, R::Success},
        RepeatCase{"ForeverStartsFromRunning", RepeatType::Forever, R::Running, R::Running, 1, 1, R::Running},
        RepeatCase{"ForeverStartsFromFailure", RepeatType::Forever, R::Failure, R::Failure, 1, 1, R::Failure},
        RepeatCase{"NoneFromNoneStarts", RepeatType::None, R::None, R::Success, 1, 1, R::Success},
        RepeatCase{"NoneWhileRunningRunsWithoutStart", RepeatType::None, R::Running, R::Success, 0, 1, R::Success},
        RepeatCase{"NoneAfterSuccessKeepsIt", RepeatType::None, R::Success, R::Failure, 0, 0, R::Success},
        RepeatCase{"NoneAfterFailureKeepsIt", RepeatType::None, R::Failure, R::Success, 0, 0, R::Failure},
        RepeatCase{"UnknownRuleRunsNothing", static_cast<RepeatType>(7), R::None, R::Success, 0, 0, R::None}),
    [](const auto& param) { return std::string(param.param.name); });

class TickTest : public test::TreeFixture {};

TEST_F(TickTest, RunningChildNotReachedIsStoppedAsFailureAtTickEnd) {
    // The parallel stops at its first child's failure in the second tick, so
    // the second child, running since the first tick, is not reached.
    auto first = test::Script({R::Success, R::Failure});
    auto second = test::Script({R::Running});
    auto main = std::make_shared<Parallel>();
    main->AddChild(first);
    main->AddChild(second);
    Use(main);

    mind->Tick();
    EXPECT_EQ(second->State(), R::Running);
    EXPECT_EQ(second->stops, 0);

    mind->Tick();  // the first child fails, so the second is not reached
    EXPECT_EQ(second->ins, 1);
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(second->State(), R::Failure);
}

TEST_F(TickTest, MainNodeIsStoppedAtTheEndOfATickThatStartedItUnlessItSucceeded) {
    auto main = test::Script({R::Running, R::Running, R::Success, R::Running});
    Use(main);
    // Default repeat: started only from None. The first tick starts it and its
    // end stops it (Failure); later ticks run it unstarted, so nothing stops it.
    const std::vector<R> expectState{R::Failure, R::Running, R::Success, R::Running};
    // The second stop comes in the third tick, where Success ends the run. In the fourth tick the
    // node runs again without a start, although RunNode would start a Default child again after
    // Success: the main node follows a stricter rule, so starts stays 1 while ins reaches 4.
    const std::vector<int> expectStops{1, 1, 2, 2};
    for (std::size_t tick = 0; tick < expectState.size(); ++tick) {
        mind->Tick();
        EXPECT_EQ(main->State(), expectState[tick]) << "tick " << tick;
        EXPECT_EQ(main->stops, expectStops[tick]) << "tick " << tick;
    }
    EXPECT_EQ(main->starts, 1);
    EXPECT_EQ(main->ins, 4);
}

TEST_F(TickTest, RestartStopsAndResetsTheMainNodeSoItStartsAgain) {
    auto main = test::Script({R::Running});
    Use(main);
    mind->Tick();
    mind->Tick();
    // After the two ticks the node is no longer in None, so a further Tick alone would run it
    // without a start. Restart puts it back to None, and starts goes from 1 to 2.
    mind->Restart();
    EXPECT_EQ(main->State(), R::None);
    mind->Tick();
    EXPECT_EQ(main->starts, 2);
}

TEST_F(TickTest, ANodeKeptAcrossATreeSwapIsListedAgainByTheNewTreeAndOnlyOnce) {
    auto node = test::Script({R::Running});
    node->SetRepeat(RepeatType::Forever);
    // Builds a new parent around the same node on each call, so the tree is replaced while the
    // node, its state and its counters carry over.
    auto under = [&node] {
        auto parallel = std::make_shared<Parallel>();
        parallel->AddChild(node);
        return parallel;
    };
    auto listed = [this, &node] {
        const auto& nodes = mind->ActivatedNodes();
        return std::count(nodes.begin(), nodes.end(), node.get());
    };
    Use(under());
    mind->Tick();
    mind->Tick();
    // Started every tick, listed once.
    EXPECT_EQ(listed(), 1);
    EXPECT_EQ(node->starts, 2);
    // The same node under a new tree: the old list is gone, and the new
    // tree's first run lists it again.
    Use(under());
    EXPECT_EQ(listed(), 0);
    mind->Tick();
    EXPECT_EQ(listed(), 1);
    EXPECT_EQ(node->stops, 0);
    // A tree without it: no longer listed, so nothing stops it any more.
    Use(std::make_shared<Parallel>());
    mind->Tick();
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(node->stops, 0);
}

TEST_F(TickTest, MainNodeWithForeverRestartsAfterSuccess) {
    auto main = test::Script({R::Success});
    main->SetRepeat(RepeatType::Forever);
    Use(main);
    for (int i = 0; i < 3; ++i) mind->Tick();
    EXPECT_EQ(main->starts, 3);
    EXPECT_EQ(main->ins, 3);
}

TEST_F(TickTest, PausedOrInactiveMindRunsNothing) {
    auto main = test::Script({R::Running});
    Use(main);
    mind->Pause();
    mind->Tick();
    // Resume comes before the mind is made inactive, so the second Tick is held back by the active
    // flag alone. The last Tick shows that both switches leave the tree in place.
    mind->Resume();
    mind->SetIsActive(false);
    mind->Tick();
    EXPECT_EQ(main->ins, 0);
    EXPECT_EQ(main->stops, 0);
    mind->SetIsActive(true);
    mind->Tick();
    EXPECT_EQ(main->ins, 1);
}

TEST_F(TickTest, ReleasedMindHasNoMemoryAndIsNotTicked) {
    auto main = test::Script({R::Running});
    Use(main);
    mind->Release();
    EXPECT_EQ(mind->Memory(), nullptr);
    EXPECT_EQ(mind->RootInstance(), nullptr);
    mind->Tick();
    EXPECT_EQ(main->ins, 0);
}

TEST_F(TickTest, GetSensorFindsByExactName) {
    EXPECT_EQ(mind->GetSensor("AttackArea"), attackArea);
    EXPECT_EQ(mind->GetSensor("VisibleArea"), visibleArea);
    EXPECT_EQ(mind->GetSensor("attackarea"), nullptr);
    EXPECT_EQ(mind->GetSensor("Nowhere"), nullptr);
}

TEST(NodeIdTest, IdsAreDistinctWhateverTheClock) {
    std::set<std::string> ids;
    // A tight loop asks for many ids within one clock step, so ids made from the time alone would
    // collide, and the set would drop the repeats and end below 2000.
    for (int i = 0; i < 2000; ++i) ids.insert(Node::NewId());
    EXPECT_EQ(ids.size(), 2000u);
}

TEST(NodeIdTest, NewNodesAreNamedAfterTheirKindAndId) {
    // The expected name is the prefix followed by the node's id. Two rows break the pattern:
    // SelectWaypoint uses the prefix FindWaypoint, and SetValue has no space after its dot.
    const std::vector<std::pair<std::shared_ptr<Node>, std::string>> cases{
        {std::make_shared<Animate>(), "Animate. "},
        {std::make_shared<Attack>(), "Attack. "},
        {std::make_shared<CheckPosition>(), "CheckPosition. "},
        {std::make_shared<ClearMemoryItem>(), "ClearMemoryItem. "},
        {std::make_shared<Detector>(), "Detector. "},
        {std::make_shared<MoveToPoint>(), "MoveToPoint. "},
        {std::make_shared<SelectWaypoint>(), "FindWaypoint. "},
        {std::make_shared<Stand>(), "Stand. "},
        {std::make_shared<WaypointsPatrol>(), "WaypointsPatrol. "},
        {std::make_shared<Parallel>(), "Parallel. "},
        {std::make_shared<Randomizer>(), "Randomizer. "},
        {std::make_shared<Selector>(), "Selector. "},
        {std::make_shared<Sequencer>(), "Sequencer. "},
        {std::make_shared<SetValue>(), "SetValue."}};
    for (const auto& [node, prefix] : cases) EXPECT_EQ(node->Name(), prefix + node->Id()) << node->KindName();
}

TEST(NodeIdTest, FindNodeByIdSearchesSelfThenChildrenInOrder) {
    auto top = std::make_shared<Parallel>();
    auto left = std::make_shared<Parallel>();
    auto right = std::make_shared<Parallel>();
    auto deepLeft = test::Script({R::Success});
    auto twin = test::Script({R::Success});
    // Ids set by hand may repeat, unlike in a loaded tree, so the search order decides. The left
    // subtree is searched before the right one, which makes deepLeft the match and hides twin.
    deepLeft->SetId("shared");
    twin->SetId("shared");
    left->AddChild(deepLeft);
    right->AddChild(twin);
    top->AddChild(left);
    top->AddChild(right);
    EXPECT_EQ(top->FindNodeById(top->StoredId()), top.get());
    EXPECT_EQ(top->FindNodeById("shared"), deepLeft.get());
    EXPECT_EQ(top->FindNodeById("absent"), nullptr);
}

}  // namespace
}  // namespace tarnvale
