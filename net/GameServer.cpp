#include "net/GameServer.h"

#include "foundation/tools/Console.h"
#include "platform/engine/Settings.h"

namespace tarnvale {

namespace {

constexpr int kMaxHandshakeTimeoutMs = 120000;

}  // namespace

GameServer GameServer::FromSettings() {
    GameServer settings;
    if (const auto timeout = engine::Settings::GetInt("gameServer.handshakeTimeoutMs")) {
        if (*timeout > 0 && *timeout <= kMaxHandshakeTimeoutMs) {
            settings.handshakeTimeout = std::chrono::milliseconds(*timeout);
        } else {
            Console::Warning("GameServer::FromSettings() handshakeTimeoutMs out of range, default kept:", *timeout);
        }
    }
    if (const auto insecure = engine::Settings::GetBool("gameServer.allowInsecureTransport")) {
        settings.allowInsecureTransport = *insecure;
    }
    return settings;
}

}  // namespace tarnvale
