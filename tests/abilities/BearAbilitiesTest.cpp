/*
 * Drives four bear abilities through a hero with 100 mana and checks whom they strike, when mana
 * is paid and when cooldowns run. A test makes the hero, places enemies, takes the ability with
 * its parameters and calls Run(); raising a bridge call then stands for the animation event that
 * lands the blow or starts the bonus, and Step() or Run(seconds) lets time pass before hits are
 * read. The abilities differ in order: the quake pays at its event, the rage cools down from the
 * press but pays at the event, and the whirl pays at once but cools down after it ends.
 */
#include <vector>

#include <gtest/gtest.h>

#include "abilities/BearQuake.h"
#include "abilities/BearRage.h"
#include "abilities/BearSlidingKick.h"
#include "abilities/BearWhirlwind.h"
#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "tests/abilities/HeroKitSupport.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

class BearAbilitiesTest : public test::HeroKitFixture {};

// The blow is a circle of RADIUS 3 around the point (6, 0, 0). The enemy at x = 8 is 2 away and
// the one at (6, 0, 3) exactly 3, so both are struck; the one at x = -1 is 7 away and the one at
// (0, 0, 8) is 10 away. The last would be hit if the offset ran along z instead of the way the
// bear faces.
TEST_F(BearAbilitiesTest, TheQuakeLandsSixAheadOfTheBear) {
    test::KitHero& bear = MakeKitHero();
    auto& ahead = Enemy({8, 0, 0});
    auto& behind = Enemy({-1, 0, 0});
    auto& alongTheUnturnedAxis = Enemy({0, 0, 8});
    auto& atTheRim = Enemy({6, 0, 3});
    auto& quake = Held<BearQuake>(
        Parameters{{P::MANA_COST, "15"}, {P::COOLDOWN, "8"}, {P::RADIUS, "3"}, {P::DAMAGE_COEF, "1.5"}});
    ASSERT_TRUE(quake.Run());
    EXPECT_TRUE(ahead.hits.empty()) << "nothing before the animation's event";
    EXPECT_EQ(bear.mana, 100);
    bridge->OnCustomThreeCall.Raise();
    Step();
    // A DAMAGE_COEF of 1.5 gives 15, so the bear's own damage here is 10.
    EXPECT_EQ(test::HeroKitFixture::Amounts(ahead), std::vector<float>{15.0f});
    EXPECT_EQ(test::HeroKitFixture::Amounts(atTheRim), std::vector<float>{15.0f}) << "the radius is inclusive";
    EXPECT_TRUE(behind.hits.empty());
    EXPECT_TRUE(alongTheUnturnedAxis.hits.empty());
    EXPECT_EQ(bear.mana, 85);
    EXPECT_EQ(quake.State(), AbilityState::Recharge);
    EXPECT_FALSE(quake.CanActive());
    Run(8);
    EXPECT_EQ(quake.State(), AbilityState::Ready);
    EXPECT_TRUE(quake.CanActive());
    // A second event with no new Run() must find no listener, or any later animation that raises
    // the same call would land a free quake.
    bridge->OnCustomThreeCall.Raise();
    Step();
    EXPECT_EQ(ahead.hits.size(), 1u) << "the handler left with its blow";
}

// Two clocks run here. The 10 second cooldown starts at the press and the 4 second bonus at the
// event one second later, so the bonus ends at second 5 (1 + 3.75 + 0.25) and the cooldown at
// second 10.
TEST_F(BearAbilitiesTest, TheRageCoolsDownFromThePressAndBoostsFromTheEvent) {
    test::KitHero& bear = MakeKitHero();
    const float damage = bear.Damage();
    const float attackSpeed = bear.AttackSpeed();
    auto& rage = Held<BearRage>(Parameters{{P::MANA_COST, "20"},
                                           {P::COOLDOWN, "10"},
                                           {P::TIME, "4"},
                                           {P::DAMAGE_COEF, "0.5"},
                                           {P::ATTACK_SPEED_COEF, "0.25"}});
    ASSERT_TRUE(rage.Run());
    EXPECT_EQ(bear.stopMovementCalls, 1);
    EXPECT_EQ(rage.State(), AbilityState::Recharge) << "the cooldown runs from the press";
    EXPECT_FALSE(rage.IsActive());
    EXPECT_FLOAT_EQ(bear.Damage(), damage) << "no bonus before the event";
    EXPECT_FALSE(rage.EffectIsActive());
    Run(1);
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(bear.mana, 80);
    EXPECT_TRUE(rage.IsActive());
    EXPECT_TRUE(rage.EffectIsActive());
    // Both coefficients are shares added to the hero's own value: 0.5 makes the damage 1.5 times
    // as large and 0.25 the attack speed 1.25 times.
    EXPECT_FLOAT_EQ(bear.Damage(), damage * 1.5f);
    EXPECT_FLOAT_EQ(bear.AttackSpeed(), attackSpeed * 1.25f);
    Run(3.75f);
    EXPECT_TRUE(rage.IsActive()) << "the bonus lasts TIME from the event";
    Run(0.25f);
    EXPECT_FALSE(rage.IsActive());
    EXPECT_FLOAT_EQ(bear.Damage(), damage);
    // GetDamage() answers the bonus to add, not the total, so an ended rage gives 0.
    EXPECT_FLOAT_EQ(rage.GetDamage(damage), 0.0f);
    EXPECT_EQ(rage.State(), AbilityState::Recharge) << "five of the ten cooldown seconds have passed";
    Run(5);
    EXPECT_EQ(rage.State(), AbilityState::Ready);
}

