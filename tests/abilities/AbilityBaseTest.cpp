/*
 * Takes one strike ability through its life: start, animation event, effect, cooldown, reset, stop
 * and destruction. SetUp records the ability's events as strings in seen, so a test can compare
 * both what was raised and in which order. Starting the ability only begins the animation; the
 * tests raise the hero's bridge event by hand to stand for the animation reaching its mark, and
 * mana, effect and cooldown follow from that. Stepping frames then lets a cooldown run out.
 */
#include "abilities/AbilityBase.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilityCooldownBase.h"
#include "foundation/flow/TimerManager.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "units/Hero.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;
using test::TestStrikeAbility;

class AbilityBaseTest : public test::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        // The 30 mana match the strike's cost exactly, so one point less is already too little.
        // MakeHero also sets bridge, so it has to come before anything raises an animation event.
        hero = &MakeHero(30);
        strike = &MakeAbility<TestStrikeAbility>(
            test::OpenAbility("strike", Parameters{{P::MANA_COST, "30"}, {P::COOLDOWN, "10"}}));
        strike->Init(*hero, "");
        subs.push_back(strike->OnAbilityActivated.Subscribe([this](AbilityBase&) { seen.push_back("Activated"); }));
        subs.push_back(
            strike->OnAbilityAnimationStarted.Subscribe([this](AbilityBase&) { seen.push_back("Animation"); }));
        subs.push_back(
            strike->OnAbilityDeactivated.Subscribe([this](AbilityBase&) { seen.push_back("Deactivated"); }));
        subs.push_back(strike->OnAbilityCooldownEnded.Subscribe([this](AbilityBase&) { seen.push_back("Ended"); }));
        // Progress is recorded just at exactly 1; the values in between would otherwise fill seen
        // and break the comparisons of whole sequences.
        subs.push_back(strike->OnAbilityCooldownProgressChange.Subscribe([this](float progress) {
            if (progress == 1.0f) seen.push_back("Progress1");
        }));
    }
    void TearDown() override {
        // The handlers capture this fixture, so they are dropped before the base teardown, and an
        // event raised during it no longer writes to seen.
        subs.clear();
        AbilityFixture::TearDown();
    }

    test::AbilityTestHero* hero = nullptr;
    TestStrikeAbility* strike = nullptr;
    std::vector<std::string> seen;
    std::vector<engine::Subscription> subs;
};

