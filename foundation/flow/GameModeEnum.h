#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

// The kinds of game. Any is only a filter; a game is always one of the other three.
enum class GameModeEnum : std::int32_t {
    Any = 0,
    Adventure = 1,
    Multiplayer = 2,
    Cooperative = 3,
};

inline std::string ToString(GameModeEnum mode) {
    switch (mode) {
        case GameModeEnum::Any: return "Any";
        case GameModeEnum::Adventure: return "Adventure";
        case GameModeEnum::Multiplayer: return "Multiplayer";
        case GameModeEnum::Cooperative: return "Cooperative";
    }
    return std::to_string(static_cast<std::int32_t>(mode));
}

}  // namespace tarnvale
