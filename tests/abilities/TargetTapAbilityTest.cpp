/*
 * Drives an ability that needs a tap on the ground, using simulated touches under an overhead
 * camera, and checks its state and who receives the taps. On the normal path Run enters Wait and
 * takes focus from the hero, a ground tap fixes the target and enters Activating, and a raised
 * animation event applies the effect and starts the recharge. A sky tap, an interface touch or the
 * owner's death ends the wait early. The cancel after an interface touch is deferred, so those
 * tests run a frame before they read the result.
 */
#include "abilities/TargetTapAbility.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "platform/engine/GameObject.h"
#include "presentation/InputManager.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/support/FocusTouches.h"
#include "tests/support/OverheadCamera.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;
using test::TestAimedAbility;

// A layer index, not a mask. The slab takes it as it is, while the input settings need the bit 1
// << 8; they must agree or ground taps find nothing.
constexpr int kGroundLayer = 8;

// A camera looking straight down on a ground slab: the centre of the screen
// meets the ground at the origin, a far corner looks past it.
class TargetTapAbilityTest : public test::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        test::MakeOverheadCamera();
        test::MakeGroundSlab(4, kGroundLayer);

        InputManager::Settings input;
        input.processingMask = 1 << kGroundLayer;
        input.navigationMask = 1 << kGroundLayer;
        engine::GameObject::Create("Input").AddComponent<InputManager>(input);

        hero = &MakeHero(100);
        // Off the origin, so that aiming at the screen's centre gives the hero a definite
        // direction to turn in, towards negative x.
        hero->GetTransform().SetPosition({5, 0, 0});
        // A non-zero cooldown, so the ability can be seen in Recharge after its effect.
        aimed = &MakeAbility<TestAimedAbility>(test::OpenAbility("aimed", Parameters{{P::COOLDOWN, "4"}}));
        aimed->Init(*hero, "");
        // The handles are kept for as long as the test needs the events. Both handlers write to
        // one list, so the order of events can be checked as well as their number.
        subs.push_back(aimed->OnAbilitySelected.Subscribe([this](AbilityBase&) { seen.push_back("Selected"); }));
        subs.push_back(aimed->OnAbilityDeselected.Subscribe([this](AbilityBase&) { seen.push_back("Deselected"); }));
        Step();
    }
    void TearDown() override {
        // The handles are dropped before the base fixture takes the scene apart.
        subs.clear();
        AbilityFixture::TearDown();
    }

    // The default screen is 1920 by 1080.
    static engine::Vector2 Centre() { return {960, 540}; }
    static void TapGround() { test::TouchScreenOnFocus(Centre()); }
    // A pixel in the far corner, whose ray passes beyond the slab and so hits no ground.
    static void TapSky() { test::TouchScreenOnFocus(engine::Vector2(1, 1)); }
    static void TouchButton() {
        engine::GameObject& button = engine::GameObject::Create("Button");
        test::TouchUiOnFocus(button);
    }

    test::AbilityTestHero* hero = nullptr;
    // Set to null by the test that destroys the ability, so that no stale pointer is left.
    TestAimedAbility* aimed = nullptr;
    std::vector<std::string> seen;
    std::vector<engine::Subscription> subs;
};

TEST_F(TargetTapAbilityTest, RunWaitsForATapInsteadOfTheHero) {
    ASSERT_TRUE(aimed->Run());
    EXPECT_EQ(aimed->State(), AbilityState::Wait);
    EXPECT_FALSE(hero->HasFocus());
    // The hero is halted once when aiming begins, so it does not walk on while the player picks a
    // point.
    EXPECT_EQ(hero->stopMovementCalls, 1);
    EXPECT_EQ(seen, std::vector<std::string>{"Selected"});
}

