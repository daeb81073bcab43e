#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace tarnvale {

// The layers every level names, by number. Set once at start-up, before any
// scene loads, so scene data, the runner and the tests read the same table.
class GameLayers final {
public:
    static constexpr int kUI = 5;
    static constexpr int kGround = 8;
    static constexpr int kEnemy = 9;
    static constexpr int kHero = 10;

    static constexpr std::array<std::pair<int, std::string_view>, 4> kLayers{{
        {kUI, "UI"},
        {kGround, "Ground"},
        {kEnemy, "Enemy"},
        {kHero, "Hero"},
    }};

    // Names the layers in the engine's table; once per runtime.
    static void Register();
};

}  // namespace tarnvale
