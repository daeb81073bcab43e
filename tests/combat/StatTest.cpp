#include "combat/Stat.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "combat/ForwardingLayer.h"
#include "combat/IParametersContainer.h"
#include "combat/StatDeltas.h"
#include "combat/StatLayer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// Stands in for an inner layer: every read, the stored ones too, answers a
// value the test sets, by key.
class KeyedValuesLayer final : public IParametersContainer {
public:
    // Doubles whatever the stat's own type is; the generated methods below convert on the way in
    // and out.
    std::array<double, kStatCount> values{};

    // Answers the layer itself so that calls can be chained, as in Set(S::Health, 55).Set(S::Mana,
    // 66).
    KeyedValuesLayer& Set(tarnvale::Stat stat, double value) {
        values[StatIndex(stat)] = value;
        return *this;
    }

// Writes one reader, which looks its value up by key and converts it to the stat's type. The
// initial value is ignored, because this layer answers what the test has set.
#define STAT_TEST_READ(name, type, initial) \
    type name() override { return StatFromNumber<type>(values[StatIndex(tarnvale::Stat::name)]); }
// A stored stat needs a setter as well, and it writes the slot its reader uses.
#define STAT_TEST_STORED(name, type, initial) \
    STAT_TEST_READ(name, type, initial)       \
    void Set##name(type value) override { values[StatIndex(tarnvale::Stat::name)] = StatNumber(value); }
    // The arguments stand for the summed, stored, inner, flag and deltas stats, in that order. The
    // last group is skipped, since no layer reads it.
    TARNVALE_STATS(STAT_TEST_READ, STAT_TEST_STORED, STAT_TEST_READ, STAT_TEST_READ, TARNVALE_STAT_SKIP)
#undef STAT_TEST_STORED
#undef STAT_TEST_READ
};

// A member whose summed deltas are a fraction of the base it is given, and
// whose flags the test sets, by key.
class KeyedMember final : public StatDeltas {
public:
    // Zero from the start, so the member adds nothing until a test fills this in. A fraction of
    // 0.5 on a base of 40 gives a delta of 20.
    std::array<double, kStatCount> fractions{};
    std::array<bool, kStatCount> flags{};

#define STAT_TEST_DELTA(name, type, initial)                                                             \
    type Get##name(type baseValue) override {                                                            \
        return StatFromNumber<type>(fractions[StatIndex(tarnvale::Stat::name)] * StatNumber(baseValue)); \
    }
#define STAT_TEST_FLAG(name, type, initial) \
    bool name() override { return flags[StatIndex(tarnvale::Stat::name)]; }
    // Summed and deltas stats get a method that takes the base, flags a plain reader. Stored and
    // inner stats are skipped, as a member has no part in them.
    TARNVALE_STATS(STAT_TEST_DELTA, TARNVALE_STAT_SKIP, TARNVALE_STAT_SKIP, STAT_TEST_FLAG, STAT_TEST_DELTA)
#undef STAT_TEST_FLAG
#undef STAT_TEST_DELTA
};

// An outer layer on the one layer rule, whose one member always counts.
class OneMemberLayer final : public StatLayer<OneMemberLayer, StatDeltas> {
public:
    explicit OneMemberLayer(LayerRef<IParametersContainer> child) : StatLayer(std::move(child)) {}
    KeyedMember member;

