/*
 * Runs a movement agent whose proxy is steered along planned paths over an open floor, with an
 * avatar that eases after it. Tests give the agent orders, step the scene, and compare the agent's
 * state with the proxy's body, obstacle and steering, which have to change together. Accepted
 * destinations are throttled by an interval counter that needs frames to advance, so many tests
 * step or run the scene before their first order. Parameterized fixtures cover freeze locks,
 * pauses, speeds and navigation messages on the same unit.
 */
#include "units/movement/MovementAgent.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/nav/DynamicObstacle.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/Navigation.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestPerson.h"
#include "tests/units/movement/MovementTestSupport.h"
#include "tests/units/movement/NavigationMessageCases.h"

namespace tarnvale::test {
namespace {

using engine::BodyConstraints;

// A unit on an open 30 x 30 floor: an avatar with its person and a proxy
// with every steered part, standing at the origin.
class MovementAgentTest : public SceneFixture {
protected:
    // The floor comes first and the agent last, once the parts it refers to exist. No frame is run
    // here: the throttle counter still stands at its starting value, and a test that needs
    // SetDestination accepted has to call Step first.
    void SetUp() override {
        SceneFixture::SetUp();
        MakeOpenFloor();
        engine::GameObject& unit = engine::GameObject::Create("Unit");
        avatar = &engine::GameObject::Create("Avatar", &unit.GetTransform());
        person = &AddTestPerson<MovablePerson>(*avatar);
        avatar->AddComponent<engine::Collider>();
        proxy = &engine::GameObject::Create("Proxy", &unit.GetTransform());
        engine::Rigidbody::Settings bodySettings;
        bodySettings.isKinematic = true;
        body = &proxy->AddComponent<engine::Rigidbody>(bodySettings);
        proxy->AddComponent<engine::Collider>();
        obstacle = &proxy->AddComponent<nav::DynamicObstacle>();
        proxy->AddComponent<nav::NavigationUnit>();
        speed = &proxy->AddComponent<OneSpeed>();
        proxy->AddComponent<nav::SteerableUnit>();
        steering = &proxy->AddComponent<nav::PathSteering>();
        MovementAgent::Settings settings;
        settings.avatar = engine::Ref<engine::Transform>(&avatar->GetTransform());
        settings.proxy = engine::Ref<engine::Transform>(&proxy->GetTransform());
        agent = &unit.AddComponent<MovementAgent>(settings);
        agent->Init({0, 0, 0});
    }

    // Frames until the agent reads stopped, at most `limit`.
    void RunUntilStopped(int limit) {
        // The state is read before each Step, because the frame after a stop reports Started again
        // and one frame too many would miss the stop.
        for (int i = 0; i < limit && agent->CurrentMoveState() != MoveState::Stoped; ++i) Step();
    }
    static float Distance(const engine::Vector3& a, const engine::Vector3& b) { return glm::length(a - b); }

