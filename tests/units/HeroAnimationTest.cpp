/*
 * Steps a hero model frame by frame and checks how its animation bridge drives the controller:
 * state, playback speed, walk blend, idle counting, attack start and win events. SetUp builds the
 * hero and keeps its controller and the agent's steerable unit, which serve the tests as output
 * and input. A typical test reports a steering speed, steps a frame, then reads the outcome from
 * the bridge or the controller.
 */
#include "units/HeroAnimation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/nav/SteerableUnit.h"
#include "tests/units/HeroTestSupport.h"

namespace tarnvale::test {
namespace {

using AnimState = GamePersonAnimation::State;

// A hero model on the hero controller (data/animation/Hero.json), with the
// agent's steering speed set by the test before each frame.
class HeroAnimationTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // MakeHero has to run before the two lookups below, which read the hero and agent it sets.
        MakeHero();
        controller = hero->GetGameObject().GetComponent<engine::AnimationController>();
        steerable = agent->ProxySteerableUnit();
        Step();
    }

    // One frame at a steering speed (the bridge reads it in its frame hook).
    void StepAt(float speed) {
        steerable->ReportSpeed(speed);
        Step();
    }
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    void Enter(const std::string& state) {
        ASSERT_TRUE(controller->PlayState(state));
        Step();
    }

    engine::AnimationController* controller = nullptr;
    nav::SteerableUnit* steerable = nullptr;
};

struct LocomotionCase {
    std::string name;
    float speed;
    AnimState state;
    bool followsMoveSpeed;
};

class HeroLocomotionTest : public HeroAnimationTest, public ::testing::WithParamInterface<LocomotionCase> {};

TEST_P(HeroLocomotionTest, TheAgentSpeedTellsWalkingFromStanding) {
    ASSERT_TRUE(controller->HasController());
    StepAt(GetParam().speed);
    EXPECT_EQ(animation->CurrentState(), GetParam().state);
    const float expected = GetParam().followsMoveSpeed ? hero->AnimatorMoveSpeed() : 1.0f;
    EXPECT_FLOAT_EQ(controller->Speed(), expected);
}

// 0.03 still counts as standing and 0.05 as walking, so the switch lies between them. Creeping
// plays the walk at 1.0 all the same; at 2.0 the playback takes the hero's move speed.
INSTANTIATE_TEST_SUITE_P(Speeds, HeroLocomotionTest,
                         ::testing::Values(LocomotionCase{"Standing", 0.0f, AnimState::Idle, false},
                                           LocomotionCase{"AtTheFilter", 0.03f, AnimState::Idle, false},
                                           LocomotionCase{"Creeping", 0.05f, AnimState::Walk, false},
                                           LocomotionCase{"Walking", 2.0f, AnimState::Walk, true}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(HeroAnimationTest, TheWalkBlendEasesTowardTheShareOfTheMaximumSpeed) {
    ASSERT_FLOAT_EQ(agent->MaxSpeed(), 3.0f);
    std::vector<float> blend;
    for (int frame = 0; frame < 3; ++frame) {
        StepAt(3.0f);
        blend.push_back(controller->GetFloat("speed"));
    }
    // Each frame closes a quarter of the gap to the target 3 / 3 = 1: 0.25, then 0.25 + 0.75 / 4 =
    // 0.4375, then 0.4375 + 0.5625 / 4 = 0.578125.
    EXPECT_FLOAT_EQ(blend[0], 0.25f);
    EXPECT_FLOAT_EQ(blend[1], 0.4375f);
    EXPECT_FLOAT_EQ(blend[2], 0.578125f);
}

TEST_F(HeroAnimationTest, WithoutAMaximumSpeedTheBlendEasesToZero) {
    controller->SetFloat("speed", 1.0f);
    agent->SetMaxSpeed(0);
    StepAt(2.0f);
    // With a zero maximum the target is 0 whatever the reported speed, so one frame takes 1 down
    // by a quarter to 0.75.
    EXPECT_FLOAT_EQ(controller->GetFloat("speed"), 0.75f);
}

TEST_F(HeroAnimationTest, TheWinLastsFiveSecondsAndOtherStatesNone) {
    hero->PlayWin();
    Step(2);
    EXPECT_EQ(animation->CurrentState(), AnimState::Win);
    EXPECT_FLOAT_EQ(hero->WinAnimationDuration(), 5.0f);
    EXPECT_FLOAT_EQ(animation->AnimationDuration(AnimState::Attack), 0.0f);
}

TEST_F(HeroAnimationTest, AnIdleLoopEndingWhileMovingIsNotCounted) {
    // Three ordinary loops bring the alternative idle on the fourth.
    for (int loop = 0; loop < 3; ++loop) animation->OnIdleEnded.Raise();
    // No frame is stepped from here on, so the handler must see the reported speed at the moment
    // the event is raised.
    steerable->ReportSpeed(0.5f);
    animation->OnIdleEnded.Raise();
    EXPECT_EQ(animation->IdleNumber(), 0.0f);
    steerable->ReportSpeed(0.0f);
    animation->OnIdleEnded.Raise();
    EXPECT_EQ(animation->IdleNumber(), 1.0f);
}

TEST_F(HeroAnimationTest, AnAttackStartedInsideTheAttackClipIsTakenAtOnce) {
    Enter("Attack");
    ASSERT_TRUE(animation->Attack(AttackTypeEnum::Default));
    // No frame runs after Attack, so the cleared flag and the attack playback speed are already
    // its direct result.
    EXPECT_FALSE(controller->GetBool("isAttack"));
    EXPECT_FLOAT_EQ(controller->Speed(), hero->AnimatorAttackSpeed());
}

TEST_F(HeroAnimationTest, TheWinClipEventsAreRaised) {
    std::vector<std::string> raised;
    std::vector<engine::Subscription> held;
    held.push_back(animation->OnWinStarted.Subscribe([&] { raised.push_back("begin"); }));
    held.push_back(animation->OnWinEnded.Subscribe([&] { raised.push_back("end"); }));
    hero->GetGameObject().SendMessage("AnimWinBegin");
    hero->GetGameObject().SendMessage("AnimWinEnd");
    EXPECT_EQ(raised, (std::vector<std::string>{"begin", "end"}));
}

}  // namespace
}  // namespace tarnvale::test
