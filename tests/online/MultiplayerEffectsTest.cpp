/*
 * Puts the multiplayer effects on a plain unit and checks what they change, how they meet a second
 * effect of their kind and how they present themselves. Changes of a unit's own stats go through a
 * table and one shared check, which compares the stat without the effect and with it. The creation
 * effects also move static coefficients on Hero, which are read back through an ability's cost and
 * cooldown. The display checks need no unit and look at effects that have not started.
 */
#include "online/MultiplayerEffects.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "abilities/Parameters.h"
#include "tests/abilities/StatusEffectsSupport.h"
#include "units/Hero.h"

namespace tarnvale {
namespace {

using MultiplayerStatCase = test::StatEffectCase;

class MultiplayerEffectStatsTest : public test::StatusEffectsFixture,
                                   public ::testing::WithParamInterface<MultiplayerStatCase> {};

// Both coefficients are set to 0 so that a stat starts from the bare base value of its case, such
// as 0.1 for dodge or 0.2 for the critical chance.
TEST_P(MultiplayerEffectStatsTest, ChangesTheStatWhileItRunsOnly) {
    Warrior::Settings settings;
    settings.dodgeChanceCoef = 0;
    settings.criticalChanceCoef = 0;
    ExpectStatChangedWhileItRuns(GetParam(), settings);
}

// A row holds a name, a change to the unit's settings, a maker for the effect, the stat to read,
// and its value without and with the effect. Dodge is added, 0.1 + 0.5 = 0.6, so it works from 0
// too. The critical values grow by a share of themselves: 0.2 * 1.3 = 0.26 and 2.5 * (1 + 3) = 10.
// Attack speed is divided, 2 / 4 = 0.5, and a divisor of 0 leaves it at 2. Invisibility is read as
// 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MultiplayerEffectStatsTest,
    ::testing::Values(
        MultiplayerStatCase{"DodgeOfATenthBecomesSixTenths", [](auto& s) { s.baseDodgeChance = 0.1f; },
                            [] { return std::make_shared<MultiplayerEffectDodgeChance>(3.0f, 0.5f); }, test::kDodge,
                            0.1f, 0.6f},
        MultiplayerStatCase{"DodgeIsAddedEvenToNone", [](auto&) {},
                            [] { return std::make_shared<MultiplayerEffectDodgeChance>(3.0f, 0.5f); }, test::kDodge,
                            0.0f, 0.5f},
        MultiplayerStatCase{"CriticalChanceUpByThreeTenthsOfItself", [](auto& s) { s.baseCriticalChance = 0.2f; },
                            [] { return std::make_shared<MultiplayerEffectCriticalDamage>(3.0f, 0.3f, 3.0f); },
                            test::kCritical, 0.2f, 0.26f},
        // The class layers read a base multiplier of 1.5 as 2.5.
        MultiplayerStatCase{"CriticalMultiplierFourTimes", [](auto& s) { s.baseCriticalDamageChance = 1.5f; },
                            [] { return std::make_shared<MultiplayerEffectCriticalDamage>(3.0f, 0.3f, 3.0f); },
                            test::kCriticalDamage, 2.5f, 10.0f},
        MultiplayerStatCase{"AttackSpeedFallsToAQuarter", [](auto& s) { s.baseAttackSpeed = 2; },
                            [] { return std::make_shared<MultiplayerOpponentEffectCreation>(3.0f, 4.0f, 4.0f); },
                            test::kAttackSpeed, 2.0f, 0.5f},
        MultiplayerStatCase{"AttackDecrementOfZeroIsLeftOut", [](auto& s) { s.baseAttackSpeed = 2; },
                            [] { return std::make_shared<MultiplayerOpponentEffectCreation>(3.0f, 0.0f, 4.0f); },
                            test::kAttackSpeed, 2.0f, 2.0f},
        MultiplayerStatCase{"OwnerIgnoringHalvesTheSpeed", [](auto& s) { s.baseMoveSpeed = 4; },
                            [] { return std::make_shared<MultiplayerOwnerEffectIgnoring>(3.0f, 0.5f); },
                            test::kMoveSpeed, 4.0f, 2.0f},
        MultiplayerStatCase{"MoveSpeedCoefOfTwoAddsHalf", [](auto& s) { s.baseMoveSpeed = 4; },
                            [] { return std::make_shared<MultiplayerEffectMoveSpeedCoef>(3.0f, 2.0f); },
                            test::kMoveSpeed, 4.0f, 6.0f},
        MultiplayerStatCase{"MoveSpeedCoefNotFiniteIsLeftOut", [](auto& s) { s.baseMoveSpeed = 4; },
                            [] {
                                // Infinity is a valid float argument, so the effect can be made
                                // with it; the speed of 4 must nevertheless stay as it is.
                                return std::make_shared<MultiplayerEffectMoveSpeedCoef>(
                                    3.0f, std::numeric_limits<float>::infinity());
                            },
                            test::kMoveSpeed, 4.0f, 4.0f},
        MultiplayerStatCase{"OpponentIgnoringHides", [](auto&) {},
                            [] { return std::make_shared<MultiplayerOpponentEffectIgnoring>(3.0f); }, test::kInvisible,
                            0.0f, 1.0f},
        MultiplayerStatCase{"InvisibilityHides", [](auto&) {},
                            [] { return std::make_shared<MultiplayerEffectInvisibility>(3.0f); }, test::kInvisible,
                            0.0f, 1.0f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class MultiplayerEffectsTest : public test::StatusEffectsFixture {};

// The coefficients are static on Hero, so they reach the ability's data although the effects sit
// on another unit. The cooldown becomes 5 * 2 = 10 s and the cost 30 / 4 = 7.5, cut to 7. At the
// end the coefficient is set to 1, not divided back: from the 5 written meanwhile, dividing by 2
// would leave 2.5 and a cooldown of 12.5 s.
TEST_F(MultiplayerEffectsTest, TheCreationCoefficientsHoldWhileTheEffectsRunAndGoBackToOne) {
    test::PlainPerson& unit = Unit();
    // A hero ability's level data: a mana cost of 30 and a cooldown of 5 s.
    const Parameters ability{{ParameterEnum::MANA_COST, "30"}, {ParameterEnum::COOLDOWN, "5"}};
    unit.AddEffect(std::make_shared<MultiplayerOwnerEffectCreation>(3.0f, 2.0f));
    unit.AddEffect(std::make_shared<MultiplayerOpponentEffectCreation>(3.0f, 4.0f, 4.0f));
    EXPECT_FLOAT_EQ(ability.Cooldown(), 10.0f);
    EXPECT_EQ(ability.ManaCost(), 7) << "a quarter, truncated";
    Hero::coolDownCoef = 5.0f;  // set by something else meanwhile
    Run(4.0f);
    EXPECT_FLOAT_EQ(ability.Cooldown(), 5.0f);
    EXPECT_EQ(ability.ManaCost(), 30);
}

// A cost divided by 0 would no longer be finite, so the coefficient has to stay at 1. The attack
// decrement of 4 is a usable one, which leaves the mana value as the one to be reported.
TEST_F(MultiplayerEffectsTest, AManaDecrementOfZeroIsLoggedAndLeavesTheCostAlone) {
    test::PlainPerson& unit = Unit();
    unit.AddEffect(std::make_shared<MultiplayerOpponentEffectCreation>(3.0f, 4.0f, 0.0f));
    EXPECT_FLOAT_EQ(Hero::manaCostCoef.Get(), 1.0f);
    EXPECT_TRUE(LogCapture().Contains("mana cost decrement"));
    EXPECT_TRUE(std::isfinite(Hero::manaCostCoef.Get()));
}

// The first mark runs from 0 to 3 s and the second is offered at 2 s. Had that one replaced or
// restarted it, a mark would last until 5 s and still be there at 3.25 s. The raw pointer serves
// to compare identity and is not read through.
TEST_F(MultiplayerEffectsTest, ASecondRabiesMarkIsRefusedAndTheFirstKeepsItsEnd) {
    test::PlainPerson& unit = Unit();
    unit.AddEffect(std::make_shared<MultiplayerOwnerEffectRabies>(3.0f));
    ASSERT_EQ(unit.Effects().size(), 1u);
    const EffectBase* first = unit.Effects().front().get();
    Run(2.0f);
    unit.AddEffect(std::make_shared<MultiplayerOwnerEffectRabies>(3.0f));
    ASSERT_EQ(unit.Effects().size(), 1u);
    EXPECT_EQ(unit.Effects().front().get(), first);
    Run(1.25f);  // 3.25 s after the first: its own end came, not restarted
    EXPECT_TRUE(unit.Effects().empty());
}

// Three marks are added and two stay: the owner's and the opponent's are different kinds, but the
// second opponent's mark meets one of its own.
TEST_F(MultiplayerEffectsTest, TheOtherSidesRabiesMarkJoinsBesideTheOwners) {
    test::PlainPerson& unit = Unit();
    unit.AddEffect(std::make_shared<MultiplayerOwnerEffectRabies>(3.0f));
    unit.AddEffect(std::make_shared<MultiplayerOpponentEffectRabies>(3.0f));
    unit.AddEffect(std::make_shared<MultiplayerOpponentEffectRabies>(3.0f));
    EXPECT_EQ(unit.Effects().size(), 2u);
}

// Unlike the marks, an equal dodge effect starts the running one anew: restarted at 2 s it lasts
// until 5 s, so it still holds at 4 s. The chance is 0.5 and not 1, so it is not added twice. The
// two critical effects differ just in their last number, and that is enough for both to stay
// beside the dodge effect.
TEST_F(MultiplayerEffectsTest, ADodgeEffectOfTheSameNumbersRestartsTheFirst) {
    test::PlainPerson& unit = Unit();
    unit.AddEffect(std::make_shared<MultiplayerEffectDodgeChance>(3.0f, 0.5f));
    Run(2.0f);
    unit.AddEffect(std::make_shared<MultiplayerEffectDodgeChance>(3.0f, 0.5f));
    EXPECT_EQ(unit.Effects().size(), 1u);
    Run(2.0f);  // 4 s after the first, 2 s after the restart
    EXPECT_FLOAT_EQ(unit.DodgeChance(), 0.5f);
    unit.AddEffect(std::make_shared<MultiplayerEffectCriticalDamage>(3.0f, 0.3f, 3.0f));
    unit.AddEffect(std::make_shared<MultiplayerEffectCriticalDamage>(3.0f, 0.3f, 2.0f));
    EXPECT_EQ(unit.Effects().size(), 3u) << "other numbers join beside";
}

// The effect is stored as a maker, so a fresh one that has never run is made inside the test.
// activeWhenIdle is what EffectIsActive must answer in that state.
struct DisplayedCase {
    const char* name;
    std::function<std::shared_ptr<EffectBase>()> effect;
    const char* icon;
    const char* key;
    bool activeWhenIdle;
};

class MultiplayerDisplayedEffectsTest : public ::testing::TestWithParam<DisplayedCase> {};

TEST_P(MultiplayerDisplayedEffectsTest, ShowsItsIconAndName) {
    const std::shared_ptr<EffectBase> effect = GetParam().effect();
    const auto* shown = dynamic_cast<const IDisplayedEffect*>(effect.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->EffectIconName(), GetParam().icon);
    EXPECT_EQ(shown->EffectName(), GetParam().key);
    EXPECT_EQ(shown->EffectIsActive(), GetParam().activeWhenIdle) << "before it starts";
}

// Icon and key are compared letter by letter, so a change to either in an effect has to be made
// here too. The two sides of an ability share an icon and differ in their key. The rabies marks
// report themselves active before they start, the other four do not.
INSTANTIATE_TEST_SUITE_P(
    Six, MultiplayerDisplayedEffectsTest,
    ::testing::Values(
        DisplayedCase{"OwnerCreation", [] { return std::make_shared<MultiplayerOwnerEffectCreation>(1.0f, 2.0f); },
                      "effect_icon_ability_creation", "DisplayedEffect_MultiplayerCreation_Owner_name", false},
        DisplayedCase{"OpponentCreation",
                      [] { return std::make_shared<MultiplayerOpponentEffectCreation>(1.0f, 4.0f, 4.0f); },
                      "effect_icon_ability_creation", "DisplayedEffect_MultiplayerCreation_Opponent_name", false},
        DisplayedCase{"OwnerIgnoring", [] { return std::make_shared<MultiplayerOwnerEffectIgnoring>(1.0f, 0.5f); },
                      "effect_icon_ability_ignoring", "DisplayedEffect_MultiplayerIgnoting_Owner_name", false},
        DisplayedCase{"OpponentIgnoring", [] { return std::make_shared<MultiplayerOpponentEffectIgnoring>(1.0f); },
                      "effect_icon_ability_ignoring", "DisplayedEffect_MultiplayerIgnoting_Opponent_name", false},
        DisplayedCase{"OwnerRabies", [] { return std::make_shared<MultiplayerOwnerEffectRabies>(1.0f); },
                      "effect_icon_ability_rabies", "DisplayedEffect_MultiplayerRabies_Owner_name", true},
        DisplayedCase{"OpponentRabies", [] { return std::make_shared<MultiplayerOpponentEffectRabies>(1.0f); },
                      "effect_icon_ability_rabies", "DisplayedEffect_MultiplayerRabies_Opponent_name", true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace tarnvale
