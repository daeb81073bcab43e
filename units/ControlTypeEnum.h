#pragma once

#include <cstdint>

namespace tarnvale {

// Who decides a unit's fate: this client, or the game server for the mirror
// of a remote unit in the cooperative mode.
enum class ControlTypeEnum : std::int32_t {
    Client = 0,
    Server = 1,
};

}  // namespace tarnvale
