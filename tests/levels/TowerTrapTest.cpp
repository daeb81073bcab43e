/*
 * Puts a tower to work and checks how it wears out, picks targets, shoots and shows itself. The
 * tower stands far from the hero and is either brought onto him by moving its container or
 * switched on directly with UpdateState; frames are then stepped until the effect can be read.
 * Shots are counted from the captured log rather than seen as objects, so these tests depend on
 * the wording of the tower's log line.
 */
#include "levels/TowerTrap.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/AttackManager.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Time.h"
#include "tests/levels/TrapsTestSupport.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// A tower of 5 seconds, range 6 and two shots a second, well away from the
// hero at the origin; enemies stand around it out of the hero's sight.
class TowerTrapTest : public TrapsFixture {
protected:
    static inline const engine::Vector3 kTowerAt{30, 0, 0};

    Warrior::Settings EnemyClass() const override { return PlainEnemyClass(1000); }

    void SetUp() override {
        TrapsFixture::SetUp();
        // Has to come before a tower is made: the tower's settings hold only the path under which
        // this class is registered.
        UseTrapClass(5, 6, 2);
    }
    // Builds another tower on each call, so a test calls it once and keeps the reference. The two
    // frames let it start before its state is read.
    TowerTrap& Tower() {
        TowerTrap& tower = MakeTower(kTowerAt);
        Step(2);
        return tower;
    }
    // Each shot is logged.
    int Shots() {
        // The whole captured log is counted, so this is a running total; to notice a new shot,
        // compare it with an earlier value.
        int count = 0;
        for (const auto& line : LogCapture().Lines()) {
            if (line.text.find("shoots at") != std::string::npos) ++count;
        }
        return count;
    }
    // Steps until the next shot, at most `seconds`; whether one came.
    bool StepToNextShot(float seconds = 2) {
        const int before = Shots();
        const float until = engine::Time::TimeSinceStart() + seconds;
        while (Shots() == before && engine::Time::TimeSinceStart() < until) Step();
        return Shots() > before;
    }
};

TEST_F(TowerTrapTest, WhileTheHeroStandsInItsAreaItNeverWearsOutAfterHeLeavesItLastsFiveTicks) {
    MakeHero();
    TowerTrap& tower = Tower();
    ASSERT_EQ(tower.CurrentTrapState(), TrapState::Inactive);
    MoveTrap(tower, {0, 0, 0});
    EXPECT_EQ(tower.CurrentTrapState(), TrapState::Active);
    EXPECT_TRUE(tower.IsHeroNearTrap());
    RunFor(8);
    EXPECT_EQ(tower.CurrentTrapState(), TrapState::Active);
    EXPECT_EQ(tower.Health(), 5);

    MoveTrap(tower, kTowerAt);
    EXPECT_FALSE(tower.IsHeroNearTrap());
    // One health goes each second once the hero is out. After 3.9 s and the few frames of the move
    // at least one is left; by 5.1 s the fifth tick has brought it to 0 and so to Inactive.
    RunFor(3.9f);
    EXPECT_EQ(tower.CurrentTrapState(), TrapState::Active);
    RunFor(1.2f);
    EXPECT_EQ(tower.CurrentTrapState(), TrapState::Inactive);
    EXPECT_EQ(tower.Health(), 0);
}

TEST_F(TowerTrapTest, EachEntryRefillsItThenItDropsOneASecond) {
    MakeHero();
    TowerTrap& tower = Tower();
    for (int visit = 0; visit < 3; ++visit) {
        MoveTrap(tower, {0, 0, 0});
        EXPECT_EQ(tower.Health(), 5) << "visit " << visit;
        MoveTrap(tower, kTowerAt);
        RunFor(2.2f);
        // The bounds leave room for when the first tick falls: 2.2 s take about two of the five.
        // Some health must be gone but not all, so that the next visit refills a tower that is
        // still working.
        EXPECT_LE(tower.Health(), 4);
        EXPECT_GE(tower.Health(), 2);
    }
    MoveTrap(tower, {0, 0, 0});
    std::vector<std::pair<float, int>> drops;
    // Subscribed after the refill, so only the drops 4, 3, 2, 1, 0 are recorded. The handler
    // writes to a local; TearDown clears subscriptions before the base teardown runs.
    subscriptions.push_back(tower.OnHealthChanged.Subscribe(
        [&drops](GamePerson&, int health, int) { drops.emplace_back(engine::Time::TimeSinceStart(), health); }));
    MoveTrap(tower, kTowerAt);
    RunFor(6);
    ASSERT_EQ(drops.size(), 5u);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(drops[i].second, 4 - static_cast<int>(i));
        if (i > 0) {
            EXPECT_NEAR(drops[i].first - drops[i - 1].first, 1.0f, 0.02f);
        }
    }
    EXPECT_EQ(tower.CurrentTrapState(), TrapState::Inactive);
}

