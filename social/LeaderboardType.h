#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

enum class LeaderboardType : std::int32_t { League = 0, Friends = 1, Local = 2 };

inline std::string ToString(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::League: return "League";
        case LeaderboardType::Friends: return "Friends";
        case LeaderboardType::Local: return "Local";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tarnvale