TEST_F(TargetTapAbilityTest, AGroundTapAimsAndTheAnimationEventTakesEffect) {
    ASSERT_TRUE(aimed->Run());
    TapGround();
    EXPECT_EQ(aimed->State(), AbilityState::Activating);
    EXPECT_TRUE(hero->rotationLocked);
    ASSERT_TRUE(aimed->TargetPoint().has_value());
    // The centre of the screen looks straight down at the origin, so x and z come out near 0.
    EXPECT_NEAR(aimed->TargetPoint()->x, 0, 1e-3);
    EXPECT_NEAR(aimed->TargetPoint()->z, 0, 1e-3);
    EXPECT_LT(hero->GetTransform().Forward().x, -0.9f) << "the hero at x=5 faces the origin";
    EXPECT_EQ(seen, (std::vector<std::string>{"Selected", "Deselected"}));

    TapGround();
    EXPECT_EQ(aimed->effects, 0) << "a later tap is not the ability's";

    // The test raises the event that an animation would. It is this, not the tap, that applies the
    // effect, unlocks the turn and gives the focus back.
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(aimed->effects, 1);
    EXPECT_FALSE(hero->rotationLocked);
    EXPECT_TRUE(hero->HasFocus());
    EXPECT_EQ(aimed->State(), AbilityState::Recharge);
    EXPECT_FALSE(aimed->CanActive());
}

TEST_F(TargetTapAbilityTest, ATapOnTheSkyLeavesItReadyAndTheHeroListening) {
    ASSERT_TRUE(aimed->Run());
    // Unlike an interface touch, this cancels at once, with no frame in between.
    TapSky();
    EXPECT_EQ(aimed->State(), AbilityState::Ready);
    EXPECT_TRUE(hero->HasFocus());
    EXPECT_FALSE(hero->rotationLocked);
    TapGround();
    EXPECT_EQ(aimed->State(), AbilityState::Ready) << "it stopped listening";
    // A late animation event must not apply the effect of an aim that was given up.
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(aimed->effects, 0);
}

TEST_F(TargetTapAbilityTest, AnInterfaceTouchCancelsAfterAFifthOfASecond) {
    ASSERT_TRUE(aimed->Run());
    TouchButton();
    // The touch only schedules the cancel, so the ability is still waiting at this point.
    EXPECT_EQ(aimed->State(), AbilityState::Wait);
    Step();  // 0.25 s: past the delay
    EXPECT_EQ(aimed->State(), AbilityState::Ready);
    EXPECT_TRUE(hero->HasFocus());
    EXPECT_EQ(seen, (std::vector<std::string>{"Selected", "Deselected"}));
}

TEST_F(TargetTapAbilityTest, AGroundTapBeforeTheDeferredCancelWins) {
    ASSERT_TRUE(aimed->Run());
    TouchButton();
    TapGround();
    // Carries time past the moment the cancel was due. It must find the ability already aimed and
    // leave it alone.
    Step();
    EXPECT_EQ(aimed->State(), AbilityState::Activating);
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(aimed->effects, 1);
}

TEST_F(TargetTapAbilityTest, AnotherAbilitysButtonCancelsTheAimLikeAnInterfaceTouch) {
    ASSERT_TRUE(aimed->Run());
    // Stands in for a press on another ability's button while this one waits.
    aimed->UpdateState();
    Step();
    EXPECT_EQ(aimed->State(), AbilityState::Ready);
}

TEST_F(TargetTapAbilityTest, TheOwnersDeathWhileWaitingReturnsItToReady) {
    ASSERT_TRUE(aimed->Run());
    hero->KillSelf();
    // Takes effect within the call, without a frame. Deselected is still raised, so listeners see
    // a complete pair.
    EXPECT_EQ(aimed->State(), AbilityState::Ready);
    EXPECT_EQ(seen, (std::vector<std::string>{"Selected", "Deselected"}));
    TapGround();
    EXPECT_EQ(aimed->State(), AbilityState::Ready) << "no longer reacts to taps";
}

