#pragma once

#include <cstdint>

namespace tarnvale {

// What a movement agent is doing; every agent kind reports this one enumeration.
enum class MoveState : std::int32_t {
    Stoped = 0,
    Started = 1,
    Paused = 2,
};

}  // namespace tarnvale