TEST_F(AbilityBaseTest, ManaIsTestedAtTheStartAndPaidAtTheAnimationEvent) {
    // One below the cost of 30: the start is refused and not even the animation is reported.
    hero->mana = 29;
    EXPECT_FALSE(strike->CanActive());
    EXPECT_FALSE(strike->Run());
    EXPECT_TRUE(seen.empty());

    hero->mana = 30;
    ASSERT_TRUE(strike->Run());
    EXPECT_EQ(hero->mana, 30) << "nothing is paid before the effect";
    EXPECT_EQ(seen, std::vector<std::string>{"Animation"});

    // This stands for the animation's first event. The strike pays here (30 - 30 = 0), takes
    // effect and reports itself activated, in the same call.
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(hero->mana, 0);
    EXPECT_EQ(strike->effects, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Animation", "Activated"}));

    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(strike->effects, 1) << "the handler left the event with the effect";
}

TEST_F(AbilityBaseTest, AnAnimationEventAfterTheOwnersDeathIsIgnored) {
    ASSERT_TRUE(strike->Run());
    // The death falls between start and event, so the handler is still waiting when the event
    // comes. It must neither charge the mana nor strike.
    hero->KillSelf();
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(strike->effects, 0);
    EXPECT_EQ(hero->mana, 30);
    EXPECT_EQ(seen, std::vector<std::string>{"Animation"});
    EXPECT_FALSE(strike->Run()) << "a dead owner starts nothing";
}

TEST_F(AbilityBaseTest, OnlyTheAbilitysOwnEventNumberActivatesIt) {
    ASSERT_TRUE(strike->Run());
    // The strike's type is First, so events two and three must pass it by and leave it waiting for
    // event one.
    bridge->OnCustomTwoCall.Raise();
    bridge->OnCustomThreeCall.Raise();
    EXPECT_EQ(strike->effects, 0);
    // Starting twice before the event must not take effect twice.
    ASSERT_TRUE(strike->Run());
    // The second start was accepted because neither mana nor cooldown had been taken yet. One
    // event must still give one effect, not one for each start.
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(strike->effects, 1);
}

TEST_F(AbilityBaseTest, ACooldownBlocksUntilItRunsOut) {
    // Far more than the cost, so a refusal further down can come from the cooldown alone and not
    // from missing mana.
    hero->mana = 1000;
    ASSERT_TRUE(strike->Run());
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(strike->State(), AbilityState::Recharge);
    EXPECT_FALSE(strike->CanActive()) << "cooling down, whatever the mana";
    // A quarter second short of the 10 s cooldown; the next 0.25 s completes it and brings the
    // state back to Ready.
    Run(9.75f);
    EXPECT_FALSE(strike->CanActive());
    Run(0.25f);
    EXPECT_TRUE(strike->CanActive());
    EXPECT_EQ(strike->State(), AbilityState::Ready);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Ended"), 1);
}

TEST_F(AbilityBaseTest, ACooldownFollowsTheGameSpeed) {
    hero->mana = 1000;
    TimerManager::NextTimeSpeed();
    TimerManager::NextTimeSpeed();  // speed 2
    ASSERT_TRUE(strike->Run());
    bridge->OnCustomOneCall.Raise();
    // At speed 2, 4.75 s of real time are 9.5 s of game time, still short of 10. The further 0.25
    // s adds the missing half second.
    const int frames = RunFor(4.75f);
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(strike->CanActive());
    RunFor(0.25f);
    EXPECT_TRUE(strike->CanActive()) << "10 s of game time in 5 s";
}

TEST_F(AbilityBaseTest, ResetEndsTheCooldownThenReportsFullProgress) {
    hero->mana = 1000;
    ASSERT_TRUE(strike->Run());
    bridge->OnCustomOneCall.Raise();
    Run(2);
    // Drops the events of the start, so what is left in seen comes from Reset. The order matters:
    // the end of the cooldown is told before the full progress.
    seen.clear();
    strike->Reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"Ended", "Progress1"}));
    EXPECT_TRUE(strike->CanActive());
    EXPECT_EQ(strike->State(), AbilityState::Ready);
}

TEST_F(AbilityBaseTest, ResetWithoutACooldownOnlyReportsFullProgress) {
    strike->Reset();
    EXPECT_EQ(seen, std::vector<std::string>{"Progress1"});
}

TEST_F(AbilityBaseTest, StopEndsTheCooldownButLeavesTheState) {
    hero->mana = 1000;
    ASSERT_TRUE(strike->Run());
    bridge->OnCustomOneCall.Raise();
    seen.clear();
    // Stop lifts the block but leaves Recharge standing, so State alone does not tell whether the
    // ability can start; CanActive does.
    strike->Stop();
    EXPECT_TRUE(strike->CanActive());
    EXPECT_EQ(strike->State(), AbilityState::Recharge);
    EXPECT_EQ(seen, std::vector<std::string>{"Deactivated"});
    // Longer than the whole 10 s cooldown, so a timer that survived Stop would have reported its
    // end by now.
    Run(11);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Ended"), 0) << "a stopped cooldown never ends";
}

TEST_F(AbilityBaseTest, ACooldownOfZeroOrLessIsRefused) {
    // Covers the boundary and a value below it. Each refusal logs one error, which makes the two
    // counted below.
    for (const float seconds : {0.0f, -3.0f}) {
        strike->StartCooldown(seconds);
        EXPECT_EQ(strike->State(), AbilityState::Ready);
        EXPECT_TRUE(strike->CanActive());
    }
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(LogCapture().Contains("refused a cooldown"));
}

