#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

enum class LoadingScreenType : std::int32_t {
    Default = 0,
    Multiplayer = 1,
    Cooperative = 2,
};

inline std::string ToString(LoadingScreenType type) {
    switch (type) {
        case LoadingScreenType::Default: return "Default";
        case LoadingScreenType::Multiplayer: return "Multiplayer";
        case LoadingScreenType::Cooperative: return "Cooperative";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tarnvale
