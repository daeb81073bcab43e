/*
 * Tests what bosses add to ordinary enemies: counting towards a super attack, the stun and damage
 * over time of each kind of hit, and the abilities peculiar to the Demon, Ent, Skat, Poseidon,
 * Mamont and Gigant. Some tests run a whole attack through AttackOnce, while others set the last
 * target and call the hit method directly, which leaves the attack choice out. Recorders stand in
 * as targets and keep every hit received. Timed abilities are probed shortly before and after the
 * expected moment, so the order and length of the RunFor calls matter.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/StatChangingEffects.h"
#include "combat/Damage.h"
#include "foundation/flow/Timer.h"
#include "platform/engine/ParticleEmitter.h"
#include "tests/units/EnemyKindsTestSupport.h"
#include "units/DemonBoss.h"
#include "units/EnemyAnimation.h"
#include "units/EntBoss.h"
#include "units/EntBossTutorial.h"
#include "units/GigantBoss.h"
#include "units/HeroManager.h"
#include "units/MamontBoss.h"
#include "units/PoseidonBoss.h"
#include "units/SkatBoss.h"
#include "units/movement/EnemyMovementAgent.h"

namespace tarnvale {
namespace {

using test::HitRecorder;

class EnemyBossTest : public test::EnemyKindFixture {
protected:
    // Dereferences the existing instance without creating one, so the manager must already be in
    // the scene when a test calls this.
    AttackManager& Attacks() { return *AttackManager::ExistingInstance(); }

    // The hero the hero manager hands out to the area queries.
    void MakeCurrentHero() {
        // The manager component has to exist before a current hero is set. An ASSERT failing in
        // this helper ends the helper only, not the test that called it.
        engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
        MakeHero();
        HeroManager::SetCurrentHero(hero);
        ASSERT_EQ(HeroManager::CurrentHero(), hero);
    }
    // The hero's agent moves its avatar after the proxy: both go there.
    void PlaceHero(const engine::Vector3& position) {
        agent->Init(position);
        hero->SetPosition(position);
        Step();
        ASSERT_NEAR(glm::length(hero->GetTransform().Position() - position), 0, 0.01f);
    }

    // Super hits of the boss as the target received them (three times a regular one's amount).
    static int Supers(const HitRecorder& target) {
        int supers = 0;
        for (const HitRecorder::Hit& hit : target.hits) supers += hit.amount > 20 ? 1 : 0;
        return supers;
    }
};

// ---- attack counting --------------------------------------------------------

struct CountingCase {
    // attacks holds one letter per attack, so its length also sets how many attacks the test
    // makes.
    std::string name;
    int superHitNumber;
    std::string attacks;  // R regular, S super
};

class BossCountingTest : public EnemyBossTest, public ::testing::WithParamInterface<CountingCase> {};

// The patterns fit a count of one when an attack starts and one when its hit lands, with the super
// number taken off once a super is chosen. For three: the first attack counts 1 and lands at 2;
// the second reaches 3, is super, drops to 0 and lands at 1; the third counts 2 and lands at 3;
// the fourth reaches 4 and is super, leaving 1 and landing at 2; the fifth reaches 3 again. That
// reads RSRSS.
TEST_P(BossCountingTest, EveryLandedHitCountsAgainTowardsTheSuperAttack) {
    DemonBoss::Settings settings;
    settings.superHitNumber = GetParam().superHitNumber;
    settings.superHit.damageMultiplier = 3;
    settings.normalRegenerationKoeff = 0;
    settings.superRegenerationKoeff = 0;
    DemonBoss& boss = SpawnKind<DemonBoss>(settings);
    HitRecorder& target = MakeRecorder();
    std::string attacks;
    for (std::size_t i = 0; i < GetParam().attacks.size(); ++i) {
        // The attack type First marks the super attack; any other type is written down as regular.
        attacks += AttackOnce(boss, target) == AttackTypeEnum::First ? 'S' : 'R';
    }
    EXPECT_EQ(attacks, GetParam().attacks);
    // Each attack's own hit landed, by its kind's multiplier.
    ASSERT_EQ(target.hits.size(), attacks.size());
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        // Within the outgoing hits' random spread.
        const float expected = attacks[i] == 'S' ? 30.0f : 10.0f;
        // The bounds are 9.4 to 10.6 and 28.2 to 31.8. They do not overlap, so the amount alone
        // proves which multiplier was used.
        EXPECT_NEAR(target.hits[i].amount, expected, expected * 0.06f) << "attack " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SuperHitNumbers, BossCountingTest,
                         ::testing::Values(CountingCase{"One", 1, "SSSSS"}, CountingCase{"Two", 2, "RSSSS"},
                                           CountingCase{"Three", 3, "RSRSS"}, CountingCase{"Four", 4, "RRSRS"}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(EnemyBossTest, AnAttackWhoseHitNeverLandsCountsOnce) {
    DemonBoss::Settings settings;
    settings.superHitNumber = 3;
    DemonBoss& boss = SpawnKind<DemonBoss>(settings);
    HitRecorder& target = MakeRecorder();
    ASSERT_TRUE(boss.SetAttackTarget(&target));
    // Starting the attack has counted once already, before any hit.
    EXPECT_EQ(boss.HitCounter(), 1);
    target.KillSelf();
    // The target is dead before the blow, and the wait outlasts a one-second attack clip, so a
    // late hit would still have had time to count.
    RunFor(1.05f);
    EXPECT_EQ(boss.HitCounter(), 1);
    EXPECT_TRUE(target.hits.empty());
}

// The first three values are authored, logged is the text the log must contain, and the kept
// values are what the boss must report afterwards.
struct BadSettingCase {
    std::string name;
    int superHitNumber;
    float regularChance;
    float superChance;
    std::string logged;
    int keptNumber;
    float keptRegular;
    float keptSuper;
};

class BossBadSettingTest : public EnemyBossTest, public ::testing::WithParamInterface<BadSettingCase> {};

// Values are pulled to the nearest end of their range: 0 hits becomes 1, a chance of 1.5 becomes 1
// and -0.2 becomes 0. The fields that were in range must come through unchanged.
TEST_P(BossBadSettingTest, AnOutOfRangeValueIsLoggedAndTheNearestSoundOneUsed) {
    DemonBoss::Settings settings;
    settings.superHitNumber = GetParam().superHitNumber;
    settings.regularHit.setStunChancePercent = GetParam().regularChance;
    settings.superHit.setStunChancePercent = GetParam().superChance;
    DemonBoss& boss = SpawnKind<DemonBoss>(settings);
    EXPECT_EQ(boss.SuperHitNumber(), GetParam().keptNumber);
    EXPECT_FLOAT_EQ(boss.RegularHit().setStunChancePercent, GetParam().keptRegular);
    EXPECT_FLOAT_EQ(boss.SuperHit().setStunChancePercent, GetParam().keptSuper);
    EXPECT_TRUE(LogCapture().Contains(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BossBadSettingTest,
    ::testing::Values(BadSettingCase{"NoSuperHitNumber", 0, 0.5f, 0.5f, "superHitNumber", 1, 0.5f, 0.5f},
                      BadSettingCase{"RegularChanceAboveOne", 3, 1.5f, 0.5f, "regularHit", 3, 1, 0.5f},
                      BadSettingCase{"NegativeSuperChance", 3, 0.5f, -0.2f, "superHit", 3, 0.5f, 0}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(EnemyBossTest, ABossIsNeverStunned) {
    DemonBoss& boss = SpawnKind<DemonBoss>();
    boss.AddEffect(std::make_shared<EffectStun>(5));
    EXPECT_FALSE(boss.IsStun());
    EXPECT_EQ(boss.PersonType(), PersonType::Boss);
}

// ---- hit data -----------------------------------------------------------------

TEST_F(EnemyBossTest, AStunChanceGivesAFixedNumberOfStunsInEveryHundredHits) {
    // One HitData serves all three rounds because the exact share holds over successive calls on
    // the same object. Independent random draws would only come near 25 in a hundred.
    EnemyBoss::HitData hit;
    hit.setStun = true;
    hit.setStunChancePercent = 0.25f;
    hit.stunDuration = 2;
    for (int round = 0; round < 3; ++round) {
        int stuns = 0;
        for (int i = 0; i < 100; ++i) {
            // A fresh Damage for every call, so that each one carries at most the stun of its own
            // hit and none is counted twice.
            Damage damage;
            hit.TrySetStunEffect(damage);
            for (const auto& effect : *damage.Effects()) {
                auto* stun = dynamic_cast<EffectStun*>(effect.get());
                ASSERT_NE(stun, nullptr);
                EXPECT_FLOAT_EQ(stun->Duration(), 2);
                ++stuns;
            }
        }
        EXPECT_EQ(stuns, 25) << "round " << round;
    }
}

TEST_F(EnemyBossTest, EachKindOfHitAddsItsOwnStunAndDamageOverTime) {
    DemonBoss::Settings settings;
    // With three, the first attack is regular and the second super, so two attacks are enough to
    // see both kinds of hit.
    settings.superHitNumber = 3;
    settings.regularHit.setStun = true;
    settings.regularHit.setStunChancePercent = 1;
    settings.regularHit.stunDuration = 1;
    settings.superHit.damageMultiplier = 3;
    settings.superHit.setDamagePerSecond = true;
    settings.superHit.fullDamage = 30;
    settings.superHit.setDamageDuration = 3;
    settings.superHit.damageClass = "Fire";
    DemonBoss& boss = SpawnKind<DemonBoss>(settings);
    HitRecorder& target = MakeRecorder();
    ASSERT_EQ(AttackOnce(boss, target), AttackTypeEnum::Default);
    ASSERT_EQ(AttackOnce(boss, target), AttackTypeEnum::First);
    // The damage over time's own ticks are forced and passive; the two attack hits are not.
    std::vector<HitRecorder::Hit> attacksHits;
    for (const HitRecorder::Hit& hit : target.hits) {
        if (!hit.passive) attacksHits.push_back(hit);
    }
    ASSERT_EQ(attacksHits.size(), 2u);
    // The settings cross over on purpose: only the regular hit stuns and only the super hit
    // poisons, so a mix-up of the two would fail at least one of these lines.
    EXPECT_EQ(attacksHits[0].stuns, 1);
    EXPECT_EQ(attacksHits[0].poisons, 0);
    EXPECT_EQ(attacksHits[1].stuns, 0);
    EXPECT_EQ(attacksHits[1].poisons, 1);
}

// ---- Demon --------------------------------------------------------------------

struct DemonCase {
    std::string name;
    bool super;
    int healthBefore;
    int healthAfter;
};

class DemonHealTest : public EnemyBossTest, public ::testing::WithParamInterface<DemonCase> {};

// With a maximum of 1000 a regular hit restores 30 and a super hit 100. From 990 the super hit
// would reach 1090 and stops at 1000. The share is of the maximum, not of current health: 500
// becomes 600.
TEST_P(DemonHealTest, EveryHitHealsAShareOfTheMaximumUpToIt) {
    DemonBoss& boss = SpawnKind<DemonBoss>();
    HitRecorder& target = MakeRecorder();
    // The hit methods strike the last target. Setting it by hand lets the test call them without
    // running an attack.
    boss.SetLastTarget(&target);
    boss.SetHealth(GetParam().healthBefore);
    if (GetParam().super) {
        boss.AttackSuperHit();
    } else {
        boss.AttackHit();
    }
    EXPECT_EQ(boss.MaxHealth(), 1000);
    EXPECT_EQ(boss.Health(), GetParam().healthAfter);
}

INSTANTIATE_TEST_SUITE_P(Hits, DemonHealTest,
                         ::testing::Values(DemonCase{"Regular", false, 900, 930}, DemonCase{"Super", true, 990, 1000},
                                           DemonCase{"SuperFromLow", true, 500, 600}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// ---- effects ------------------------------------------------------------------

TEST_F(EnemyBossTest, ASuperAttacksEffectStopsALittleAfterItsDuration) {
    engine::GameObject& holder = engine::GameObject::Create("SuperAttackEffect");
    engine::ParticleEmitter::Settings emitter;
    emitter.duration = 1;
    emitter.loop = true;  // only the boss ends it
    emitter.startLifetime = 0.02f;
    // The emitter must not start by itself, or the first IsPlaying check would prove nothing about
    // the boss.
    emitter.playOnCreate = false;
    engine::ParticleEmitter& effect = holder.AddComponent<engine::ParticleEmitter>(emitter);
    DemonBoss::Settings settings;
    settings.superAttackEffect = engine::Ref<engine::ParticleEmitter>(&effect);
    DemonBoss& boss = SpawnKind<DemonBoss>(settings);
    HitRecorder& target = MakeRecorder();
    boss.SetLastTarget(&target);
    boss.AttackSuperHit();
    Step();
    EXPECT_TRUE(effect.IsPlaying());
    // The effect lasts one second plus a small margin: it still plays just past the full second
    // and has stopped 0.2 seconds later.
    RunFor(1.0f);
    EXPECT_TRUE(effect.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
}

// ---- Ent ----------------------------------------------------------------------

int Regenerations(GamePerson& person) {
    int count = 0;
    for (const auto& effect : person.Effects()) {
        // Goes by the effect's dynamic type, so other effects on the unit do not disturb the
        // count.
        count += dynamic_cast<EffectHealthRegenerationSpeed*>(effect.get()) != nullptr ? 1 : 0;
    }
    return count;
}

// The checks fall at about 0.9, 1.1, 11.1, 30.9 and 31.1 seconds. The effect comes at 1, ends at
// 11 and returns at 31, so the thirty seconds run from one start to the next, not from the end of
// the effect.
TEST_F(EnemyBossTest, TheEntRegeneratesASecondAfterItStartsAndThenEveryThirtySeconds) {
    EntBoss& boss = SpawnKind<EntBoss>();
    RunFor(0.9f);
    EXPECT_EQ(Regenerations(boss), 0);
    RunFor(0.2f);
    EXPECT_EQ(Regenerations(boss), 1);
    RunFor(10.0f);
    EXPECT_EQ(Regenerations(boss), 0);  // ten seconds long
    RunFor(19.8f);
    EXPECT_EQ(Regenerations(boss), 0);
    RunFor(0.2f);
    EXPECT_EQ(Regenerations(boss), 1);
}

TEST_F(EnemyBossTest, TheEntsSpeedFollowsItsEffects) {
    EntBoss& boss = SpawnKind<EntBoss>();
    Step();
    EnemyMovementAgent* bossAgent = boss.Agent();
    ASSERT_NE(bossAgent, nullptr);
    EXPECT_FLOAT_EQ(bossAgent->MaxSpeed(), 2);
    // No step runs between adding the effect and reading the speed, so the agent has to be updated
    // while the effect is being added.
    boss.AddEffect(std::make_shared<EffectSlowdown>(5, 50));
    EXPECT_LT(bossAgent->MaxSpeed(), 2);
    EXPECT_FLOAT_EQ(bossAgent->MaxSpeed(), boss.MoveSpeed());
}

// Its passive start takes the place of the person's, which binds the refresh.
TEST_F(EnemyBossTest, ThePoseidonsSpeedStaysAsInitSetItWhateverItsEffects) {
    PoseidonBoss& boss = SpawnKind<PoseidonBoss>();
    Step();
    EnemyMovementAgent* bossAgent = boss.Agent();
    ASSERT_NE(bossAgent, nullptr);
    boss.AddEffect(std::make_shared<EffectSlowdown>(5, 50));
    // The unit's own speed does fall under the slowdown; only the agent keeps the 2 it was given.
    EXPECT_LT(boss.MoveSpeed(), 2);
    EXPECT_FLOAT_EQ(bossAgent->MaxSpeed(), 2);
}

TEST_F(EnemyBossTest, TheEntsPassiveTimerGoesWithItsDeath) {
    EntBoss& boss = SpawnKind<EntBoss>();
    RunFor(1.1f);
    // The Ref does not keep the timer alive. It turns false when the timer is gone, which is what
    // the check after the death relies on.
    const engine::Ref<Timer> timer(boss.PassiveAbilityTimer());
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->IsStarted());
    boss.KillSelf();
    Step();
    EXPECT_FALSE(timer);
}

TEST_F(EnemyBossTest, TheTutorialEntOpensWithThreeQuartersOfTheTargetsHealthThenAttacksRegularly) {
    EntBossTutorial::Settings settings;
    settings.superHitNumber = 1;  // the tutorial Ent ignores the counting
    EntBossTutorial& boss = SpawnKind<EntBossTutorial>(settings);
    Warrior::Settings heroClass;
    // Three quarters of 400 is the 300 expected from the opening hit. That hit is compared
    // exactly, whereas the regular hits of about 10 have a random spread.
    heroClass.baseMaxHealth = 400;
    HitRecorder& target = test::MakeUnitOf<HitRecorder>(heroClass);
    target.SetPosition({1, 0, 0});
    target.Spawn();
    EXPECT_EQ(AttackOnce(boss, target), AttackTypeEnum::First);
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_FLOAT_EQ(target.hits[0].amount, 300);
    // The opening happens once: the flag is already cleared after the first attack, and the next
    // two must be regular although a super number of 1 would otherwise make each attack super.
    EXPECT_FALSE(boss.IsFirstAttack());
    EXPECT_EQ(AttackOnce(boss, target), AttackTypeEnum::Default);
    EXPECT_EQ(AttackOnce(boss, target), AttackTypeEnum::Default);
    ASSERT_EQ(target.hits.size(), 3u);
    EXPECT_NEAR(target.hits[2].amount, 10, 0.6f);
}

// ---- Skat ---------------------------------------------------------------------

class DodgingBossTest : public EnemyBossTest {};

TEST_F(DodgingBossTest, TheSkatAnswersEveryHitEvenAMissWithForcedPassiveMagic) {
    Warrior::Settings dodging = KindClass();
    // A chance of one makes every blow a miss, so an answer cannot depend on damage received.
    dodging.baseDodgeChance = 1;
    SkatBoss& boss = SpawnKind<SkatBoss>({}, {0, 0, 0}, dodging);
    HitRecorder& attacker = MakeRecorder();
    // Starts at a value that no hit reports, which tells a callback that never ran from one that
    // reported zero.
    float failed = -1;
    Attacks().Hit(&attacker, &boss, DamageTypeEnum::Physics, 50, {},
                  [&failed](const DamageInfo&, float amount) { failed = amount; });
    Step();
    EXPECT_EQ(failed, 0);  // dodged
    EXPECT_EQ(boss.Health(), 1000);
    // The answer is a hit of its own, so the test allows it a further step before reading what the
    // attacker received.
    Step();
    ASSERT_EQ(attacker.hits.size(), 1u);
    const HitRecorder::Hit& answer = attacker.hits[0];
    EXPECT_EQ(answer.aggressor, &boss);
    EXPECT_EQ(answer.type, DamageTypeEnum::Magic);
    // Compared exactly: the answer does not have the random spread of the boss's attack hits.
    EXPECT_FLOAT_EQ(answer.amount, 20);
    EXPECT_TRUE(answer.forced);
    EXPECT_TRUE(answer.passive);
}

TEST_F(EnemyBossTest, TheSkatsSuperShotCarriesTheSuperHitsOwnStunAndDamageOverTime) {
    SkatBoss::Settings settings;
    settings.superShotTemplate.path = "Shots/Arrow";
    settings.superHit.damageMultiplier = 2;
    settings.superHit.setStun = true;
    settings.superHit.setStunChancePercent = 1;
    settings.superHit.stunDuration = 3;
    settings.superHit.setDamagePerSecond = true;
    settings.superHit.fullDamage = 10;
    settings.superHit.setDamageDuration = 2;
    SkatBoss& boss = SpawnKind<SkatBoss>(settings);
    HitRecorder& target = MakeRecorder({3, 0, 0});
    boss.SetLastTarget(&target);
    boss.AttackSuperHit();
    // Counted when the shot is fired, since no time has passed yet for it to reach a target three
    // units away.
    EXPECT_EQ(boss.HitCounter(), 1);
    RunFor(3.0f);
    ASSERT_FALSE(target.hits.empty());
    // The first hit is the shot itself; the damage over time may add more after it, so the test
    // asks only that the list is not empty.
    const HitRecorder::Hit& shot = target.hits[0];
    EXPECT_NEAR(shot.amount, 20, 1.2f);
    EXPECT_EQ(shot.stuns, 1);
    EXPECT_FLOAT_EQ(shot.stunDuration, 3);
    EXPECT_EQ(shot.poisons, 1);
}

// The counter stays at zero because nothing was fired, and no hit of another kind takes the shot's
// place.
TEST_F(EnemyBossTest, WithoutASuperShotTemplateTheSkatsSuperHitIsSkippedUncounted) {
    SkatBoss& boss = SpawnKind<SkatBoss>();
    HitRecorder& target = MakeRecorder({3, 0, 0});
    boss.SetLastTarget(&target);
    boss.AttackSuperHit();
    EXPECT_EQ(boss.HitCounter(), 0);
    RunFor(1.0f);
    EXPECT_TRUE(target.hits.empty());
}

// ---- Poseidon -----------------------------------------------------------------

TEST_F(EnemyBossTest, ThePoseidonsShieldRisesAfterASecondThenEveryFortyFiveSecondsForFifteen) {
    PoseidonBoss& boss = SpawnKind<PoseidonBoss>();
    int starts = 0;
    int ends = 0;
    // The subscription objects are kept in variables for the whole test, as the counting has to
    // last through both rounds.
    auto onStart = boss.OnStartPassiveAbility.Subscribe([&starts] { ++starts; });
    auto onEnd = boss.OnEndPassiveAbility.Subscribe([&ends] { ++ends; });
    RunFor(0.9f);
    EXPECT_EQ(starts, 0);
    RunFor(0.2f);
    EXPECT_EQ(starts, 1);
    // The shield goes up at 1 second, ends at 16 and goes up again at 46. The checks sit 0.1
    // seconds to either side of each moment, so changing one wait shifts all the later ones.
    RunFor(14.8f);
    EXPECT_EQ(ends, 0);
    RunFor(0.2f);
    EXPECT_EQ(ends, 1);
    RunFor(29.8f);  // 45.9 s since the start
    EXPECT_EQ(starts, 1);
    RunFor(0.2f);
    EXPECT_EQ(starts, 2);
}

TEST_F(EnemyBossTest, ThePoseidonsShieldTakesAtMostItsCapacity) {
    PoseidonBoss& boss = SpawnKind<PoseidonBoss>({}, {0, 0, 0}, KindClass(5000));
    HitRecorder& attacker = MakeRecorder();
    // Waits until just after the first shield goes up at one second; the hits would otherwise go
    // straight to health.
    RunFor(1.1f);
    Attacks().Hit(&attacker, &boss, DamageTypeEnum::None, 1500);
    Step();
    EXPECT_EQ(boss.Health(), 5000);
    Attacks().Hit(&attacker, &boss, DamageTypeEnum::None, 1500);
    Step();
    // The first hit of 1500 was taken whole. The second costs 1000 health, so the shield had only
    // 500 left, which makes a capacity of 2000 in all.
    EXPECT_EQ(boss.Health(), 4000);
}

TEST_F(EnemyBossTest, APoseidonThatDiesRaisesNoFurtherShield) {
    PoseidonBoss& boss = SpawnKind<PoseidonBoss>();
    int starts = 0;
    auto onStart = boss.OnStartPassiveAbility.Subscribe([&starts] { ++starts; });
    RunFor(2.0f);
    ASSERT_EQ(starts, 1);
    // The timer for the next shield must exist while the boss lives, otherwise its absence after
    // the death would prove nothing.
    const engine::Ref<Timer> timer(boss.PassiveTimer());
    ASSERT_TRUE(timer);
    boss.KillSelf();
    Step();
    EXPECT_FALSE(timer);
    EXPECT_EQ(starts, 1);
}

// ---- Mamont -------------------------------------------------------------------

struct BlowCase {
    std::string name;
    float heroDistance;
    bool heroStruck;
};

class MamontBlowTest : public EnemyBossTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(MamontBlowTest, OnlyTheBlowInWhichTheTimerPassesAMinuteStrikes) {
    MamontBoss::Settings settings;
    settings.superHit.damageMultiplier = 2;
    MamontBoss& boss = SpawnKind<MamontBoss>(settings);
    MakeCurrentHero();
    HitRecorder& target = MakeRecorder({2, 0, 0}, PersonType::Ally);
    // The hero stands straight along z from the target, so heroDistance is exactly the distance
    // between the two. From the origin it would be slightly more.
    PlaceHero({2, 0, GetParam().heroDistance});
    const int heroHealth = hero->Health();
    boss.SetLastTarget(&target);
    // Fourteen rounds of 4.1 seconds make 57.4 seconds, still short of a minute. None of these
    // blows may hurt anyone, yet each one counts; the two rounds that follow reach 65.6 seconds.
    for (int blow = 0; blow < 14; ++blow) {
        boss.AttackSuperHit();
        RunFor(4.1f);
    }
    EXPECT_TRUE(target.hits.empty());
    EXPECT_EQ(hero->Health(), heroHealth);
    EXPECT_EQ(boss.HitCounter(), 14);
    // The minute passes in the next blow or the one after.
    for (int blow = 0; blow < 2; ++blow) {
        boss.AttackSuperHit();
        RunFor(4.1f);
    }
    // The blow strikes either the hero or the last target, never both. A hero within reach is
    // preferred, and the target is hit only when he is outside.
    if (GetParam().heroStruck) {
        EXPECT_LT(hero->Health(), heroHealth);
        EXPECT_TRUE(target.hits.empty());
    } else {
        EXPECT_EQ(hero->Health(), heroHealth);
        ASSERT_EQ(target.hits.size(), 1u);
        EXPECT_NEAR(target.hits[0].amount, 20, 1.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(HeroDistances, MamontBlowTest,
                         ::testing::Values(BlowCase{"Inside", 9.9f, true}, BlowCase{"Outside", 10.1f, false}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// ---- Gigant -------------------------------------------------------------------

struct GigantCase {
    std::string name;
    float heroDistance;
    bool heroStruck;
};

class GigantSuperHitTest : public EnemyBossTest, public ::testing::WithParamInterface<GigantCase> {};

// A distance of exactly 15 still counts as within range, which the case at the edge pins down.
TEST_P(GigantSuperHitTest, TheSuperHitFindsTheHeroWithinItsRange) {
    GigantBoss& boss = SpawnKind<GigantBoss>();
    MakeCurrentHero();
    HitRecorder& target = MakeRecorder({1, 0, 0}, PersonType::Ally);
    // Along the diagonal, to stay on the floor.
    const float side = GetParam().heroDistance / std::sqrt(2.0f);
    // Equal shares on both axes put the hero at heroDistance from the origin: 14 becomes about 9.9
    // on x and on z.
    PlaceHero({side, 0, side});
    const int heroHealth = hero->Health();
    boss.SetLastTarget(&target);
    boss.AttackSuperHit();
    Step();
    EXPECT_EQ(boss.HitCounter(), 1);
    EXPECT_EQ(hero->Health() < heroHealth, GetParam().heroStruck);
    // As the hero replaces the target, the target's hits are the reverse of the hero's: none if he
    // was struck, one if he was too far away.
    EXPECT_EQ(target.hits.size(), GetParam().heroStruck ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(HeroDistances, GigantSuperHitTest,
                         ::testing::Values(GigantCase{"Near", 14, true}, GigantCase{"AtTheEdge", 15, true},
                                           GigantCase{"Far", 16, false}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace tarnvale
