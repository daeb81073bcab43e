#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "combat/DamageTypeEnum.h"

namespace tarnvale {

// How a layer of the stat chain answers a stat.
enum class StatRule : std::uint8_t {
    // The inner layer's value v plus the delta of every member that counts,
    // each member asked against that same v.
    Summed,
    // Kept by each layer on its own, 0 when the layer is made, never asked inwards.
    Stored,
    // The inner layer's value as it stands: the class answers for the whole chain.
    Inner,
    // The inner layer's flag ORed with the flag of every member that counts.
    Flag,
    // Members answer it and a layer sums their deltas against a given base,
    // but no layer reads it into the chain.
    Deltas,
};

// The stat table: one line per stat, and every list of stats is made from
// it (the chain's reads and writes, the members' deltas and flags, the
// layers' sums and forwarding, the stat keys, their names and defaults), so
// a new stat is one more line here. A line is its rule, then
//   name     the stat's key and text, the layers' read (Strength()), and for
//            a summed stat the members' delta (GetStrength(baseValue));
//   type     what the chain answers it in;
//   default  what a layer that does not work the stat out answers, and what
//            a class template starts from.
// The order is the order of the chain's reads.
// clang-format off
#define TARNVALE_STATS(SUMMED, STORED, INNER, FLAG, DELTAS)            \
    SUMMED(Strength,             float,          0.0f)                 \
    SUMMED(Agility,              float,          0.0f)                 \
    SUMMED(Intelligence,         float,          0.0f)                 \
    STORED(Health,               int,            0)                    \
    SUMMED(HealthRegeneration,   float,          0.01f)                \
    SUMMED(MaxHealth,            int,            0)                    \
    STORED(Mana,                 int,            0)                    \
    SUMMED(ManaRegeneration,     float,          0.01f)                \
    SUMMED(MaxMana,              int,            0)                    \
    SUMMED(Damage,               float,          0.0f)                 \
    INNER(DamageType,            DamageTypeEnum, DamageTypeEnum::None) \
    SUMMED(PhysicsResist,        float,          0.0f)                 \
    SUMMED(MagicResist,          float,          0.0f)                 \
    SUMMED(MoveSpeed,            float,          0.0f)                 \
    SUMMED(AttackSpeed,          float,          0.0f)                 \
    SUMMED(DodgeChance,          float,          0.0f)                 \
    SUMMED(CriticalChance,       float,          0.0f)                 \
    SUMMED(CriticalDamageChance, float,          0.0f)                 \
    SUMMED(AttackRange,          int,            4)                    \
    SUMMED(VisualRange,          float,          0.0f)                 \
    FLAG(IsImmortal,             bool,           false)                \
    FLAG(IsStun,                 bool,           false)                \
    FLAG(IsInvisible,            bool,           false)                \
    INNER(HealthCoef,            int,            10)                   \
    INNER(ManaCoef,              int,            10)                   \
    DELTAS(Armor,                int,            0)
// clang-format on

// For the rules a use of the table leaves out.
#define TARNVALE_STAT_SKIP(name, type, initial)

// A stat's key.
enum class Stat : std::uint8_t {
#define TARNVALE_STAT_KEY(name, type, initial) name,
    TARNVALE_STATS(TARNVALE_STAT_KEY, TARNVALE_STAT_KEY, TARNVALE_STAT_KEY, TARNVALE_STAT_KEY, TARNVALE_STAT_KEY)
#undef TARNVALE_STAT_KEY
};

#define TARNVALE_STAT_ONE(name, type, initial) +1
inline constexpr std::size_t kStatCount =
    0 TARNVALE_STATS(TARNVALE_STAT_ONE, TARNVALE_STAT_ONE, TARNVALE_STAT_ONE, TARNVALE_STAT_ONE, TARNVALE_STAT_ONE);
#undef TARNVALE_STAT_ONE

constexpr std::size_t StatIndex(Stat stat) { return static_cast<std::size_t>(stat); }

// A stat's value as the one number generic code handles: whole for an int
// stat, 0 or 1 for a flag, the member's value for an enumeration. A double
// holds every int and float value exactly.
template <class T>
constexpr double StatNumber(T value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return static_cast<double>(value);
    }
}

// The way back, for a number that StatNumber made.
template <class T>
constexpr T StatFromNumber(double number) {
    if constexpr (std::is_same_v<T, bool>) {
        return number != 0;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(number));
    } else {
        return static_cast<T>(number);
    }
}

// One line of the table as data.
struct StatInfo {
    Stat stat;
    std::string_view name;
    StatRule rule;
    double defaultValue;
};

#define TARNVALE_STAT_ROW(rule, name, initial) StatInfo{Stat::name, #name, StatRule::rule, StatNumber(initial)},
#define TARNVALE_STAT_ROW_SUMMED(name, type, initial) TARNVALE_STAT_ROW(Summed, name, initial)
#define TARNVALE_STAT_ROW_STORED(name, type, initial) TARNVALE_STAT_ROW(Stored, name, initial)
#define TARNVALE_STAT_ROW_INNER(name, type, initial) TARNVALE_STAT_ROW(Inner, name, initial)
#define TARNVALE_STAT_ROW_FLAG(name, type, initial) TARNVALE_STAT_ROW(Flag, name, initial)
#define TARNVALE_STAT_ROW_DELTAS(name, type, initial) TARNVALE_STAT_ROW(Deltas, name, initial)
inline constexpr std::array<StatInfo, kStatCount> kStatTable{
    {TARNVALE_STATS(TARNVALE_STAT_ROW_SUMMED, TARNVALE_STAT_ROW_STORED, TARNVALE_STAT_ROW_INNER, TARNVALE_STAT_ROW_FLAG,
                    TARNVALE_STAT_ROW_DELTAS)}};
#undef TARNVALE_STAT_ROW_DELTAS
#undef TARNVALE_STAT_ROW_FLAG
#undef TARNVALE_STAT_ROW_INNER
#undef TARNVALE_STAT_ROW_STORED
#undef TARNVALE_STAT_ROW_SUMMED
#undef TARNVALE_STAT_ROW

// A key the table holds: false for a value cast from outside the enumeration.
[[nodiscard]] constexpr bool IsStat(Stat stat) { return StatIndex(stat) < kStatCount; }

// The stat's name; empty for a value outside the enumeration.
constexpr std::string_view StatName(Stat stat) {
    return IsStat(stat) ? kStatTable[StatIndex(stat)].name : std::string_view();
}

// The text form, as logs write it.
inline std::string ToString(Stat stat) { return std::string(StatName(stat)); }

// The key of a stat name, compared exactly; absent for anything else.
constexpr std::optional<Stat> TryParseStat(std::string_view name) {
    for (const StatInfo& info : kStatTable) {
        if (info.name == name) return info.stat;
    }
    return std::nullopt;
}

// A stat's default in its own type; for the class templates' authored defaults.
template <class T>
constexpr T StatDefault(Stat stat) {
    return StatFromNumber<T>(IsStat(stat) ? kStatTable[StatIndex(stat)].defaultValue : 0.0);
}

}  // namespace tarnvale
