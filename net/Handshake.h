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

    // The watchdog's period (`HeartbeatTimeout`) must lie between these.
    // Below one second it would be off: a server heartbeat of 1 gives 0, and
    // 0, negative and unreadable values give 0 or less. Past the upper
    // bound a silent server would stay open for hours. Such a handshake is
    // refused like one with a bad session id, so a silent server is always
    // closed within 45 minutes at most.
    static constexpr std::int32_t kMinHeartbeatSeconds = 1;
    static constexpr std::int32_t kMaxHeartbeatSeconds = 2700;
    static bool IsUsableHeartbeat(std::int32_t heartbeatTimeout) {
        return heartbeatTimeout >= kMinHeartbeatSeconds && heartbeatTimeout <= kMaxHeartbeatSeconds;
    }
};

}  // namespace tarnvale
