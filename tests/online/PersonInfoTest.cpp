/*
 * Checks the plain record of one person: its starting values and the three bar fractions computed
 * from value and maximum. The fractions share one rule, the value over a maximum of at least 1,
 * clamped to the range from 0 to 1, so one table of cases serves health, mana and experience
 * alike.
 */
#include "online/PersonInfo.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

// Because value and maximum both start at 1, a new person shows full bars before any update has
// come in. The negative id is kept as given.
TEST(PersonInfoTest, StartsAliveAtTheOriginWithEveryValueAtOne) {
    const PersonInfo person(-7, PersonType::Altar);
    EXPECT_EQ(person.id, -7);
    EXPECT_EQ(person.type, PersonType::Altar);
    EXPECT_EQ(person.position, engine::Vector3(0.0f, 0.0f, 0.0f));
    for (const std::int32_t value : {person.health, person.maxHealth, person.mana, person.maxMana, person.experience,
                                     person.experienceToNextLevel, person.level}) {
        EXPECT_EQ(value, 1);
    }
    EXPECT_FALSE(person.isDeath);
    EXPECT_FLOAT_EQ(person.Health(), 1.0f);
    EXPECT_FLOAT_EQ(person.Mana(), 1.0f);
    EXPECT_FLOAT_EQ(person.Experience(), 1.0f);
}

// One pair of (value, maximum) gives the same fraction on all three bars.
struct FractionCase {
    const char* label;
    std::int32_t value;
    std::int32_t maximum;
    // Expected result for all three bars.
    float fraction;
};

void PrintTo(const FractionCase& c, std::ostream* os) { *os << c.label; }

class PersonInfoFractionTest : public ::testing::TestWithParam<FractionCase> {};

TEST_P(PersonInfoFractionTest, IsTheValueOverTheMaximumAtLeastOneClampedToTheBar) {
    const FractionCase& c = GetParam();
    PersonInfo person(1, PersonType::Hero);
    // The same pair goes into each bar's fields, so a bar that read another bar's numbers would
    // not show here; the starting values of 1 still expose one that ignores its own.
    person.health = c.value;
    person.maxHealth = c.maximum;
    person.mana = c.value;
    person.maxMana = c.maximum;
    person.experience = c.value;
    person.experienceToNextLevel = c.maximum;
    EXPECT_FLOAT_EQ(person.Health(), c.fraction);
    EXPECT_FLOAT_EQ(person.Mana(), c.fraction);
    EXPECT_FLOAT_EQ(person.Experience(), c.fraction);
}

// 5 of 0 becomes 5/1 and is clamped to 1, and 1 of -4 becomes 1/1. The quarter and the third would
// both be 0 in integer division. The last case uses numbers near the 32-bit limit, where scaling
// the value before dividing could overflow.
INSTANTIATE_TEST_SUITE_P(Bars, PersonInfoFractionTest,
                         ::testing::Values(FractionCase{"Quarter", 25, 100, 0.25f},
                                           FractionCase{"ThirdInFloatingPoint", 1, 3, 1.0f / 3.0f},
                                           FractionCase{"Empty", 0, 80, 0.0f},
                                           FractionCase{"FiveOfZeroCountsAgainstOne", 5, 0, 1.0f},
                                           FractionCase{"OneOfANegativeMaximumCountsAgainstOne", 1, -4, 1.0f},
                                           FractionCase{"OverTheMaximumIsFull", 130, 100, 1.0f},
                                           FractionCase{"BelowZeroIsEmpty", -20, 100, 0.0f},
                                           FractionCase{"HalfOfTheLargest", 1073741824, 2147483647, 0.5f}),
                         [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace tarnvale
