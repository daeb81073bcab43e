/*
 * Checks a base movement agent on a unit built from an avatar child and a kinematic proxy child.
 * SetUp places the agent at the origin and runs one frame, so tests begin with a stopped agent. A
 * test then gives an order, steps the scene, and reads the agent's state next to the proxy's
 * rigidbody and obstacle, which tell a standing unit from a moving one. The step counter lets a
 * test measure a walk in physics steps.
 */
#include "units/movement/BaseMovementAgent.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/nav/DynamicObstacle.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestPerson.h"
#include "tests/units/movement/MovementTestSupport.h"

namespace tarnvale::test {
namespace {

// Counts the physics steps the scene has run.
class StepCounter final : public engine::Component {
public:
    int steps = 0;

protected:
    void OnPhysicsStep() override { ++steps; }
};

class BaseMovementAgentTest : public SceneFixture {
protected:
    // The avatar and proxy are built before the agent because the agent's settings hold references
    // to their transforms. Init comes before the first Step, which is the frame in which the agent
    // finds itself at its destination and stops.
    void SetUp() override {
        SceneFixture::SetUp();
        counter = &engine::GameObject::Create("Counter").AddComponent<StepCounter>();
        engine::GameObject& unit = engine::GameObject::Create("Unit");
        engine::GameObject& avatar = engine::GameObject::Create("Avatar", &unit.GetTransform());
        person = &AddTestPerson<MovablePerson>(avatar);
        engine::GameObject& proxy = engine::GameObject::Create("Proxy", &unit.GetTransform());
        engine::Rigidbody::Settings body;
        body.isKinematic = true;
        rigidBody = &proxy.AddComponent<engine::Rigidbody>(body);
        obstacle = &proxy.AddComponent<nav::DynamicObstacle>();
        BaseMovementAgent::Settings settings;
        settings.avatar = engine::Ref<engine::Transform>(&avatar.GetTransform());
        settings.proxy = engine::Ref<engine::Transform>(&proxy.GetTransform());
        agent = &unit.AddComponent<BaseMovementAgent>(settings);
        agent->Init({0, 0, 0});
        Step();
    }
    // Frames until the agent stops, at most `limit`.
    void RunUntilStopped(int limit) {
        // Running out of frames ends the loop without a failure, so a caller that needs a stopped
        // agent has to assert IsStopped afterwards.
        for (int i = 0; i < limit && !agent->IsStopped(); ++i) Step();
    }
    bool Frozen() const {
        return engine::Contains(rigidBody->Constraints(),
                                engine::BodyConstraints::FreezePosition | engine::BodyConstraints::FreezeRotation);
    }

    StepCounter* counter = nullptr;
    MovablePerson* person = nullptr;
    engine::Rigidbody* rigidBody = nullptr;
    nav::DynamicObstacle* obstacle = nullptr;
    BaseMovementAgent* agent = nullptr;
};

TEST_F(BaseMovementAgentTest, StopsWhereItWasPlacedInTheFirstFrame) {
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Stoped);
}

// 10 × 0.8^13 is still above 0.5; 10 × 0.8^14 is below.
TEST_F(BaseMovementAgentTest, TenUnitsTakeFourteenStepsThenTheProxyStandsAsAnObstacle) {
    agent->MoveTo({10, 0, 0});
    EXPECT_FALSE(agent->IsStopped());
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(obstacle->IsOn());
    // SetUp has already run a frame, so the walk is measured as a difference and not as an
    // absolute count.
    const int stepsBefore = counter->steps;
    RunUntilStopped(200);
    ASSERT_TRUE(agent->IsStopped());
    EXPECT_EQ(counter->steps - stepsBefore, 14);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(obstacle->IsOn());
    // After 14 steps about 0.44 of the way is left, so the proxy rests near x = 9.56 and does not
    // snap to 10.
    EXPECT_NEAR(agent->ProxyPosition().x, 10 - 10 * std::pow(0.8f, 14.0f), 1e-3);
    // Stopping takes the resting place as the new destination, which drops the last 0.44 units.
    EXPECT_EQ(agent->Destination(), agent->ProxyPosition());
}

TEST_F(BaseMovementAgentTest, TheAvatarFollowsTheProxyAFractionPerFrame) {
    agent->MoveTo({10, 0, 0});
    Step(3);
    const float proxyX = agent->ProxyPosition().x;
    const float avatarX = agent->AvatarPosition().x;
    EXPECT_GT(avatarX, 0);
    EXPECT_LT(avatarX, proxyX);
}

struct SpeedCase {
    std::string name;
    float written;
    float read;
};

class MaxSpeedTest : public BaseMovementAgentTest, public ::testing::WithParamInterface<SpeedCase> {};

// NaN compares unequal even to itself, so the NaN row can pass only if the stored value was
// replaced by 0.
TEST_P(MaxSpeedTest, ReadsBackWhatWasWrittenWithNaNAsZero) {
    agent->SetMaxSpeed(GetParam().written);
    EXPECT_EQ(agent->MaxSpeed(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Speeds, MaxSpeedTest,
                         ::testing::Values(SpeedCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 0},
                                           SpeedCase{"Plain", 3.5f, 3.5f}, SpeedCase{"Zero", 0, 0}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(BaseMovementAgentTest, APausedAgentKeepsEasingButReportsPaused) {
    agent->MoveTo({10, 0, 0});
    agent->Pause();
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Paused);
    // The pause changes the reported state but does not hold the proxy, which still closes in on x
    // = 10.
    Step(3);
    EXPECT_GT(agent->ProxyPosition().x, 0);
    agent->Resume();
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Started);
    // No Pause call and no frame comes in between: the state is worked out from the person at the
    // moment it is read.
    person->canMove = false;
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Paused);
}

TEST_F(BaseMovementAgentTest, BlinkToPlacesAvatarAndProxyAtOnceAndStops) {
    agent->MoveTo({10, 0, 0});
    Step();
    ASSERT_TRUE(agent->BlinkTo({4, 0, 2}));
    EXPECT_EQ(agent->AvatarPosition(), engine::Vector3(4, 0, 2));
    EXPECT_EQ(agent->ProxyPosition(), engine::Vector3(4, 0, 2));
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(obstacle->IsOn());
    // Two more frames show that the old order to x = 10 is gone and no longer pulls the proxy
    // away.
    Step(2);
    EXPECT_EQ(agent->ProxyPosition(), engine::Vector3(4, 0, 2));
}

TEST_F(BaseMovementAgentTest, UpdateProxyPositionStoresTheSpeedsAndMoves) {
    // After the position come the maximum speed and then the current speed; 5 and 2 differ so that
    // swapped arguments would show.
    agent->UpdateProxyPosition({3, 0, 0}, 5, 2);
    EXPECT_EQ(agent->MaxSpeed(), 5);
    EXPECT_EQ(agent->CurrentSpeed(), 2);
    EXPECT_EQ(agent->Destination(), engine::Vector3(3, 0, 0));
    EXPECT_FALSE(agent->IsStopped());
}

TEST_F(BaseMovementAgentTest, TurnOffDeactivatesTheProxyAndStops) {
    agent->MoveTo({10, 0, 0});
    agent->TurnOff();
    EXPECT_FALSE(rigidBody->GetGameObject().ActiveSelf());
    EXPECT_TRUE(agent->IsStopped());
    // Turning on has to bring the proxy object back and must not leave the agent paused.
    agent->TurnOn();
    EXPECT_TRUE(rigidBody->GetGameObject().ActiveSelf());
    EXPECT_FALSE(agent->IsPaused());
}

}  // namespace
}  // namespace tarnvale::test
