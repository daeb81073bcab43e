#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnvale {

// The difficulty modes the player chooses from; kept in the profile as the number.
enum class DifficultyEnum : std::int32_t { Normal = 1, Hard = 2, Impossible = 3 };

// The member name; empty for a value outside the enumeration.
constexpr std::string_view DifficultyEnumName(DifficultyEnum difficulty) {
    switch (difficulty) {
        case DifficultyEnum::Normal: return "Normal";
        case DifficultyEnum::Hard: return "Hard";
        case DifficultyEnum::Impossible: return "Impossible";
    }
    return {};
}

// The member name, or the number of a value without one.
inline std::string ToString(DifficultyEnum difficulty) {
    const std::string_view name = DifficultyEnumName(difficulty);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(difficulty)) : std::string(name);
}

// Which opponents' difficulty an online search accepts; kept in the profile as the number.
enum class DifficultyRangeEnum : std::int32_t { SelectedOnly = 1, LessOrEqual = 2, Any = 3 };

}  // namespace tarnvale
