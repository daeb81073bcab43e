#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

enum class StageType : std::int32_t {
    Normal = 0,
    Bonus = 1,
};

inline std::string ToString(StageType type) {
    switch (type) {
        case StageType::Normal: return "Normal";
        case StageType::Bonus: return "Bonus";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tarnvale
