#pragma once

#include <string>

#include "net/IMessage.h"

namespace tarnvale {

// Not a message: only the heartbeat frame, "2::".
class HeartbeatMessage final {
public:
    static std::string EncodedToString() { return "2::"; }
    static MessageBytes EncodedToBytes() { return {0x32, 0x3A, 0x3A}; }
};

}  // namespace tarnvale
