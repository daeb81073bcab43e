#pragma once

#include <chrono>

namespace tarnvale {

// How the client may reach a game server: the "gameServer" section of the
// settings. The address itself comes from the host list.
struct GameServer {
    static constexpr std::chrono::milliseconds kDefaultHandshakeTimeout{10000};

    // Bounds the blocking handshake request, so a silent server can't hang
    // the main thread.
    std::chrono::milliseconds handshakeTimeout = kDefaultHandshakeTimeout;
    // Login tokens travel inside the events, so plain http/ws is refused for
    // anything but a loopback address unless this says otherwise.
    bool allowInsecureTransport = false;

    // Missing or out-of-range values keep their defaults (logged).
    static GameServer FromSettings();
};

}  // namespace tarnvale
