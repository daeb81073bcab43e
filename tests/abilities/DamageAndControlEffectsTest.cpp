#include <memory>
#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "abilities/ControlEffects.h"
#include "abilities/EffectDamagePerSecond.h"
#include "abilities/EffectDamageShield.h"
#include "abilities/RegenerationEffects.h"
#include "tests/abilities/StatusEffectsSupport.h"
#include "units/Damage.h"

namespace tarnvale {
namespace {

class DamageAndControlEffectsTest : public test::StatusEffectsFixture {
protected:
    test::HitRecorder& Recorder(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<test::HitRecorder>();
    }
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
    EXPECT_EQ(target.hits.size(), 4u) << "one hit a second, not two";
}

TEST_F(DamageAndControlEffectsTest, ADyingTargetTakesNoFurtherTicks) {
    test::HitRecorder& aggressor = Recorder("Aggressor");
    test::HitRecorder& target = Recorder("Target");
    target.AddEffect(EffectDamagePerSecond::Create(10.0f, 100.0f, &aggressor, nullptr, DamageTypeEnum::Magic));
    Run(3.0f);
    target.KillSelf();
    const std::size_t hitsAtDeath = target.hits.size();
    Run(5.0f);
    EXPECT_EQ(target.hits.size(), hitsAtDeath);
    EXPECT_TRUE(target.Effects().empty());
}

class RefusedDurationTest : public DamageAndControlEffectsTest, public ::testing::WithParamInterface<float> {};

TEST_P(RefusedDurationTest, DamageOverTimeAndShieldAreRefusedWithALogLine) {
    test::HitRecorder& aggressor = Recorder("Aggressor");
    EXPECT_EQ(EffectDamagePerSecond::Create(GetParam(), 100.0f, &aggressor, nullptr, DamageTypeEnum::Magic), nullptr);
    EXPECT_TRUE(LogCapture().Contains("EffectDamagePerSecond"));
    EXPECT_EQ(EffectDamageShield::Create(GetParam(), 100), nullptr);
    EXPECT_TRUE(LogCapture().Contains("EffectDamageShield"));
}

INSTANTIATE_TEST_SUITE_P(Durations, RefusedDurationTest, ::testing::Values(0.0f, -3.0f),
                         [](const auto& tp) { return tp.index == 0 ? "Zero" : "Negative"; });

TEST_F(DamageAndControlEffectsTest, AShieldSoaksItsCapacityThenLetsHitsThrough) {
    test::PlainPerson& unit = Unit();
    auto shield = EffectDamageShield::Create(10.0f, 100);
    unit.EffectsContainer().Add(shield);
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
    Run(8.0f);
    unit.EffectsContainer().Add(EffectDamageShield::Create(10.0f, 100));
    EXPECT_EQ(unit.Effects().size(), 1u);
    EXPECT_FLOAT_EQ(shield->AntiDamageCount(), 100);
    Run(8.0f);
    EXPECT_FLOAT_EQ(unit.EffectsContainer().Hit(HitOf(30)).Amount(), 0) << "its timer restarted too";
}

TEST_F(DamageAndControlEffectsTest, AnEndedShieldLetsEveryHitThrough) {
    test::PlainPerson& unit = Unit();
    auto shield = EffectDamageShield::Create(1.0f, 100);
    unit.EffectsContainer().Add(shield);
    Run(2.0f);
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
    for (int i = 0; i < c.bottles; ++i)
        unit.AddEffect(std::make_shared<EffectHealthRegeneration>(10.0f, c.percentPerSecond));
    Run(3.0f);
    EXPECT_EQ(unit.Health(), 10 + c.gainedInThreeSeconds);
}

INSTANTIATE_TEST_SUITE_P(Shares, RegenerationTest,
                         ::testing::Values(RegenerationCase{"BelowOneAddsNothing", 0.004f, 1, 0},
                                           RegenerationCase{"OneBottle", 0.05f, 1, 30},
                                           RegenerationCase{"TwoBottlesAddUp", 0.05f, 2, 60}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(DamageAndControlEffectsTest, ImmortalOnlyWhileItRuns) {
    test::PlainPerson& unit = Unit();
    unit.AddEffect(std::make_shared<EffectImmortality>(2.0f));
    EXPECT_TRUE(unit.IsImmortal());
    Run(3.0f);
    EXPECT_FALSE(unit.IsImmortal());
}

class StunTest : public DamageAndControlEffectsTest {
protected:
    void SetUp() override {
        DamageAndControlEffectsTest::SetUp();
        unit = &Unit();
        probe = &unit->GetGameObject().AddComponent<test::StunProbe>();
    }
    test::PlainPerson* unit = nullptr;
    test::StunProbe* probe = nullptr;
};

TEST_F(StunTest, OverlappingStunsKeepTheAnimationStunnedUntilTheLastEnds) {
    unit->AddEffect(std::make_shared<EffectStun>(2.0f));
    unit->AddEffect(std::make_shared<EffectStun>(5.0f));
    EXPECT_TRUE(probe->stunShown);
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
    EXPECT_EQ(probe->turnedOn, 1);
    Run(1.5f);
    EXPECT_TRUE(unit->IsStun()) << "the refresh outlasts the first duration";
}

TEST_F(StunTest, AStunnedUnitThatDiesLeavesTheStunAtOnce) {
    unit->AddEffect(std::make_shared<EffectStun>(10.0f));
    unit->KillSelf();
    EXPECT_FALSE(unit->IsStun());
    EXPECT_FALSE(probe->stunShown);
    EXPECT_TRUE(unit->Effects().empty());
}

}  // namespace
}  // namespace tarnvale
