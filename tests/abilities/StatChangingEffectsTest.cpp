/*
 * Puts stat-changing effects on a unit and checks the stat before, during and after each one.
 * Every table row supplies a function that edits the unit's settings, a factory for the effect, a
 * reader for the stat and the two expected numbers, and the shared fixture plays the row through.
 * Two further tests put several effects on one unit to show that reductions add up and stop at
 * zero.
 */
#include "abilities/StatChangingEffects.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/abilities/StatusEffectsSupport.h"

namespace tarnvale {
namespace {

using StatCase = test::StatEffectCase;

class StatChangingEffectsTest : public test::StatusEffectsFixture, public ::testing::WithParamInterface<StatCase> {};

// The helper runs 5 s after adding the effect. The effects last 3 s, so the final read falls well
// after their end and must give the starting value again.
TEST_P(StatChangingEffectsTest, ChangesTheStatWhileItRunsOnly) { ExpectStatChangedWhileItRuns(GetParam()); }

// Returns a factory and not an effect, so the effect is only created when its test runs. E cannot
// be deduced and must be named by the caller. The dragon effect takes a third argument, so its
// rows write their own lambda.
template <class E>
std::function<std::shared_ptr<EffectBase>()> Make(float a) {
    // Captures by value, since the parameter is gone by the time the table's factory is called.
    return [=] { return std::make_shared<E>(3.0f, a); };
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StatChangingEffectsTest,
    ::testing::Values(StatCase{"SlowdownHalfOfFour", [](auto& s) { s.baseMoveSpeed = 4; }, Make<EffectSlowdown>(0.5f),
                               test::kMoveSpeed, 4, 2},
                      StatCase{"AccelerationTakesTheWholePart", [](auto& s) { s.baseMoveSpeed = 3.5f; },
                               Make<EffectAcceleration>(0.5f), test::kMoveSpeed, 3.5f, 4.5f},
                      StatCase{"AccelerationBelowOneAddsNothing", [](auto& s) { s.baseMoveSpeed = 1.5f; },
                               Make<EffectAcceleration>(0.5f), test::kMoveSpeed, 1.5f, 1.5f},
                      StatCase{"DragonAttackWholePartIsZero", [](auto& s) { s.baseAttackSpeed = 1.2f; },
                               [] { return std::make_shared<EffectDragonSlowdown>(3.0f, 0.3f, 0.0f); },
                               test::kAttackSpeed, 1.2f, 1.2f},
                      StatCase{"DragonMovementWholePart", [](auto& s) { s.baseMoveSpeed = 7; },
                               [] { return std::make_shared<EffectDragonSlowdown>(3.0f, 0.0f, 0.5f); },
                               test::kMoveSpeed, 7, 4},
                      StatCase{"IncreaseAttack", [](auto& s) { s.baseDamage = 10; }, Make<EffectIncreaseAttack>(0.5f),
                               test::kDamage, 10, 15},
                      StatCase{"DamageReduction", [](auto& s) { s.baseDamage = 10; },
                               Make<EffectDamageReduction>(0.25f), test::kDamage, 10, 7.5f},
                      StatCase{"IncreaseAttackSpeed", [](auto& s) { s.baseAttackSpeed = 2; },
                               Make<EffectIncreaseAttackSpeed>(0.5f), test::kAttackSpeed, 2, 3},
                      StatCase{"IncreaseResistPhysics", [](auto& s) { s.basePhysicsResist = 0.2f; },
                               Make<EffectIncreaseResist>(0.5f), test::kPhysicsResist, 0.2f, 0.3f},
                      StatCase{"IncreaseResistMagic", [](auto& s) { s.baseMagicResist = 0.4f; },
                               Make<EffectIncreaseResist>(0.5f), test::kMagicResist, 0.4f, 0.6f},
                      StatCase{"HealthRegenerationSpeedDoubles", [](auto& s) { s.baseHealthRegeneration = 0.5f; },
                               Make<EffectHealthRegenerationSpeed>(2.0f), test::kHealthRegeneration, 0.5f, 1.0f},
                      StatCase{"RegenerationSpeedOfOneChangesNothing", [](auto& s) { s.baseHealthRegeneration = 0.5f; },
                               Make<EffectRegenerationSpeed>(1.0f), test::kHealthRegeneration, 0.5f, 0.5f},
                      StatCase{"RegenerationSpeedOfZeroTakesItAll", [](auto& s) { s.baseManaRegeneration = 0.5f; },
                               Make<EffectRegenerationSpeed>(0.0f), test::kManaRegeneration, 0.5f, 0.0f},
                      StatCase{"ManaRegenerationSpeed", [](auto& s) { s.baseManaRegeneration = 0.5f; },
                               Make<EffectManaRegenerationSpeed>(3.0f), test::kManaRegeneration, 0.5f, 1.5f}),
    [](const auto& tp) { return std::string(tp.param.name); });

class StatChangingEffectsSumTest : public test::StatusEffectsFixture {};

// Both shares are taken from the base: 4 - 2 - 2 = 0. If the second worked on what the first left,
// the unit would still move at 1. No time passes before the read, so both effects are running.
TEST_F(StatChangingEffectsSumTest, TwoHalfSlowdownsStopTheUnit) {
    Warrior::Settings settings;
    settings.baseMoveSpeed = 4;
    test::PlainPerson& unit = Unit(settings);
    unit.AddEffect(std::make_shared<EffectSlowdown>(3.0f, 0.5f));
    unit.AddEffect(std::make_shared<EffectSlowdown>(4.0f, 0.5f));
    EXPECT_FLOAT_EQ(unit.MoveSpeed(), 0);
}

// The reductions exceed the base on purpose. Movement comes to 4 - 3 - 2 = -1 and attack to 2 - 2
// - 1 = -1, and both must read 0.
TEST_F(StatChangingEffectsSumTest, SpeedsNeverGoBelowZero) {
    Warrior::Settings settings;
    settings.baseMoveSpeed = 4;
    settings.baseAttackSpeed = 2;
    test::PlainPerson& unit = Unit(settings);
    unit.AddEffect(std::make_shared<EffectSlowdown>(3.0f, 0.75f));
    unit.AddEffect(std::make_shared<EffectSlowdown>(4.0f, 0.5f));
    // The movement share is 0 in these two, so they lower only the attack speed and the movement
    // result rests on the plain slowdowns.
    unit.AddEffect(std::make_shared<EffectDragonSlowdown>(3.0f, 1.0f, 0.0f));
    unit.AddEffect(std::make_shared<EffectDragonSlowdown>(4.0f, 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(unit.MoveSpeed(), 0);
    EXPECT_FLOAT_EQ(unit.AttackSpeed(), 0);
}

}  // namespace
}  // namespace tarnvale
