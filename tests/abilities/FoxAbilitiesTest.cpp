/*
 * Checks a hero's abilities through the hits they deal, the mana they take and the state they end
 * in. A test makes the hero first, then the enemies and the ability, whose parameters are given as
 * strings. For the jerk, the lightning and the backstab Run is just the start: the effect comes
 * when the test raises the matching custom call on the bridge, and the hits are read after a Step.
 * The fast attack differs, being in force as soon as it is open.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/FoxBackstab.h"
#include "abilities/FoxFastAttack.h"
#include "abilities/FoxJerk.h"
#include "abilities/FoxLightningStrike.h"
#include "combat/AttackManager.h"
#include "foundation/tools/Helper.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ParticleEmitter.h"
#include "presentation/GamePlayEffect.h"
#include "tests/abilities/HeroKitSupport.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

class FoxAbilitiesTest : public test::HeroKitFixture {};

// ---- jerk

struct StripCase {
    // Becomes part of the test name, so it has to be unique in its suite and made of letters,
    // digits or underscores.
    std::string name;
    engine::Vector3 offset;  // ahead, up, aside, in the fox's own frame
    bool inside;
};

// WithParamInterface adds the parameter alone; the fixture already brings the googletest Test
// base, which TestWithParam would bring a second time.
class FoxJerkStripTest : public FoxAbilitiesTest, public ::testing::WithParamInterface<StripCase> {};

// The fox faces +X, so "ahead" is +X and "aside" is Z.
TEST_P(FoxJerkStripTest, TheStripIsRadiusDeepAndFourWideToEachSide) {
    test::KitHero& fox = MakeKitHero();
    const StripCase& tested = GetParam();
    auto& enemy = Enemy({tested.offset.x, tested.offset.y, tested.offset.z});
    auto& jerk = Held<FoxJerk>(Parameters{{P::COOLDOWN, "5"}, {P::RADIUS, "5"}, {P::DAMAGE_COEF, "1.5"}});
    // The zone rule is checked directly here and then again through the hits of a real Run, so the
    // ability has to use the same strip as the rule.
    EXPECT_EQ(FoxJerk::InTheOffensiveZone(enemy.GetTransform().Position(), fox.GetTransform(), 5), tested.inside);
    ASSERT_TRUE(jerk.Run());
    bridge->OnCustomOneCall.Raise();
    Step();
    if (tested.inside) {
        EXPECT_EQ(test::HeroKitFixture::Amounts(enemy), std::vector<float>{fox.Damage() * 1.5f});
    } else {
        EXPECT_TRUE(enemy.hits.empty());
    }
    EXPECT_EQ(jerk.State(), AbilityState::Recharge);
}

// With a depth of 5 both limits are exclusive: 4.9 ahead is in and 5 is out, 3 aside is in on
// either side and 4 is out. One unit behind is out even with nothing aside.
INSTANTIATE_TEST_SUITE_P(
    Strip, FoxJerkStripTest,
    ::testing::Values(StripCase{"OneAheadThreeAside", {1, 0, 3}, true},
                      StripCase{"OneAheadThreeToTheOtherSide", {1, 0, -3}, true},
                      StripCase{"JustShortOfTheDepth", {4.9f, 0, 0}, true}, StripCase{"FiveAhead", {5, 0, 0}, false},
                      StripCase{"FourAside", {0.5f, 0, 4}, false}, StripCase{"Behind", {-1, 0, 0}, false},
                      StripCase{"BehindAndAside", {-1, 0, 2}, false}, StripCase{"AheadButFarAside", {3, 0, 6}, false}),
    [](const auto& tested) { return tested.param.name; });

// ---- lightning

class FoxLightningTest : public FoxAbilitiesTest {
protected:
    // count goes in as the enemy count but sets the number of hits: "5" with three enemies in
    // range gives five hits.
    FoxLightningStrike& Lightning(const std::string& count) {
        return Held<FoxLightningStrike>(Parameters{{P::MANA_COST, "12"},
                                                   {P::COOLDOWN, "7"},
                                                   {P::RADIUS, "5"},
                                                   {P::DAMAGE_COEF, "0.5"},
                                                   {P::ENEMY_COUNT, count}});
    }
    // An ASSERT returns from this helper alone, so after a refused Run the bridge is not raised
    // but the calling test carries on.
    void Strike(FoxLightningStrike& lightning) {
        ASSERT_TRUE(lightning.Run());
        bridge->OnCustomThreeCall.Raise();
        Step();
    }
};

struct BounceCase {
    std::string name;
    int enemies;
    int hits;
    // Zero-based places in the list of enemies, one for each hit.
    std::vector<int> order;
};

class FoxBounceTest : public ::testing::TestWithParam<BounceCase> {};

TEST_P(FoxBounceTest, TheLightningBouncesAtBothEnds) {
    EXPECT_EQ(FoxLightningStrike::BounceOrder(GetParam().enemies, GetParam().hits), GetParam().order);
}

// The walk turns at either end without striking the end twice in a row: three enemies and five
// hits give 0, 1, 2, 1, 0. One enemy gives an empty order, since a lone target takes its hits as a
// single order instead.
INSTANTIATE_TEST_SUITE_P(Orders, FoxBounceTest,
                         ::testing::Values(BounceCase{"ThreeEnemiesFiveHits", 3, 5, {0, 1, 2, 1, 0}},
                                           BounceCase{"TwoEnemiesFourHits", 2, 4, {0, 1, 0, 1}},
                                           BounceCase{"FourEnemiesNineHits", 4, 9, {0, 1, 2, 3, 2, 1, 0, 1, 2}},
                                           BounceCase{"FewerHitsThanEnemies", 4, 2, {0, 1}},
                                           BounceCase{"NoHits", 3, 0, {}}, BounceCase{"OneEnemyIsNoBounce", 1, 3, {}}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(FoxLightningTest, ThreeEnemiesAreStruckThereAndBack) {
    test::KitHero& fox = MakeKitHero();
    auto& a = Enemy({1, 0, 0});
    auto& b = Enemy({0, 0, 2});
    auto& c = Enemy({-3, 0, 0});
    auto& beyond = Enemy({6, 0, 0});
    const float hit = fox.Damage() * 0.5f;
    // The three in range stand 1, 2 and 3 away and are struck in the order 0, 1, 2, 1, 0: a and b
    // twice, c at the turn once. The fourth stands 6 away, past the radius of 5. Mana falls from
    // 100 by 12 to 88.
    Strike(Lightning("5"));
    EXPECT_EQ(test::HeroKitFixture::Amounts(a), std::vector<float>(2, hit));
    EXPECT_EQ(test::HeroKitFixture::Amounts(b), std::vector<float>(2, hit));
    EXPECT_EQ(test::HeroKitFixture::Amounts(c), std::vector<float>(1, hit));
    EXPECT_TRUE(beyond.hits.empty());
    EXPECT_EQ(fox.mana, 88);
}

TEST_F(FoxLightningTest, ASingleEnemyTakesOneOrderWorthAllTheHits) {
    test::KitHero& fox = MakeKitHero();
    auto& alone = Enemy({2, 0, 0});
    Strike(Lightning("3"));
    EXPECT_EQ(test::HeroKitFixture::Amounts(alone), std::vector<float>{fox.Damage() * 0.5f * 3});
}

TEST_F(FoxLightningTest, NoEnemyInRangeStillCostsTheManaAndStartsTheCooldown) {
    test::KitHero& fox = MakeKitHero();
    auto& beyond = Enemy({9, 0, 0});
    auto& lightning = Lightning("3");
    Strike(lightning);
    EXPECT_TRUE(beyond.hits.empty());
    EXPECT_EQ(fox.mana, 88);
    EXPECT_EQ(lightning.State(), AbilityState::Recharge);
}

TEST_F(FoxLightningTest, EveryBounceShowsItsHitEffectOnTheEnemyStruck) {
    MakeKitHero();
    engine::Template effect;
    effect.name = "LightningHit";
    effect.build = [](engine::GameObject& root) { root.AddComponent<GamePlayEffect>(); };
    engine::Resources::RegisterTemplate("Effects/LightningHitTest", effect);
    auto& a = Enemy({1, 0, 0});
    auto& b = Enemy({0, 0, 2});
    FoxLightningStrike::Settings settings;
    // The cast assigns just the base part of the settings; the effect template, which the
    // lightning adds, has to be filled in separately.
    static_cast<AbilityBase::Settings&>(settings) =
        test::OpenAbility("lightning", Parameters{{P::COOLDOWN, "7"}, {P::RADIUS, "5"}, {P::ENEMY_COUNT, "3"}});
    settings.hitEffectTemplate.path = "Effects/LightningHitTest";
    auto& lightning = engine::GameObject::Create("Lightning").AddComponent<FoxLightningStrike>(settings);
    lightning.Init(*hero, "");
    ASSERT_TRUE(lightning.Run());
    bridge->OnCustomThreeCall.Raise();
    // Three hits over two enemies go a, b, a. The effects are counted before the Step, so they
    // have to be attached during the bridge call itself.
    EXPECT_EQ(a.GetTransform().ChildCount(), 2) << "each hit effect follows its enemy";
    EXPECT_EQ(b.GetTransform().ChildCount(), 1);
    Step();
    EXPECT_EQ(a.hits.size(), 2u);
    EXPECT_EQ(b.hits.size(), 1u);
}

// ---- backstab

class FoxBackstabTest : public FoxAbilitiesTest {
protected:
    FoxBackstab& Backstab(const std::string& count) {
        engine::GameObject& auraObject = engine::GameObject::Create("Aura");
        engine::ParticleEmitter::Settings emitter;
        emitter.loop = true;
        // The emitter does not play by itself and its object is switched off below, so the aura
        // starts hidden and AuraShown turning true is the ability's doing.
        emitter.playOnCreate = false;
        aura = &auraObject.AddComponent<engine::ParticleEmitter>(emitter);
        auraObject.SetActive(false);
        FoxBackstab::Settings settings;
        static_cast<AbilityBase::Settings&>(settings) = test::OpenAbility(
            "backstab", Parameters{{P::MANA_COST, "10"}, {P::COOLDOWN, "20"}, {P::ENEMY_COUNT, count}});
        settings.auraEffect = engine::Ref<engine::ParticleEmitter>(aura);
        auto& made = engine::GameObject::Create("Backstab").AddComponent<FoxBackstab>(settings);
        made.Init(*hero, "");
        hero->Abilities().Add(made);
        return made;
    }
    void Activate(FoxBackstab& backstab) {
        ASSERT_TRUE(backstab.Run());
        bridge->OnCustomTwoCall.Raise();
    }
    // A hit on the fox from the attacker, with or without the passive marker.
    void HitFox(GamePerson& attacker, bool passive = false) {
        auto properties = std::make_shared<DamageProperties>();
        // The marker is a pair of hashes, one of the name and one of the value true. An ordinary
        // hit carries the properties without it.
        if (passive)
            (*properties)[Helper::HashValue(std::string(AttackManager::DAMAGE_PASSIVE))] = Helper::HashValue(true);
        AttackManager::Instance()->Hit(&attacker, hero, DamageTypeEnum::None, 1, {}, {}, properties);
        Step();
    }
    bool AuraShown() const { return aura->GetGameObject().ActiveSelf() && aura->IsEmitting(); }

    // Null until Backstab has been called, so AuraShown needs that call first.
    engine::ParticleEmitter* aura = nullptr;
};

TEST_F(FoxBackstabTest, TwoChargesAnswerTheFirstTwoHitsThreeQuartersOfASecondLater) {
    test::KitHero& fox = MakeKitHero();
    auto& first = Enemy({1, 0, 0});
    auto& second = Enemy({0, 0, 1});
    auto& third = Enemy({-1, 0, 0});
    FoxBackstab& backstab = Backstab("2");
    Activate(backstab);
    EXPECT_EQ(fox.mana, 90);
    EXPECT_TRUE(backstab.IsActive());
    EXPECT_EQ(backstab.State(), AbilityState::Recharge);
    EXPECT_TRUE(AuraShown());

    HitFox(first);
    EXPECT_TRUE(AuraShown()) << "one charge left";
    HitFox(second);
    EXPECT_FALSE(AuraShown()) << "the aura goes with the second hit";
    EXPECT_FALSE(backstab.IsActive());
    const std::vector<float> strike{fox.Damage() * fox.CriticalDamageChance()};
    // Both charges are gone by this third hit. Taking a Step as a quarter of a second, the first
    // hit is 0.5 s old once the third has landed; the next Run(0.25) brings it to 0.75 and the one
    // after does the same for the second hit.
    HitFox(third);
    EXPECT_TRUE(first.hits.empty()) << "no answer before 0.75 s";
    Run(0.25f);
    EXPECT_EQ(test::HeroKitFixture::Amounts(first), strike) << "0.75 s after the first hit";
    EXPECT_TRUE(second.hits.empty());
    Run(0.25f);
    EXPECT_EQ(test::HeroKitFixture::Amounts(second), strike);
    Run(2);
    EXPECT_TRUE(third.hits.empty()) << "the third hit found no charge";
}

TEST_F(FoxBackstabTest, PassiveDamageNeitherSpendsAChargeNorDrawsAStrike) {
    MakeKitHero();
    auto& attacker = Enemy({1, 0, 0});
    FoxBackstab& backstab = Backstab("1");
    Activate(backstab);
    HitFox(attacker, true);
    Run(1);
    EXPECT_TRUE(attacker.hits.empty());
    // The counter holds the charges left. The passive hit leaves it at 1, and the ordinary hit
    // that follows is the one answered.
    EXPECT_EQ(backstab.HitEnemyCounter(), 1);
    EXPECT_TRUE(AuraShown());
    HitFox(attacker);
    Run(1);
    EXPECT_EQ(attacker.hits.size(), 1u);
}

TEST_F(FoxBackstabTest, TheFoxsDeathEndsItAtOnceButAStartedStrikeStillLands) {
    test::KitHero& fox = MakeKitHero();
    auto& attacker = Enemy({1, 0, 0});
    auto& later = Enemy({0, 0, 1});
    FoxBackstab& backstab = Backstab("3");
    Activate(backstab);
    HitFox(attacker);
    // Death takes the remaining charges and hides the aura at once, but the strike already waiting
    // out its delay is not cancelled.
    fox.KillSelf();
    EXPECT_EQ(backstab.HitEnemyCounter(), 0);
    EXPECT_FALSE(backstab.IsActive());
    EXPECT_FALSE(AuraShown());
    Run(1);
    EXPECT_EQ(attacker.hits.size(), 1u);
    // Handed straight to the ability, without the attack manager, so the ability itself has to
    // refuse the hit now that no charge is left.
    backstab.Hit(DamageInfo(Damage(&later, &fox, DamageTypeEnum::None, 1)));
    Run(1);
    EXPECT_TRUE(later.hits.empty());
}

TEST_F(FoxBackstabTest, DestroyingTheAbilityDropsItsPendingStrikes) {
    MakeKitHero();
    auto& attacker = Enemy({1, 0, 0});
    FoxBackstab& backstab = Backstab("2");
    Activate(backstab);
    HitFox(attacker);
    // Unlike the fox's death, destroying the ability takes the waiting strikes with it.
    backstab.Destroy();
    Run(1);
    EXPECT_TRUE(attacker.hits.empty());
}

TEST_F(FoxBackstabTest, TheAuraHangsTwoAboveTheFoxWhileActive) {
    test::KitHero& fox = MakeKitHero();
    FoxBackstab& backstab = Backstab("2");
    Activate(backstab);
    fox.GetTransform().SetPosition({3, 0, 4});
    // The aura catches up with the fox in a Step: the fox at (3, 0, 4) puts it at (3, 2, 4).
    Step();
    EXPECT_EQ(aura->GetTransform().Position(), engine::Vector3(3, 2, 4));
}

// ---- fast attack

TEST_F(FoxAbilitiesTest, AnOpenFastAttackSpeedsTheFoxUpAndAClosedOneAddsNothing) {
    test::KitHero& fox = MakeKitHero();
    const float attackSpeed = fox.AttackSpeed();
    const float moveSpeed = fox.MoveSpeed();
    auto& fast = Held<FoxFastAttack>(Parameters{{P::ATTACK_SPEED_COEF, "0.2"}, {P::MOVE_SPEED_COEF, "0.1"}});
    // Run is refused, yet the bonus is already in force: attack speed up by 0.2 of itself and move
    // speed by 0.1. The downgrade closes the ability and takes both back.
    EXPECT_FALSE(fast.Run());
    EXPECT_FLOAT_EQ(fox.AttackSpeed(), attackSpeed * 1.2f);
    EXPECT_FLOAT_EQ(fox.MoveSpeed(), moveSpeed * 1.1f);
    EXPECT_TRUE(fast.EffectIsActive());
    fast.LevelDowngrade();
    EXPECT_FLOAT_EQ(fox.AttackSpeed(), attackSpeed);
    EXPECT_FLOAT_EQ(fox.MoveSpeed(), moveSpeed);
    EXPECT_FALSE(fast.EffectIsActive());
}

}  // namespace
}  // namespace tarnvale
