/*
 * Plays the hawk's abilities against live enemies with health, dodging, effects and a move speed.
 * SetUp makes the hero, so a test begins with its ability and places foes around it. The crippling
 * shot rides on plain attacks; the other abilities go through Run and then a custom call on the
 * bridge, which the quad shot needs once for each shot. Shots are read while they are active, hits
 * after the game has been stepped on. The expected amounts rest on a hero damage of 10 unless an
 * effect raises it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/EffectDamagePerSecond.h"
#include "abilities/HawkCripplingShot.h"
#include "abilities/HawkExcellentShooter.h"
#include "abilities/HawkExplosiveBullet.h"
#include "abilities/HawkQuadShot.h"
#include "abilities/StatChangingEffects.h"
#include "platform/engine/SceneManager.h"
#include "tests/abilities/LiveEnemySupport.h"
#include "units/projectiles/ShotObject.h"
#include "units/projectiles/WithoutTargetBullet.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

class HawkAbilitiesTest : public test::LiveKitFixture {
protected:
    void SetUp() override {
        LiveKitFixture::SetUp();
        MakeKitHero();
    }

    // The amounts the shots out of the pool carry, in the order they were fired.
    static std::vector<float> ShotAmounts() {
        std::vector<float> amounts;
        // Just active shots are found, so the amounts have to be read before the game runs on and
        // the shots land. Those without a damage order are passed over.
        for (ShotObject* shot : engine::FindActiveComponents<ShotObject>()) {
            if (shot->CarriedDamage()) amounts.push_back(shot->CarriedDamage()->Amount());
        }
        return amounts;
    }
};

// ---- crippling shot

TEST_F(HawkAbilitiesTest, ALandedShotPoisonsAndSlowsForTheDurationAndASecondOneRestartsBoth) {
    HawkCripplingShot::Settings settings;
    settings.duration = 5;
    auto& crippling = HeldWith<HawkCripplingShot>(
        settings, Parameters{{P::DAMAGE_COEF, "0.2"}, {P::SLOWDOWN_MOVE_COEF, "0.25"}}, "hawkCripplingShot");
    // A hawk of damage 50.
    hero->AddEffect(std::make_shared<EffectIncreaseAttack>(100.0f, 4.0f));
    // The base of 10 grows by 4 times itself to 50. The poison takes 0.2 of that each second, 10,
    // which makes 50 over 5 s; the slowdown takes a quarter off the move speed, from 4 to 3.
    ASSERT_FLOAT_EQ(hero->Damage(), 50);
    test::LiveEnemy& enemy = Foe({3, 0, 0});
    PlainAttack(enemy, 50);
    Step();
    ASSERT_EQ(Carried<EffectDamagePerSecond>(enemy).size(), 1u);
    ASSERT_EQ(Carried<EffectSlowdown>(enemy).size(), 1u);
    EXPECT_FLOAT_EQ(Carried<EffectDamagePerSecond>(enemy)[0]->Value(), 50) << "50 in all over the five seconds";
    EXPECT_FLOAT_EQ(Carried<EffectDamagePerSecond>(enemy)[0]->Duration(), 5);
    EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 3);
    Run(3.0f);
    PlainAttack(enemy, 50);
    Step();
    EXPECT_EQ(Carried<EffectDamagePerSecond>(enemy).size(), 1u) << "restarted, not added";
    EXPECT_EQ(Carried<EffectSlowdown>(enemy).size(), 1u);
    // This is 7.5 s after the first shot, so a slowdown that had not been restarted would have
    // ended 2.5 s earlier.
    Run(4.5f);
    EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 3) << "five seconds from the second shot";
    Run(1.0f);
    EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 4);
    const std::vector<float> amounts = enemy.Amounts();
    // The plain attacks carry 50, so counting exact tens finds the poison alone: three ticks
    // before the restart and five after it.
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), 10.0f), 3 + 5) << "10 each second";
    EXPECT_TRUE(crippling.EffectIsActive());
}

TEST_F(HawkAbilitiesTest, ADodgedOrClosedShotLeavesNoCrippling) {
    auto& crippling = Held<HawkCripplingShot>(Parameters{{P::DAMAGE_COEF, "0.5"}}, "hawkCripplingShot");
    Warrior::Settings nimble = EnemyClass(1000);
    // A dodge chance of 1 makes the shot miss for certain, so the health stays at 1000 and nothing
    // is attached to the enemy.
    nimble.baseDodgeChance = 1;
    test::LiveEnemy& dodger = FoeOf(nimble, {3, 0, 0});
    PlainAttack(dodger);
    Step();
    ASSERT_EQ(dodger.Health(), 1000) << "the shot was dodged";
    EXPECT_TRUE(dodger.Effects().empty());
    // Closing the ability leaves the plain attack as it was: the next shot still hurts but brings
    // no effect.
    crippling.LevelDowngrade();
    test::LiveEnemy& other = Foe({3, 0, 2});
    PlainAttack(other);
    Step();
    EXPECT_LT(other.Health(), 1000);
    EXPECT_TRUE(other.Effects().empty());
}

// ---- explosive bullet

TEST_F(HawkAbilitiesTest, TheBulletFliesAlongTheFacingAndItsLandingStrikesTheOthersAround) {
    HawkExplosiveBullet::Settings settings;
    settings.bulletTemplate = engine::TemplateRef{"Shots/ExplosiveBullet"};
    auto& bullet = HeldWith<HawkExplosiveBullet>(
        settings, Parameters{{P::MANA_COST, "10"}, {P::COOLDOWN, "6"}, {P::DAMAGE_COEF, "1.5"}, {P::RADIUS, "4"}},
        "hawkExplosiveBullet");
    // The blast counts from the enemy struck at x 3: left, right and behind are 3 away from it,
    // within the radius of 4, while far is 5 away.
    hero->GetTransform().SetPosition({-5, 0, 0});
    test::LiveEnemy& struck = Foe({3, 0, 0});
    test::LiveEnemy& left = Foe({3, 0, 3});
    test::LiveEnemy& right = Foe({3, 0, -3});
    test::LiveEnemy& behind = Foe({6, 0, 0});
    test::LiveEnemy& far = Foe({8, 0, 0});
    ASSERT_TRUE(bullet.Run());
    // Between Run and the bridge call the ability needs a tap on the ground. The bridge call then
    // lets the bullet go, takes the mana and starts the cooldown.
    TapGroundAtOrigin();
    ASSERT_EQ(bullet.State(), AbilityState::Activating);
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(bullet.State(), AbilityState::Recharge);
    EXPECT_EQ(hero->mana, 90);
    const auto flying = engine::FindActiveComponents<WithoutTargetBullet>();
    ASSERT_EQ(flying.size(), 1u);
    const auto& order = flying[0]->CarriedDamage();
    ASSERT_TRUE(order);
    EXPECT_FLOAT_EQ(order->Amount(), 15);
    // The bullet flies without a target, so its order names none; the explosion travels with it as
    // the positive callback.
    EXPECT_EQ(order->Target(), nullptr);
    EXPECT_NEAR(flying[0]->SquaredRange(), 30 * 30, 1e-2f);
    ASSERT_TRUE(order->PositiveCallback());
    // The bullet met `struck`: its order to that enemy lands.
    auto landed = std::make_shared<Damage>(hero, &struck, hero->DamageType(), 15.0f, order->PositiveCallback());
    AttackManager::Instance()->Hit(landed);
    Step();
    Step();
    EXPECT_EQ(struck.Amounts(), std::vector<float>{15}) << "never struck twice";
    EXPECT_EQ(left.Amounts(), std::vector<float>{15});
    EXPECT_EQ(right.Amounts(), std::vector<float>{15});
    EXPECT_EQ(behind.Amounts(), std::vector<float>{15});
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(HawkAbilitiesTest, AMissedBulletDoesNotExplode) {
    auto& bullet = Held<HawkExplosiveBullet>(Parameters{{P::RADIUS, "4"}}, "hawkExplosiveBullet");
    test::LiveEnemy& neighbour = Foe({2, 0, 0});
    Warrior::Settings nimble = EnemyClass(1000);
    nimble.baseDodgeChance = 1;
    test::LiveEnemy& dodger = FoeOf(nimble, {3, 0, 0});
    engine::Ref<HawkExplosiveBullet> self(&bullet);
    // No bullet is flown here: the order itself gets the explosion as its callback for a landed
    // hit. The dodger evades it, so the callback does not run and the neighbour, 1 away and well
    // inside the radius, stays unhurt.
    AttackManager::Instance()->Hit(hero, &dodger, hero->DamageType(), 15.0f,
                                   [self](const DamageInfo& info, float a) {
                                       if (self) self.Get()->Explosion(info, a);
                                   },
                                   {});
    Step();
    Step();
    EXPECT_TRUE(neighbour.hits.empty());
}

// ---- quad shot

class HawkQuadShotTest : public HawkAbilitiesTest {
protected:
    // factors is a comma-separated list with one damage factor for each shot, so its length also
    // sets the number of shots in the volley.
    HawkQuadShot& Quad(const std::string& factors) {
        HawkQuadShot::Settings settings;
        settings.bulletTemplate = engine::TemplateRef{"Shots/QuadShot"};
        Parameters bag{{P::MANA_COST, "20"}, {P::COOLDOWN, "9"}};
        // With no factors the parameter is left out of the bag altogether, and the volley is one
        // shot of full damage.
        if (!factors.empty()) {
            bag = Parameters{{P::MANA_COST, "20"}, {P::COOLDOWN, "9"}, {P::NUMBER_SHOT_DAMAGE_COEF, factors}};
        }
        return HeldWith<HawkQuadShot>(settings, bag, "hawkQuadShot");
    }
};

TEST_F(HawkQuadShotTest, OneShotPerEventWithItsFactorTheManaAtTheFirstAndTheCooldownAfterTheLast) {
    HawkQuadShot& quad = Quad("0.5,0.5,1,1.5");
    test::LiveEnemy& target = Foe({3, 0, 0});
    hero->SetLastTarget(&target);
    ASSERT_TRUE(quad.Run());
    EXPECT_EQ(quad.State(), AbilityState::Activating);
    EXPECT_EQ(hero->mana, 100);
    // The mana goes with the first shot and not with Run: 100 until this event, 80 after it and
    // through the rest of the volley.
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(hero->mana, 80);
    for (int shot = 1; shot < 4; ++shot) {
        EXPECT_EQ(quad.State(), AbilityState::Activating) << "after shot " << shot;
        bridge->OnCustomTwoCall.Raise();
    }
    EXPECT_EQ(quad.State(), AbilityState::Recharge);
    EXPECT_EQ(hero->mana, 80);
    EXPECT_EQ(ShotAmounts(), (std::vector<float>{5, 5, 10, 15}));
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(ShotAmounts().size(), 4u) << "the volley is over";
    Run(2.0f);
    std::vector<float> landed = target.Amounts();
    // Sorted so that the check does not depend on the order in which the shots land.
    std::sort(landed.begin(), landed.end());
    EXPECT_EQ(landed, (std::vector<float>{5, 5, 10, 15}));
}

TEST_F(HawkQuadShotTest, WithoutFactorsItIsOneShotOfTheFullDamage) {
    HawkQuadShot& quad = Quad("");
    test::LiveEnemy& target = Foe({3, 0, 0});
    hero->SetLastTarget(&target);
    ASSERT_TRUE(quad.Run());
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(quad.State(), AbilityState::Recharge);
    EXPECT_EQ(ShotAmounts(), std::vector<float>{10});
}

TEST_F(HawkQuadShotTest, WithoutALiveLastTargetItDoesNothingAndKeepsTheMana) {
    HawkQuadShot& quad = Quad("1,1");
    EXPECT_FALSE(quad.Run());
    test::LiveEnemy& dead = Foe({3, 0, 0});
    hero->SetLastTarget(&dead);
    dead.KillSelf();
    EXPECT_FALSE(quad.Run());
    EXPECT_EQ(quad.State(), AbilityState::Ready);
    // Run was refused, so no volley is open and this event neither fires nor costs mana.
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(hero->mana, 100);
    EXPECT_TRUE(ShotAmounts().empty());
}

TEST_F(HawkQuadShotTest, ALostTargetIsReplacedByTheFirstEnemyAheadInTheLineOfFire) {
    HawkQuadShot& quad = Quad("1,1,1");
    test::LiveEnemy& first = Foe({3, 0, 0});
    test::LiveEnemy& behind = Foe({-2, 0, 0});
    test::LiveEnemy& beyondTheRange = Foe({4.5f, 0, 0});
    // Created after the two enemies that have to be passed over, one at the hero's back and one
    // 4.5 ahead, so taking the first living enemy without a zone check would pick the wrong one.
    test::LiveEnemy& ahead = Foe({2.5f, 0, -1});
    (void)behind;
    (void)beyondTheRange;
    hero->SetLastTarget(&first);
    ASSERT_TRUE(quad.Run());
    bridge->OnCustomTwoCall.Raise();
    bridge->OnCustomTwoCall.Raise();
    first.KillSelf();
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(quad.CurrentTarget(), &ahead);
    const auto shots = engine::FindActiveComponents<ShotObject>();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[2]->Target(), &ahead);
}

TEST_F(HawkQuadShotTest, NoEnemyLeftInTheZoneMakesNoShotButTheEventStillCounts) {
    HawkQuadShot& quad = Quad("1,1");
    test::LiveEnemy& first = Foe({3, 0, 0});
    hero->SetLastTarget(&first);
    ASSERT_TRUE(quad.Run());
    first.KillSelf();
    // With the one enemy dead, both events still count: the first takes the mana, the second
    // closes the volley and starts the cooldown.
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(hero->mana, 80) << "the volley began";
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(quad.State(), AbilityState::Recharge);
    EXPECT_TRUE(ShotAmounts().empty());
}

struct ZoneCase {
    std::string name;
    engine::Vector3 at;  // the hero stands at the origin facing +X
    bool inside;
};

class HawkZoneTest : public HawkAbilitiesTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(HawkZoneTest, AheadLessThanTheRadiusAndLessThanFourAside) {
    EXPECT_EQ(HawkQuadShot::InTheOffensiveZone(GetParam().at, hero->GetTransform(), 6), GetParam().inside);
}

// With a radius of 6 both limits are exclusive: 5 ahead is in and 6 is out, 3 aside is in and 4 is
// out.
INSTANTIATE_TEST_SUITE_P(Zone, HawkZoneTest,
                         ::testing::Values(ZoneCase{"StraightAhead", {5, 0, 0}, true},
                                           ZoneCase{"AtTheRadius", {6, 0, 0}, false},
                                           ZoneCase{"ThreeAside", {2, 0, 3}, true},
                                           ZoneCase{"FourAside", {2, 0, -4}, false},
                                           ZoneCase{"Behind", {-1, 0, 0}, false}),
                         [](const auto& tested) { return tested.param.name; });

// ---- excellent shooter

TEST_F(HawkAbilitiesTest, TheShooterAddsItsCriticalChanceAsItStandsAndShowsItsEffectHigh) {
    auto& effect = StoppedEmitter("ShooterEffect");
    engine::GameObject& effectObject = effect.GetGameObject();
    HawkExcellentShooter::Settings settings;
    settings.abilityEffect = &effect;
    auto& shooter = HeldWith<HawkExcellentShooter>(
        settings,
        Parameters{
            {P::COOLDOWN, "20"}, {P::DURATION, "4"}, {P::ATTACK_SPEED_COEF, "0.5"}, {P::CRITICAL_CHANCE_COEF, "0.15"}},
        "hawkExcellentShooter");
    const float chance = hero->CriticalChance();
    ASSERT_TRUE(shooter.Run());
    // Run succeeds but leaves the state at Ready, where the quad shot goes to Activating; it is
    // the event below that applies the bonus and starts the cooldown.
    EXPECT_EQ(shooter.State(), AbilityState::Ready);
    bridge->OnCustomThreeCall.Raise();
    EXPECT_EQ(shooter.State(), AbilityState::Recharge);
    // The critical coefficient is added as a plain 0.15, not multiplied with the chance the hero
    // already has.
    EXPECT_FLOAT_EQ(hero->CriticalChance(), chance + 0.15f);
    EXPECT_FLOAT_EQ(hero->AttackSpeed(), 3);
    Step();
    // The hero stands at the origin, so the effect hangs 4 above it.
    EXPECT_EQ(effect.GetTransform().Position(), engine::Vector3(0, 4, 0));
    EXPECT_TRUE(effect.IsPlaying());
    // A little past the duration of 4, by when the chance is back and the effect is switched off.
    Run(4.25f);
    EXPECT_FLOAT_EQ(hero->CriticalChance(), chance);
    EXPECT_FALSE(effectObject.ActiveInHierarchy());
}

}  // namespace
}  // namespace tarnvale