    // The layer's own sum of its members' deltas of a summed stat, by key.
    double SumOf(tarnvale::Stat stat, double baseValue) {
        // The cases are generated because a key known only at run time has to reach a method whose
        // name is fixed at compile time. Summed and deltas stats return from their case; the
        // others break out and end in the failure below.
        switch (stat) {
#define STAT_TEST_SUM(name, type, initial) \
    case tarnvale::Stat::name:             \
        return StatNumber(Get##name(StatFromNumber<type>(baseValue)));
#define STAT_TEST_NO_SUM(name, type, initial) \
    case tarnvale::Stat::name: break;
            TARNVALE_STATS(STAT_TEST_SUM, STAT_TEST_NO_SUM, STAT_TEST_NO_SUM, STAT_TEST_NO_SUM, STAT_TEST_SUM)
#undef STAT_TEST_NO_SUM
#undef STAT_TEST_SUM
        }
        ADD_FAILURE() << "no sum for " << ToString(stat);
        return 0;
    }

private:
    // The base layer reaches the members through the private ForEachCounted, handing in a function
    // to run on each one that counts. Without this line it could not call it.
    friend class StatLayer<OneMemberLayer, StatDeltas>;
    template <class F>
    void ForEachCounted(F&& f) {
        f(member);
    }
};

// A layer that works nothing out: it answers every default.
class NothingWorkedOutLayer final : public StoredStatsLayer {};

class FollowingLayer final : public ForwardingLayer {
public:
    // Not owned, and null until a test sets it. The target has to outlive the reads and writes
    // that go through this layer.
    IParametersContainer* target = nullptr;

protected:
    IParametersContainer* Target() const override { return target; }
};

// The stat table as the chain's contract has it, written out independently
// of the game's own table: a key, its name, its rule and its default.
struct StatRow {
    tarnvale::Stat stat;
    std::string_view name;
    StatRule rule;
    double defaultValue;
    // GoogleTest calls this when it prints a parameter, so a failure shows the stat's name and not
    // the bytes of the row.
    friend void PrintTo(const StatRow& row, std::ostream* os) { *os << row.name; }
};

using S = tarnvale::Stat;
using R = StatRule;
const std::vector<StatRow> kExpectedRows{
    {S::Strength, "Strength", R::Summed, 0},
    {S::Agility, "Agility", R::Summed, 0},
    {S::Intelligence, "Intelligence", R::Summed, 0},
    {S::Health, "Health", R::Stored, 0},
    {S::HealthRegeneration, "HealthRegeneration", R::Summed, 0.01f},
    {S::MaxHealth, "MaxHealth", R::Summed, 0},
    {S::Mana, "Mana", R::Stored, 0},
    {S::ManaRegeneration, "ManaRegeneration", R::Summed, 0.01f},
    {S::MaxMana, "MaxMana", R::Summed, 0},
    {S::Damage, "Damage", R::Summed, 0},
    {S::DamageType, "DamageType", R::Inner, 0},
    {S::PhysicsResist, "PhysicsResist", R::Summed, 0},
    {S::MagicResist, "MagicResist", R::Summed, 0},
    {S::MoveSpeed, "MoveSpeed", R::Summed, 0},
    {S::AttackSpeed, "AttackSpeed", R::Summed, 0},
    {S::DodgeChance, "DodgeChance", R::Summed, 0},
    {S::CriticalChance, "CriticalChance", R::Summed, 0},
    {S::CriticalDamageChance, "CriticalDamageChance", R::Summed, 0},
    {S::AttackRange, "AttackRange", R::Summed, 4},
    {S::VisualRange, "VisualRange", R::Summed, 0},
    {S::IsImmortal, "IsImmortal", R::Flag, 0},
    {S::IsStun, "IsStun", R::Flag, 0},
    {S::IsInvisible, "IsInvisible", R::Flag, 0},
    {S::HealthCoef, "HealthCoef", R::Inner, 10},
    {S::ManaCoef, "ManaCoef", R::Inner, 10},
    {S::Armor, "Armor", R::Deltas, 0},
};

TEST(StatTableTest, ListsEveryKeyOnceInKeyOrder) {
    // Stops the test on a mismatch, because the loop indexes the rows up to kStatCount and would
    // run past the end of a shorter list.
    ASSERT_EQ(kExpectedRows.size(), kStatCount);
    for (std::size_t i = 0; i < kStatCount; ++i) {
        EXPECT_EQ(StatIndex(kExpectedRows[i].stat), i) << kExpectedRows[i].name;
        EXPECT_EQ(kStatTable[i].stat, static_cast<tarnvale::Stat>(i)) << kStatTable[i].name;
    }
}

TEST(StatTableTest, ParsesOnlyExactNames) {
    // Parsing matches whole names, case included, and trims nothing. The names of getters and
    // setters are not stat names either.
    for (std::string_view name : {"strength", "Strength ", " Strength", "", "GetStrength", "Count", "SetHealth"}) {
        EXPECT_EQ(TryParseStat(name), std::nullopt) << '"' << name << '"';
    }
    // The first number after the last key: it is no stat, and its name comes back empty.
    const auto outside = static_cast<tarnvale::Stat>(kStatCount);
    EXPECT_FALSE(IsStat(outside));
    EXPECT_EQ(StatName(outside), "");
}

class StatRowTest : public test::SceneFixture, public ::testing::WithParamInterface<StatRow> {};

TEST_P(StatRowTest, NameParsesBackAndRuleAndDefaultAreTheContracts) {
    const StatRow& row = GetParam();
    EXPECT_EQ(StatName(row.stat), row.name);
    EXPECT_EQ(ToString(row.stat), std::string(row.name));
    EXPECT_EQ(TryParseStat(row.name), row.stat);
    const StatInfo& info = kStatTable[StatIndex(row.stat)];
    EXPECT_EQ(info.rule, row.rule);
    EXPECT_DOUBLE_EQ(info.defaultValue, row.defaultValue);
}

TEST_P(StatRowTest, ALayerThatWorksNothingOutAnswersTheDefault) {
    const StatRow& row = GetParam();
    NothingWorkedOutLayer layer;
    // Get answers a number whatever the stat's type, so one check covers numbers, flags and the
    // damage type.
    EXPECT_DOUBLE_EQ(layer.Get(row.stat), row.defaultValue);
}

// Inner layer 40 (or the flag under test), one member with half of the base
// (or its own flag): what the outer layer answers follows the stat's rule.
TEST_P(StatRowTest, TheRuleHoldsThroughTwoLayers) {
    const StatRow& row = GetParam();
    const tarnvale::Stat stat = row.stat;
    auto inner = std::make_shared<KeyedValuesLayer>();
    // Gives the slots 2, 4, 6 and so on, so no two stats start out equal and a read under a
    // neighbour's key would show.
    for (std::size_t i = 0; i < kStatCount; ++i) inner->values[i] = 2.0 * static_cast<double>(i + 1);
    OneMemberLayer outer(inner);
    outer.member.fractions.fill(0.5);

    switch (row.rule) {
        case R::Summed: {
            inner->Set(stat, 40);
            EXPECT_DOUBLE_EQ(outer.SumOf(stat, 40), 20) << "the member's delta against the given base";
            EXPECT_DOUBLE_EQ(outer.Get(stat), 60) << "40 and half of it";
            outer.member.fractions[StatIndex(stat)] = 0;
            EXPECT_DOUBLE_EQ(outer.Get(stat), 40) << "no delta: the inner value";
            break;
        }
        case R::Stored:
            inner->Set(stat, 40);
            EXPECT_DOUBLE_EQ(outer.Get(stat), 0) << "a fresh layer stores 0 and does not ask inwards";
            EXPECT_DOUBLE_EQ(inner->Get(stat), 40);
            break;
        case R::Inner:
            // The damage type is read by this rule too, so the number passes through an enum and
            // back on its way out.
            inner->Set(stat, 2);
            EXPECT_DOUBLE_EQ(outer.Get(stat), 2) << "the inner value, as it stands";
            break;
        case R::Flag: {
            struct FlagCase {
                bool inner;
                bool member;
                bool expected;
            };
            // The four pairs of an or. The member can raise a flag but cannot clear one the inner
            // layer has set, as the second pair shows.
            for (const FlagCase c : {FlagCase{false, false, false}, FlagCase{true, false, true},
                                     FlagCase{false, true, true}, FlagCase{true, true, true}}) {
                inner->Set(stat, c.inner ? 1 : 0);
                outer.member.flags[StatIndex(stat)] = c.member;
                EXPECT_DOUBLE_EQ(outer.Get(stat), c.expected ? 1 : 0) << "inner " << c.inner << ", member " << c.member;
            }
            break;
        }
        case R::Deltas:
            // The member still gives 0.5 * 40 = 20 when asked for its sum, yet a read through the
            // layer ignores both that and the inner value.
            EXPECT_DOUBLE_EQ(outer.SumOf(stat, 40), 20) << "summed against the given base";
            EXPECT_DOUBLE_EQ(outer.Get(stat), row.defaultValue) << "but read by no layer";
            break;
    }
}

TEST_P(StatRowTest, AForwardingLayerAnswersAsItsTargetDoesAndNothingWithout) {
    const StatRow& row = GetParam();
    // A flag reads back as 0 or 1, so it is set to 1; the other stats get 2.
    const double value = row.rule == R::Flag ? 1 : 2;
    KeyedValuesLayer target;
    target.Set(row.stat, value);
    FollowingLayer layer;
    // Handled apart because these stats answer their default even with a target set, so the checks
    // below do not fit them.
    if (row.rule == R::Deltas) {
        layer.target = &target;
        EXPECT_DOUBLE_EQ(layer.Get(row.stat), row.defaultValue) << "no layer reads it";
        return;
    }
    // Without a target the answer is 0 and not the table's default: AttackRange reads 0 here,
    // although its default is 4.
    EXPECT_DOUBLE_EQ(layer.Get(row.stat), 0) << "no target: zero, false, None";
    layer.target = &target;
    EXPECT_DOUBLE_EQ(layer.Get(row.stat), value);
}

INSTANTIATE_TEST_SUITE_P(StatTable, StatRowTest, ::testing::ValuesIn(kExpectedRows),
                         [](const ::testing::TestParamInfo<StatRow>& p) { return std::string(p.param.name); });

class StatLayerTest : public test::SceneFixture {};

TEST_F(StatLayerTest, StoredStatsStayInTheLayerWritten) {
    auto inner = std::make_shared<KeyedValuesLayer>();
    // The inner values differ from those written to the outer layer, so a write that went inwards
    // or a read that asked inwards would show.
    inner->Set(S::Health, 55).Set(S::Mana, 66);
    OneMemberLayer outer(inner);
    outer.SetHealth(120);
    outer.SetMana(30);
    EXPECT_EQ(outer.Health(), 120);
    EXPECT_EQ(outer.Mana(), 30);
    EXPECT_EQ(inner->Health(), 55);
    EXPECT_EQ(inner->Mana(), 66);
}

TEST_F(StatLayerTest, AForwardingLayerWritesTheStoredStatsIntoItsTarget) {
    KeyedValuesLayer target;
    FollowingLayer layer;
    layer.SetHealth(10);  // dropped: there is nowhere to keep it
    layer.target = &target;
    // The write made without a target is not kept for later: setting the target does not bring the
    // 10 across.
    EXPECT_EQ(target.Health(), 0);
    layer.SetHealth(70);
    layer.SetMana(15);
    EXPECT_EQ(target.Health(), 70);
    EXPECT_EQ(target.Mana(), 15);
}

TEST_F(StatLayerTest, AKeyOutsideTheTableIsLoggedAndReadsZero) {
    auto inner = std::make_shared<KeyedValuesLayer>();
    // With 5 in each slot, an answer of 0 cannot have come from the inner layer.
    inner->values.fill(5);
    OneMemberLayer outer(inner);
    EXPECT_DOUBLE_EQ(outer.Get(static_cast<tarnvale::Stat>(kStatCount + 3)), 0);
    EXPECT_TRUE(LogCapture().Contains("is not in the stat table"));
    // One bad read gives one error line, so the key is not reported again further in.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace tarnvale
