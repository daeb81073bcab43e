#include "foundation/tools/Dice.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

class DiceTest : public test::SceneFixture {};

struct Weighted : Dice::IWeight {
    explicit Weighted(float w, int i) : weight(w), id(i) {}
    float Value() const override { return weight; }
    float weight;
    int id;
};

TEST_F(DiceTest, ProbabilityThrowRoundsToHundredths) {
    for (int i = 0; i < 2000; ++i) {
        ASSERT_FALSE(Dice::ThrowDice(0.004f));
        ASSERT_FALSE(Dice::ThrowDice(-3.0f));
        ASSERT_TRUE(Dice::ThrowDice(1.0f));
        ASSERT_TRUE(Dice::ThrowDice(7.0f));
    }
    int hits = 0;
    for (int i = 0; i < 20000; ++i) hits += Dice::ThrowDice(0.005f) ? 1 : 0;
    // One slot of a hundred: about 200 of 20000.
    EXPECT_GT(hits, 100);
    EXPECT_LT(hits, 320);
}

TEST_F(DiceTest, WeightedPickUsesTheRoundedShares) {
    const std::vector<Weighted> items{Weighted(1, 0), Weighted(199, 1)};
    std::map<int, int> counts;
    for (int i = 0; i < 20200; ++i) counts[Dice::ThrowDice(items)->id]++;
    // Pool of 1 + 100 slots.
    EXPECT_GT(counts[0], 100);
    EXPECT_LT(counts[0], 320);

    const std::vector<const Weighted*> three{new Weighted(1, 0), new Weighted(1, 1), new Weighted(1, 2)};
    std::map<int, int> threeCounts;
    for (int i = 0; i < 3000; ++i) threeCounts[(*Dice::ThrowDice(three))->id]++;
    EXPECT_EQ(threeCounts.size(), 3u);
    for (auto* w : three) delete w;
}

TEST_F(DiceTest, WeightedPickOfNothingReturnsNothingAndLogs) {
    EXPECT_FALSE(Dice::ThrowDice(std::vector<Weighted>{}).has_value());
    EXPECT_FALSE(Dice::ThrowDice(std::vector<Weighted>{Weighted(0, 0), Weighted(0, 1)}).has_value());
    EXPECT_FALSE(Dice::ThrowDice(std::vector<Weighted>{Weighted(1, 0), Weighted(-1, 1)}).has_value());
    // A share below half a slot: item 0 cannot be picked.
    const std::vector<Weighted> tiny{Weighted(0.001f, 0), Weighted(1000, 1)};
    for (int i = 0; i < 500; ++i) ASSERT_EQ(Dice::ThrowDice(tiny)->id, 1);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Warning), 3);
}

TEST_F(DiceTest, RandomValueHonoursTheFilter) {
    for (int i = 0; i < 500; ++i) {
        const int v = Dice::RandomValue(0, 3, {1});
        ASSERT_TRUE(v == 0 || v == 2);
        ASSERT_EQ(Dice::RandomValue(0, 1, {0}), 0);
        ASSERT_EQ(Dice::RandomValue(4, 4, {}), 4);
        ASSERT_EQ(Dice::RandomValue(5, 3, {5}), 5);  // reversed range: no endless draw
        const float f = Dice::RandomValue(1.0f, 2.0f, {});
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_EQ(Dice::RandomValue(2.0f, 2.00005f, {2.0f}), 2.0f);
}

struct SequenceCase {
    float percentage;
    int n;
    int rare;                                  // entries holding the rare value
    bool rareIs;                               // the rare value
    std::vector<std::pair<int, int>> buckets;  // [first, last] slot of each bucket
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const SequenceCase& c) {
    return os << c.percentage << "x" << c.n;
}

class SequenceOfEventsTest : public test::SceneFixture, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceOfEventsTest, OneRareEntryPerBucketNeverAtItsStart) {
    const SequenceCase& c = GetParam();
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<bool> events = Dice::GetSequenceOfEvents(c.percentage, static_cast<float>(c.n));
        ASSERT_EQ(static_cast<int>(events.size()), c.n);
        ASSERT_EQ(static_cast<int>(std::count(events.begin(), events.end(), c.rareIs)), c.rare);
        for (auto [first, last] : c.buckets) {
            ASSERT_NE(events[static_cast<std::size_t>(first)], c.rareIs);
            int inBucket = 0;
            for (int i = first; i <= last; ++i) inBucket += events[static_cast<std::size_t>(i)] == c.rareIs ? 1 : 0;
            ASSERT_EQ(inBucket, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SequenceOfEventsTest,
                         ::testing::Values(SequenceCase{0.25f, 10, 2, true, {{0, 4}, {5, 9}}},
                                           SequenceCase{0.3f, 10, 3, true, {{0, 2}, {3, 5}, {6, 9}}},
                                           SequenceCase{0.8f, 10, 2, false, {{0, 4}, {5, 9}}},
                                           SequenceCase{-0.25f, 10, 2, true, {{0, 4}, {5, 9}}},
                                           SequenceCase{0.35f, 10, 4, true, {{0, 1}, {2, 3}, {4, 6}, {7, 9}}},
                                           SequenceCase{0.0f, 5, 0, true, {}}, SequenceCase{1.0f, 4, 0, false, {}},
                                           SequenceCase{3.0f, 4, 0, false, {}}));

TEST_F(DiceTest, SequenceEdgeCases) {
    EXPECT_TRUE(Dice::GetSequenceOfEvents(0.5f, 0.0f).empty());
    EXPECT_TRUE(Dice::GetSequenceOfEvents(0.5f, -3.0f).empty());
    EXPECT_EQ(Dice::GetSequenceOfEvents(0.0f, 5.0f), std::vector<bool>(5, false));
    const std::vector<bool> alternating{false, true, false, true, false, true, false, true, false, true};
    EXPECT_EQ(Dice::GetSequenceOfEvents(0.5f, 10.0f), alternating);
    // Whole percent: 25 percent of 10 is the 0.25 case.
    const auto fromPercent = Dice::GetSequenceOfEvents(25, 10.0f);
    EXPECT_EQ(std::count(fromPercent.begin(), fromPercent.end(), true), 2);
}

TEST_F(DiceTest, RandomKeyIsCapitalLetters) {
    EXPECT_EQ(Dice::GetRandomKey(0), "");
    EXPECT_EQ(Dice::GetRandomKey(-4), "");
    const std::string key = Dice::GetRandomKey(8);
    ASSERT_EQ(key.size(), 8u);
    for (char c : key) EXPECT_TRUE(c >= 'A' && c <= 'Z') << key;
    // Not tied to the seedable game source: the same seed gives different keys.
    engine::Random::Seed(7);
    const std::string first = Dice::GetRandomKey(16);
    engine::Random::Seed(7);
    EXPECT_NE(Dice::GetRandomKey(16), first);
    std::string many = Dice::GetRandomKey(2600);
    for (char letter = 'A'; letter <= 'Z'; ++letter) EXPECT_NE(many.find(letter), std::string::npos);
}

}  // namespace
}  // namespace tarnvale
