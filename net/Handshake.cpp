/*
 * Parses the handshake answer and checks whether its session id can be used. LoadFromString only
 * checks the shape, so a parsed handshake still has to pass IsUsableSid and IsUsableHeartbeat
 * before use.
 */
#include "net/Handshake.h"

#include "platform/engine/AsciiText.h"

namespace tarnvale {

namespace {

// Empty parts are kept, so "a::b" gives three parts and an empty text gives one.
std::vector<std::string_view> SplitAll(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Unreadable text becomes 0, which as a heartbeat IsUsableHeartbeat then refuses.
std::int32_t ReadInt(std::string_view text) { return engine::AsciiText::ParseWhole<std::int32_t>(text).value_or(0); }

}  // namespace

std::optional<Handshake> Handshake::LoadFromString(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto parts = SplitAll(text, ':');
    // A ':' inside the session id would make a fifth part, so such an answer is refused too.
    if (parts.size() != 4) {
        return std::nullopt;
    }
    Handshake handshake;
    handshake.SID = std::string(parts[0]);
    // Single precision and cut toward zero: 60 gives 45, 25 gives 18.
    handshake.HeartbeatTimeout = static_cast<std::int32_t>(static_cast<float>(ReadInt(parts[1])) * 0.75f);
    handshake.ConnectionTimeout = ReadInt(parts[2]);
    for (const auto transport : SplitAll(parts[3], ',')) {
        handshake.transports.emplace_back(transport);
    }
    return handshake;
}

bool Handshake::IsUsableSid(std::string_view sid) {
    if (sid.empty() || sid.size() > 256) {
        return false;
    }
    for (const char c : sid) {
        // These characters need no percent-encoding in a URL path.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.' || c == '~';
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace tarnvale