    engine::GameObject* avatar = nullptr;
    engine::GameObject* proxy = nullptr;
    MovablePerson* person = nullptr;
    engine::Rigidbody* body = nullptr;
    nav::DynamicObstacle* obstacle = nullptr;
    OneSpeed* speed = nullptr;
    nav::PathSteering* steering = nullptr;
    MovementAgent* agent = nullptr;
};

TEST_F(MovementAgentTest, DestinationsAreThrottledAndTheCurrentOneIsRefused) {
    EXPECT_FALSE(agent->SetDestination({6, 0, 0})) << "the counter starts at the interval, not above it";
    Step();
    EXPECT_FALSE(agent->SetDestination({0.3f, 0, 0.3f})) << "within 0.5 of the current destination";
    // Accepted in the same frame as the refusal above, so a refused request does not restart the
    // interval. The refused point was about 0.42 from the origin, inside the 0.5 limit.
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    Step();
    // The new point is 12 units from the current destination, so it is the interval and not the
    // distance that refuses it.
    EXPECT_FALSE(agent->SetDestination({-6, 0, 0}));
    EXPECT_EQ(agent->Destination(), engine::Vector3(6, 0, 0));
    RunFor(0.4f);
    EXPECT_TRUE(agent->SetDestination({-6, 0, 0}));
    EXPECT_EQ(agent->Destination(), engine::Vector3(-6, 0, 0));
}

// Unlike the path-finding agent, a person that cannot move may still be given a destination.
TEST_F(MovementAgentTest, SetDestinationDoesNotAskThePerson) {
    person->canMove = false;
    Step();
    EXPECT_TRUE(agent->SetDestination({6, 0, 0}));
}

TEST_F(MovementAgentTest, WalksToAWalkableDestinationAndStandsThereAsAnObstacle) {
    Step();
    ASSERT_TRUE(agent->SetWalkableDestination({8, 0, 0}));
    // The requested point is a corner shared by four cells, whose centres lie about 0.71 away. The
    // agent heads for a cell, so the later checks measure from the destination it chose and not
    // from the request.
    const engine::Vector3 cell = agent->Destination();
    ASSERT_LT(Distance(cell, {8, 0, 0}), 1.0f);
    Step();
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Started);
    // A walking unit keeps its rotation frozen but needs its position free; standing still freezes
    // both.
    EXPECT_EQ(agent->FreezeMode(), BodyConstraints::FreezeRotation);
    EXPECT_FALSE(obstacle->IsOn());
    RunUntilStopped(600);
    ASSERT_EQ(agent->CurrentMoveState(), MoveState::Stoped);
    EXPECT_LT(Distance(proxy->GetTransform().Position(), cell), 0.5f);
    // The stop replaces the chosen cell with the exact resting place, so the agent no longer has
    // any way left to go.
    EXPECT_EQ(agent->Destination(), proxy->GetTransform().Position());
    EXPECT_EQ(agent->FreezeMode(), BodyConstraints::FreezeAll);
    EXPECT_TRUE(obstacle->IsOn());
    EXPECT_FALSE(steering->HasPath());
    // The avatar turned toward its way along +x on the walk.
    const engine::Vector3 facing = avatar->GetTransform().Rotation() * engine::Vector3(0, 0, 1);
    // A facing x above 0.7 puts the avatar within about 45 degrees of +x, which leaves room for a
    // turn that is not quite finished.
    EXPECT_GT(facing.x, 0.7f);
}

// The frame decides the state again: a stopped agent heads for where it stands.
TEST_F(MovementAgentTest, AStoppedAgentReadsStartedFromTheNextFrame) {
    Step();
    agent->Stop();
    ASSERT_EQ(agent->CurrentMoveState(), MoveState::Stoped);
    const engine::Vector3 standing = agent->Destination();
    Step();
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Started);
    EXPECT_EQ(agent->Destination(), standing);
    // The body stays fully frozen although the state reads Started, so the state alone does not
    // tell whether the unit is moving.
    EXPECT_EQ(agent->FreezeMode(), BodyConstraints::FreezeAll);
}

TEST_F(MovementAgentTest, StopDoesNothingUntilTheProxyDrifts) {
    Step();
    agent->Stop();
    ASSERT_TRUE(obstacle->IsOn());
    // Marks whether the next Stop does its work.
    obstacle->SetOn(false);
    agent->Stop();
    // The obstacle is still off, which shows that this second Stop returned without doing its
    // work.
    EXPECT_FALSE(obstacle->IsOn());
    // A shift of 0.01 is already enough to make Stop act again: it switches the obstacle on and
    // takes the shifted place as the destination.
    const engine::Vector3 drifted = proxy->GetTransform().Position() + engine::Vector3(0.01f, 0, 0);
    body->SetPosition(drifted);
    agent->Stop();
    EXPECT_TRUE(obstacle->IsOn());
    EXPECT_EQ(agent->Destination(), drifted);
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Stoped);
}

// One lock and the call that tries to override it. The case name becomes the suffix of the test
// name.
struct FreezeLockCase {
    std::string name;
    BodyConstraints locked;
    bool stopFirst;  // else InitDestination
};

class FreezeLockTest : public MovementAgentTest, public ::testing::WithParamInterface<FreezeLockCase> {};

TEST_P(FreezeLockTest, ALockedFreezeModeSurvivesStopsAndStartsUntilUnlocked) {
    Step();
    agent->SetFreezeModeAndLock(GetParam().locked);
    ASSERT_TRUE(agent->IsFreezeModeLocked());
    ASSERT_EQ(body->Constraints(), GetParam().locked);
    if (GetParam().stopFirst) {
        agent->Stop();
    } else {
        agent->InitDestination({5, 0, 5});
    }
    EXPECT_EQ(body->Constraints(), GetParam().locked);
    // An explicit request is ignored under the lock as well. The rows that lock something other
    // than None prove this, since for None the request and the lock agree.
    agent->SetFreezeMode(BodyConstraints::None);
    EXPECT_EQ(body->Constraints(), GetParam().locked);
    agent->UnlockSetFreezeMode();
    // The order goes before the stop because Stop does nothing for a unit that already stands on
    // its destination.
    agent->InitDestination({5, 0, 5});
    EXPECT_EQ(body->Constraints(), BodyConstraints::FreezeRotation);
    agent->Stop();
    EXPECT_EQ(body->Constraints(), BodyConstraints::FreezeAll);
}

