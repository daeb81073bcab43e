/*
 * Checks the path-finding agent and the enemy agent built on it, using a proxy with navigation and
 * steering parts. The shared SetUp calls two virtual hooks, one for the floor and one for the
 * agent, so derived fixtures can swap either and keep the rest of the unit. Tests follow an order
 * from the request through the interval, the person's ability to move and the search for a
 * reachable cell to the resulting destination. Flood counts on the world grid reveal whether a
 * refused order cost a search.
 */
#include "units/movement/PathfindingMovementAgent.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/nav/DynamicObstacle.h"
#include "platform/nav/Grid.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/Navigation.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestPerson.h"
#include "tests/units/movement/MovementTestSupport.h"
#include "tests/units/movement/NavigationMessageCases.h"
#include "units/movement/EnemyMovementAgent.h"

namespace tarnvale::test {
namespace {

class PathfindingMovementAgentTest : public SceneFixture {
protected:
    // The floor hook runs before the unit exists and the agent hook after its parts are complete.
    // As in the other steered fixture no frame is run, so the first throttled request is refused
    // until a test steps the scene.
    void SetUp() override {
        SceneFixture::SetUp();
        MakeFloor();
        engine::GameObject& unit = engine::GameObject::Create("Unit");
        engine::GameObject& avatar = engine::GameObject::Create("Avatar", &unit.GetTransform());
        person = &AddTestPerson<MovablePerson>(avatar);
        proxy = &engine::GameObject::Create("Proxy", &unit.GetTransform());
        engine::Rigidbody::Settings body;
        body.isKinematic = true;
        proxy->AddComponent<engine::Rigidbody>(body);
        proxy->AddComponent<nav::DynamicObstacle>();
        proxy->AddComponent<nav::NavigationUnit>();
        speed = &proxy->AddComponent<OneSpeed>();
        proxy->AddComponent<nav::SteerableUnit>();
        proxy->AddComponent<nav::PathSteering>();
        BaseMovementAgent::Settings settings;
        settings.avatar = engine::Ref<engine::Transform>(&avatar.GetTransform());
        settings.proxy = engine::Ref<engine::Transform>(&proxy->GetTransform());
        agent = &MakeAgent(unit, settings);
        agent->Init({0, 0, 0});
    }
    virtual void MakeFloor() { MakeOpenFloor(); }
    virtual PathfindingMovementAgent& MakeAgent(engine::GameObject& unit, const BaseMovementAgent::Settings& base) {
        PathfindingMovementAgent::Settings settings;
        // Assigning through the base reference copies just the shared settings; whatever the
        // derived settings add keeps its default.
        static_cast<BaseMovementAgent::Settings&>(settings) = base;
        return unit.AddComponent<PathfindingMovementAgent>(settings);
    }
    static float Distance(const engine::Vector3& a, const engine::Vector3& b) { return glm::length(a - b); }

