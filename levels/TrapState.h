#pragma once

#include <cstdint>

namespace tarnvale {

// A trap's state: working, waiting to be switched on, or armed by the hero
// and waiting for its first enemy.
enum class TrapState : std::int32_t {
    Active = 0,
    Inactive = 1,
    Prepare = 2,
};

}  // namespace tarnvale
