#include <memory>

#include <gtest/gtest.h>

#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "foundation/flow/Timer.h"
#include "tests/units/EnemyTestSupport.h"

namespace tarnvale {
namespace {

using test::EnemyFixture;
using test::RewardedPerson;

class EnemyTest : public EnemyFixture {
protected:
    AttackManager& Attacks() { return *AttackManager::ExistingInstance(); }

    // A hit through the queue, delivered in this frame's late pass.
    void HitNow(GamePerson& aggressor, GamePerson& target, float amount, DamageTypeEnum type = DamageTypeEnum::None) {
        Attacks().Hit(&aggressor, &target, type, amount);
        Step();
    }
};

// The hit of 15 exceeds the 10 health left, yet the abuser entry must hold 15: damage is recorded
// as dealt, not cut down to the health that remained.
TEST_F(EnemyTest, TheKillingBlowIsRecordedInFullBeforeTheDeath) {
    Enemy& enemy = SpawnEnemy();
    RewardedPerson& ally = MakeAttacker(PersonType::Ally);
    enemy.SetHealth(10);
    HitNow(ally, enemy, 15);
    EXPECT_TRUE(enemy.IsDeath());
    // The record is read before the body goes: the reward was computed from it.
    ASSERT_EQ(ally.experience.size(), 1u);
    EXPECT_EQ(ally.experience[0], 0);  // an all-zero cost row pays nothing
    ASSERT_EQ(enemy.Abusers().size(), 1u);
    EXPECT_FLOAT_EQ(enemy.Abusers()[0].second, 15);
}

TEST_F(EnemyTest, HeroAndAllyShareTheExperienceByTheDamageTheyDealt) {
    MakeHero();
    hero->SetPosition({20, 0, 20});
    PlayersManager& players = *PlayersManager::ExistingInstance();
    // Gold and experience are compared as differences, so whatever the fixture starts with does
    // not affect the result.
    const int goldBefore = players.Gold();
    const int experienceBefore = hero->GettedExperience();
    Enemy& enemy = SpawnEnemy({0, 0, 0}, EnemyCost(50, 8, 0, 100, 0, 100));
    RewardedPerson& ally = MakeAttacker(PersonType::Ally, {20, 0, -20});
    HitNow(ally, enemy, 10);
    // The ally's 10 left the enemy at 90. Lowering it to 30 makes the hero's 30 lethal while the
    // ally's entry stays on record.
    enemy.SetHealth(30);
    HitNow(*hero, enemy, 30);
    ASSERT_TRUE(enemy.IsDeath());
    // The 8 experience is split by share of the 40 damage dealt: the hero gets 8 * 30 / 40 = 6 and
    // the ally 8 * 10 / 40 = 2.
    EXPECT_EQ(hero->GettedExperience() - experienceBefore, 6);
    ASSERT_EQ(ally.experience.size(), 1u);
    EXPECT_EQ(ally.experience[0], 2);
    // Gold by the hero's level (1 here): the whole level-1 amount.
    EXPECT_EQ(players.Gold() - goldBefore, 50);
}

TEST_F(EnemyTest, AnAllyKillPaysNoGoldAndSharesExperienceAtLevelOne) {
    PlayersManager& players = *PlayersManager::ExistingInstance();
    const int goldBefore = players.Gold();
    Enemy& enemy = SpawnEnemy({0, 0, 0}, EnemyCost(50, 9, 0, 100, 0, 100));
    RewardedPerson& ally = MakeAttacker(PersonType::Ally);
    enemy.SetHealth(5);
    HitNow(ally, enemy, 5);
    ASSERT_TRUE(enemy.IsDeath());
    EXPECT_EQ(players.Gold(), goldBefore);
    // The ally is the only abuser and so takes all 9 experience, but its kill is neither counted
    // nor paid in gold, unlike a trap's.
    EXPECT_EQ(ally.kills, 0);
    ASSERT_EQ(ally.experience.size(), 1u);
    EXPECT_EQ(ally.experience[0], 9);
}

TEST_F(EnemyTest, ATrapKillPaysGoldAndCountsTheKill) {
    PlayersManager& players = *PlayersManager::ExistingInstance();
    const int goldBefore = players.Gold();
    Enemy& enemy = SpawnEnemy({0, 0, 0}, EnemyCost(40, 10, 0, 100, 0, 100));
    RewardedPerson& trap = MakeAttacker(PersonType::Trap);
    enemy.SetHealth(5);
    HitNow(trap, enemy, 5);
    ASSERT_TRUE(enemy.IsDeath());
    EXPECT_EQ(players.Gold() - goldBefore, 40);
    EXPECT_EQ(trap.kills, 1);
    ASSERT_EQ(trap.experience.size(), 1u);
    EXPECT_EQ(trap.experience[0], 10);
}

TEST_F(EnemyTest, ASecondDeathPaysNothingMore) {
    Enemy& enemy = SpawnEnemy({0, 0, 0}, EnemyCost(40, 10, 0, 100, 0, 100));
    RewardedPerson& trap = MakeAttacker(PersonType::Trap);
    enemy.SetHealth(5);
    HitNow(trap, enemy, 5);
    // Read after the first death has paid out, so that any change from here on could come only
    // from the second one.
    const int gold = PlayersManager::ExistingInstance()->Gold();
    enemy.KillSelf();
    EXPECT_EQ(PlayersManager::ExistingInstance()->Gold(), gold);
    EXPECT_EQ(trap.kills, 1);
    EXPECT_EQ(trap.experience.size(), 1u);
}

TEST_F(EnemyTest, TheKillReasonNamesTheNestedTypeAndBothAmounts) {
    // The serialized form joins the outer and nested type names with a plus sign, then lists the
    // amounts in constructor order, separated by commas.
    const Enemy::KillEnemyReasonChange reason(120, 33);
    EXPECT_EQ(reason.Serialize(), "Enemy+KillEnemyReasonChange,120,33");
}

TEST_F(EnemyTest, ASecondAttackWithinTheAttackPauseIsRefused) {
    Enemy& enemy = SpawnEnemy();
    // Sturdy enough to outlive the hits that land meanwhile.
    Warrior::Settings sturdy;
    sturdy.baseMaxHealth = 10000;
    RewardedPerson& target = test::MakeUnitOf<RewardedPerson>(sturdy);
    target.kind = PersonType::Hero;
    target.SetPosition({1, 0, 0});
    target.Spawn();
    int started = 0;
    auto token = enemy.OnStartAttackAnimation.Subscribe([&started](Enemy&, AttackTypeEnum) { ++started; });
    EXPECT_TRUE(enemy.SetAttackTarget(&target));
    Step();
    // The refusal must also be silent: the counter stays at 1 because no second attack animation
    // may start.
    EXPECT_FALSE(enemy.SetAttackTarget(&target));
    EXPECT_EQ(started, 1);
    // Attack speed 1: one attack a second.
    RunFor(1.1f);
    EXPECT_TRUE(enemy.SetAttackTarget(&target));
    EXPECT_EQ(started, 2);
}

TEST_F(EnemyTest, TheManualLockRefusesEveryAttack) {
    Enemy& enemy = SpawnEnemy();
    RewardedPerson& target = MakeAttacker(PersonType::Hero, {1, 0, 0});
    enemy.SetManualLockAttack(true);
    EXPECT_FALSE(enemy.SetAttackTarget(&target));
    // A refused attack must leave no trace, so the target is not remembered either.
    EXPECT_EQ(enemy.LastTarget(), nullptr);
}

TEST_F(EnemyTest, AnAbsentOrDeadTargetIsRefused) {
    Enemy& enemy = SpawnEnemy();
    EXPECT_FALSE(enemy.SetAttackTarget(nullptr));
    Enemy& other = SpawnEnemy({2, 0, 0});
    // The body outlives the death by a delay, so the reference still points to a real object that
    // is dead, which is a different case from null.
    other.KillSelf();
    EXPECT_FALSE(enemy.SetAttackTarget(&other));
}

// An enemy that dodges everything.
class DodgingEnemyTest : public EnemyTest {
protected:
    // SetUp calls this when it registers the class template, so the changed chance is in place
    // before any enemy is spawned.
    Warrior::Settings EnemyClass() const override {
        Warrior::Settings settings = EnemyTest::EnemyClass();
        settings.baseDodgeChance = 1;
        return settings;
    }
};

TEST_F(DodgingEnemyTest, ADodgeFailsTheHitAndAStunnedEnemyNeverDodges) {
    Enemy& enemy = SpawnEnemy();
    RewardedPerson& attacker = MakeAttacker(PersonType::Ally, {1, 0, 0});
    // Starting at -1 tells a callback that never ran apart from one that ran with 0, which is the
    // amount a dodged hit reports.
    float failed = -1;
    float landed = -1;
    Attacks().Hit(
        &attacker, &enemy, DamageTypeEnum::None, 20, [&landed](const DamageInfo&, float a) { landed = a; },
        [&failed](const DamageInfo&, float a) { failed = a; });
    Step();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(landed, -1);
    EXPECT_EQ(enemy.Health(), 100);

    auto stun = std::make_shared<test::StatEffect>();
    stun->stun = true;
    enemy.AddEffect(stun);
    HitNow(attacker, enemy, 20);
    // The same hit of 20 now lands, taking 100 to 80, although the dodge chance is still 1: the
    // stun overrides it.
    EXPECT_EQ(enemy.Health(), 80);
}

TEST_F(EnemyTest, CastsRunAtTheSpawnAndSeeEveryHitFirst) {
    engine::GameObject& holder = engine::GameObject::Create("Casts");
    test::CountingCast::Settings castSettings;
    castSettings.id = "shield";
    auto& cast = holder.AddComponent<test::CountingCast>(castSettings);
    Enemy& enemy = SpawnEnemy({0, 0, 0}, {}, {&cast});
    // The single run comes from the spawn itself, since no frame has been stepped yet.
    EXPECT_EQ(cast.runs, 1);
    EXPECT_EQ(cast.LastOwner(), &enemy);
    RewardedPerson& attacker = MakeAttacker(PersonType::Ally, {1, 0, 0});
    HitNow(attacker, enemy, 12);
    ASSERT_EQ(cast.hits.size(), 1u);
    EXPECT_FLOAT_EQ(cast.hits[0], 12);
}

TEST_F(EnemyTest, AMirrorTakesNoDamageLocally) {
    Enemy& enemy = SpawnEnemy();
    // SpawnEnemy hands the enemy over under Client control; switching it to Server is what makes
    // it a mirror here.
    enemy.SetControlType(ControlTypeEnum::Server);
    RewardedPerson& attacker = MakeAttacker(PersonType::Ally, {1, 0, 0});
    const DamageInfo info(*std::make_shared<Damage>(&attacker, &enemy, DamageTypeEnum::None, 30.0f));
    // Called directly rather than through the queue, so the return value can be checked: 0 taken,
    // health untouched and no abuser recorded.
    EXPECT_EQ(enemy.TakeDamage(info), 0);
    EXPECT_EQ(enemy.Health(), 100);
    EXPECT_TRUE(enemy.Abusers().empty());
}

TEST_F(EnemyTest, ResistancesAreTakenOffAndTheRestRounded) {
    Enemy& enemy = SpawnEnemy();
    RewardedPerson& attacker = MakeAttacker(PersonType::Ally, {1, 0, 0});
    HitNow(attacker, enemy, 10.4f, DamageTypeEnum::Physics);
    // A hit of 10.4 must cost exactly 10, leaving 90; unrounded it would leave 89.6.
    EXPECT_EQ(enemy.Health(), 90);
}

TEST_F(EnemyTest, AnAttackerWithinAttackRangeMarksThePointOfAttack) {
    Enemy& enemy = SpawnEnemy({3, 0, 3});
    RewardedPerson& near = MakeAttacker(PersonType::Ally, {4, 0, 3});
    HitNow(near, enemy, 1);
    FSMmemory* memory = enemy.Mind()->Memory();
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(memory->GetItem<bool>("isWasAttacked"));
    RewardedPerson& far = MakeAttacker(PersonType::Ally, {20, 0, 3});
    HitNow(far, enemy, 1);
    // The flag follows the latest hit and does not latch: the attacker 1 unit away set it, and the
    // one 17 units away clears it again.
    EXPECT_FALSE(memory->GetItem<bool>("isWasAttacked"));
}

TEST_F(EnemyTest, TheDeadEnemyIsCleanedAndLeavesTheGame) {
    Enemy& enemy = SpawnEnemy();
    RewardedPerson& attacker = MakeAttacker(PersonType::Ally, {1, 0, 0});
    ASSERT_EQ(manager->EnemiesInScene(), 1);
    enemy.SetHealth(1);
    HitNow(attacker, enemy, 1);
    // Leaving the count, dropping the parameters and stopping the mind all happen within the
    // killing step. The object itself remains until the destroy delay passes, so the enemy may be
    // read here but not after the longer run below.
    EXPECT_EQ(manager->EnemiesInScene(), 0);
    EXPECT_EQ(enemy.BaseParameters(), nullptr);
    EXPECT_FALSE(enemy.Mind()->IsActive());
    EXPECT_EQ(enemy.LastAbuser(), nullptr);
    // The body goes after the unit's delay.
    RunFor(GamePerson::kDestroyDelay + 0.5f);
    EXPECT_TRUE(manager->EnemyInstances().empty());
}

TEST_F(EnemyTest, GetMovementTargetOfAnEmptyListIsNone) {
    Enemy& enemy = SpawnEnemy();
    EXPECT_EQ(enemy.GetMovementTarget({}), nullptr);
    // An enemy is also refused as the aim of its own pursuit.
    EXPECT_FALSE(enemy.SetAimOfPersecution(&enemy));
}

}  // namespace
}  // namespace tarnvale
