#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarnvale {

enum class StageType : std::int32_t {
    Normal = 0,
    Bonus = 1,
};

// What opens a stage on the map: stars on named stages, or a star total over episodes.
enum class ConditionType : std::int32_t {
    Stages = 0,
    Episodes = 1,
};

inline constexpr std::array<std::pair<StageType, const char*>, 2> kStageTypeNames{{
    {StageType::Normal, "Normal"},
    {StageType::Bonus, "Bonus"},
}};
inline constexpr std::array<std::pair<ConditionType, const char*>, 2> kConditionTypeNames{{
    {ConditionType::Stages, "Stages"},
    {ConditionType::Episodes, "Episodes"},
}};

inline std::string ToString(StageType type) {
    for (const auto& [value, name] : kStageTypeNames) {
        if (value == type) return name;
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// The exact, case-sensitive name as the stage table writes it; nothing for any other text.
inline std::optional<StageType> ParseStageType(std::string_view text) {
    for (const auto& [value, name] : kStageTypeNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

inline std::optional<ConditionType> ParseConditionType(std::string_view text) {
    for (const auto& [value, name] : kConditionTypeNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace tarnvale