    MovablePerson* person = nullptr;
    engine::GameObject* proxy = nullptr;
    OneSpeed* speed = nullptr;
    PathfindingMovementAgent* agent = nullptr;
};

// The interval test is strictly greater and the counter starts at the interval.
TEST_F(PathfindingMovementAgentTest, TheFirstRequestWaitsForAFrameAndASecondWithinTheIntervalIsDropped) {
    EXPECT_FALSE(agent->MoveToWalkableDestination({6, 0, 0}));
    Step();
    ASSERT_TRUE(agent->MoveToWalkableDestination({6, 0, 0}));
    // The destination is a chosen cell and not the exact request, so it is remembered for the
    // check that a dropped order leaves it alone.
    const engine::Vector3 first = agent->Destination();
    EXPECT_LT(Distance(first, {6, 0, 0}), 1.0f);
    Step();
    EXPECT_FALSE(agent->MoveToWalkableDestination({-6, 0, 0}));
    EXPECT_EQ(agent->Destination(), first);
    RunFor(0.4f);
    EXPECT_TRUE(agent->MoveToWalkableDestination({-6, 0, 0}));
}

TEST_F(PathfindingMovementAgentTest, BlinkToWithinOneOfTheProxyIsRefusedAndNothingMoves) {
    Step();
    const engine::Vector3 before = agent->ProxyPosition();
    // The offset is about 0.71 long and so inside the limit of 1.
    EXPECT_FALSE(agent->BlinkTo(before + engine::Vector3(0.5f, 0, 0.5f)));
    EXPECT_EQ(agent->ProxyPosition(), before);
    EXPECT_TRUE(agent->BlinkTo({5, 0, 5}));
    EXPECT_LT(Distance(agent->ProxyPosition(), {5, 0, 5}), 1.0f);
    EXPECT_EQ(agent->AvatarPosition(), agent->ProxyPosition());
}

// The open floor with a walled pocket whose inside no unit outside can reach.
class PocketFloorTest : public PathfindingMovementAgentTest {
protected:
    void MakeFloor() override {
        nav::GridLayout layout = nav::GridLayout::Open(30, 30, 1.0f, {-15, 0, -15});
        // Rows and columns 20 and 24 form a closed square of walls. Cells 21 to 23 inside stay
        // walkable, so an order into the pocket fails for lack of a route and not because the
        // ground is blocked.
        for (int i = 20; i <= 24; ++i) {
            layout.At(i, 20).walkable = layout.At(i, 24).walkable = false;
            layout.At(20, i).walkable = layout.At(24, i).walkable = false;
        }
        engine::GameObject::Create("Floor").AddComponent<nav::NavGrid>().Build(layout);
    }
    // The middle of the pocket, and the nearest cell outside it (of four as
    // near, the one with the smallest index).
    static constexpr engine::Vector3 kInside{7.5f, 0, 7.5f};
    // The centre of cell (22, 19): x = -15 + 22 + 0.5 and z = -15 + 19 + 0.5. It lies just outside
    // the wall at row 20, three units from the middle of the pocket.
    static constexpr engine::Vector3 kBeside{7.5f, 0, 4.5f};
};

TEST_F(PocketFloorTest, AnOrderIntoThePocketStopsOutsideAndOneInsideTheIntervalSearchesNothing) {
    nav::Grid* grid = nav::Navigation::WorldGrid();
    ASSERT_NE(grid, nullptr);
    Step();
    // The grid's flood counter keeps running, so the test compares differences from this value.
    const int before = grid->Floods();
    ASSERT_TRUE(agent->MoveToWalkableDestination(kInside));
    EXPECT_EQ(agent->Destination(), kBeside);
    const int floods = grid->Floods();
    // Finding the nearest cell that can be reached, when the goal itself cannot, costs exactly one
    // flood.
    EXPECT_EQ(floods, before + 1);
    Step();
    // This point is in the pocket too and would need a flood, so an unchanged count shows that the
    // interval is tested before any search.
    EXPECT_FALSE(agent->MoveToWalkableDestination(kInside + engine::Vector3(0.5f, 0, 0.5f)));
    EXPECT_EQ(grid->Floods(), floods);
    EXPECT_EQ(agent->Destination(), kBeside);
    // Open ground in reach needs no flood either, once the interval is over.
    RunFor(0.4f);
    ASSERT_TRUE(agent->MoveToWalkableDestination({-6.2f, 0, 3.3f}));
    // The request falls into the cell that spans x from -7 to -6 and z from 3 to 4, and the
    // destination is the centre of that cell.
    EXPECT_EQ(agent->Destination(), engine::Vector3(-6.5f, 0, 3.5f));
    EXPECT_EQ(grid->Floods(), floods);
}

TEST_F(PocketFloorTest, AnOrderWhileThePersonCannotMoveSearchesNothingAndLeavesTheIntervalOpen) {
    nav::Grid* grid = nav::Navigation::WorldGrid();
    ASSERT_NE(grid, nullptr);
    Step();
    const engine::Vector3 start = agent->Destination();
    const int before = grid->Floods();
    person->canMove = false;
    // The interval is already open after the Step above, so the person is the reason for this
    // refusal, and it must come before the costly search.
    EXPECT_FALSE(agent->MoveToWalkableDestination(kInside));
    EXPECT_EQ(grid->Floods(), before);
    EXPECT_EQ(agent->Destination(), start);
    // The refused order did not start the interval: the next one goes at once.
    person->canMove = true;
    // No frame has run since the refusal, so acceptance here is possible only if the refused order
    // left the counter untouched.
    ASSERT_TRUE(agent->MoveToWalkableDestination(kInside));
    EXPECT_EQ(agent->Destination(), kBeside);
    EXPECT_EQ(grid->Floods(), before + 1);
}

// Messages are raised on the proxy's own unit: an agent is not one more
// listener on the event every unit's messages go through.
TEST_F(PathfindingMovementAgentTest, TheAgentListensOnItsProxyAloneAndAnotherProxysMessageLeavesItBe) {
    // The shared event has no subscriber and the proxy's own unit has exactly one, so a message
    // reaches this agent without passing through the agents of other units.
    EXPECT_EQ(nav::Navigation::OnUnitMessage.SubscriberCount(), 0);
    EXPECT_EQ(proxy->GetComponent<nav::NavigationUnit>()->OnNavigationMessage().SubscriberCount(), 1);
    RunFor(0.5f);
    agent->MoveTo({10, 0, 0});
    engine::GameObject& other = engine::GameObject::Create("OtherProxy");
    // The other proxy gets a navigation unit of its own, so the message has a proper receiver that
    // is simply not this agent's.
    other.AddComponent<nav::NavigationUnit>();
    nav::NavigationMessage message;
    message.unit = engine::Ref<engine::GameObject>(&other);
    message.code = nav::NavigationEvent::NoRouteExists;
    nav::Navigation::Deliver(message);
    EXPECT_EQ(agent->Destination(), engine::Vector3(10, 0, 0));
    // Only the addressed unit changes while the code stays the same, so the different result comes
    // from the address alone.
    message.unit = engine::Ref<engine::GameObject>(proxy);
    nav::Navigation::Deliver(message);
    EXPECT_LT(Distance(agent->Destination(), agent->ProxyPosition() + engine::Vector3(2, 0, 0)), 1.0f);
}

class NavigationMessageTest : public PathfindingMovementAgentTest, public ::testing::WithParamInterface<MessageCase> {};

// A blocked unit heads for a point two units along the way to its goal.
TEST_P(NavigationMessageTest, OnlyItsOwnBlockedMessagesStepTheUnitTowardItsGoal) {
    // The interval has to be open, or the step toward the goal would be refused and the blocked
    // rows would look like ignored messages.
    RunFor(0.5f);
    agent->MoveTo({10, 0, 0});
    RaiseMessage(GetParam(), *proxy);
    // With the proxy near the origin, a step leads to about x = 2 and an ignored message leaves x
    // = 10, far enough apart for a tolerance of 1.
    const engine::Vector3 expected =
        GetParam().steps ? agent->ProxyPosition() + engine::Vector3(2, 0, 0) : engine::Vector3(10, 0, 0);
    EXPECT_LT(Distance(agent->Destination(), expected), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Codes, NavigationMessageTest, NavigationMessageCases(),
                         [](const auto& testCase) { return testCase.param.name; });

struct SpeedCase {
    std::string name;
    float written;
    float read;
};

class PathfindingMaxSpeedTest : public PathfindingMovementAgentTest, public ::testing::WithParamInterface<SpeedCase> {};

// Unlike the plain movement agent, this one writes the turning speed along with the moving speed,
// and NaN has to become 0 in both.
TEST_P(PathfindingMaxSpeedTest, WritesTheMoveAndTurnSpeedsOfTheProxy) {
    agent->SetMaxSpeed(GetParam().written);
    EXPECT_EQ(agent->MaxSpeed(), GetParam().read);
    EXPECT_EQ(speed->maximumSpeed(), GetParam().read);
    EXPECT_EQ(speed->maximumAngularSpeed(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PathfindingMaxSpeedTest,
                         ::testing::Values(SpeedCase{"Plain", 3.5f, 3.5f},
                                           SpeedCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 0}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(PathfindingMovementAgentTest, ThePreferredSpeedNeverExceedsTheMaximum) {
    // No maximum is set in this test, so the proxy's starting maximum of 10 caps the 15, while 4
    // lies below it and passes unchanged.
    speed->SetPreferredSpeed(15);
    EXPECT_EQ(speed->PreferredSpeed(), 10);
    speed->SetPreferredSpeed(4);
    EXPECT_EQ(speed->PreferredSpeed(), 4);
}

class EnemyMovementAgentTest : public PathfindingMovementAgentTest {
protected:
    // The enemy pointer and the fixture's agent pointer refer to the same component; the typed one
    // gives access to the enemy's own calls.
    PathfindingMovementAgent& MakeAgent(engine::GameObject& unit, const BaseMovementAgent::Settings& base) override {
        EnemyMovementAgent::Settings settings;
        static_cast<BaseMovementAgent::Settings&>(settings) = base;
        enemy = &unit.AddComponent<EnemyMovementAgent>(settings);
        return *enemy;
    }
    EnemyMovementAgent* enemy = nullptr;
};

// A server-driven mirror follows every new position and never settles while they keep changing.
TEST_F(EnemyMovementAgentTest, AManualMirrorFedNewPositionsEveryFrameNeverStops) {
    // In manual mode the agent takes its positions from UpdateProxyPosition, and the destination
    // runs one unit ahead with every frame.
    enemy->InitManualMoveControlType();
    Step();
    bool everStopped = false;
    for (int frame = 1; frame <= 60; ++frame) {
        enemy->UpdateProxyPosition({static_cast<float>(frame), 0, 0}, 4, 2);
        Step();
        // The flag gathers every frame, so a single stop along the way fails the test even if the
        // agent moves on afterwards.
        everStopped = everStopped || enemy->IsStopped();
    }
    EXPECT_FALSE(everStopped);
    // The last position fed in is 60. The proxy eases after it and lags, so the check asks for
    // clear progress and not for arrival.
    EXPECT_GT(enemy->ProxyPosition().x, 40);
    EXPECT_EQ(enemy->CurrentSpeed(), 2);
    EXPECT_EQ(enemy->MaxSpeed(), 4);
}

TEST_F(EnemyMovementAgentTest, ManualRequestsAreNotThrottledButPathRequestsAre) {
    // No frame has run yet, so in path mode the interval refuses the request. After the switch two
    // requests in the same frame are both accepted and the later one wins.
    EXPECT_FALSE(enemy->MoveToDestination({6, 0, 0}));
    enemy->InitManualMoveControlType();
    EXPECT_TRUE(enemy->MoveToDestination({6, 0, 0}));
    EXPECT_TRUE(enemy->MoveToDestination({-6, 0, 0}));
    EXPECT_EQ(enemy->Destination(), engine::Vector3(-6, 0, 0));
}

TEST_F(EnemyMovementAgentTest, PausingInPathModeSwitchesTheSteeringOffAndManualOnlyFlags) {
    auto* steering = proxy->GetComponent<nav::PathSteering>();
    enemy->Pause();
    EXPECT_FALSE(steering->Enabled());
    // The steering has to be on again before the switch to manual mode, or the last check could
    // not tell a pause that leaves it alone from one that turns it off.
    enemy->Resume();
    EXPECT_TRUE(steering->Enabled());
    enemy->InitManualMoveControlType();
    enemy->Pause();
    // In manual mode the steering component stays enabled, and the pause shows in the reported
    // state alone.
    EXPECT_TRUE(steering->Enabled());
    EXPECT_EQ(enemy->CurrentMoveState(), MoveState::Paused);
}

}  // namespace
}  // namespace tarnvale::test
