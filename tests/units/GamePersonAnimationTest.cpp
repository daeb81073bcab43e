/*
 * Exercises a bare animation bridge on one model from outside: tests act on the bridge or its
 * controller, then read back controller parameters, the classified state and the events raised.
 * The fixture builds the model for each test and steps once so that the bridge has started. A
 * state is entered by playing it and stepping a frame, since the bridge classifies a cached state.
 * Raised events are gathered by name in one list, so a test can compare exactly what fired.
 */
#include "units/GamePersonAnimation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/AnimationController.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using AnimState = GamePersonAnimation::State;

// A kind that notes every ability routine it is asked for: the bridge starts
// the most derived routine, so this is the one that runs.
class RecordingAnimation final : public GamePersonAnimation {
public:
    // Routine numbers in the order asked for: an attack with Second leaves {2}, a refused ordinary
    // attack leaves it empty.
    std::vector<int> abilitiesStarted;
    // An ordinary function, not a coroutine, so the number is noted at the call itself. The base
    // routine is handed back so that the real parameter changes still happen.
    engine::Routine ActivateAbilityRoutine(int number) override {
        abilitiesStarted.push_back(number);
        return GamePersonAnimation::ActivateAbilityRoutine(number);
    }
};

// A unit model: the controller from data/animation/Unit.json and the bridge.
class GamePersonAnimationTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& model = engine::GameObject::Create("Model");
        // The controller goes on first, so the bridge finds it when it starts.
        controller = &model.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Unit"});
        bridge = &model.AddComponent<RecordingAnimation>();
        Step();  // the bridge's start: its first look at the controller
    }
    void TearDown() override {
        // Ended before the scene comes down, so no event raised during teardown can write to the
        // list.
        subscriptions.clear();
        SceneFixture::TearDown();
    }

    // Puts the controller in a state and lets the bridge see it.
    void Enter(const std::string& state) {
        // A failing ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(controller->PlayState(state));
        Step();
    }
    // Appends the name at each raise instead of keeping a number, so order and repeats both show.
    // The name is captured by value because the callback outlives the call.
    void Count(engine::Event<void()>& event, const std::string& name) {
        subscriptions.push_back(event.Subscribe([this, name] { raised.push_back(name); }));
    }

    engine::AnimationController* controller = nullptr;
    RecordingAnimation* bridge = nullptr;
    std::vector<std::string> raised;
    std::vector<engine::Subscription> subscriptions;
};

struct StateCase {
    std::string state;
    AnimState expected;
};

class GamePersonAnimationStateTest : public GamePersonAnimationTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(GamePersonAnimationStateTest, TheCachedStateIsClassified) {
    ASSERT_TRUE(controller->HasController());
    Enter(GetParam().state);
    EXPECT_EQ(bridge->CurrentState(), GetParam().expected);
}

// The idle variants count with their action: IdleAttack is Attack and IdleAbility is Ability. The
// state string is also the test's name suffix, so it must stay unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, GamePersonAnimationStateTest,
                         ::testing::Values(StateCase{"Attack", AnimState::Attack},
                                           StateCase{"IdleAttack", AnimState::Attack},
                                           StateCase{"IdleAbility", AnimState::Ability},
                                           StateCase{"Ability_1", AnimState::Ability},
                                           StateCase{"Ability_3", AnimState::Ability},
                                           StateCase{"Stun", AnimState::Stun}, StateCase{"Dead", AnimState::Dead},
                                           // The bare bridge cannot place locomotion: the kinds do.
                                           StateCase{"Locomotion", AnimState::Dead}),
                         [](const ::testing::TestParamInfo<StateCase>& tp) { return tp.param.state; });

