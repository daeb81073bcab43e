#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

// The answer of the socket.io handshake: "sid:heartbeat:close:transports".
struct Handshake {
    std::string SID;
    std::int32_t HeartbeatTimeout = 0;  // seconds: three quarters of the server's
    std::string ErrorMessage;
    std::int32_t ConnectionTimeout = 0;  // seconds
    std::vector<std::string> transports;

    bool HadError() const { return !ErrorMessage.empty(); }
    std::chrono::seconds HeartbeatInterval() const { return std::chrono::seconds(HeartbeatTimeout); }

    // Absent unless the text is exactly four ':'-separated parts. Numbers
    // that don't read stay 0; the transports are kept but not used.
    static std::optional<Handshake> LoadFromString(std::string_view text);
    // A session id that can go into the socket's path as it is.
    static bool IsUsableSid(std::string_view sid);
};

}  // namespace tarnvale
