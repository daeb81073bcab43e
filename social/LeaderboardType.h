/*
 * Defines the boards and converts them to and from their names through one table that both
 * directions search.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarnvale {

enum class LeaderboardType : std::int32_t { League = 0, Friends = 1, Local = 2 };

// A new enumerator needs a row here: without one ToString gives its number, such as "3", which
// TryParseLeaderboardType does not accept. Names are matched exactly, including case.
inline constexpr std::array<std::pair<LeaderboardType, std::string_view>, 3> kLeaderboardTypeNames{{
    {LeaderboardType::League, "League"},
    {LeaderboardType::Friends, "Friends"},
    {LeaderboardType::Local, "Local"},
}};

inline std::string ToString(LeaderboardType type) {
    for (const auto& [value, name] : kLeaderboardTypeNames) {
        if (value == type) return std::string(name);
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

inline std::optional<LeaderboardType> TryParseLeaderboardType(std::string_view name) {
    for (const auto& [value, text] : kLeaderboardTypeNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace tarnvale
