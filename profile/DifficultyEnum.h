#pragma once

#include <cstdint>

namespace tarnvale {

// The difficulty modes the player chooses from; kept in the profile as the number.
enum class DifficultyEnum : std::int32_t { Normal = 1, Hard = 2, Impossible = 3 };

// Which opponents' difficulty an online search accepts; kept in the profile as the number.
enum class DifficultyRangeEnum : std::int32_t { SelectedOnly = 1, LessOrEqual = 2, Any = 3 };

}  // namespace tarnvale