// Mana and bonus both belong to the event. A bear that dies between press and event still has its
// 100 mana when the event arrives late.
TEST_F(BearAbilitiesTest, ARageWhoseBearDiesBeforeTheEventGivesNothingAndCostsNothing) {
    test::KitHero& bear = MakeKitHero();
    const float damage = bear.Damage();
    auto& rage =
        Held<BearRage>(Parameters{{P::MANA_COST, "20"}, {P::COOLDOWN, "10"}, {P::TIME, "4"}, {P::DAMAGE_COEF, "0.5"}});
    ASSERT_TRUE(rage.Run());
    bear.KillSelf();
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(bear.mana, 100);
    EXPECT_FALSE(rage.IsActive());
    EXPECT_FLOAT_EQ(bear.Damage(), damage);
}

// The splash is centred on the target, not on the bear: with RADIUS 2 the enemy 1.5 from the
// target takes half the bear's damage and the one 5 away takes none.
TEST_F(BearAbilitiesTest, TheSlidingKickSplashesAroundTheTargetButNeverOnIt) {
    test::KitHero& bear = MakeKitHero();
    auto& target = Enemy({2, 0, 0});
    auto& beside = Enemy({2, 0, 1.5f});
    auto& far = Enemy({2, 0, 5});
    auto& kick = Held<BearSlidingKick>(Parameters{{P::RADIUS, "2"}, {P::DAMAGE_COEF, "0.5"}});
    // The kick is passive: Run() refuses, yet its effect is on as soon as it is held.
    EXPECT_FALSE(kick.Run());
    EXPECT_TRUE(kick.EffectIsActive());
    std::shared_ptr<Damage> blow = bear.InflictDamage(&target);
    // Attack() lets the held abilities answer the blow, which makes the splash; Hit() delivers the
    // blow itself. The target's single hit therefore comes from Hit() and shows that the splash
    // passed it over.
    bear.Abilities().Attack(*blow);
    AttackManager::Instance()->Hit(blow);
    Step();
    ASSERT_EQ(target.hits.size(), 1u) << "only the ordinary hit itself";
    EXPECT_EQ(test::HeroKitFixture::Amounts(beside), std::vector<float>{bear.Damage() * 0.5f});
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(BearAbilitiesTest, AClosedSlidingKickReachesOnlyWhatStandsOnTheTarget) {
    test::KitHero& bear = MakeKitHero();
    auto& target = Enemy({2, 0, 0});
    auto& onTheSameSpot = Enemy({2, 0, 0});
    auto& beside = Enemy({2, 0, 0.5f});
    auto& kick = Held<BearSlidingKick>(Parameters{{P::RADIUS, "2"}, {P::DAMAGE_COEF, "0.5"}});
    // One downgrade closes the ability. The blow still splashes, but with no reach: an enemy at
    // distance 0 is hit and one at 0.5 is not, although RADIUS is 2.
    kick.LevelDowngrade();
    EXPECT_FALSE(kick.EffectIsActive());
    std::shared_ptr<Damage> blow = bear.InflictDamage(&target);
    bear.Abilities().Attack(*blow);
    Step();
    EXPECT_EQ(onTheSameSpot.hits.size(), 1u);
    EXPECT_TRUE(beside.hits.empty());
    // No Hit() is called in this test, so any hit on the target could come only from the splash.
    EXPECT_TRUE(target.hits.empty());
}

// The circle is centred on the bear: with RADIUS 3 the enemy at 2 is struck on each turn and the
// one at 4 never.
TEST_F(BearAbilitiesTest, AWhirlStrikesOnEveryTurnAndCoolsDownOnlyAfterItsTime) {
    test::KitHero& bear = MakeKitHero();
    const float damage = bear.Damage();
    auto& near = Enemy({0, 0, 2});
    auto& far = Enemy({0, 0, 4});
    auto& whirl = Held<BearWhirlwind>(Parameters{{P::MANA_COST, "25"},
                                                 {P::COOLDOWN, "6"},
                                                 {P::TIME, "4"},
                                                 {P::RADIUS, "3"},
                                                 {P::DAMAGE_COEF, "0.5"},
                                                 {P::ATTACK_SPEED_COEF, "0.2"}});
    // The lock outlasts the whirl itself, 5 seconds against a TIME of 4.
    EXPECT_FLOAT_EQ(whirl.LockTime(), 5.0f);
    int deactivated = 0;
    auto sub = whirl.OnAbilityDeactivated.Subscribe([&deactivated](AbilityBase&) { ++deactivated; });
    ASSERT_TRUE(whirl.Run());
    EXPECT_EQ(bear.mana, 75) << "the mana goes at once";
    EXPECT_EQ(whirl.State(), AbilityState::Activating);
    EXPECT_TRUE(whirl.IsActive());
    EXPECT_FALSE(whirl.CanActive());
    // Three turns one second apart stay inside the 4 seconds of TIME, which leaves the last second
    // for the check that the whirl ends by itself.
    for (int turn = 0; turn < 3; ++turn) {
        bridge->OnCustomTwoCall.Raise();
        Run(1);
    }
    // Each strike takes the bear's damage with the whirl's own bonus in it.
    EXPECT_EQ(test::HeroKitFixture::Amounts(near), std::vector<float>(3, damage * 1.5f * 0.5f));
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(whirl.State(), AbilityState::Activating) << "no cooldown during the whirl";
    Run(1);
    EXPECT_FALSE(whirl.IsActive());
    EXPECT_EQ(whirl.State(), AbilityState::Recharge);
    EXPECT_EQ(deactivated, 1);
    bridge->OnCustomTwoCall.Raise();
    Step();
    EXPECT_EQ(near.hits.size(), 3u) << "the turns after the whirl strike nothing";
    // The Step() after the late turn already counts towards the cooldown, so 5.5 seconds more fall
    // just short of six and another 0.25 completes them.
    Run(5.5f);
    EXPECT_EQ(whirl.State(), AbilityState::Recharge) << "six seconds from the end of the whirl";
    Run(0.25f);
    EXPECT_EQ(whirl.State(), AbilityState::Ready);
}

// A reset skips the cooldown that the end of a whirl would start, yet still raises
// OnAbilityCooldownEnded once, so that listeners learn the ability is ready.
TEST_F(BearAbilitiesTest, AResetDuringAWhirlLeavesItReadyWithNoCooldown) {
    MakeKitHero();
    auto& near = Enemy({0, 0, 2});
    auto& whirl = Held<BearWhirlwind>(Parameters{{P::COOLDOWN, "6"}, {P::TIME, "4"}, {P::RADIUS, "3"}});
    int ended = 0;
    auto sub = whirl.OnAbilityCooldownEnded.Subscribe([&ended](AbilityBase&) { ++ended; });
    ASSERT_TRUE(whirl.Run());
    Run(1);
    whirl.Reset();
    EXPECT_FALSE(whirl.IsActive());
    EXPECT_EQ(whirl.State(), AbilityState::Ready);
    EXPECT_FALSE(whirl.IsCoolingDown());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(whirl.CanActive());
    bridge->OnCustomTwoCall.Raise();
    Step();
    EXPECT_TRUE(near.hits.empty()) << "the strike handler left with the whirl";
}

// Stop() ends the whirl and its strikes at once; readiness is checked only after the Reset() that
// follows.
TEST_F(BearAbilitiesTest, AStoppedWhirlStrikesNoMore) {
    MakeKitHero();
    auto& near = Enemy({0, 0, 2});
    auto& whirl = Held<BearWhirlwind>(Parameters{{P::COOLDOWN, "6"}, {P::TIME, "4"}, {P::RADIUS, "3"}});
    ASSERT_TRUE(whirl.Run());
    whirl.Stop();
    EXPECT_FALSE(whirl.IsActive());
    bridge->OnCustomTwoCall.Raise();
    Step();
    EXPECT_TRUE(near.hits.empty());
    whirl.Reset();
    EXPECT_EQ(whirl.State(), AbilityState::Ready);
}

// Without TIME the whirl has no length. Run() must refuse before any side effect: no mana is
// spent, no cooldown starts and the bear's movement is not stopped.
TEST_F(BearAbilitiesTest, AWhirlWithoutASpinTimeIsRefusedAndLogged) {
    test::KitHero& bear = MakeKitHero();
    auto& whirl = Held<BearWhirlwind>(Parameters{{P::MANA_COST, "25"}, {P::COOLDOWN, "6"}, {P::RADIUS, "3"}});
    EXPECT_FALSE(whirl.Run());
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(bear.mana, 100);
    EXPECT_EQ(whirl.State(), AbilityState::Ready);
    EXPECT_EQ(bear.stopMovementCalls, 0);
}

}  // namespace
}  // namespace tarnvale
