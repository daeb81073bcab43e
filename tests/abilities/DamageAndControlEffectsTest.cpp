/*
 * Runs timed effects on people that record or soak hits and checks tick counts, amounts and what
 * is left when an effect ends. An effect joins a person's list through AddEffect or the effects
 * container, Run moves time on, and the list drops the effect when its time is up. Adding a like
 * effect may restart the held one instead of joining it, so several tests check the list size as
 * well as the numbers. The stun tests add an effects manager and a probe, because a stun also
 * drives a visual and an animation.
 */
#include <memory>
#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "abilities/ControlEffects.h"
#include "abilities/EffectDamagePerSecond.h"
#include "abilities/EffectDamageShield.h"
#include "abilities/RegenerationEffects.h"
#include "combat/Damage.h"
#include "platform/engine/ObjectPool.h"
#include "presentation/GamePlayEffectsManager.h"
#include "tests/abilities/StatusEffectsSupport.h"

namespace tarnvale {
namespace {

class DamageAndControlEffectsTest : public test::StatusEffectsFixture {
protected:
    test::HitRecorder& Recorder(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<test::HitRecorder>();
    }
    // Builds a hit between two fresh recorders without delivering it, so a test can pass it
    // through a shield by hand and read what comes out.
    DamageInfo HitOf(float amount) {
        test::HitRecorder& from = Recorder("From");
        test::HitRecorder& to = Recorder("To");
        return Damage(&from, &to, DamageTypeEnum::Physics, amount).Info();
    }
};

TEST_F(DamageAndControlEffectsTest, DamageOverTimeHitsOncePerSecondForcedAndPassive) {
    test::HitRecorder& aggressor = Recorder("Aggressor");
    test::HitRecorder& target = Recorder("Target");
    auto poison = EffectDamagePerSecond::Create(15.0f, 1000.0f, &aggressor, nullptr, DamageTypeEnum::Magic);
    ASSERT_NE(poison, nullptr);
    target.AddEffect(poison);
    // Five seconds longer than the poison, so a tick after its end would show. 1000 over 15 s
    // makes 15 hits of about 66.67.
    Run(20.0f);
    ASSERT_EQ(target.hits.size(), 15u);
    float total = 0;
    for (const auto& hit : target.hits) {
        EXPECT_NEAR(hit.amount, 1000.0f / 15.0f, 1e-3f);
        EXPECT_TRUE(hit.forced);
        EXPECT_TRUE(hit.passive);
        total += hit.amount;
    }
    EXPECT_NEAR(total, 1000.0f, 0.1f);
    EXPECT_TRUE(target.Effects().empty());
}

TEST_F(DamageAndControlEffectsTest, APoisonRestartedByTheSameAggressorDoesNotDoubleItsHits) {
    test::HitRecorder& aggressor = Recorder("Aggressor");
    test::HitRecorder& target = Recorder("Target");
    target.AddEffect(EffectDamagePerSecond::Create(5.0f, 50.0f, &aggressor, nullptr, DamageTypeEnum::Magic));
    Run(2.0f);
    target.AddEffect(EffectDamagePerSecond::Create(5.0f, 50.0f, &aggressor, nullptr, DamageTypeEnum::Magic));
    Run(2.0f);
    // Two hits before the restart and two after it. Two poisons side by side would bring four in
    // the second stretch, six in all.
    EXPECT_EQ(target.hits.size(), 4u) << "one hit a second, not two";
}

TEST_F(DamageAndControlEffectsTest, APoisonKnowsItsAggressorByPersonIdAfterTheAggressorIsGone) {
    test::HitRecorder& target = Recorder("Target");
    test::HitRecorder& aggressor = Recorder("Aggressor");
    // The id is what the poison has to go by later: once the aggressor's object is destroyed,
    // comparing objects could not find the same fighter again.
    aggressor.SetPersonId(7);
    target.AddEffect(EffectDamagePerSecond::Create(5.0f, 50.0f, &aggressor, nullptr, DamageTypeEnum::Magic));
    engine::DestroyNow(&aggressor.GetGameObject());
    Run(1.0f);
    EXPECT_EQ(target.Effects().size(), 1u) << "the poison outlives its aggressor";

    // The same fighter on another object (its mirror after a reconnect) restarts it.
    test::HitRecorder& sameFighter = Recorder("SameFighter");
    sameFighter.SetPersonId(7);
    target.AddEffect(EffectDamagePerSecond::Create(5.0f, 50.0f, &sameFighter, nullptr, DamageTypeEnum::Magic));
    EXPECT_EQ(target.Effects().size(), 1u);
    // This recorder is not given the id 7, so its poison counts as another fighter's and runs
    // beside the first.
    test::HitRecorder& otherFighter = Recorder("OtherFighter");
    target.AddEffect(EffectDamagePerSecond::Create(5.0f, 50.0f, &otherFighter, nullptr, DamageTypeEnum::Magic));
    EXPECT_EQ(target.Effects().size(), 2u);
}

TEST_F(DamageAndControlEffectsTest, ADyingTargetTakesNoFurtherTicks) {
    test::HitRecorder& aggressor = Recorder("Aggressor");
    test::HitRecorder& target = Recorder("Target");
    target.AddEffect(EffectDamagePerSecond::Create(10.0f, 100.0f, &aggressor, nullptr, DamageTypeEnum::Magic));
    Run(3.0f);
    // Seven of the poison's ten seconds are still to come, so only the death can account for the
    // ticks that stop here.
    target.KillSelf();
    const std::size_t hitsAtDeath = target.hits.size();
    Run(5.0f);
    EXPECT_EQ(target.hits.size(), hitsAtDeath);
    EXPECT_TRUE(target.Effects().empty());
}

class RefusedDurationTest : public DamageAndControlEffectsTest, public ::testing::WithParamInterface<float> {};

TEST_P(RefusedDurationTest, DamageOverTimeAndShieldAreRefusedWithALogLine) {
    test::HitRecorder& aggressor = Recorder("Aggressor");
    // A duration of zero or less gives back null, not an effect that ends at once, so code that
    // calls Create has to expect null.
    EXPECT_EQ(EffectDamagePerSecond::Create(GetParam(), 100.0f, &aggressor, nullptr, DamageTypeEnum::Magic), nullptr);
    EXPECT_TRUE(LogCapture().Contains("EffectDamagePerSecond"));
    EXPECT_EQ(EffectDamageShield::Create(GetParam(), 100), nullptr);
    EXPECT_TRUE(LogCapture().Contains("EffectDamageShield"));
}

// The names are chosen by index because a test name cannot be built from the value itself: -3
// would bring in a minus sign.
INSTANTIATE_TEST_SUITE_P(Durations, RefusedDurationTest, ::testing::Values(0.0f, -3.0f),
                         [](const auto& tp) { return tp.index == 0 ? "Zero" : "Negative"; });

TEST_F(DamageAndControlEffectsTest, AShieldSoaksItsCapacityThenLetsHitsThrough) {
    test::PlainPerson& unit = Unit();
    auto shield = EffectDamageShield::Create(10.0f, 100);
    unit.EffectsContainer().Add(shield);
    // With a capacity of 100, the hit of 60 is soaked whole and leaves 40. The hit of 70 uses up
    // those 40 and lets 30 pass, and the hit of 55 then passes untouched.
    EXPECT_FLOAT_EQ(unit.EffectsContainer().Hit(HitOf(60)).Amount(), 0);
    EXPECT_FLOAT_EQ(shield->AntiDamageCount(), 40);
    EXPECT_FLOAT_EQ(unit.EffectsContainer().Hit(HitOf(70)).Amount(), 30);
    EXPECT_FLOAT_EQ(unit.EffectsContainer().Hit(HitOf(55)).Amount(), 55);
    EXPECT_EQ(unit.Effects().size(), 1u) << "an empty shield stays until its time is up";
}

TEST_F(DamageAndControlEffectsTest, ASecondIdenticalShieldRefillsTheFirst) {
    test::PlainPerson& unit = Unit();
    auto shield = EffectDamageShield::Create(10.0f, 100);
    unit.EffectsContainer().Add(shield);
    (void)unit.EffectsContainer().Hit(HitOf(80));
    // By now 8 of the 10 seconds and 80 of the capacity are spent. Another 8 s follow the refill,
    // 16 in all, so a shield that renewed its capacity but not its timer would be over by the last
    // hit.
    Run(8.0f);
    unit.EffectsContainer().Add(EffectDamageShield::Create(10.0f, 100));
    EXPECT_EQ(unit.Effects().size(), 1u);
    // The pointer still names the first shield: that one stays in the list and is refilled, and
    // the newcomer is not listed.
    EXPECT_FLOAT_EQ(shield->AntiDamageCount(), 100);
    Run(8.0f);
    EXPECT_FLOAT_EQ(unit.EffectsContainer().Hit(HitOf(30)).Amount(), 0) << "its timer restarted too";
}

TEST_F(DamageAndControlEffectsTest, AnEndedShieldLetsEveryHitThrough) {
    test::PlainPerson& unit = Unit();
    auto shield = EffectDamageShield::Create(1.0f, 100);
    unit.EffectsContainer().Add(shield);
    Run(2.0f);
    // The hit goes to the shield directly, not through the container, so the ended shield itself
    // must let it pass even though its capacity was never used.
    EXPECT_FLOAT_EQ(shield->Hit(HitOf(30)).Amount(), 30);
}

struct RegenerationCase {
    const char* name;
    float percentPerSecond;
    int bottles;
    int gainedInThreeSeconds;
};

class RegenerationTest : public DamageAndControlEffectsTest, public ::testing::WithParamInterface<RegenerationCase> {};

TEST_P(RegenerationTest, AddsTheWholePartOfItsShareOfMaximumHealthEachSecond) {
    const RegenerationCase& c = GetParam();
    Warrior::Settings settings;
    settings.baseMaxHealth = 200;
    test::PlainPerson& unit = Unit(settings);
    ASSERT_EQ(unit.MaxHealth(), 200);
    unit.SetHealth(10);
    // Each bottle is an effect of its own, and two equal ones add up, unlike two identical shields
    // or two poisons from one aggressor.
    for (int i = 0; i < c.bottles; ++i)
        unit.AddEffect(std::make_shared<EffectHealthRegeneration>(10.0f, c.percentPerSecond));
    Run(3.0f);
    EXPECT_EQ(unit.Health(), 10 + c.gainedInThreeSeconds);
}

// The share is cut to a whole number each second and the rest is lost: 200 * 0.004 = 0.8 adds 0
// every time, where a carried remainder would have given 2 after three seconds. One bottle adds
// 200 * 0.05 = 10 a second.
INSTANTIATE_TEST_SUITE_P(Shares, RegenerationTest,
                         ::testing::Values(RegenerationCase{"BelowOneAddsNothing", 0.004f, 1, 0},
                                           RegenerationCase{"OneBottle", 0.05f, 1, 30},
                                           RegenerationCase{"TwoBottlesAddUp", 0.05f, 2, 60}),
                         [](const auto& tp) { return std::string(tp.param.name); });

enum class RegenerationKind { Health, Mana, Both };

struct PoolRegenerationCase {
    const char* name;
    RegenerationKind kind;
    float percentPerSecond;
    int startMana;
    int healthGained;  // in three seconds, from 10 of 200
    int manaGained;    // in three seconds, of a pool of 300
};

class PoolRegenerationTest : public DamageAndControlEffectsTest,
                             public ::testing::WithParamInterface<PoolRegenerationCase> {};

TEST_P(PoolRegenerationTest, EachKindFillsOnlyItsOwnPools) {
    const PoolRegenerationCase& c = GetParam();
    Warrior::Settings settings;
    settings.baseMaxHealth = 200;
    test::ManaPerson& unit = test::MakeUnitOf<test::ManaPerson>(settings);
    unit.maxMana = 300;
    unit.SetMana(c.startMana);
    unit.SetHealth(10);
    std::shared_ptr<EffectBase> effect;
    switch (c.kind) {
        case RegenerationKind::Health:
            effect = std::make_shared<EffectHealthRegeneration>(10.0f, c.percentPerSecond);
            break;
        case RegenerationKind::Mana:
            effect = std::make_shared<EffectManaRegeneration>(10.0f, c.percentPerSecond);
            break;
        case RegenerationKind::Both: effect = std::make_shared<EffectRegeneration>(10.0f, c.percentPerSecond); break;
    }
    unit.AddEffect(effect);
    Run(3.0f);
    EXPECT_EQ(unit.Health(), 10 + c.healthGained);
    EXPECT_EQ(unit.Mana(), c.startMana + c.manaGained);
}

// Mana gains 300 * 0.05 = 15 a second, 45 in three; from 280 that would pass the maximum, so only
// 20 fit. At 0.5 the shares are 100 health and 150 mana a second, so from 10 and 200 both pools
// are full within two seconds.
INSTANTIATE_TEST_SUITE_P(
    Pools, PoolRegenerationTest,
    ::testing::Values(PoolRegenerationCase{"HealthLeavesMana", RegenerationKind::Health, 0.05f, 20, 30, 0},
                      PoolRegenerationCase{"ManaLeavesHealth", RegenerationKind::Mana, 0.05f, 20, 0, 45},
                      PoolRegenerationCase{"BothFillBoth", RegenerationKind::Both, 0.05f, 20, 30, 45},
                      PoolRegenerationCase{"ManaBelowOneAddsNothing", RegenerationKind::Mana, 0.003f, 20, 0, 0},
                      PoolRegenerationCase{"ManaStopsAtItsMaximum", RegenerationKind::Mana, 0.05f, 280, 0, 20},
                      PoolRegenerationCase{"BothStopAtTheirMaxima", RegenerationKind::Both, 0.5f, 200, 190, 100}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(DamageAndControlEffectsTest, RegenerationFillsHealthBeforeMana) {
    Warrior::Settings settings;
    settings.baseMaxHealth = 200;
    test::ManaPerson& unit = test::MakeUnitOf<test::ManaPerson>(settings);
    unit.maxMana = 100;
    unit.SetMana(0);
    unit.SetHealth(10);
    std::string order;
    // Subscribed after the starting values are set, so those changes do not get into the string.
    // The string is declared first and therefore outlives both subscriptions that write to it.
    engine::Subscription health = unit.OnHealthChanged.Subscribe([&order](GamePerson&, int, int) { order += 'H'; });
    engine::Subscription mana = unit.OnManaChanged.Subscribe([&order](GamePerson&, int, int) { order += 'M'; });
    // One tick adds 20 health and 10 mana. Both pools have room for it, so each reports one
    // change.
    unit.AddEffect(std::make_shared<EffectRegeneration>(10.0f, 0.1f));
    Run(1.0f);
    EXPECT_EQ(order, "HM");
}

TEST_F(DamageAndControlEffectsTest, ImmortalOnlyWhileItRuns) {
    test::PlainPerson& unit = Unit();
    unit.AddEffect(std::make_shared<EffectImmortality>(2.0f));
    EXPECT_TRUE(unit.IsImmortal());
    Run(3.0f);
    EXPECT_FALSE(unit.IsImmortal());
}

// The level's effects manager plays the stun visual from the game's own template.
class StunTest : public DamageAndControlEffectsTest {
protected:
    // The manager has to exist before a stun is added, because the stun takes its visual from it
    // as it starts.
    void SetUp() override {
        DamageAndControlEffectsTest::SetUp();
        GamePlayEffectsManager::Settings settings;
        settings.effectStun.path = "Effects/Stun";
        effects = &engine::GameObject::Create("Effects").AddComponent<GamePlayEffectsManager>(settings);
        unit = &Unit();
        probe = &unit->GetGameObject().AddComponent<test::StunProbe>();
    }
    // One emitting particle system is enough, and empty slots in the list are skipped.
    static bool Emitting(const GamePlayEffect& visual) {
        for (const auto& particle : visual.Particles()) {
            if (particle && particle->IsEmitting()) return true;
        }
        return false;
    }
    GamePlayEffectsManager* effects = nullptr;
    test::PlainPerson* unit = nullptr;
    test::StunProbe* probe = nullptr;
};

TEST_F(StunTest, TheStunVisualPlaysOnTheStunnedUnitForTheStunsDuration) {
    auto stun = std::make_shared<EffectStun>(2.0f);
    unit->AddEffect(stun);
    GamePlayEffect* visual = stun->RunnedStunFX();
    ASSERT_NE(visual, nullptr);
    // As a child of the unit with no offset, the visual moves along with it.
    EXPECT_EQ(visual->GetGameObject().GetTransform().Parent(), &unit->GetTransform());
    EXPECT_EQ(visual->GetGameObject().GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(visual->Owner(), unit);
    EXPECT_FLOAT_EQ(visual->LifeTime(), 2.0f);
    EXPECT_TRUE(Emitting(*visual));
    // The stun lets go of its visual at the end, so the test keeps its own reference to see what
    // became of the object.
    engine::Ref<GamePlayEffect> kept(visual);

    Run(2.5f);
    EXPECT_FALSE(unit->IsStun());
    EXPECT_EQ(stun->RunnedStunFX(), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(Emitting(*kept));
    EXPECT_FALSE(engine::ObjectPool::IsSpawned(kept->GetGameObject())) << "given back to the pool at the stun's end";
}

TEST_F(StunTest, ARefreshedStunOutlastsItsVisual) {
    auto stun = std::make_shared<EffectStun>(2.0f);
    unit->AddEffect(stun);
    Run(1.0f);
    // The refresh at 1 s moves the end of the stun to 3 s, while the visual was started for 2 s.
    // At 2.5 s the unit is still stunned and the stun still holds its visual, but nothing is
    // emitted.
    unit->AddEffect(std::make_shared<EffectStun>(2.0f));
    EXPECT_EQ(effects->EffectInstanceCount(), 1) << "the refresh plays no second visual";
    Run(1.5f);
    ASSERT_TRUE(unit->IsStun());
    ASSERT_NE(stun->RunnedStunFX(), nullptr);
    EXPECT_FALSE(Emitting(*stun->RunnedStunFX())) << "played for the first duration only";
}

TEST_F(StunTest, AStunnedUnitThatDiesStopsItsVisual) {
    auto stun = std::make_shared<EffectStun>(10.0f);
    unit->AddEffect(stun);
    engine::Ref<GamePlayEffect> visual(stun->RunnedStunFX());
    ASSERT_TRUE(visual);
    // No time passes after the death, and 10 s of stun were still to come, so the death itself has
    // to stop the visual.
    unit->KillSelf();
    ASSERT_TRUE(visual) << "stopped in place, not destroyed";
    EXPECT_FALSE(Emitting(*visual));
    EXPECT_EQ(stun->RunnedStunFX(), nullptr);
}

TEST_F(StunTest, WithoutAnEffectsManagerTheStunStillHolds) {
    // The member pointer must not be used after this line, since the object it points to is
    // destroyed at once.
    engine::DestroyNow(&effects->GetGameObject());
    auto stun = std::make_shared<EffectStun>(2.0f);
    unit->AddEffect(stun);
    EXPECT_TRUE(unit->IsStun());
    // The missing manager costs only the visual and a log line; the stun state and the animation
    // do not depend on it.
    EXPECT_TRUE(probe->stunShown);
    EXPECT_EQ(stun->RunnedStunFX(), nullptr);
    EXPECT_TRUE(LogCapture().Contains("GamePlayEffectsManager"));
}

TEST_F(StunTest, OverlappingStunsKeepTheAnimationStunnedUntilTheLastEnds) {
    unit->AddEffect(std::make_shared<EffectStun>(2.0f));
    unit->AddEffect(std::make_shared<EffectStun>(5.0f));
    EXPECT_TRUE(probe->stunShown);
    // At 3 s the stun of 2 s is over and the one of 5 s is not; at 6 s both are. The end of one
    // stun must not switch the animation off while another still holds.
    Run(3.0f);
    EXPECT_TRUE(unit->IsStun());
    EXPECT_TRUE(probe->stunShown);
    Run(3.0f);
    EXPECT_FALSE(unit->IsStun());
    EXPECT_FALSE(probe->stunShown);
}

TEST_F(StunTest, ARefreshedStunDoesNotStartItsAnimationAgain) {
    unit->AddEffect(std::make_shared<EffectStun>(2.0f));
    Run(1.0f);
    unit->AddEffect(std::make_shared<EffectStun>(2.0f));
    // The probe counts how often the animation is switched on: once for the first stun and not
    // again for the refresh.
    EXPECT_EQ(probe->turnedOn, 1);
    Run(1.5f);
    EXPECT_TRUE(unit->IsStun()) << "the refresh outlasts the first duration";
}

TEST_F(StunTest, AStunnedUnitThatDiesLeavesTheStunAtOnce) {
    unit->AddEffect(std::make_shared<EffectStun>(10.0f));
    unit->KillSelf();
    // Checked with no Run in between, so the effect has to leave and turn the animation off during
    // the death, not on the next frame.
    EXPECT_FALSE(unit->IsStun());
    EXPECT_FALSE(probe->stunShown);
    EXPECT_TRUE(unit->Effects().empty());
}

}  // namespace
}  // namespace tarnvale
