/*
 * Drives the lion's four abilities, each with a small parameter bag written in the test, and
 * checks what they do to the lion and to enemies that record their hits. A test makes the hero
 * first, since holding an ability needs it and the animation bridge is made with it. The aura only
 * has to be held. The other three are started with Run and then wait for an animation event, which
 * the test raises on the bridge: one for the shield, two for the kick, three for the blades.
 * Damage travels through a queue, so frames must pass before hits are read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/LionProtectionAura.h"
#include "abilities/LionRoundKick.h"
#include "abilities/LionShieldImmortality.h"
#include "abilities/LionSmashingBlades.h"
#include "combat/AttackManager.h"
#include "tests/abilities/HeroKitSupport.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

class LionAbilitiesTest : public test::HeroKitFixture {};

TEST_F(LionAbilitiesTest, AnOpenAuraAddsItsShareOfBothResistancesAndAClosedOneNothing) {
    test::KitHero& lion = MakeKitHero();
    // Both values are taken before the aura is held, because holding an open one already changes
    // them.
    const float physics = lion.PhysicsResist();
    const float magic = lion.MagicResist();
    // With a resistance of zero, any multiplier would give zero again and the comparisons below
    // would prove nothing.
    ASSERT_GT(physics, 0.0f);
    ASSERT_GT(magic, 0.0f);
    auto& aura = Held<LionProtectionAura>(Parameters{{P::PHYSICS_RESIST_COEF, "0.3"}, {P::MAGIC_RESIST_COEF, "0.5"}});
    // A false result does not mean that the aura is idle: the bonuses are in force right after it.
    // A coefficient is a share added on top, so 0.3 turns a resistance of 4 into 5.2.
    EXPECT_FALSE(aura.Run());
    EXPECT_FLOAT_EQ(lion.PhysicsResist(), physics * 1.3f);
    EXPECT_FLOAT_EQ(lion.MagicResist(), magic * 1.5f);
    EXPECT_TRUE(aura.EffectIsActive());
    aura.LevelDowngrade();
    EXPECT_FLOAT_EQ(lion.PhysicsResist(), physics);
    EXPECT_FLOAT_EQ(lion.MagicResist(), magic);
    EXPECT_FALSE(aura.EffectIsActive());
}

TEST_F(LionAbilitiesTest, TheRoundKickHitsEveryEnemyWithinItsRadiusAroundTheLion) {
    test::KitHero& lion = MakeKitHero();
    // Moved off the origin so that a kick measured from there would reach nobody, as all four
    // enemies are more than 3 away from it.
    lion.GetTransform().SetPosition({5, 0, 5});
    auto& inFront = Enemy({7, 0, 5});
    auto& behind = Enemy({5, 0, 2.5f});
    // Exactly 3 from the lion, so the radius is inclusive. The others stand 2, 2.5 and 3.1 away on
    // different sides, which shows that facing does not matter.
    auto& atTheRim = Enemy({2, 0, 5});
    auto& outside = Enemy({5, 0, 8.1f});
    auto& kick = Held<LionRoundKick>(
        Parameters{{P::MANA_COST, "10"}, {P::COOLDOWN, "5"}, {P::RADIUS, "3"}, {P::DAMAGE_COEF, "2"}});
    ASSERT_TRUE(kick.Run());
    EXPECT_EQ(kick.State(), AbilityState::Ready) << "it cools down from the event";
    bridge->OnCustomTwoCall.Raise();
    Step();
    // One entry, so each enemy in reach must be struck exactly once; a damage of 10 with the
    // coefficient 2 gives 20.
    const std::vector<float> blow{lion.Damage() * 2};
    EXPECT_EQ(test::HeroKitFixture::Amounts(inFront), blow);
    EXPECT_EQ(test::HeroKitFixture::Amounts(behind), blow);
    EXPECT_EQ(test::HeroKitFixture::Amounts(atTheRim), blow);
    EXPECT_TRUE(outside.hits.empty());
    EXPECT_EQ(kick.State(), AbilityState::Recharge);
    EXPECT_EQ(lion.mana, 90);
}

// Hits from an enemy to the lion, counted by what the lion took.
class LionShieldTest : public LionAbilitiesTest {
protected:
    // The step delivers the queued hit before the caller looks at the lion. The hero keeps an
    // entry even for a hit that fails, so the last one taken belongs to this call.
    void HitLion(GamePerson& from) {
        AttackManager::Instance()->Hit(&from, hero, DamageTypeEnum::None, 20);
        Step();
    }
};

TEST_F(LionShieldTest, NoHitLandsAndTheLionAttacksFasterOnlyDuringTheShield) {
    test::KitHero& lion = MakeKitHero();
    auto& enemy = Enemy({1, 0, 0});
    const float attackSpeed = lion.AttackSpeed();
    auto& shield = Held<LionShieldImmortality>(
        Parameters{{P::MANA_COST, "30"}, {P::COOLDOWN, "12"}, {P::TIME, "3"}, {P::ATTACK_SPEED_COEF, "0.5"}});
    ASSERT_TRUE(shield.Run());
    EXPECT_EQ(lion.stopMovementCalls, 1);
    EXPECT_EQ(shield.State(), AbilityState::Recharge) << "the cooldown runs from the press";
    HitLion(enemy);
    EXPECT_EQ(lion.taken.back(), 20) << "not yet shielded before the event";
    EXPECT_FALSE(lion.IsImmortal());

    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(lion.mana, 70);
    EXPECT_TRUE(lion.IsImmortal());
    EXPECT_TRUE(shield.EffectIsActive());
    EXPECT_FLOAT_EQ(lion.AttackSpeed(), attackSpeed * 1.5f);
    // Read after the unshielded hit, so that its 20 is not counted against the shield.
    const int healthShielded = lion.Health();
    HitLion(enemy);
    // With quarter-second frames the two hits take one frame each, so 0.25 + 2.25 + 0.25 leaves
    // the shield at 2.75 of its 3 seconds. The next quarter ends it exactly.
    Run(2.25f);
    HitLion(enemy);
    EXPECT_EQ(lion.Health(), healthShielded) << "every hit fails while the shield lasts";
    EXPECT_EQ(lion.taken.back(), 0);

    Run(0.25f);
    EXPECT_FALSE(shield.IsActive());
    EXPECT_FALSE(lion.IsImmortal());
    EXPECT_FLOAT_EQ(lion.AttackSpeed(), attackSpeed) << "the bonus ends with the shield";
    HitLion(enemy);
    EXPECT_EQ(lion.Health(), healthShielded - 20);
}

TEST_F(LionAbilitiesTest, BladesDealFourQuarterTicksInFourSecondsAndNoneAfter) {
    test::KitHero& lion = MakeKitHero();
    auto& staying = Enemy({0, 0, 2});
    auto& outside = Enemy({0, 0, 5});
    auto& blades = Held<LionSmashingBlades>(
        Parameters{{P::MANA_COST, "40"}, {P::COOLDOWN, "9"}, {P::RADIUS, "3"}, {P::DAMAGE_COEF, "2"}});
    // A coefficient of 2 is spread over four ticks: a damage of 10 makes 20 in all and 5 a tick.
    const float quarter = lion.Damage() * 2 * 0.25f;
    ASSERT_TRUE(blades.Run());
    EXPECT_EQ(blades.State(), AbilityState::Activating);
    // Nothing is paid at the press. Mana and cooldown both wait for the event.
    EXPECT_EQ(lion.mana, 100);
    bridge->OnCustomThreeCall.Raise();
    EXPECT_EQ(blades.State(), AbilityState::Recharge);
    EXPECT_EQ(lion.mana, 60);
    ASSERT_NE(blades.TickTimer(), nullptr);
    Run(0.75f);
    EXPECT_TRUE(staying.hits.empty()) << "the first tick comes a whole second in";
    Run(0.25f);
    EXPECT_EQ(staying.hits.size(), 1u);
    // The ticks at two, three and four seconds join the first. The vector below is built with
    // parentheses to mean four copies of the amount; braces would make a list of two numbers.
    Run(3);
    EXPECT_EQ(test::HeroKitFixture::Amounts(staying), std::vector<float>(4, quarter));
    EXPECT_TRUE(outside.hits.empty());
    EXPECT_EQ(blades.TickTimer(), nullptr) << "the timer went with the fourth second";
    Run(3);
    EXPECT_EQ(staying.hits.size(), 4u);
}

TEST_F(LionAbilitiesTest, TheBladesMoveWithTheLion) {
    test::KitHero& lion = MakeKitHero();
    auto& first = Enemy({0, 0, 2});
    auto& second = Enemy({20, 0, 2});
    // The bag leaves out mana cost and damage coefficient, which then read as 0 and 1.
    auto& blades = Held<LionSmashingBlades>(Parameters{{P::COOLDOWN, "9"}, {P::RADIUS, "3"}});
    ASSERT_TRUE(blades.Run());
    bridge->OnCustomThreeCall.Raise();
    Run(2);
    // Two ticks have fallen around the old place. The remaining two must be centred on where the
    // lion stands at that moment, as the enemies are 20 apart and the radius is 3.
    lion.GetTransform().SetPosition({20, 0, 0});
    Run(2);
    EXPECT_EQ(first.hits.size(), 2u);
    EXPECT_EQ(second.hits.size(), 2u);
}

TEST_F(LionAbilitiesTest, BladesKeepTurningAfterTheLionsDeathButNotAfterTheAbilityIsGone) {
    test::KitHero& lion = MakeKitHero();
    auto& staying = Enemy({0, 0, 2});
    auto& blades = Held<LionSmashingBlades>(Parameters{{P::COOLDOWN, "9"}, {P::RADIUS, "3"}});
    ASSERT_TRUE(blades.Run());
    // Death comes between the press and the event, so this also shows that a dead lion's event
    // still starts the blades.
    lion.KillSelf();
    bridge->OnCustomThreeCall.Raise();
    Run(2);
    EXPECT_EQ(staying.hits.size(), 2u) << "only the lion's absence stops the blades";
    // Two of the four ticks are still due. The three seconds that follow would have brought both.
    blades.Destroy();
    Run(3);
    EXPECT_EQ(staying.hits.size(), 2u);
}

}  // namespace
}  // namespace tarnvale