// Each locked mode differs from what the following call would set: Stop would freeze everything
// and InitDestination just the rotation. A row where the two agree would pass even without a lock.
INSTANTIATE_TEST_SUITE_P(Modes, FreezeLockTest,
                         ::testing::Values(FreezeLockCase{"NothingFrozenThenStop", BodyConstraints::None, true},
                                           FreezeLockCase{"RotationFrozenThenStop", BodyConstraints::FreezeRotation,
                                                          true},
                                           FreezeLockCase{"AllFrozenThenStart", BodyConstraints::FreezeAll, false}),
                         [](const auto& testCase) { return testCase.param.name; });

// Who holds the unit and the state that must follow. The test also derives from the expected state
// whether the steering and the proxy have to stand still.
struct HoldCase {
    std::string name;
    bool personCanMove;
    bool gamePaused;
    MoveState expected;
};

class HoldTest : public MovementAgentTest, public ::testing::WithParamInterface<HoldCase> {};

// Pausing is held by the game and the person; the steering lets go of its path meanwhile.
TEST_P(HoldTest, TheGameAndThePersonHoldTheSteering) {
    auto& game = engine::GameObject::Create("Game").AddComponent<GameManager>();
    game.StartGame();
    Step();
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // This frame lets the steering take up the order before anything holds it, so the held rows
    // test a release and not a missing start.
    Step();
    person->canMove = GetParam().personCanMove;
    if (GetParam().gamePaused) game.Pause();
    const engine::Vector3 before = proxy->GetTransform().Position();
    Step(3);
    EXPECT_EQ(agent->CurrentMoveState(), GetParam().expected);
    const bool held = GetParam().expected == MoveState::Paused;
    // A free unit may still be planning or may already have its path after three frames, so either
    // counts. A held unit must have neither.
    EXPECT_EQ(steering->HasPath() || steering->IsPlanning(), !held);
    // The comparison is exact: a held proxy may not move at all, and a free one must have left its
    // place.
    EXPECT_EQ(proxy->GetTransform().Position() == before, held);
}

INSTANTIATE_TEST_SUITE_P(Holders, HoldTest,
                         ::testing::Values(HoldCase{"Free", true, false, MoveState::Started},
                                           HoldCase{"PersonCannotMove", false, false, MoveState::Paused},
                                           HoldCase{"GamePaused", true, true, MoveState::Paused},
                                           HoldCase{"Both", false, true, MoveState::Paused}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(MovementAgentTest, APauseCallLastsOnlyUntilTheNextFrame) {
    Step();
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // The call drops the steering's plan at once. The next frame decides the state anew from the
    // game and the person, and since neither holds the unit here, the walk to x = 8 is taken up
    // again.
    agent->Pause();
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Paused);
    EXPECT_FALSE(steering->IsPlanning());
    Step();
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Started);
    EXPECT_TRUE(steering->HasPath());
}

TEST_F(MovementAgentTest, TurningOffHidesTheProxyAndStopsTurningOnResumes) {
    Step();
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    agent->TurnOff();
    EXPECT_FALSE(proxy->ActiveSelf());
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Stoped);
    EXPECT_EQ(agent->FreezeMode(), BodyConstraints::FreezeAll);
    // Turning on needs no new order and no frame: the state is Started and the steering is
    // planning again as soon as the call returns.
    agent->TurnOn();
    EXPECT_TRUE(proxy->ActiveSelf());
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Started);
    EXPECT_TRUE(steering->IsPlanning());
}

struct SpeedCase {
    std::string name;
    float written;
    float read;
};

class MovementAgentMaxSpeedTest : public MovementAgentTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(MovementAgentMaxSpeedTest, WritesOnlyTheMoveSpeedOfTheProxy) {
    // The turning speed is read beforehand, because the test must show that writing the maximum
    // speed leaves it as it was.
    const float turning = speed->maximumAngularSpeed();
    agent->SetMaxSpeed(GetParam().written);
    EXPECT_EQ(agent->MaxSpeed(), GetParam().read);
    EXPECT_EQ(speed->maximumSpeed(), GetParam().read);
    // The preferred speed for a direction follows the maximum, so it has to show the cleaned value
    // 0 for NaN too.
    EXPECT_EQ(agent->GetPreferredSpeed({1, 0, 0}), GetParam().read);
    EXPECT_EQ(speed->maximumAngularSpeed(), turning);
}

INSTANTIATE_TEST_SUITE_P(Speeds, MovementAgentMaxSpeedTest,
                         ::testing::Values(SpeedCase{"Plain", 3.5f, 3.5f},
                                           SpeedCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 0}),
                         [](const auto& testCase) { return testCase.param.name; });

class MovementAgentMessageTest : public MovementAgentTest, public ::testing::WithParamInterface<MessageCase> {};

