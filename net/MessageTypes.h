#pragma once

#include <cstdint>

namespace tarnvale {

// A frame's kind: the ASCII code of its first byte.
enum class MessageTypes : std::uint8_t {
    Disconnect = 48,  // '0'
    Connect = 49,     // '1'
    Heartbeat = 50,   // '2'
    Text = 51,        // '3'
    Json = 52,        // '4'
    Event = 53,       // '5'
    Ack = 54,         // '6'
    Error = 55,       // '7'
    Noop = 56,        // '8'
    Unknown = 57,     // '9', never sent
};

}  // namespace tarnvale
