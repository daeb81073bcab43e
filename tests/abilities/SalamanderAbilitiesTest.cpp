/*
 * Runs the salamander's three abilities against enemies placed at chosen distances, and reads the
 * result from the hits they record, the hero's mana and the ability's state. Burning is passive:
 * it is held, time is run, and the ticks are counted. The fireball needs a press, a tap and an
 * animation event before the ball flies, while the explosion needs just the press and its event.
 * Mana and cooldown are therefore checked after the event, not after the press.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/SalamanderBurning.h"
#include "abilities/SalamanderExplosion.h"
#include "abilities/SalamanderFireball.h"
#include "foundation/flow/Timer.h"
#include "platform/engine/ObjectPool.h"
#include "presentation/GamePlayEffectsManager.h"
#include "tests/abilities/AimedKitSupport.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

// ---- burning

// The level's effects manager with its burning effect, and a hit effect
// whose fresh copies are counted.
class SalamanderBurningTest : public test::AimedKitFixture {
protected:
    // The base SetUp runs first. The effects manager and the hit template are then in place before
    // a test creates the ability.
    void SetUp() override {
        AimedKitFixture::SetUp();
        GamePlayEffectsManager::Settings effects;
        effects.effectBurningEnemy.path = "Effects/BurningEnemy";
        engine::GameObject::Create("Effects").AddComponent<GamePlayEffectsManager>(effects);

        engine::Template hit;
        hit.name = "TestBurningHit";
        // Runs when a new copy is built from the template, so each built effect leaves a reference
        // in hitEffects.
        hit.build = [this](engine::GameObject& root) {
            root.AddComponent<GamePlayEffect>();
            hitEffects.emplace_back(&root);
        };
        engine::Resources::RegisterTemplate("Effects/TestBurningHit", hit);
        Step();
    }

    // Without the hit effect its template path is left unset. The bag has no mana cost or
    // cooldown, since a passive is never pressed.
    SalamanderBurning& Burning(bool withHitEffect = true) {
        SalamanderBurning::Settings settings;
        if (withHitEffect) settings.hitEffectTemplate.path = "Effects/TestBurningHit";
        return HeldWith<SalamanderBurning>(settings, Parameters{{P::RADIUS, "3"}, {P::DAMAGE_COEF, "0.5"}});
    }

    // The level's burning effects hanging on the enemy.
    static int Flames(const GamePerson& enemy) {
        // Looks at direct children by object name, so a flame attached deeper in the enemy would
        // not be counted.
        int count = 0;
        for (const engine::Transform* child : enemy.GetTransform().Children()) {
            if (child->GetGameObject().Name() == "BurningEnemy") ++count;
        }
        return count;
    }

    // References rather than plain pointers, so that Live can leave out copies that have been
    // destroyed since.
    std::vector<engine::Ref<engine::GameObject>> hitEffects;
};

TEST_F(SalamanderBurningTest, EachSecondEveryEnemyInTheRadiusBurnsWithItsEffects) {
    test::KitHero& salamander = MakeKitHero();
    auto& near = Enemy({2, 0, 0});
    // 2.5 from the hero, inside the radius of 3, until it is moved to 4 away after the first tick.
    auto& leaving = Enemy({0, 0, -2.5f});
    auto& far = Enemy({5, 0, 0});
    auto& burning = Burning();
    EXPECT_TRUE(burning.IsActive()) << "a passive counts while held";
    RunFor(0.9f);
    EXPECT_TRUE(near.hits.empty()) << "the first burn is a second after Init";
    RunFor(0.2f);
    const std::vector<float> burn{salamander.Damage() * 0.5f};
    EXPECT_EQ(test::HeroKitFixture::Amounts(near), burn);
    EXPECT_EQ(test::HeroKitFixture::Amounts(leaving), burn);
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(Flames(near), 1);
    EXPECT_EQ(Flames(leaving), 1);
    EXPECT_EQ(Flames(far), 0);
    ASSERT_EQ(Live(hitEffects), 2) << "one hit effect per enemy burnt";
    // The effects were built in the order the enemies were created, and nobody has moved since the
    // tick, so each can be compared with its enemy's position.
    EXPECT_EQ(hitEffects[0]->GetTransform().Position(), near.GetTransform().Position());
    EXPECT_EQ(hitEffects[1]->GetTransform().Position(), leaving.GetTransform().Position());

    leaving.GetTransform().SetPosition({0, 0, -4});
    RunFor(1);
    EXPECT_EQ(near.hits.size(), 2u);
    EXPECT_EQ(leaving.hits.size(), 1u) << "out of the radius at the second tick";
    // The clock now reads 5.1 s, which makes five ticks for the enemy that stayed near.
    RunFor(3);
    EXPECT_EQ(near.hits.size(), 5u) << "it never stops";
    EXPECT_EQ(salamander.mana, 100) << "a passive costs nothing";
}

TEST_F(SalamanderBurningTest, NothingBurnsWhileTheHeroIsDeadOrTheAbilityClosed) {
    test::KitHero& salamander = MakeKitHero();
    auto& enemy = Enemy({1, 0, 0});
    auto& burning = Burning();
    salamander.KillSelf();
    // Long enough for two ticks, so a burn from a dead hero would show.
    RunFor(2.1f);
    EXPECT_TRUE(enemy.hits.empty());
    salamander.Spawn();
    RunFor(1);
    EXPECT_EQ(enemy.hits.size(), 1u) << "burning again at the next tick after the respawn";

    // Closed, its radius reads 0: only one standing right on the hero would be in it.
    auto& underfoot = Enemy({0, 0, 0});
    burning.LevelDowngrade();
    // Two more ticks' worth of time with the ability closed. The enemy underfoot is at distance 0,
    // so a radius of 0 alone would not spare it.
    RunFor(2);
    EXPECT_EQ(enemy.hits.size(), 1u);
    EXPECT_TRUE(underfoot.hits.empty());
    EXPECT_FALSE(burning.EffectIsActive());
    burning.LevelUp();
    RunFor(1);
    EXPECT_EQ(enemy.hits.size(), 2u) << "opened, it burns at the first tick after";
    EXPECT_EQ(underfoot.hits.size(), 1u);
}

TEST_F(SalamanderBurningTest, WithoutAHitEffectTheBurnAndTheFlamesStay) {
    MakeKitHero();
    auto& enemy = Enemy({1, 0, 0});
    Burning(false);
    RunFor(1.1f);
    EXPECT_EQ(enemy.hits.size(), 1u);
    EXPECT_EQ(Flames(enemy), 1);
    EXPECT_TRUE(hitEffects.empty());
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

TEST_F(SalamanderBurningTest, DestroyingTheAbilityEndsTheBurnsAndItsTimer) {
    MakeKitHero();
    auto& enemy = Enemy({1, 0, 0});
    auto& burning = Burning();
    // A checked reference, because the timer goes with the ability; a plain pointer could not be
    // tested after Destroy.
    const engine::Ref<Timer> timer(burning.ActiveTimer());
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->IsStarted());
    burning.Destroy();
    RunFor(2);
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_FALSE(timer);
}

// ---- fireball

struct BurstCase {
    std::string name;
    // Whether the enemy the ball meets dodges the hit. The burst must come either way, so both
    // rows expect the same numbers.
    bool dodges;
};

class SalamanderFireballTest : public test::AimedKitFixture, public ::testing::WithParamInterface<BurstCase> {
protected:
    // The two coefficients are far apart on purpose: a direct hit gives twice the hero's damage
    // and the burst half of it, so the amount tells which one reached an enemy.
    SalamanderFireball& Fireball() {
        SalamanderFireball::Settings settings;
        settings.fireBallTemplate.path = "Shots/TestStraight";
        return HeldWith<SalamanderFireball>(settings, Parameters{{P::MANA_COST, "20"},
                                                                 {P::COOLDOWN, "6"},
                                                                 {P::TARGET_DAMAGE_COEF, "2"},
                                                                 {P::RADIUS, "3"},
                                                                 {P::AROUND_DAMAGE_COEF, "0.5"}});
    }
    // The ball is launched by the event, not by the tap; the tap just sets the point and moves the
    // ability to Activating.
    void Fling(SalamanderFireball& fireball, const engine::Vector3& at) {
        ASSERT_TRUE(fireball.Run());
        TapAt(at);
        ASSERT_EQ(fireball.State(), AbilityState::Activating);
        bridge->OnCustomOneCall.Raise();
    }
};

TEST_P(SalamanderFireballTest, TheBallBurstsAroundTheFirstEnemyItMeetsAndNeverOnIt) {
    test::KitHero& salamander = MakeKitHero();
    auto& struck = Touchable({6, 0, 0});
    struck.dodges = GetParam().dodges;
    // 2 behind the first enemy and on the ball's line to the tapped point at 10. Had the ball
    // flown on, this one would record a direct hit instead of the burst.
    auto& behind = Touchable({8, 0, 0});
    // 2.5 from the first enemy, inside the burst's radius of 3; the next one is 5 away and
    // outside.
    auto& beside = Touchable({6, 0, 2.5f});
    auto& far = Touchable({6, 0, 5});
    auto& fireball = Fireball();
    Fling(fireball, {10, 0, 0});
    EXPECT_EQ(fireball.State(), AbilityState::Recharge);
    EXPECT_EQ(salamander.mana, 80);
    RunFor(1);
    // The exact list also rules out a second entry from the burst.
    EXPECT_EQ(struck.hits, std::vector<float>{salamander.Damage() * 2}) << "the ball's own hit only";
    const std::vector<float> burst{salamander.Damage() * 0.5f};
    EXPECT_EQ(behind.hits, burst) << "the ball stopped in the first enemy; the burst reached this one";
    EXPECT_EQ(beside.hits, burst);
    EXPECT_TRUE(far.hits.empty());
}

INSTANTIATE_TEST_SUITE_P(Landings, SalamanderFireballTest,
                         ::testing::Values(BurstCase{"Landed", false}, BurstCase{"Dodged", true}),
                         [](const auto& tested) { return tested.param.name; });

// A separate class, so that its test runs once instead of once per BurstCase while still using
// Fireball and Fling. It has no parameter, so GetParam must not be called here.
class SalamanderFireballMissTest : public SalamanderFireballTest {};

TEST_F(SalamanderFireballMissTest, ABallThatMeetsNobodyVanishesAtTheTappedPointWithoutBursting) {
    MakeKitHero();
    // 1.5 from the tapped point, but off the ball's path. A burst there would reach it, so its
    // empty list shows that none happened.
    auto& atThePoint = Touchable({6, 0, 1.5f});
    auto& pastThePoint = Touchable({8, 0, 0});
    auto& fireball = Fireball();
    Fling(fireball, {6, 0, 0});
    // Shows that a ball really flew; without this the empty hit lists below would prove nothing.
    ASSERT_EQ(Live(straightShots), 1);
    RunFor(1.5f);
    EXPECT_TRUE(atThePoint.hits.empty());
    EXPECT_TRUE(pastThePoint.hits.empty()) << "the flight ends at the tapped point";
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*engine::Resources::Load("Shots/TestStraight")), 1)
        << "the ball went back to the pool";
}

// ---- explosion

class SalamanderExplosionTest : public test::HeroKitFixture {};

TEST_F(SalamanderExplosionTest, TheBurstOnTheEventStrikesAroundTheHero) {
    test::KitHero& salamander = MakeKitHero();
    // Exactly at the radius of 3, so the edge counts as inside; the other enemy is at 4.
    auto& near = Enemy({0, 0, 3});
    auto& far = Enemy({4, 0, 0});
    auto& explosion = Held<SalamanderExplosion>(
        Parameters{{P::MANA_COST, "25"}, {P::COOLDOWN, "9"}, {P::RADIUS, "3"}, {P::DAMAGE_COEF, "1.5"}});
    ASSERT_TRUE(explosion.Run());
    EXPECT_EQ(explosion.State(), AbilityState::Activating);
    // The press takes nothing; the 25 mana goes at the event.
    EXPECT_EQ(salamander.mana, 100);
    ASSERT_TRUE(explosion.Run()) << "a second press restarts the animation";
    bridge->OnCustomTwoCall.Raise();
    // The first event has already moved the ability on to Recharge, so this one must find nothing
    // left to burst.
    bridge->OnCustomTwoCall.Raise();
    Step();
    EXPECT_EQ(test::HeroKitFixture::Amounts(near), std::vector<float>{salamander.Damage() * 1.5f})
        << "one burst, however often it was pressed";
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(explosion.State(), AbilityState::Recharge);
    EXPECT_EQ(salamander.mana, 75);
}

TEST_F(SalamanderExplosionTest, WithNobodyAroundItStillCostsTheManaAndCoolsDown) {
    test::KitHero& salamander = MakeKitHero();
    auto& explosion = Held<SalamanderExplosion>(Parameters{{P::MANA_COST, "25"}, {P::COOLDOWN, "9"}, {P::RADIUS, "3"}});
    ASSERT_TRUE(explosion.Run());
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(salamander.mana, 75);
    EXPECT_EQ(explosion.State(), AbilityState::Recharge);
    EXPECT_FALSE(explosion.CanActive());
}

TEST_F(SalamanderExplosionTest, ADeadHeroRefusesAndAnEventAfterItsDeathDoesNothing) {
    test::KitHero& salamander = MakeKitHero();
    auto& enemy = Enemy({1, 0, 0});
    auto& explosion = Held<SalamanderExplosion>(Parameters{{P::MANA_COST, "25"}, {P::COOLDOWN, "9"}, {P::RADIUS, "3"}});
    ASSERT_TRUE(explosion.Run());
    // Killed between the press and the event, so the event arrives with the ability still
    // Activating.
    salamander.KillSelf();
    bridge->OnCustomTwoCall.Raise();
    Step();
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_EQ(salamander.mana, 100);
    EXPECT_EQ(explosion.State(), AbilityState::Activating);
    // Clears the pending press, so the refusal below comes from the hero's death and not from a
    // leftover state.
    explosion.Reset();
    EXPECT_FALSE(explosion.Run());
}

}  // namespace
}  // namespace tarnvale
