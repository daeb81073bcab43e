/*
 * Builds the game server limits from the settings, starting from the defaults in the struct and
 * replacing a value only when the setting exists and passes its range check. Sizes and counts go
 * through ReadSize, while the timeout and the transport flag are handled in FromSettings itself. A
 * missing key is silent, a refused one logs a warning, and neither stops the remaining keys from
 * being read.
 */
#include "net/GameServer.h"

#include <string>

#include "foundation/tools/Console.h"
#include "platform/engine/Settings.h"

namespace tarnvale {

namespace {

constexpr int kMaxHandshakeTimeoutMs = 120000;

// A count or size from the settings, kept when it lies in [least, most].
void ReadSize(const char* key, std::size_t least, std::size_t most, std::size_t& into) {
    const auto value = engine::Settings::GetInt(std::string("gameServer.") + key);
    if (!value) {
        return;
    }
    // The sign is tested before the casts, which would turn -1 into a huge unsigned number. Both
    // bounds are included: for handshakeMaxBytes 64 is taken, while 63 is refused and 16384 stays.
    if (*value < 0 || static_cast<std::size_t>(*value) < least || static_cast<std::size_t>(*value) > most) {
        Console::Warning("GameServer::FromSettings()", key, "out of range, default kept:", *value);
        return;
    }
    into = static_cast<std::size_t>(*value);
}

}  // namespace

GameServer GameServer::FromSettings() {
    constexpr std::size_t kMaxMessages = 1000000;
    constexpr std::size_t kMaxBytes = std::size_t{1} << 30;
    GameServer settings;
    if (const auto timeout = engine::Settings::GetInt("gameServer.handshakeTimeoutMs")) {
        // 120000 is still accepted; 0 and 120001 keep the 10000 ms default.
        if (*timeout > 0 && *timeout <= kMaxHandshakeTimeoutMs) {
            settings.handshakeTimeout = std::chrono::milliseconds(*timeout);
        } else {
            Console::Warning("GameServer::FromSettings() handshakeTimeoutMs out of range, default kept:", *timeout);
        }
    }
    ReadSize("handshakeMaxBytes", 64, 1024 * 1024, settings.handshakeMaxBytes);
    if (const auto insecure = engine::Settings::GetBool("gameServer.allowInsecureTransport")) {
        settings.allowInsecureTransport = *insecure;
    }
    ReadSize("receivedQueueMaxMessages", 1, kMaxMessages, settings.receivedQueueMaxMessages);
    ReadSize("receivedQueueMaxBytes", 1024, kMaxBytes, settings.receivedQueueMaxBytes);
    ReadSize("sendQueueMaxMessages", 1, kMaxMessages, settings.sendQueueMaxMessages);
    ReadSize("sendQueueMaxBytes", 1024, kMaxBytes, settings.sendQueueMaxBytes);
    // Well above what the sender keeps in flight, so heartbeat answers find room.
    ReadSize("socketQueueMaxMessages", 64, kMaxMessages, settings.socketQueueMaxMessages);
    ReadSize("socketQueueMaxBytes", 256 * 1024, kMaxBytes, settings.socketQueueMaxBytes);
    return settings;
}

}  // namespace tarnvale
