#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

// Every screen of the menu.
enum class MenuStateEnum : std::int32_t {
    ChooseHero = 0,
    GlobalMap = 1,
    Store = 2,
    Shop = 3,
    Achievements = 4,
    Leaderboard = 5,
    GameSettings = 6,
    Multiplayer = 7,
    FindMultiplayerTimer = 8,
    Cooperative = 9,
    FindCooperativeTimer = 10,
    StartStage = 11,
    ChestRewards = 12,
    SelectProfile = 13,
    NeedLoginFB = 14,
    ServerDoesntAvaliable = 15,
};

}  // namespace tarnvale
