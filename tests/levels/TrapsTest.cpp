/*
 * Checks the damage formula of a trap's class, then a marsh's life from Inactive through Prepare
 * to Active and back, and last the stones that rise and sink with it. The hero and the enemies
 * stand still while the marsh is moved onto them and away, so each move stands for someone
 * entering or leaving. The outcome is read from the marsh, from the counters that the fixture
 * keeps for the manager's events, and from the info bars and the minimap.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/MarshTrap.h"
#include "levels/TrapClass.h"
#include "levels/TrapEffectController.h"
#include "levels/TrapInfoBar.h"
#include "levels/TrapTriggerEvent.h"
#include "levels/TrapsManager.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/ScaleTween.h"
#include "tests/levels/TrapsTestSupport.h"

namespace tarnvale::test {
namespace {

struct TrapDamageCase {
    std::string name;
    float parametersCoef;
    float damage;
};

class TrapClassDamageTest : public SceneFixture, public ::testing::WithParamInterface<TrapDamageCase> {};

// Base 10, intelligence 4, damageCoef 10: (10 + 4 × 10) × max(1, coefficient).
TEST_P(TrapClassDamageTest, DamageIsBasePlusIntelligenceTimesItsCoefficientNeverScaledDown) {
    TrapClass::Settings stats;
    stats.baseDamage = 10;
    stats.baseIntelligence = 4;
    stats.damageCoef = 10;
    stats.parametersCoef = GetParam().parametersCoef;
    stats.baseAttackRange = 7;
    TrapClass& trapClass = engine::GameObject::Create("Class").AddComponent<TrapClass>(stats);
    EXPECT_FLOAT_EQ(trapClass.Damage(), GetParam().damage);
    // The coefficient leaves the range alone: it stays 7 in the Double case too, where the damage
    // doubles.
    EXPECT_EQ(trapClass.AttackRange(), 7);
    EXPECT_EQ(trapClass.ClassType(), CharacterClassEnum::Mage);
}

// Half and One both give 50, because 10 + 4 × 10 is multiplied by at least 1; Double gives 50 × 2
// = 100.
INSTANTIATE_TEST_SUITE_P(Coefficients, TrapClassDamageTest,
                         ::testing::Values(TrapDamageCase{"Half", 0.5f, 50}, TrapDamageCase{"One", 1, 50},
                                           TrapDamageCase{"Double", 2, 100}),
                         [](const ::testing::TestParamInfo<TrapDamageCase>& p) { return p.param.name; });

class MarshTrapTest : public TrapsFixture {
protected:
    static inline const engine::Vector3 kAway{-30, 0, -30};
    static inline const engine::Vector3 kEnemyAt{30, 0, 20};

    void SetUp() override {
        TrapsFixture::SetUp();
        // Only the ten seconds of work come from this class. Its range stays 0, and the marsh's
        // reach of 2 comes from the marsh's own settings.
        UseTrapClass(10);
        MakeHero();
    }
    // A marsh armed by the hero at the origin, then put back out of the way.
    MarshTrap& ArmedMarsh() {
        // The frames before the first move let the marsh start. It stays in Prepare after leaving
        // the hero, which is what lets a test bring it to an enemy later. The state is checked
        // with EXPECT because ASSERT works only in functions that return void.
        MarshTrap& marsh = MakeMarsh(kAway);
        Step(2);
        MoveTrap(marsh, {0, 0, 0});
        MoveTrap(marsh, kAway);
        EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Prepare);
        return marsh;
    }
    static TrapTriggerEvent& ArmingOf(MarshTrap& marsh) {
        // Looks the child up by the name MakeMarsh gives it, so it serves only marshes made there.
        return *marsh.GetTransform().Find("Arming")->GetGameObject().GetComponent<TrapTriggerEvent>();
    }
};

TEST_F(MarshTrapTest, ItStartsInactiveWithFullTimeRegisteredAndWithABar) {
    MarshTrap& marsh = MakeMarsh(kAway);
    Step(2);
    EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Inactive);
    EXPECT_EQ(marsh.Health(), 10);
    EXPECT_EQ(marsh.PersonType(), PersonType::Trap);
    EXPECT_FALSE(marsh.Used());
    ASSERT_EQ(traps->TrapsOnLevel().size(), 1u);
    EXPECT_EQ(bars->BarOwners(), std::vector<GamePerson*>{&marsh});
    const auto* aura = marsh.GetTransform().Find("Aura")->GetGameObject().GetComponent<engine::ParticleEmitter>();
    EXPECT_FLOAT_EQ(aura->StartSize(), 8) << "its range of 2, times 4";
    game->StartGame();
    ASSERT_EQ(map->Points().size(), 1u);
    EXPECT_EQ(map->Points()[0].type, MapManager::PointType::MarshTrap);
}

TEST_F(MarshTrapTest, ItsBarHidesWhileItRestsAndTheSameBarShowsAgainWhenItWorks) {
    MarshTrap& marsh = MakeMarsh(kAway);
    Step(2);
    ASSERT_EQ(bars->ActiveTrapInfo().size(), 1u);
    TrapInfoBar& bar = *bars->ActiveTrapInfo()[0];
    EXPECT_EQ(bar.Owner(), &marsh);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(bar.Alpha(), 0) << "it starts resting";
    marsh.UpdateState(TrapState::Active);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(bar.Alpha(), 1);
    // Both counts are integers, so they are cast before dividing; 9 / 10 would otherwise give 0
    // instead of 0.9.
    EXPECT_NEAR(bar.HealthValue(), static_cast<float>(marsh.Health()) / static_cast<float>(marsh.MaxHealth()), 1e-6f);
    marsh.UpdateState(TrapState::Inactive);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(bar.Alpha(), 0);
    marsh.UpdateState(TrapState::Active);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(bar.Alpha(), 1);
    EXPECT_EQ(bars->ActiveTrapInfo(), std::vector<TrapInfoBar*>{&bar}) << "one bar for the level";
    EXPECT_TRUE(bars->PoolTrapInfo().empty());
}

TEST_F(MarshTrapTest, TheHerosArmingCountsAsUsedBeforeAnyEnemyComes) {
    MarshTrap& marsh = MakeMarsh(kAway);
    Step(2);
    // The start of a trap can raise this event as well, so the arming is measured against the
    // count after the first frames.
    const int before = wireChanges;
    MoveTrap(marsh, {0, 0, 0});
    EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Prepare);
    EXPECT_TRUE(marsh.Used());
    EXPECT_EQ(wireChanges, before + 1);
    EXPECT_EQ(traps->CountUsedTraps(), 1);
    // Prepare makes a trap used but not active, so the two counts differ here.
    EXPECT_EQ(traps->ActiveTrapsCount(), 0);
    ASSERT_EQ(map->Points().size(), 1u);
    EXPECT_EQ(map->Points()[0].type, MapManager::PointType::Tick);
}

TEST_F(MarshTrapTest, AnEnemyWakesThePreparedMarshAndIsSlowedOncePerStay) {
    Enemy& enemy = SpawnEnemy(kEnemyAt);
    MarshTrap& marsh = ArmedMarsh();
    Step(2);
    ASSERT_EQ(Slowdowns(enemy), 0);

    MoveTrap(marsh, kEnemyAt);
    EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Active);
    EXPECT_EQ(traps->ActiveTrapsCount(), 1);
    EXPECT_EQ(Slowdowns(enemy), 1);
    EXPECT_EQ(marsh.Enemies().size(), 1u);

    Step(30);
    EXPECT_EQ(Slowdowns(enemy), 1) << "staying adds none";

    MoveTrap(marsh, kEnemyAt + engine::Vector3(0, 0, 10));
    EXPECT_EQ(Slowdowns(enemy), 0) << "leaving strips the enemy's effects";
    EXPECT_TRUE(marsh.Enemies().empty());
    EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Active);

    MoveTrap(marsh, kEnemyAt);
    EXPECT_EQ(Slowdowns(enemy), 1) << "coming back slows again";
}

TEST_F(MarshTrapTest, AnActiveMarshWorksTenSecondTicksThenFreesItsEnemies) {
    Enemy& enemy = SpawnEnemy(kEnemyAt);
    MarshTrap& marsh = ArmedMarsh();
    std::vector<int> healths;
    subscriptions.push_back(
        marsh.OnHealthChanged.Subscribe([&healths](GamePerson&, int health, int) { healths.push_back(health); }));
    MoveTrap(marsh, kEnemyAt);
    ASSERT_EQ(marsh.CurrentTrapState(), TrapState::Active);
    ASSERT_EQ(Slowdowns(enemy), 1);
    const engine::GameObject& shown = marsh.GetTransform().Find("ActiveState")->GetGameObject();
    EXPECT_TRUE(shown.ActiveSelf());
    // Drops whatever was reported while the marsh was being armed and woken, leaving only the
    // countdown.
    healths.clear();

    RunFor(8.9f);
    EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Active);
    // 8.9 s and the frames of the move are short of ten seconds; with 1.3 s more the total passes
    // 10.2 s, so the tenth tick has come, taken the health to 0 and ended the work.
    RunFor(1.3f);
    EXPECT_EQ(healths, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Inactive);
    EXPECT_EQ(Slowdowns(enemy), 0);
    EXPECT_TRUE(marsh.Enemies().empty());
    EXPECT_EQ(traps->ActiveTrapsCount(), 0);
    EXPECT_FALSE(shown.ActiveSelf());

    RunFor(3);
    EXPECT_EQ(healths.size(), 10u) << "an inactive marsh loses no more time";
}

TEST_F(MarshTrapTest, AMarshWithoutLimitStaysActiveAndShowsNoBar) {
    Enemy& enemy = SpawnEnemy(kEnemyAt);
    MarshTrap& marsh = MakeMarsh(kAway, PersonType::Enemy, true);
    int shown = 0;
    // Subscribed before the first frames, so that a bar asked for while the marsh starts would be
    // counted too.
    subscriptions.push_back(marsh.OnShowInfoBar.Subscribe([&shown] { ++shown; }));
    Step(2);
    MoveTrap(marsh, kEnemyAt);
    ASSERT_EQ(marsh.CurrentTrapState(), TrapState::Active) << "an enemy arming trigger switches it on";
    // Half as long again as the ten seconds a limited marsh would last.
    RunFor(15);
    EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Active);
    EXPECT_EQ(marsh.Health(), 10);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Slowdowns(enemy), 1);
}

TEST_F(MarshTrapTest, AHeroArmingAreaIgnoresEnemiesAndFiresAgainOnlyAfterTheMarshWentInactive) {
    SpawnEnemy(kEnemyAt);
    MarshTrap& marsh = MakeMarsh(kAway);
    std::vector<PersonType> entered;
    subscriptions.push_back(
        ArmingOf(marsh).OnPersonEnter.Subscribe([&entered](PersonType type) { entered.push_back(type); }));
    Step(2);
    MoveTrap(marsh, kEnemyAt);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Inactive) << "an inactive marsh ignores enemies too";

    MoveTrap(marsh, {0, 0, 0});
    EXPECT_EQ(entered, std::vector<PersonType>{PersonType::Hero});
    MoveTrap(marsh, kAway);
    MoveTrap(marsh, {0, 0, 0});
    EXPECT_EQ(entered.size(), 1u) << "it fired once";

    // Going inactive lets the arming area fire again. The marsh still lies on the hero at this
    // point, so it is taken off him and brought back to make a fresh entry, and the count goes
    // from 1 to 2.
    marsh.UpdateState(TrapState::Inactive);
    MoveTrap(marsh, kAway);
    MoveTrap(marsh, {0, 0, 0});
    EXPECT_EQ(entered.size(), 2u);
    EXPECT_EQ(marsh.CurrentTrapState(), TrapState::Prepare);
}

TEST_F(MarshTrapTest, WithTwoTrapsAllUsedIsFirstRaisedWhenTheSecondIsUsedThenAtEveryChange) {
    MarshTrap& first = MakeMarsh(kAway);
    MarshTrap& second = MakeMarsh(kAway + engine::Vector3(-20, 0, 0));
    Step(2);
    EXPECT_EQ(traps->CountAllTraps(), 2);
    EXPECT_FALSE(traps->IsAllTrapsActivated());
    first.UpdateState(TrapState::Prepare);
    EXPECT_EQ(allUsed, 0);
    second.UpdateState(TrapState::Prepare);
    EXPECT_EQ(allUsed, 1);
    first.UpdateState(TrapState::Active);
    EXPECT_EQ(allUsed, 2);
    // Use is remembered: back at Inactive the second trap still counts as used, so this change
    // raises the event a third time, while only the first trap counts as active.
    second.UpdateState(TrapState::Inactive);
    EXPECT_EQ(allUsed, 3);
    EXPECT_TRUE(traps->IsAllTrapsActivated());
    EXPECT_EQ(traps->ActiveTrapsCount(), 1);
}

TEST_F(MarshTrapTest, ALevelWithoutTrapsCountsAsAllActivated) {
    // With no traps there is none left unused, so the answer is true. Code that needs at least one
    // trap has to look at CountAllTraps as well.
    EXPECT_TRUE(traps->IsAllTrapsActivated());
    EXPECT_EQ(traps->CountAllTraps(), 0);
}

TEST_F(MarshTrapTest, AnArmingTriggerOfScenedataReadsItsKindByNameAndLogsAnUnknownOne) {
    auto good = engine::SceneData::Parse(
        R"({"name": "Arming", "components": [{"type": "Collider", "isTrigger": true},
            {"type": "TrapTriggerEvent", "personTypeMask": "Enemy"}]})",
        "Arming.json", engine::SceneData::Kind::Template);
    auto bad = engine::SceneData::Parse(
        R"({"name": "Arming", "components": [{"type": "Collider", "isTrigger": true},
            {"type": "TrapTriggerEvent", "personTypeMask": "Dragon"}]})",
        "BadArming.json", engine::SceneData::Kind::Template);
    ASSERT_NE(good, nullptr);
    // An unknown kind does not stop the parsing, where it is just text. It shows only on the built
    // component, which falls back to Hero and logs the name it could not match.
    ASSERT_NE(bad, nullptr);
    engine::GameObject& read = engine::Instantiate(engine::SceneData::MakeTemplate(good, "Arming"));
    EXPECT_EQ(read.GetComponent<TrapTriggerEvent>()->PersonTypeMask(), PersonType::Enemy);
    engine::GameObject& fallback = engine::Instantiate(engine::SceneData::MakeTemplate(bad, "BadArming"));
    EXPECT_EQ(fallback.GetComponent<TrapTriggerEvent>()->PersonTypeMask(), PersonType::Hero);
    EXPECT_TRUE(LogCapture().Contains("Dragon"));
}

TEST_F(MarshTrapTest, StonesRiseAsTheMarshIsArmedAndSinkBackHomeWhenItDriesUp) {
    engine::GameObject& holder = engine::GameObject::Create("Stones");
    engine::GameObject& floating = engine::GameObject::Create("Float", &holder.GetTransform());
    ui::PositionTween::Settings bob;
    bob.to = {0, 1, 0};
    bob.style = ui::Tween::Style::PingPong;
    bob.useGameTime = true;
    bob.playOnStart = false;
    auto& bobbing = floating.AddComponent<ui::PositionTween>(bob);
    ui::ScaleTween::Settings grow;
    grow.from = {0.2f, 0.2f, 0.2f};
    grow.useGameTime = true;
    grow.playOnStart = false;
    auto& stone = engine::GameObject::Create("Stone", &floating.GetTransform()).AddComponent<ui::ScaleTween>(grow);
    TrapEffectController::Settings settings;
    // The controller is given the stone alone. The bobbing sits on the stone's parent, and the
    // checks below show that the controller starts and stops it all the same.
    settings.stoneMeshes.emplace_back(&stone);
    auto& stones = holder.AddComponent<TrapEffectController>(settings);

    stones.PlayPrepareTrapAnimation();
    EXPECT_TRUE(stone.IsPlaying());
    EXPECT_TRUE(stone.IsForward());
    EXPECT_TRUE(bobbing.IsPlaying());
    RunFor(0.5f);
    EXPECT_GT(floating.GetTransform().LocalPosition().y, 0.1f);

    stones.PlayInactiveTrapAnimation();
    EXPECT_FALSE(stone.IsForward()) << "the stone shrinks back";
    // Stopping the bobbing and putting the holder back at its home belong together: a tween left
    // running would move it off again in the next frames, which the last check would catch.
    EXPECT_FALSE(bobbing.Enabled());
    EXPECT_EQ(floating.GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
    RunFor(0.5f);
    EXPECT_EQ(floating.GetTransform().LocalPosition(), engine::Vector3(0, 0, 0)) << "and floats no more";
}

}  // namespace
}  // namespace tarnvale::test
