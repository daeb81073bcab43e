#pragma once

#include <nlohmann/json.hpp>

#include "social/LeaderboardType.h"

namespace tarnvale {

// Scene data names a board by its member name.
inline void to_json(nlohmann::json& j, LeaderboardType type) { j = ToString(type); }
inline void from_json(const nlohmann::json& j, LeaderboardType& type) {
    const std::optional<LeaderboardType> parsed =
        j.is_string() ? TryParseLeaderboardType(j.get<std::string>()) : std::nullopt;
    if (!parsed) throw nlohmann::json::type_error::create(302, "not a leaderboard type: " + j.dump(), &j);
    type = *parsed;
}

}  // namespace tarnvale
