#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

// A game server's base address ("http://host:port", "https://host?x=1"),
// taken apart for the handshake and the socket addresses. A path in it is
// ignored.
struct ServerAddress {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // without brackets for IPv6
    int port = 0;        // explicit, or the scheme's default
    std::string query;   // with its leading '?', or empty

    // Absent for anything but an http(s) address with a host.
    static std::optional<ServerAddress> Parse(std::string_view url);

    bool IsSecure() const { return scheme == "https"; }
    // 127.0.0.0/8, ::1 and localhost: traffic that never leaves the machine.
    bool IsLoopback() const;

    // "{scheme}://{host}:{port}/socket.io/1/{query}"
    std::string HandshakeUrl() const;
    // "{ws|wss}://{host}:{port}/socket.io/1/websocket/{sid}"
    std::string WebSocketUrl(const std::string& sid) const;

private:
    std::string HostForUrl() const;
};

}  // namespace tarnvale