TEST_F(GamePersonAnimationTest, AnOrdinaryAttackNeverInterruptsAnAbility) {
    Enter("Ability_1");
    // Set away from zero first, so the 0 read below shows that even a refused attack clears the
    // speed.
    controller->SetFloat("speed", 5);
    EXPECT_FALSE(bridge->Attack(AttackTypeEnum::Default));
    EXPECT_FLOAT_EQ(controller->GetFloat("speed"), 0);
    EXPECT_FALSE(controller->GetBool("isActivatedAbility"));
    EXPECT_EQ(controller->GetInteger("abilityNumber"), 0);
    EXPECT_EQ(bridge->RoutineCount(), 0) << "nothing started";

    EXPECT_TRUE(bridge->abilitiesStarted.empty());

    // One ability may take over from another: Second is accepted while Ability_1 plays, and
    // isAttack stays false because this is not the ordinary attack.
    EXPECT_TRUE(bridge->Attack(AttackTypeEnum::Second));
    EXPECT_EQ(bridge->abilitiesStarted, (std::vector<int>{2}));
    EXPECT_FALSE(controller->GetBool("isAttack"));
}

TEST_F(GamePersonAnimationTest, AnAbilityHoldsItsParametersUntilTheAbilityStatePlays) {
    EXPECT_TRUE(bridge->Attack(AttackTypeEnum::First));
    EXPECT_TRUE(controller->GetBool("isActivatedAbility"));
    EXPECT_EQ(controller->GetInteger("abilityNumber"), 1);
    // The flag clears some frames after the call, so the loop polls for it. The bound of 5 turns a
    // flag that never clears into a failed check instead of a hang.
    for (int frame = 0; frame < 5 && controller->GetBool("isActivatedAbility"); ++frame) Step();
    EXPECT_TRUE(controller->CurrentStateInfo().IsName("Ability_1"));
    EXPECT_FALSE(controller->GetBool("isActivatedAbility"));
    EXPECT_EQ(controller->GetInteger("abilityNumber"), 0);
}

TEST_F(GamePersonAnimationTest, BreakAttackInLocomotionRaisesNothingAndDoesNotReset) {
    Count(bridge->OnAttackBreak, "attack break");
    Count(bridge->OnAbilityBreak, "ability break");
    Enter("Locomotion");
    bridge->BreakAttack();
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(controller->GetBool("isRestart"));
    EXPECT_EQ(bridge->RoutineCount(), 0);
}

TEST_F(GamePersonAnimationTest, BreakAttackDuringAnAttackRaisesItAndResetsToLocomotion) {
    Count(bridge->OnAttackBreak, "attack break");
    Count(bridge->OnAbilityBreak, "ability break");
    Enter("Attack");
    // The event is raised inside the call, before any frame, while isRestart stays set until the
    // controller has reached Locomotion.
    bridge->BreakAttack();
    EXPECT_EQ(raised, (std::vector<std::string>{"attack break"}));
    EXPECT_TRUE(controller->GetBool("isRestart"));
    for (int frame = 0; frame < 5 && controller->GetBool("isRestart"); ++frame) Step();
    EXPECT_FALSE(controller->GetBool("isRestart"));
    EXPECT_TRUE(controller->CurrentStateInfo().IsName("Locomotion"));
}

