/*
 * Drives an ally's animation bridge by hand and checks what it reads from and writes to the
 * controller, then which sounds and particle effects answer its events. A test first builds the
 * model with MakeAlly, which fills the fixture's ally, animation and agent pointers; in the sound
 * suite SetUp does this. StandIn may then force a controller state and an agent speed. After that
 * a test calls commands or raises events directly, so it need not wait for a clip to reach its
 * event. MakeAlly must come before StandIn or Controller(), because both go through those
 * pointers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/AttackTypeEnum.h"
#include "platform/engine/ParticleEmitter.h"
#include "presentation/AllySoundEffect.h"
#include "tests/units/AllyTestSupport.h"
#include "tests/units/UnitSoundsSupport.h"
#include "units/BearHeroAlly.h"
#include "units/FoxHeroAlly.h"
#include "units/HawkHeroAlly.h"

namespace tarnvale {
namespace {

using State = GamePersonAnimation::State;

class AllyAnimationTest : public test::AllyFixture {
protected:
    // The controller in a state, cached by the bridge, with the agent at a speed.
    void StandIn(const std::string& state, float agentSpeed, float maxSpeed = 4) {
        // A fatal assertion leaves only this helper, not the calling test, so after a failure here
        // the test still runs on with the old state and speed.
        ASSERT_TRUE(Controller().PlayState(state));
        Step();
        // Passing the agent its own destination leaves the target alone and changes only the
        // speeds. No frame runs after this, so tests that check at once rely on the new speed
        // counting without a step.
        agent->UpdateProxyPosition(agent->Destination(), maxSpeed, agentSpeed);
    }
};

struct StateCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and made of
    // letters and digits.
    std::string name;
    std::string state;
    float agentSpeed;
    State expected;
};

class AllyStateTest : public AllyAnimationTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(AllyStateTest, TheStateIsReadFromTheControllerAndTheAgentSpeed) {
    MakeAlly();
    StandIn(GetParam().state, GetParam().agentSpeed);
    EXPECT_EQ(animation->CurrentState(), GetParam().expected);
}

// Locomotion serves both Idle and Walk, and the speed decides: 0.03 is still Idle, 0.031 is Walk.
// The other states are tested at speed 0, and several map to one result, as Attack and IdleAttack
// both do.
INSTANTIATE_TEST_SUITE_P(States, AllyStateTest,
                         ::testing::Values(StateCase{"LocomotionAtTheFilter", "Locomotion", 0.03f, State::Idle},
                                           StateCase{"LocomotionStill", "Locomotion", 0, State::Idle},
                                           StateCase{"LocomotionAboveTheFilter", "Locomotion", 0.031f, State::Walk},
                                           StateCase{"Attack", "Attack", 0, State::Attack},
                                           StateCase{"IdleAttack", "IdleAttack", 0, State::Attack},
                                           StateCase{"SecondAbility", "Ability_2", 0, State::Ability},
                                           StateCase{"IdleAbility", "IdleAbility", 0, State::Ability},
                                           StateCase{"Dead", "Dead", 0, State::Dead},
                                           StateCase{"Stun", "Stun", 0, State::Stun}),
                         [](const auto& tested) { return tested.param.name; });

struct TriggerCase {
    std::string name;
    // A plain function pointer, so the lambdas in the table can't capture anything; they reach the
    // bridge only through the argument.
    void (*command)(AllyAnimation&);
    std::string trigger;
};

class AllyTriggerTest : public AllyAnimationTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(AllyTriggerTest, EachCommandSetsItsTrigger) {
    MakeAlly();
    StandIn("Locomotion", 0);
    GetParam().command(*animation);
    // Going through all five triggers also catches a command that sets one too many. For Death,
    // isDie must be true and the other four false. The check comes before any further frame, which
    // could consume a trigger.
    for (const char* trigger : {"isAttack", "isActivatedAbility", "isDie", "isRestart", "isStun"}) {
        EXPECT_EQ(Controller().GetTrigger(trigger), GetParam().trigger == trigger) << trigger;
    }
}

// Attack appears twice because its type picks the trigger: Default sets isAttack, Second sets
// isActivatedAbility.
INSTANTIATE_TEST_SUITE_P(
    Commands, AllyTriggerTest,
    ::testing::Values(
        TriggerCase{"Attack", [](AllyAnimation& a) { (void)a.Attack(AttackTypeEnum::Default); }, "isAttack"},
        TriggerCase{"Ability", [](AllyAnimation& a) { (void)a.Attack(AttackTypeEnum::Second); }, "isActivatedAbility"},
        TriggerCase{"Death", [](AllyAnimation& a) { a.Death(); }, "isDie"},
        TriggerCase{"Reset", [](AllyAnimation& a) { a.Reset(); }, "isRestart"},
        TriggerCase{"Stun", [](AllyAnimation& a) { a.TurnOnStun(); }, "isStun"}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(AllyAnimationTest, ARestartDoesNotLingerToUndoTheNextAttack) {
    MakeAlly();
    animation->Reset();
    EXPECT_TRUE(Controller().GetTrigger("isRestart"));
    // The restart trigger must be gone within two frames. The attack is asked for only afterwards,
    // so the state check three frames later fails if a restart still pulls the controller out of
    // Attack.
    Step(2);
    EXPECT_FALSE(Controller().GetTrigger("isRestart"));
    (void)animation->Attack(AttackTypeEnum::Default);
    Step(3);
    EXPECT_TRUE(Controller().CurrentStateInfo(0).IsName("Attack"));
}

TEST_F(AllyAnimationTest, StunEntersOnATriggerAndLeavesOnTheExitFlag) {
    MakeAlly();
    StandIn("Locomotion", 0);
    animation->TurnOnStun();
    // Seeing the flag down here shows that it is TurnOffStun that raises it.
    EXPECT_FALSE(Controller().GetBool("isStunExit"));
    animation->TurnOffStun();
    EXPECT_TRUE(Controller().GetBool("isStunExit"));
}

// The controller already stands in Ability_1, so the bridge finds an ability state current and the
// 2 is back to 0 with no step in between. Starting from Locomotion, as the next test does, the
// number stays.
TEST_F(AllyAnimationTest, AnAbilityAlreadyTaggedResetsItsNumberOnTheSameFrame) {
    MakeAlly();
    StandIn("Ability_1", 0);
    animation->ActivateAbility(2);
    EXPECT_EQ(Controller().GetInteger("abilityNumber"), 0);
}

TEST_F(AllyAnimationTest, AnAbilityKeepsItsNumberUntilItsAnimationIsTagged) {
    MakeAlly();
    StandIn("Locomotion", 0);
    animation->ActivateAbility(2);
    EXPECT_EQ(Controller().GetInteger("abilityNumber"), 2);
    // The number has to last until the controller has entered Ability_2. Three frames cover both
    // the entry and the reset to 0 that follows it.
    Step(3);
    EXPECT_TRUE(Controller().CurrentStateInfo(0).IsName("Ability_2"));
    EXPECT_EQ(Controller().GetInteger("abilityNumber"), 0);
}

TEST_F(AllyAnimationTest, WithNoMaximumAgentSpeedTheWalkBlendEasesToZero) {
    MakeAlly();
    // A maximum of 0 leaves no valid ratio for the speed of 0.5. The blend heads for 0 instead,
    // and one frame takes it from 1 to 0.75 rather than straight down.
    StandIn("Locomotion", 0.5f, 0);
    Controller().SetFloat("speed", 1);
    Step();
    EXPECT_FLOAT_EQ(Controller().GetFloat("speed"), 0.75f);
}

TEST_F(AllyAnimationTest, TheIdleVariantWaitsWhileTheAgentMoves) {
    MakeAlly();
    StandIn("Locomotion", 0.2f);
    for (int i = 0; i < 4; ++i) animation->IdleEnd();
    EXPECT_EQ(animation->IdleNumber(), 0);
    // 0.05 counts as still here, although it is above the 0.03 at which Locomotion reads as Walk.
    // The idle variant therefore has a looser limit, somewhere from 0.05 to below 0.2.
    agent->UpdateProxyPosition(agent->Destination(), 4, 0.05f);
    for (int i = 0; i < 4; ++i) animation->IdleEnd();
    EXPECT_EQ(animation->IdleNumber(), 1);
}

// ---- sounds

class AllySoundEffectTest : public AllyAnimationTest {
protected:
    // The order matters: the base creates the managers, and the sound component needs the ally's
    // object to exist before it can be added. Tests of this suite therefore don't call MakeAlly
    // themselves.
    void SetUp() override {
        AllyAnimationTest::SetUp();
        library = &test::MakeLoopingLibrary({"step", "swing", "idle1", "idle2", "death", "levelup", "first"});
        MakeAlly();
        sounds = &ally->GetGameObject().AddComponent<AllySoundEffect>(test::AbilitySoundNames());
        Step();
    }
    std::vector<std::string> Playing() const { return test::PlayingNames(*library); }

    sound::SoundLibrary* library = nullptr;
    AllySoundEffect* sounds = nullptr;
};

TEST_F(AllySoundEffectTest, AStepWhileStandingPlaysNothing) {
    StandIn("Locomotion", 0.009f);
    animation->OnStepSound.Raise();
    EXPECT_TRUE(Playing().empty());
    // Only the speed changes between the two raises, with no frame run, so it is looked up when
    // the event arrives.
    agent->UpdateProxyPosition(agent->Destination(), 4, 1);
    animation->OnStepSound.Raise();
    EXPECT_EQ(Playing(), std::vector<std::string>{"step"});
}

TEST_F(AllySoundEffectTest, AnIdleEventOutsideIdlePlaysNothing) {
    StandIn("Attack", 0);
    animation->OnIdleSound.Raise();
    EXPECT_TRUE(Playing().empty());
    StandIn("Locomotion", 0);
    animation->OnIdleSound.Raise();
    EXPECT_EQ(Playing(), std::vector<std::string>{"idle1"});
}

TEST_F(AllySoundEffectTest, AnAttackCutsTheIdleAndPlaysTheAttackSoundEvenDuringAnAbility) {
    StandIn("Locomotion", 0);
    animation->OnIdleSound.Raise();
    ASSERT_EQ(Playing(), std::vector<std::string>{"idle1"});
    // The idle sound is already playing when the ability state begins, so the last check covers
    // both halves: idle1 is cut and swing starts.
    StandIn("Ability_1", 0);
    animation->OnAttackSound.Raise();
    EXPECT_EQ(Playing(), std::vector<std::string>{"swing"});
}

TEST_F(AllySoundEffectTest, ALevelChangePlaysTheLevelUpAndAnAbilityCutsTheIdle) {
    StandIn("Locomotion", 0);
    animation->OnIdleSound.Raise();
    ally->SetLevel(5);
    // The level-up joins the idle sound instead of replacing it. The ability's sound then replaces
    // idle1 alone, and the break stops that sound but leaves levelup running.
    EXPECT_EQ(Playing(), (std::vector<std::string>{"idle1", "levelup"}));
    animation->OnCustomOneCallSound.Raise();
    EXPECT_EQ(Playing(), (std::vector<std::string>{"first", "levelup"}));
    animation->OnAbilityBreak.Raise();
    EXPECT_EQ(Playing(), std::vector<std::string>{"levelup"});
}

// ---- kinds

struct BearCase {
    std::string name;
    std::string state;
    int abilityNumber;
    bool canMove;
};

class BearAllyTest : public AllyAnimationTest, public ::testing::WithParamInterface<BearCase> {};

TEST_P(BearAllyTest, TheBearMovesOnlyThroughItsSecondAbility) {
    MakeAlly<BearHeroAlly>();
    StandIn(GetParam().state, 0);
    // Set after StandIn, because a frame spent in an ability state can put the number back to 0.
    // CanMove needs state and number together: Attack with number 2 still answers false.
    Controller().SetInteger("abilityNumber", GetParam().abilityNumber);
    EXPECT_EQ(ally->CanMove(), GetParam().canMove);
}

INSTANTIATE_TEST_SUITE_P(States, BearAllyTest,
                         ::testing::Values(BearCase{"Standing", "Locomotion", 0, true},
                                           BearCase{"FirstAbility", "Ability_1", 1, false},
                                           BearCase{"SecondAbility", "Ability_2", 2, true},
                                           BearCase{"ThirdAbility", "Ability_3", 3, false},
                                           BearCase{"Attacking", "Attack", 2, false}),
                         [](const auto& tested) { return tested.param.name; });

class AllyKindTest : public AllyAnimationTest {
protected:
    engine::ParticleEmitter& Effect(const std::string& name) {
        engine::ParticleEmitter::Settings settings;
        settings.duration = 1;
        // Looping keeps the emitter from ending by itself, so when it stops, the ally has stopped
        // it. With playOnCreate off, emission likewise proves that the event started it.
        settings.loop = true;
        settings.playOnCreate = false;
        return engine::GameObject::Create(name).AddComponent<engine::ParticleEmitter>(settings);
    }
};

TEST_F(AllyKindTest, TheFoxsFirstMomentPlaysTheJerkForItsDuration) {
    FoxHeroAlly::Settings settings;
    engine::ParticleEmitter& fastAttack = Effect("FastAttack");
    engine::ParticleEmitter& jerk = Effect("Jerk");
    settings.fastAttackEffect = &fastAttack;
    settings.jerkEffect = &jerk;
    MakeAlly<FoxHeroAlly>(settings);
    Step();
    animation->OnCustomOneCallEffect.Raise();
    EXPECT_TRUE(jerk.IsEmitting());
    EXPECT_FALSE(fastAttack.IsEmitting());
    // At 60 frames a second, 67 frames are about 1.12 s, just past the effect's one second and the
    // extra tenth it is given.
    Step(67);
    EXPECT_FALSE(jerk.IsEmitting());
}

TEST_F(AllyKindTest, TheHawkTurnsFastAndShowsItsMoments) {
    HawkHeroAlly::Settings settings;
    engine::ParticleEmitter& bullet = Effect("Bullet");
    engine::ParticleEmitter& shooter = Effect("Shooter");
    settings.explosiveBulletEffectt = &bullet;
    settings.excellentShooterEffect = &shooter;
    auto& hawk = MakeAlly<HawkHeroAlly>(settings);
    Step();
    EXPECT_FLOAT_EQ(hawk.RotationSpeed(), 20);
    // For the hawk the first custom event starts the bullet effect and the third starts the
    // shooter effect. Checking the shooter in between shows that the first doesn't start both.
    animation->OnCustomOneCallEffect.Raise();
    EXPECT_TRUE(bullet.IsEmitting());
    EXPECT_FALSE(shooter.IsEmitting());
    animation->OnCustomThreeCallEffect.Raise();
    EXPECT_TRUE(shooter.IsEmitting());
}

}  // namespace
}  // namespace tarnvale