TEST_F(TowerTrapTest, AttackSpeedTwoFiresAtMostEveryHalfSecond) {
    TowerTrap& tower = Tower();
    SpawnEnemy(kTowerAt + engine::Vector3(3, 0, 0));
    tower.UpdateState(TrapState::Active);
    std::vector<float> times;
    // With no hero to refill it the tower works for five seconds, so 2.6 s stay well inside. Even
    // at gaps of 0.56 s they hold four shots, as 3 × 0.56 = 1.68.
    const float until = engine::Time::TimeSinceStart() + 2.6f;
    int seen = Shots();
    while (engine::Time::TimeSinceStart() < until) {
        Step();
        if (Shots() > seen) {
            seen = Shots();
            times.push_back(engine::Time::TimeSinceStart());
        }
    }
    ASSERT_GE(times.size(), 4u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.5f - 1e-4f);
        EXPECT_LT(times[i] - times[i - 1], 0.56f) << "and reloads in about that time";
    }
}

TEST_F(TowerTrapTest, OfTwoAtEqualDistanceTheEarlierIsTakenAndKeptWhileValid) {
    TowerTrap& tower = Tower();
    Enemy& first = SpawnEnemy(kTowerAt + engine::Vector3(3, 0, 0));
    SpawnEnemy(kTowerAt + engine::Vector3(-3, 0, 0));
    tower.UpdateState(TrapState::Active);
    Step(2);
    EXPECT_EQ(tower.LastTarget(), &first);
    Enemy& closer = SpawnEnemy(kTowerAt + engine::Vector3(0, 0, 1));
    Step(40);
    EXPECT_EQ(tower.LastTarget(), &first) << "kept while it stays valid";
    first.KillSelf();
    RunFor(0.6f);  // past the reload
    EXPECT_EQ(tower.LastTarget(), &closer);
}

TEST_F(TowerTrapTest, EnemiesOutOfRangeAreNotTargeted) {
    TowerTrap& tower = Tower();
    SpawnEnemy(kTowerAt + engine::Vector3(6.5f, 0, 0));
    tower.UpdateState(TrapState::Active);
    Step(10);
    EXPECT_EQ(tower.LastTarget(), nullptr);
    EXPECT_EQ(Shots(), 0);
}

TEST_F(TowerTrapTest, OnlyTheFirstHeroSetsTheShotDamageAndAShotHitsTwice) {
    Warrior::Settings strong = HeroClass();
    strong.baseDamage = 40;
    TestHero& heroOf40 = MakeHero(strong);
    ASSERT_FLOAT_EQ(heroOf40.Damage(), 40);
    TowerTrap& tower = Tower();
    // The tower starts with no damage; the first OnHeroSpawned it hears sets it, here to 30 from
    // the hero's 40.
    EXPECT_FLOAT_EQ(tower.Damage(), 0);
    ActionExtension::SafeInvoke(HeroManager::OnHeroSpawned, static_cast<Hero&>(heroOf40));
    EXPECT_FLOAT_EQ(tower.Damage(), 30);
    Warrior::Settings weak = HeroClass();
    weak.baseDamage = 4;
    ActionExtension::SafeInvoke(HeroManager::OnHeroSpawned, static_cast<Hero&>(MakeHeroOf<TestHero>(weak)));
    EXPECT_FLOAT_EQ(tower.Damage(), 30) << "later spawns change nothing";

    Enemy& enemy = SpawnEnemy(kTowerAt + engine::Vector3(3, 0, 0));
    // Asking for an order does not hurt the enemy by itself: the health checked at the end lacks
    // only the shot's two orders of 30.
    const auto order = tower.InflictDamage(&enemy);
    EXPECT_FLOAT_EQ(order->Amount(), 30);
    EXPECT_EQ(order->Type(), DamageTypeEnum::Magic);

    tower.UpdateState(TrapState::Active);
    ASSERT_TRUE(StepToNextShot());
    // 0.4 s let the flight over 3 units end but fall short of the 0.5 s reload, so exactly one
    // shot has done its work.
    RunFor(0.4f);
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(enemy.Health(), 1000 - 60) << "the shot's own order and the one at the end of its flight";
}