// The value returns to 0 at the next loop end: 1 comes only at ends 4, 8 and 12.
TEST_F(GamePersonAnimationTest, TheAlternativeIdlePlaysEveryFourthLoop) {
    std::vector<float> idle;
    for (int loop = 1; loop <= 12; ++loop) {
        ASSERT_TRUE(controller->FireEvent("AnimIdleEnd"));
        idle.push_back(controller->GetFloat("idle"));
    }
    EXPECT_EQ(idle, (std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

// The controller's own idle clip ends each loop with the event: after four
// loops of the one-second clip the alternative idle is blended in.
TEST_F(GamePersonAnimationTest, TheIdleClipDrivesTheVariationThroughItsEvents) {
    // At 3.5 seconds three loops have ended, at 4.5 four have. The half second keeps both readings
    // clear of a loop end.
    RunFor(3.5f);
    EXPECT_FLOAT_EQ(controller->GetFloat("idle"), 0);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(controller->GetFloat("idle"), 1);
}

TEST_F(GamePersonAnimationTest, AnAttackStartsTheIdleCountAgain) {
    // Three ends are one short of the variation. Without the reset by the attack, the next one
    // would set idle to 1.
    for (int loop = 0; loop < 3; ++loop) controller->FireEvent("AnimIdleEnd");
    ASSERT_TRUE(bridge->Attack(AttackTypeEnum::Default));
    controller->FireEvent("AnimIdleEnd");
    EXPECT_FLOAT_EQ(controller->GetFloat("idle"), 0) << "the fourth loop end after the attack is the first";
}

TEST_F(GamePersonAnimationTest, ADeathStartedDuringAPauseCompletesAfterResume) {
    bridge->Pause();
    EXPECT_FALSE(controller->Enabled());
    bridge->Death();
    // Death has set isDie, but a disabled controller cannot reach the dead state that clears it,
    // however many frames pass.
    Step(10);
    EXPECT_TRUE(controller->GetBool("isDie")) << "the frozen model never gets there";
    bridge->Resume();
    for (int frame = 0; frame < 5 && controller->GetBool("isDie"); ++frame) Step();
    EXPECT_FALSE(controller->GetBool("isDie"));
    EXPECT_EQ(bridge->CurrentState(), AnimState::Dead);
}

TEST_F(GamePersonAnimationTest, StunSetsTheFlagAndPlaysAtDefaultSpeed) {
    // A speed other than the default, so that the stun has something to restore.
    controller->SetSpeed(0.25f);
    bridge->TurnOnStun();
    EXPECT_TRUE(controller->GetBool("isStun"));
    EXPECT_FLOAT_EQ(controller->Speed(), GamePersonAnimation::DEFAULT_ANIMATOR_SPEED);
    bridge->TurnOffStun();
    EXPECT_FALSE(controller->GetBool("isStun"));
}

struct ClipCase {
    std::string clipEvent;
    std::string raised;
};

class GamePersonAnimationClipTest : public GamePersonAnimationTest, public ::testing::WithParamInterface<ClipCase> {};

// All eight events are listened to though one is fired, so a wrong event, an extra one or a double
// raise fails the comparison. The names given to Count must match those in the cases.
TEST_P(GamePersonAnimationClipTest, AClipEventRaisesItsOwnEvent) {
    Count(bridge->OnCustomOneCall, "OnCustomOneCall");
    Count(bridge->OnCustomTwoCallSound, "OnCustomTwoCallSound");
    Count(bridge->OnCustomThreeCallEffect, "OnCustomThreeCallEffect");
    Count(bridge->OnThirdAbilityStarted, "OnThirdAbilityStarted");
    Count(bridge->OnStepSound, "OnStepSound");
    Count(bridge->OnDeadSound, "OnDeadSound");
    Count(bridge->OnAttackFxRunned, "OnAttackFxRunned");
    Count(bridge->OnAttackHitRunned, "OnAttackHitRunned");
    ASSERT_TRUE(controller->FireEvent(GetParam().clipEvent));
    EXPECT_EQ(raised, (std::vector<std::string>{GetParam().raised}));
}

INSTANTIATE_TEST_SUITE_P(Clips, GamePersonAnimationClipTest,
                         ::testing::Values(ClipCase{"AnimCustomOne", "OnCustomOneCall"},
                                           ClipCase{"AnimCustomTwoSound", "OnCustomTwoCallSound"},
                                           ClipCase{"AnimCustomThreeEffect", "OnCustomThreeCallEffect"},
                                           ClipCase{"AnimThirdAbilityStart", "OnThirdAbilityStarted"},
                                           ClipCase{"AnimStep", "OnStepSound"},
                                           ClipCase{"AnimDeadSound", "OnDeadSound"},
                                           ClipCase{"AnimAttackFxRun", "OnAttackFxRunned"},
                                           ClipCase{"AnimAttackRunHit", "OnAttackHitRunned"}),
                         [](const ::testing::TestParamInfo<ClipCase>& tp) { return tp.param.clipEvent; });

}  // namespace
}  // namespace tarnvale
