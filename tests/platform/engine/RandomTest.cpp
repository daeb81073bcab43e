/*
 * Tests the seeded random source and the static facade that forwards to it. The loops over
 * thousands of draws use fixed seeds, so they give the same result on each run. Sequence checks
 * compare sources drawn in step with each other, range checks look at the bounds of integer and
 * float draws, and the last test swaps the facade's current source in and out.
 */
#include "platform/engine/Random.h"

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace tarnvale::engine {
namespace {

// Mixes the three kinds of draw, so equal results show that two sources stay in step across
// different calls. Integers up to 1000 convert to float exactly, so the cast hides no difference.
std::vector<float> Draw(RandomSource& source, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(static_cast<float>(source.Range(0, 1000)));
        values.push_back(source.Range(-5.0f, 5.0f));
        values.push_back(source.Value());
    }
    return values;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    RandomSource a(1234);
    RandomSource b(99);
    // Seeding must wipe out the state that came from 99, or b would not match a.
    b.Seed(1234);
    EXPECT_EQ(Draw(a, 200), Draw(b, 200));

    RandomSource c(1235);
    EXPECT_NE(Draw(a, 50), Draw(c, 50));

    a.Seed(7);
    const auto first = Draw(a, 20);
    a.Seed(7);
    EXPECT_EQ(Draw(a, 20), first);
}

TEST(RandomTest, ValueUsesTheTopBitsOfTheEngine) {
    // mt19937 with its default seed yields 3499211612 first, by the standard.
    RandomSource source;
    // The shift leaves 13668795, a 24-bit number that a float holds exactly; divided by 2^24 it
    // gives about 0.8147.
    EXPECT_FLOAT_EQ(source.Value(), static_cast<float>(3499211612u >> 8) / 16777216.0f);
}

struct IntRangeCase {
    int min;
    int max;
    friend void PrintTo(const IntRangeCase& c, std::ostream* os) { *os << "[" << c.min << ", " << c.max << ")"; }
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysInHalfOpenRange) {
    const auto [min, max] = GetParam();
    RandomSource source(42);
    for (int i = 0; i < 2000; ++i) {
        const int value = source.Range(min, max);
        // An empty or reversed range yields min: [5, 5) gives 5 and [7, 3) gives 7.
        if (max <= min) {
            ASSERT_EQ(value, min);
        } else {
            ASSERT_GE(value, min);
            ASSERT_LT(value, max);
        }
    }
}

// The width of [INT_MIN, INT_MAX) is 4294967295, which does not fit in an int, so the range
// arithmetic must not be done in int.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntRangeCase{0, 1}, IntRangeCase{5, 5}, IntRangeCase{7, 3},
                                           IntRangeCase{-3, 3}, IntRangeCase{0, 3}, IntRangeCase{INT_MIN, INT_MAX},
                                           IntRangeCase{INT_MAX - 1, INT_MAX}, IntRangeCase{-10, -9}));

TEST(RandomTest, IntRangeReachesEveryValueAndNotTheMaximum) {
    RandomSource source(3);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        seen.insert(source.Range(-3, 4));
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(RandomTest, FloatRangeIsClosedAndAcceptsEitherOrder) {
    RandomSource source(11);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float low = 10.0f;
    float high = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = source.Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        low = std::min(low, value);
        high = std::max(high, value);
        const float swapped = source.Range(3.0f, -2.0f);
        ASSERT_GE(swapped, -2.0f);
        ASSERT_LE(swapped, 3.0f);
    }
    EXPECT_LT(low, -1.9f);
    EXPECT_GT(high, 2.9f);
    EXPECT_EQ(source.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, ValueIsBelowOne) {
    RandomSource source(5);
    for (int i = 0; i < 20000; ++i) {
        const float value = source.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

TEST(RandomTest, FacadeUsesTheCurrentSource) {
    RandomSource installed(77);
    RandomSource reference(77);
    // The facade is given the address of a local, so it must be reset before this test returns.
    Random::SetCurrent(&installed);
    EXPECT_EQ(&Random::Current(), &installed);
    // Each facade call is paired with the same call on the reference; a draw missing on one side
    // would shift the later comparisons.
    EXPECT_EQ(Random::Range(0, 1'000'000), reference.Range(0, 1'000'000));
    EXPECT_EQ(Random::Value(), reference.Value());
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), reference.Range(-1.0f, 1.0f));
    Random::Seed(9);
    reference.Seed(9);
    EXPECT_EQ(installed.Range(0, 1'000'000), reference.Range(0, 1'000'000));

    Random::SetCurrent(nullptr);
    EXPECT_NE(&Random::Current(), &installed);
    const int value = Random::Range(0, 10);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 10);
}

}  // namespace
}  // namespace tarnvale::engine
