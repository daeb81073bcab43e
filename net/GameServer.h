#pragma once

#include <chrono>
#include <cstddef>

namespace tarnvale {

// How the client may reach a game server: the "gameServer" section of the
// settings. The address itself comes from the host list.
struct GameServer {
    static constexpr std::chrono::milliseconds kDefaultHandshakeTimeout{10000};

    // Bounds the handshake request, so a silent server can't hold a
    // connection attempt for long.
    std::chrono::milliseconds handshakeTimeout = kDefaultHandshakeTimeout;
    // A handshake answer is some sixty bytes; anything past this is refused.
    std::size_t handshakeMaxBytes = 16 * 1024;
    // Login tokens travel inside the events, so plain http/ws is refused for
    // anything but a loopback address unless this says otherwise.
    bool allowInsecureTransport = false;

    // Received messages waiting for the main thread's dispatch. A server that
    // sends faster than the frames drain fills it; once it holds this many
    // messages or bytes the connection is closed.
    std::size_t receivedQueueMaxMessages = 20000;
    std::size_t receivedQueueMaxBytes = 16 * 1024 * 1024;
    // Frames waiting to be sent: the backlog in front of a slow reader. Once
    // it holds this many frames or bytes the connection is closed.
    std::size_t sendQueueMaxMessages = 20000;
    std::size_t sendQueueMaxBytes = 16 * 1024 * 1024;
    // What the socket itself may hold unwritten: the frames in flight and the
    // heartbeat answers behind them. A peer that stopped reading fills it and
    // the socket fails.
    std::size_t socketQueueMaxMessages = 1024;
    std::size_t socketQueueMaxBytes = 1024 * 1024;

    // Missing or out-of-range values keep their defaults (logged).
    static GameServer FromSettings();
};

}  // namespace tarnvale