TEST_F(AbilityBaseTest, ATemplateCooldownOfZeroLeavesTheAbilityUsable) {
    // TakeEffect passes the template's 0 to StartCooldown, which refuses it after the effect has
    // happened. The ability must then stay ready, not hang in a recharge that has no end.
    auto& quick = MakeAbility<TestStrikeAbility>(test::OpenAbility("quick", Parameters{{P::COOLDOWN, "0"}}), "Quick");
    quick.Init(*hero, "");
    ASSERT_TRUE(quick.Run());
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(quick.effects, 1);
    EXPECT_TRUE(quick.CanActive());
    EXPECT_TRUE(LogCapture().Contains("refused a cooldown"));
}

TEST_F(AbilityBaseTest, TheCooldownMultiplierShortensTheWait) {
    hero->mana = 1000;
    // A static of Hero that also applies to this test hero, which is not a Hero itself. The 10 s
    // cooldown becomes 10 * 0.5 = 5 s.
    Hero::coolDownCoef = 0.5f;
    ASSERT_TRUE(strike->Run());
    bridge->OnCustomOneCall.Raise();
    Run(5);
    EXPECT_TRUE(strike->CanActive());
}

TEST_F(AbilityBaseTest, DefaultAnimationIsNeitherPlayedNorReported) {
    strike->StartAnimation(AttackTypeEnum::Default);
    EXPECT_TRUE(seen.empty());
    strike->StartAnimation(AttackTypeEnum::First);
    EXPECT_EQ(seen, std::vector<std::string>{"Animation"});
}

TEST_F(AbilityBaseTest, AClosedAbilityOpensOnlyWhenItsConditionHolds) {
    auto& gate = MakeAbility<TestStrikeAbility>(test::OpenAbility("gate", {}), "Gate");
    AbilityBase::Settings settings = test::OpenAbility("locked", {});
    settings.isOpen = false;
    // The locked ability may open once the gate has reached level 1. Until then its own level is 0
    // and it cannot start.
    settings.conditions = {LevelCondition(gate, 1)};
    auto& locked = MakeAbility<TestStrikeAbility>(settings, "Locked");
    locked.Init(*hero, "");
    int changes = 0;
    auto sub = locked.OnAbilityLevelChanged.Subscribe([&changes](AbilityBase&) { ++changes; });
    EXPECT_EQ(locked.Level(), 0);
    EXPECT_FALSE(locked.CanActive());

    // An open ability counts as level 1, so one downgrade closes the gate and the condition fails.
    gate.LevelDowngrade();
    locked.LevelUp();
    EXPECT_FALSE(locked.IsOpen()) << "the gate is closed";
    EXPECT_EQ(changes, 0);
    gate.LevelUp();
    locked.LevelUp();
    // The ability is already open, so this second call changes nothing and raises no event;
    // changes stays at 1.
    locked.LevelUp();
    EXPECT_TRUE(locked.IsOpen());
    EXPECT_EQ(changes, 1);
    // Usable goes by node id, which OpenAbility forms from the id plus "Node", and it answers for
    // the ability's own node, not for the gate's.
    EXPECT_TRUE(locked.Usable("lockedNode"));
    EXPECT_FALSE(locked.Usable("gateNode"));
}

TEST_F(AbilityBaseTest, DestroyForgetsTheOwnerAndTellsTheLayer) {
    int destroyed = 0;
    auto sub = strike->OnDestroyInstance().Subscribe([&destroyed](IAbility&) { ++destroyed; });
    strike->Destroy();
    EXPECT_EQ(strike->Owner(), nullptr);
    // The count is read after a frame, so the notice may come with the removal of the object and
    // need not come from within Destroy.
    Step();
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace tarnvale
