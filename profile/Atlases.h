#pragma once

#include <cstdint>

namespace tarnvale {

// The screens' sprite atlases, by key.
enum class Atlases : std::int32_t {
    GlobalMap = 0,
    GamePopups = 1,
    Loading = 2,
    Items = 3,
    Store = 4,
    Multiplayer = 5,
    MultiplayerGame = 6,
    Chests = 7,
    ChooseHero = 8,
    Leaderboard = 9,
    CountryFlags = 10,
    Shop = 11,
    DailyQuest = 12,
    GlobalMapAnimations = 13,
};

}  // namespace tarnvale