TEST_F(TowerTrapTest, ATargetThatDiedGetsNoEndOfFlightOrder) {
    TowerTrap& tower = Tower();
    Enemy& enemy = SpawnEnemy(kTowerAt + engine::Vector3(3, 0, 0));
    tower.UpdateState(TrapState::Active);
    Step(2);
    ASSERT_EQ(tower.LastTarget(), &enemy);
    AttackManager* attacks = AttackManager::ExistingInstance();
    ASSERT_NE(attacks, nullptr);
    const int pending = attacks->PendingCount();
    tower.AttackHit();
    EXPECT_EQ(attacks->PendingCount(), pending + 1) << "a live target gets it";
    Step();
    enemy.KillSelf();
    // Counted afresh, since the step and the kill may have changed the number; only AttackHit lies
    // between this and the check.
    const int afterDeath = attacks->PendingCount();
    tower.AttackHit();
    EXPECT_EQ(attacks->PendingCount(), afterDeath);
}

enum class Halt { Paused, Over };

struct HaltCase {
    std::string name;
    Halt halt;
};

// The parameter comes through WithParamInterface because TowerTrapTest already derives from
// ::testing::Test; TestWithParam would bring in a second one.
class TowerHaltTest : public TowerTrapTest, public ::testing::WithParamInterface<HaltCase> {};

TEST_P(TowerHaltTest, NoShotWhileTheGameIsPausedOrOver) {
    TowerTrap& tower = Tower();
    SpawnEnemy(kTowerAt + engine::Vector3(3, 0, 0));
    game->StartGame();
    if (GetParam().halt == Halt::Paused) {
        game->Pause();
        EXPECT_TRUE(tower.IsPaused());
    } else {
        game->LoseGame();
    }
    // An enemy is in range and the tower is at work, so the halt alone can hold back the shot.
    tower.UpdateState(TrapState::Active);
    Step(120);
    EXPECT_EQ(Shots(), 0);
    if (GetParam().halt == Halt::Paused) {
        game->Resume();
        EXPECT_TRUE(StepToNextShot()) << "it shoots again once resumed";
    }
}

INSTANTIATE_TEST_SUITE_P(Halts, TowerHaltTest,
                         ::testing::Values(HaltCase{"Paused", Halt::Paused}, HaltCase{"Over", Halt::Over}),
                         [](const ::testing::TestParamInfo<HaltCase>& p) { return p.param.name; });

TEST_F(TowerTrapTest, ItsAuraShowsTheActivationAreaWhileIdleAndTheRangeWhileWorking) {
    TowerTrap& tower = Tower();
    engine::GameObject& auraObject = tower.GetTransform().Find("Aura")->GetGameObject();
    const auto* aura = auraObject.GetComponent<engine::ParticleEmitter>();
    EXPECT_FALSE(auraObject.ActiveSelf()) << "shown once the game starts";
    // The size is four times the radius shown: 2 × 4 = 8 for the hero's area, 6 × 4 = 24 for the
    // attack range.
    EXPECT_FLOAT_EQ(aura->StartSize(), 8);
    EXPECT_EQ(aura->StartColor(), engine::Color(0, 0, 1, 1));
    tower.UpdateState(TrapState::Active);
    EXPECT_FLOAT_EQ(aura->StartSize(), 24);
    EXPECT_EQ(aura->StartColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(towerChanges, 2) << "its idle start and this";
    game->StartGame();
    EXPECT_TRUE(auraObject.ActiveSelf());
    ASSERT_EQ(map->Points().size(), 2u);
    EXPECT_EQ(map->Points()[1].type, MapManager::PointType::Tower) << "after the tick of its first use";
}

}  // namespace
}  // namespace tarnvale::test