TEST_F(TargetTapAbilityTest, AnAbilityDestroyedWhileWaitingLeavesTheTapsToTheHero) {
    ASSERT_TRUE(aimed->Run());
    ASSERT_FALSE(hero->HasFocus());
    engine::Destroy(&aimed->GetGameObject());
    // The object is on its way out, so the fixture's pointer is cleared before the frame runs.
    aimed = nullptr;
    Step();
    // Waiting had taken the focus away. If destruction did not return it, the hero would ignore
    // taps from then on.
    EXPECT_TRUE(hero->HasFocus());
}

TEST_F(TargetTapAbilityTest, RunWhileWaitingStopsListeningAndRefuses) {
    ASSERT_TRUE(aimed->Run());
    // The second call returns false and ends the listening but does not change the state, so the
    // tap that follows has no effect.
    EXPECT_FALSE(aimed->Run());
    EXPECT_EQ(aimed->State(), AbilityState::Wait) << "the state is left as it was";
    TapGround();
    EXPECT_EQ(aimed->State(), AbilityState::Wait) << "it no longer listens";
}

TEST_F(TargetTapAbilityTest, TheGamesPauseHoldsTheDeferredCancel) {
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    game->StartGame();
    ASSERT_TRUE(aimed->Run());
    TouchButton();
    game->Pause();
    // Eight steps of 0.25 s make 2 s, ten times the delay of 0.2 s, so a timer that ignored the
    // pause would have fired.
    Step(8);
    EXPECT_EQ(aimed->State(), AbilityState::Wait) << "two paused seconds count for nothing";
    game->Resume();
    // A single step of 0.25 s after resuming is enough to use up the delay.
    Step();
    EXPECT_EQ(aimed->State(), AbilityState::Ready);
}

// An interface touch followed by a ground tap: the plain variant keeps the
// hero's taps off until the effect; the any-state variant hands them back
// when its deferred cancel runs, and neither leaves the aimed state.
struct CancelCase {
    std::string name;
    bool anyState;
    // Expected focus once the delay has passed; before that the hero has none in either variant.
    bool heroListensAfterDelay;
};

class DeferredCancelTest : public TargetTapAbilityTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(DeferredCancelTest, AGroundTapInsideTheDelayKeepsTheAim) {
    // Held by the base type, so both variants go through the same steps. In the any-state case the
    // fixture's own ability exists but is never run.
    TargetTapAbility* ability = aimed;
    if (GetParam().anyState) {
        auto& variant = MakeAbility<test::TestAimedAnyStateAbility>(test::OpenAbility("any", {}), "AnyState");
        variant.Init(*hero, "");
        ability = &variant;
    }
    ASSERT_TRUE(ability->Run());
    TouchButton();
    TapGround();
    EXPECT_FALSE(hero->HasFocus());
    Step();
    EXPECT_EQ(ability->State(), AbilityState::Activating);
    // The state is the same for both variants, so focus is what tells them apart.
    EXPECT_EQ(hero->HasFocus(), GetParam().heroListensAfterDelay);
}

INSTANTIATE_TEST_SUITE_P(Variants, DeferredCancelTest,
                         ::testing::Values(CancelCase{"OnlyWhileWaiting", false, false},
                                           CancelCase{"InAnyState", true, true}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(TargetTapAbilityTest, FacingAtOwnHeightOnlyTurnsAboutTheVerticalAxis) {
    auto& variant = MakeAbility<test::TestAimedAnyStateAbility>(test::OpenAbility("level", {}), "Level");
    variant.Init(*hero, "");
    // Raised 3 above the ground. A direct look from (5, 3, 0) to the origin would give a forward
    // of about (-0.86, -0.51, 0), which fails both checks below; keeping to the hero's own height
    // gives (-1, 0, 0).
    hero->GetTransform().SetPosition({5, 3, 0});
    ASSERT_TRUE(variant.Run());
    TapGround();
    const engine::Vector3 forward = hero->GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0, 1e-4) << "no tilt towards the lower point";
    EXPECT_LT(forward.x, -0.99f);
    EXPECT_FALSE(hero->rotationLocked) << "this variant does not lock the hero's turn";
}

}  // namespace
}  // namespace tarnvale
