#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

// Where the level's game stands.
enum class GameStateEnum : std::int32_t {
    Launch = 0,
    Menu = 1,
    Game = 2,
    Pause = 3,
};

inline std::string ToString(GameStateEnum state) {
    switch (state) {
        case GameStateEnum::Launch: return "Launch";
        case GameStateEnum::Menu: return "Menu";
        case GameStateEnum::Game: return "Game";
        case GameStateEnum::Pause: return "Pause";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

// How a game ended. The game manager stores only Win, Lose and Leave; Any
// and WinOrLose are filters for quests and statistics.
enum class GameResultEnum : std::int32_t {
    Any = 0,
    Win = 1,
    Lose = 2,
    Leave = 3,
    WinOrLose = 4,
};

inline std::string ToString(GameResultEnum result) {
    switch (result) {
        case GameResultEnum::Any: return "Any";
        case GameResultEnum::Win: return "Win";
        case GameResultEnum::Lose: return "Lose";
        case GameResultEnum::Leave: return "Leave";
        case GameResultEnum::WinOrLose: return "WinOrLose";
    }
    return std::to_string(static_cast<std::int32_t>(result));
}

}  // namespace tarnvale
