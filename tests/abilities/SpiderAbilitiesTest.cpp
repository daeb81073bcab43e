/*
 * Drives the four spider abilities the way a cast in play would and checks their states, mana,
 * stats and damage. Bite, bomb and pool share one path: Run() accepts the cast, a focus touch
 * picks the target for bomb and pool, and an event on the bridge (One for the bite, Two for the
 * bomb, Three for the pool) takes the mana, starts the cooldown and applies the result. The
 * cobwebs need no event and work through plain attacks. Expected numbers rest on a hero with 10
 * damage and 100 mana, and time passes through Step() and Run(seconds). The last test takes the
 * kit from the data folder instead of from parameters written here.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/SpiderBite.h"
#include "abilities/SpiderEffects.h"
#include "abilities/SpiderPoisonBomb.h"
#include "abilities/SpiderPoisonPool.h"
#include "abilities/SpiderStickyCobwebs.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Resources.h"
#include "tests/abilities/LiveEnemySupport.h"
#include "tests/support/FocusTouches.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

class SpiderAbilitiesTest : public test::LiveKitFixture {
protected:
    // The tests use hero without creating it, so it is made here, once the base fixture has been
    // set up.
    void SetUp() override {
        LiveKitFixture::SetUp();
        MakeKitHero();
    }
};

// ---- sticky cobwebs

struct CobwebCase {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold no
    // spaces or punctuation.
    std::string name;
    bool open;
    int enemyHealth;
    int cobwebsAfterTwoHits;
};

class SpiderCobwebsTest : public SpiderAbilitiesTest, public ::testing::WithParamInterface<CobwebCase> {};

TEST_P(SpiderCobwebsTest, PlainAttacksCarryOneCobwebOntoASurvivor) {
    const CobwebCase& tested = GetParam();
    SpiderStickyCobwebs::Settings settings;
    settings.effectTemplate = engine::TemplateRef{"Effects/SpiderCobweb"};
    auto& cobwebs = HeldWith<SpiderStickyCobwebs>(
        settings, Parameters{{P::SLOWDOWN_MOVE_COEF, "0.5"}, {P::ATTACK_SPEED_COEF, "-0.2"}}, "spiderStickyCobwebs");
    // The ability arrives already open, and one downgrade is enough to close it; the assertion
    // below confirms both starting points.
    if (!tested.open) cobwebs.LevelDowngrade();
    ASSERT_EQ(cobwebs.IsOpen(), tested.open);
    test::LiveEnemy& enemy = Foe({2, 0, 0}, tested.enemyHealth);
    PlainAttack(enemy);
    Step();
    // This second hit finds an enemy that already carries a cobweb, which is what shows that they
    // do not pile up. With 5 health against 10 damage, the enemy of the third case is dead by now.
    PlainAttack(enemy);
    Step();
    EXPECT_EQ(Carried<EffectSpiderStickyCobwebs>(enemy).size(), static_cast<std::size_t>(tested.cobwebsAfterTwoHits));
    if (tested.cobwebsAfterTwoHits == 1) {
        // The enemy moves at 4 and attacks at 1 by itself: 4 x 0.5 = 2, and 1 - 0.2 = 0.8.
        EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 2);
        EXPECT_FLOAT_EQ(enemy.AttackSpeed(), 0.8f);
    }
    // Only the cobwebs on the enemy keep a visual out of the pool.
    int shown = 0;
    // Copies asleep in the pool are not active and so are not counted. A visual taken for the
    // second hit and not given back would make this 2.
    for (AbilitiesParticleSystem* system : engine::FindActiveComponents<AbilitiesParticleSystem>()) {
        shown += system->GetGameObject().Name() == "SpiderCobweb" ? 1 : 0;
    }
    EXPECT_EQ(shown, tested.cobwebsAfterTwoHits);
    // Follows whether the ability is open, not whether an enemy carries a web: it is true in the
    // third case, where the count is 0.
    EXPECT_EQ(cobwebs.EffectIsActive(), tested.open);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Cobwebs, SpiderCobwebsTest,
                         ::testing::Values(CobwebCase{"Closed", false, 1000, 0}, CobwebCase{"Open", true, 1000, 1},
                                           CobwebCase{"OpenOnAnEnemyTheFirstHitKills", true, 5, 0}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(SpiderAbilitiesTest, TheCobwebsNameKeyHoldsTheCyrillicEs) {
    auto& cobwebs = Held<SpiderStickyCobwebs>(Parameters{}, "spiderStickyCobwebs");
    // The bytes D0 A1 are the UTF-8 form of the Cyrillic letter that looks like a Latin C.
    // Retyping it as a Latin C gives a different key that looks the same on screen. The escape
    // ends by itself before the "o", which is no hex digit.
    EXPECT_EQ(cobwebs.EffectName(), "DisplayedEffect_Spider_Sticky\xD0\xA1obwebs_name");
    EXPECT_EQ(cobwebs.EffectIconName(), "effect_icon_spider_sticky_cobwebs");
}

// ---- bite

TEST_F(SpiderAbilitiesTest, TheBiteRaisesDamageAndSpeedForItsDurationAndCoolsDownFromTheEvent) {
    auto& effect = StoppedEmitter("BiteEffect", true);
    engine::GameObject& effectObject = effect.GetGameObject();
    // Hidden first, so the later check that it is active shows that the bite itself turned it on.
    effectObject.SetActive(false);
    SpiderBite::Settings settings;
    settings.abilityEffect = &effect;
    auto& bite = HeldWith<SpiderBite>(settings,
                                      Parameters{{P::MANA_COST, "10"},
                                                 {P::COOLDOWN, "12"},
                                                 {P::DURATION, "5"},
                                                 {P::DAMAGE_COEF, "0.5"},
                                                 {P::ATTACK_SPEED_COEF, "0.25"}},
                                      "spiderBite");
    hero->GetTransform().SetPosition({3, 0, 1});
    ASSERT_TRUE(bite.Run());
    EXPECT_EQ(bite.State(), AbilityState::Ready) << "nothing happens before the event";
    EXPECT_EQ(hero->mana, 100);
    // This second between Run() and the event tells the two starting points apart. If the five
    // seconds were counted from Run(), the bonus would already be gone at the first damage check
    // after the long wait below.
    Run(1.0f);
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(bite.State(), AbilityState::Recharge);
    EXPECT_EQ(hero->mana, 90);
    // 10 damage plus half of it is 15, and an attack speed of 2 plus a quarter of it is 2.5.
    EXPECT_FLOAT_EQ(hero->Damage(), 15);
    EXPECT_FLOAT_EQ(hero->AttackSpeed(), 2.5f);
    EXPECT_TRUE(bite.EffectIsActive());
    // Neither key mentions the spider. They are compared as exact strings, so renaming them to fit
    // the ability breaks this test.
    EXPECT_EQ(bite.EffectIconName(), "effect_icon_excellent_shooter");
    EXPECT_EQ(bite.EffectName(), "DisplayedEffect_Hawk_ExcellentShooter_name");
    Step();
    EXPECT_TRUE(effectObject.ActiveInHierarchy());
    EXPECT_TRUE(effect.IsPlaying());
    // The hero stands at (3, 0, 1); the effect is placed two units above.
    EXPECT_EQ(effect.GetTransform().Position(), engine::Vector3(3, 2, 1));
    // The quarter-second step and these 4.5 s make 4.75 s since the event, just short of the
    // duration. The next 0.75 s bring it to 5.5 s.
    Run(4.5f);
    EXPECT_FLOAT_EQ(hero->Damage(), 15);
    Run(0.75f);
    EXPECT_FLOAT_EQ(hero->Damage(), 10) << "five seconds after the event";
    EXPECT_FALSE(bite.EffectIsActive());
    EXPECT_FALSE(effectObject.ActiveInHierarchy());
    EXPECT_FALSE(bite.Run()) << "the cooldown still runs";
    // 0.25 + 4.5 + 0.75 + 6.5 = 12 s since the event, exactly the cooldown.
    Run(6.5f);
    EXPECT_EQ(bite.State(), AbilityState::Ready) << "twelve seconds after the event";
    EXPECT_TRUE(bite.Run());
}

TEST_F(SpiderAbilitiesTest, AStoppedBiteHidesItsEffectAndEndsItsBonus) {
    auto& effect = StoppedEmitter("BiteEffect");
    engine::GameObject& effectObject = effect.GetGameObject();
    SpiderBite::Settings settings;
    settings.abilityEffect = &effect;
    auto& bite = HeldWith<SpiderBite>(settings, Parameters{{P::COOLDOWN, "12"}, {P::DURATION, "5"}}, "spiderBite");
    ASSERT_TRUE(bite.Run());
    bridge->OnCustomOneCall.Raise();
    ASSERT_TRUE(bite.IsActive());
    // No time has passed since the event, so the five seconds cannot be what ends the bite. No
    // frame runs before the checks either: Stop() has to act at once.
    bite.Stop();
    EXPECT_FALSE(bite.IsActive());
    EXPECT_FALSE(effectObject.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(hero->Damage(), 10);
}

// ---- poison bomb

class SpiderBombTest : public SpiderAbilitiesTest {
protected:
    // With the hero's 10 damage these parameters give an explosion of 10 x 3 = 30 within 5 units
    // and a poison of 10 x 0.4 = 4.
    SpiderPoisonBomb& Bomb() {
        SpiderPoisonBomb::Settings settings;
        settings.explosionTemplate = engine::TemplateRef{"Effects/PoisonBombExplosion"};
        settings.smokeTemplate = engine::TemplateRef{"Effects/PoisonBombSmoke"};
        settings.castEffectTemplate = engine::TemplateRef{"Effects/PoisonBombCast"};
        return HeldWith<SpiderPoisonBomb>(settings,
                                          Parameters{{P::MANA_COST, "20"},
                                                     {P::COOLDOWN, "8"},
                                                     {P::RADIUS, "5"},
                                                     {P::AROUND_DAMAGE_COEF, "3"},
                                                     {P::DAMAGE_COEF, "0.4"}},
                                          "spiderPoisonBomb");
    }
};

struct TapCase {
    std::string name;
    // A word and not a pointer, because the scene objects do not exist yet when the parameter list
    // is built. The test body turns it into an object.
    std::string tapped;  // what the player touched
    bool selects;
};

class SpiderBombTapTest : public SpiderBombTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(SpiderBombTapTest, OnlyALiveEnemyOrAPartOfOneIsTaken) {
    const TapCase& tested = GetParam();
    SpiderPoisonBomb& bomb = Bomb();
    test::LiveEnemy& enemy = Foe({4, 0, 3});
    // A child of the enemy's transform with no person of its own, so the bomb has to find the
    // enemy from the part that was touched.
    engine::GameObject& weapon = engine::GameObject::Create("Weapon", &enemy.GetTransform());
    test::LiveEnemy& dead = Foe({5, 0, 0});
    // Dead but still in the scene, so it can be touched; being an enemy is not enough to be taken.
    dead.KillSelf();
    test::KindPerson& ally = test::MakeUnitOf<test::KindPerson>(EnemyClass(100));
    ally.GetGameObject().SetLayer(kAllyLayer);
    engine::GameObject& building = engine::GameObject::Create("Building");
    building.SetLayer(kAllyLayer);
    engine::GameObject* touched = nullptr;
    if (tested.tapped == "enemy") touched = &enemy.GetGameObject();
    if (tested.tapped == "weapon") touched = &weapon;
    if (tested.tapped == "dead") touched = &dead.GetGameObject();
    if (tested.tapped == "ally") touched = &ally.GetGameObject();
    if (tested.tapped == "building") touched = &building;
    // Catches a word in the table that matches none of the objects above.
    ASSERT_NE(touched, nullptr);
    ASSERT_TRUE(bomb.Run());
    // The bomb stays in this state until a touch arrives; the mana is not spent yet.
    ASSERT_EQ(bomb.State(), AbilityState::Wait);
    test::TouchObjectOnFocus(*touched);
    if (tested.selects) {
        EXPECT_EQ(bomb.State(), AbilityState::Activating);
        EXPECT_EQ(bomb.CurrentTarget(), &enemy);
        const engine::Vector3 facing = hero->GetTransform().Forward();
        // The enemy at (4, 0, 3) is 5 units away, so the direction is (4/5, 0, 3/5).
        EXPECT_NEAR(facing.x, 0.8f, 1e-4f) << "turned toward the enemy about the vertical only";
        EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
        EXPECT_NEAR(facing.z, 0.6f, 1e-4f);
    } else {
        // A touched object that is refused ends the aim within the touch itself, while a tap on
        // the ground takes until the next frame.
        EXPECT_EQ(bomb.State(), AbilityState::Ready);
        EXPECT_EQ(bomb.CurrentTarget(), nullptr);
    }
    // Holds for both outcomes, since choosing a target costs nothing and the mana goes with the
    // event.
    EXPECT_EQ(hero->mana, 100);
}

INSTANTIATE_TEST_SUITE_P(Taps, SpiderBombTapTest,
                         ::testing::Values(TapCase{"TheEnemy", "enemy", true}, TapCase{"ItsWeapon", "weapon", true},
                                           TapCase{"ADeadEnemy", "dead", false}, TapCase{"AnAlly", "ally", false},
                                           TapCase{"ABuilding", "building", false}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(SpiderBombTest, ATapOnTheGroundCancelsTheAimShortlyAfter) {
    SpiderPoisonBomb& bomb = Bomb();
    ASSERT_TRUE(bomb.Run());
    test::TouchPointOnFocus(engine::Vector3(1, 0, 1));
    EXPECT_EQ(bomb.State(), AbilityState::Wait) << "not at once";
    Step();
    EXPECT_EQ(bomb.State(), AbilityState::Ready) << "one quarter-second frame later";
}

TEST_F(SpiderBombTest, TheEventThrowsABombOfTheHerosDamageOnTheTarget) {
    SpiderPoisonBomb& bomb = Bomb();
    test::LiveEnemy& enemy = Foe({4, 0, 0});
    // Two units from the target, well inside the blast radius of 5.
    test::LiveEnemy& neighbour = Foe({6, 0, 0});
    ASSERT_TRUE(bomb.Run());
    test::TouchObjectOnFocus(enemy.GetGameObject());
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(bomb.State(), AbilityState::Recharge);
    EXPECT_EQ(hero->mana, 80);
    const auto bombs = Carried<EffectSpiderPoisonBomb>(enemy);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_FLOAT_EQ(bombs[0]->RadiusOfExplosion(), 5);
    EXPECT_FLOAT_EQ(bombs[0]->DamageOfExplosion(), 30);
    EXPECT_FLOAT_EQ(bombs[0]->PeriodicDamage(), 4);
    ASSERT_NE(bombs[0]->Smoke(), nullptr);
    // As a child of the enemy, the smoke moves along with it.
    EXPECT_EQ(bombs[0]->Smoke()->GetTransform().Parent(), &enemy.GetTransform());
    // The cast effect goes back to the pool after its own 0.6 s and a tenth.
    const auto cast = engine::Resources::Load("Effects/PoisonBombCast");
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*cast), 0);
    // Half a second is short of the 0.7 s the cast effect stays out; the second half brings it to
    // 1 s, past that mark.
    Run(0.5f);
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*cast), 0);
    Run(0.5f);
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*cast), 1);
    enemy.KillSelf();
    Step();
    // Exactly one entry: the neighbour takes the blast and none of the poison of 4 that belongs to
    // the carrier.
    EXPECT_EQ(neighbour.Amounts(), std::vector<float>{30});
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

TEST_F(SpiderBombTest, ATargetGoneBeforeTheEventCostsTheManaAndTheCooldownButThrowsNothing) {
    SpiderPoisonBomb& bomb = Bomb();
    test::LiveEnemy& enemy = Foe({4, 0, 0});
    ASSERT_TRUE(bomb.Run());
    test::TouchObjectOnFocus(enemy.GetGameObject());
    // Removed on the spot, with no frame before the event, so the ability meets a missing target
    // only when the bomb is due.
    engine::DestroyNow(&enemy.GetGameObject());
    bridge->OnCustomTwoCall.Raise();
    EXPECT_EQ(bomb.State(), AbilityState::Recharge);
    EXPECT_EQ(hero->mana, 80);
    // Shows that the smoke template does load, so the empty scene below is not down to a missing
    // resource.
    const auto smoke = engine::Resources::Load("Effects/PoisonBombSmoke");
    ASSERT_NE(smoke, nullptr);
    // No particle system at all is active, which rules out the cast effect and the explosion as
    // well as the smoke.
    EXPECT_TRUE(engine::FindActiveComponents<AbilitiesParticleSystem>().empty());
}

// ---- poison pool

class SpiderPoolTest : public SpiderAbilitiesTest {
protected:
    // An empty time leaves the TIME key out of the parameters altogether, which is how a pool
    // without an end is asked for. The call also fills the pool member, so it must come before a
    // test reads that.
    SpiderPoisonPool& Pool(const std::string& time) {
        pool = &Visual("PoolEffect");
        SpiderPoisonPool::Settings settings;
        settings.poolEffect = pool;
        Parameters bag{{P::MANA_COST, "15"}, {P::COOLDOWN, "2"}, {P::RADIUS, "2"}, {P::DAMAGE_COEF, "0.5"}};
        if (!time.empty())
            bag = Parameters{
                {P::MANA_COST, "15"}, {P::COOLDOWN, "2"}, {P::RADIUS, "2"}, {P::DAMAGE_COEF, "0.5"}, {P::TIME, time}};
        return HeldWith<SpiderPoisonPool>(settings, bag, "spiderPoisonousSphere");
    }
    AbilitiesParticleSystem* pool = nullptr;
};

TEST_F(SpiderPoolTest, APoolCastOnAnObjectStrikesAroundItOnceASecondForItsTime) {
    SpiderPoisonPool& ability = Pool("6");
    engine::GameObject& barrel = engine::GameObject::Create("Barrel");
    barrel.GetTransform().SetPosition({8, 0, 0});
    // About 1.4 units from the barrel, inside the radius of 2. The other enemy is 3 units away and
    // must stay unhurt.
    test::LiveEnemy& inside = Foe({9, 0, 1});
    test::LiveEnemy& outside = Foe({5, 0, 0});
    ASSERT_TRUE(ability.Run());
    test::TouchObjectOnFocus(barrel);
    EXPECT_EQ(ability.State(), AbilityState::Activating);
    bridge->OnCustomThreeCall.Raise();
    // The touched object's own position becomes the centre of the pool.
    EXPECT_EQ(pool->GetTransform().Position(), engine::Vector3(8, 0, 0));
    EXPECT_TRUE(pool->ParentSystem()->IsPlaying());
    EXPECT_EQ(hero->mana, 85);
    EXPECT_TRUE(ability.IsActive());
    Run(3.0f);
    EXPECT_EQ(ability.State(), AbilityState::Ready) << "the two-second cooldown is over";
    // Two conditions guard a new cast: the cooldown of 2 s, already over, and the pool's 6 s, of
    // which three are left.
    EXPECT_FALSE(ability.Run()) << "not while the pool lasts";
    Run(4.0f);
    // Seven seconds have passed but the pool lasts six, so there are six strikes of 10 x 0.5 = 5.
    EXPECT_EQ(inside.Amounts(), std::vector<float>(6, 5.0f));
    EXPECT_TRUE(outside.hits.empty());
    EXPECT_FALSE(ability.IsActive());
    EXPECT_FALSE(pool->ParentSystem()->IsPlaying());
    // The end of the pool also clears the remembered target, back to the origin.
    EXPECT_EQ(ability.TargetPosition(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(ability.Run());
}

TEST_F(SpiderPoolTest, APoolWithoutATimeStrikesUntilTheAbilityIsStopped) {
    SpiderPoisonPool& ability = Pool("");
    test::LiveEnemy& inside = Foe({0, 0, 1});
    ASSERT_TRUE(ability.Run());
    test::TouchPointOnFocus(engine::Vector3(0, 0, 0));
    bridge->OnCustomThreeCall.Raise();
    Run(20.0f);
    EXPECT_EQ(inside.hits.size(), 20u);
    ability.Stop();
    Run(3.0f);
    // The count stays at 20 through three more seconds, so Stop() ended the strikes and not just
    // the active flag.
    EXPECT_EQ(inside.hits.size(), 20u);
    EXPECT_FALSE(ability.IsActive());
}

// ---- the kit as the data folder holds it

TEST_F(SpiderAbilitiesTest, TheKitsPoolAndBiteCarryTheirVisualsAndThePoolStrikesFromTheData) {
    auto& manager = engine::GameObject::Create("AbilitiesManager").AddComponent<AbilitiesManager>();
    Step();
    const auto abilities = manager.GetAbilities("SpiderAbilities");
    ASSERT_EQ(abilities.size(), 4u);
    // The casts depend on the order of the kit: the bite is second and the pool fourth. A
    // reordered kit gives null here and stops at the assertions below.
    auto* bite = dynamic_cast<SpiderBite*>(abilities[1]);
    auto* pool = dynamic_cast<SpiderPoisonPool*>(abilities[3]);
    ASSERT_NE(bite, nullptr);
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(bite->AbilityEffect(), nullptr);
    ASSERT_NE(pool->PoolEffect(), nullptr);
    ASSERT_NE(pool->PoolEffect()->ParentSystem(), nullptr);
    // This ability comes straight from the manager, so the test itself ties it to the hero and
    // adds it to the hero's abilities before running it.
    pool->Init(*hero, "True");
    hero->Abilities().Add(*pool);
    test::LiveEnemy& enemy = Foe({6, 0, 0});
    ASSERT_TRUE(pool->Run());
    // One unit from the enemy, so the enemy is struck only if the radius in the data reaches that
    // far.
    test::TouchPointOnFocus(engine::Vector3(6, 0, 1));
    bridge->OnCustomThreeCall.Raise();
    EXPECT_TRUE(pool->PoolEffect()->ParentSystem()->IsPlaying());
    Run(6.0f);
    EXPECT_EQ(enemy.Amounts(), std::vector<float>(6, 5.0f)) << "six seconds of half the hero's damage";
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace tarnvale