// A blocked unit heads for a point two units along the way to its goal;
// another unit's trouble is none of its business.
TEST_P(MovementAgentMessageTest, OnlyItsOwnBlockedMessagesStepTheUnitTowardItsGoal) {
    // The step toward the goal is subject to the same interval as other destinations, so the
    // counter must have run past it before the message arrives.
    RunFor(0.5f);
    agent->InitDestination({10, 0, 0});
    RaiseMessage(GetParam(), *proxy);
    // The proxy is still near the origin, so a step leads to about x = 2 while an ignored message
    // leaves x = 10. A tolerance of 1 allows for the choice of a cell and still keeps the two
    // outcomes apart.
    const engine::Vector3 expected =
        GetParam().steps ? proxy->GetTransform().Position() + engine::Vector3(2, 0, 0) : engine::Vector3(10, 0, 0);
    EXPECT_LT(Distance(agent->Destination(), expected), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Codes, MovementAgentMessageTest, NavigationMessageCases(),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(MovementAgentTest, ABlockedMessageWhileStandingOnTheGoalMovesNothing) {
    RunFor(0.5f);
    const engine::Vector3 standing = proxy->GetTransform().Position();
    // With the goal under the proxy there is no direction to step in, so the message must leave
    // the destination exactly as it was.
    agent->InitDestination(standing);
    RaiseMessage(MessageCase{"OwnBlocked", nav::NavigationEvent::DestinationBlocked, true, true}, *proxy);
    EXPECT_EQ(agent->Destination(), standing);
    EXPECT_TRUE(agent->CanSetNewDestination()) << "the refused step must not use up the interval";
}

// The agent hears its unit's messages only while it is on.
TEST_F(MovementAgentTest, ADisabledAgentIgnoresItsOwnBlockedMessages) {
    RunFor(0.5f);
    agent->InitDestination({10, 0, 0});
    const MessageCase blocked{"OwnBlocked", nav::NavigationEvent::DestinationBlocked, true, true};
    agent->SetEnabled(false);
    RaiseMessage(blocked, *proxy);
    EXPECT_EQ(agent->Destination(), engine::Vector3(10, 0, 0));
    // The same message is raised again, so the different outcome comes from enabling the agent and
    // nothing else.
    agent->SetEnabled(true);
    RaiseMessage(blocked, *proxy);
    EXPECT_LT(Distance(agent->Destination(), proxy->GetTransform().Position() + engine::Vector3(2, 0, 0)), 1.0f);
}

TEST_F(MovementAgentTest, BlinkingNearTheProxyIsRefusedAndFarPlacesBothPartsAtOnce) {
    Step();
    const engine::Vector3 before = proxy->GetTransform().Position();
    // The offset is about 0.71 long, which is too near the proxy for a blink.
    EXPECT_FALSE(agent->BlinkTo(before + engine::Vector3(0.5f, 0, 0.5f)));
    EXPECT_EQ(proxy->GetTransform().Position(), before);
    ASSERT_TRUE(agent->BlinkTo({5, 0, 5}));
    // The agent may settle on a walkable spot beside the requested point, so the body, avatar and
    // destination are compared with the place actually taken. No frame runs in between, so all of
    // them must have been moved by the call itself.
    const engine::Vector3 spot = proxy->GetTransform().Position();
    EXPECT_LT(Distance(spot, {5, 0, 5}), 1.0f);
    EXPECT_EQ(body->Position(), spot);
    EXPECT_EQ(avatar->GetTransform().Position(), spot);
    EXPECT_EQ(agent->Destination(), spot);
    // A blink here leaves the agent started, unlike the base agent, which reports stopped after
    // one.
    EXPECT_EQ(agent->CurrentMoveState(), MoveState::Started);
}

TEST_F(MovementAgentTest, TheAvatarEasesAThirdOfTheWayToTheProxyEachFrame) {
    Step();
    avatar->GetTransform().SetPosition({-1, 0, 0});
    Step();
    // Each frame closes 0.3 of the remaining gap to the proxy at x = 0: -1 becomes -0.7, and then
    // -0.7 becomes -0.49.
    EXPECT_NEAR(avatar->GetTransform().Position().x, -0.7f, 1e-4f);
    Step();
    EXPECT_NEAR(avatar->GetTransform().Position().x, -0.49f, 1e-4f);
}

TEST_F(MovementAgentTest, TheTriggerSwitchReachesBothColliders) {
    agent->SetIsTrigger(true);
    EXPECT_TRUE(proxy->GetComponent<engine::Collider>()->IsTrigger());
    EXPECT_TRUE(avatar->GetComponent<engine::Collider>()->IsTrigger());
    agent->SetIsTrigger(false);
    EXPECT_FALSE(proxy->GetComponent<engine::Collider>()->IsTrigger());
    EXPECT_FALSE(avatar->GetComponent<engine::Collider>()->IsTrigger());
}

}  // namespace
}  // namespace tarnvale::test
