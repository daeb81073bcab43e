/*
 * Splits a server URL into scheme, host, port and query, then builds the handshake and socket
 * addresses from those parts. Parse() fills a ServerAddress step by step and gives nothing at the
 * first part it rejects, so a caller does not see a half-filled one. The URL builders rely on the
 * port being set and on the host being stored without brackets.
 */
#include "net/ServerAddress.h"

#include <algorithm>

#include "platform/engine/AsciiText.h"

namespace tarnvale {

namespace {

bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    int first = -1;
    std::size_t start = 0;
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, dot - start);
        const auto value = engine::AsciiText::ParseWhole<int>(part);
        if (!value || *value < 0 || *value > 255) {
            return false;
        }
        if (parts == 0) {
            first = *value;
        }
        ++parts;
        start = dot + 1;
    }
    return parts == 4 && first == 127;
}

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    ServerAddress address;
    address.scheme = engine::AsciiText::Lower(url.substr(0, schemeEnd));
    if (address.scheme != "http" && address.scheme != "https") {
        return std::nullopt;
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    // The fragment goes first, so a '?' behind a '#' is not taken for a query: "host#a?b" leaves
    // just "host".
    if (const auto fragment = rest.find('#'); fragment != std::string_view::npos) {
        rest = rest.substr(0, fragment);
    }
    // With "host:8080/x?y=1" the authority is the first 9 characters and the query is "?y=1"; the
    // "/x" between them is dropped.
    const auto authorityEnd = std::min(rest.find_first_of("/?"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    if (const auto query = rest.find('?'); query != std::string_view::npos) {
        address.query = std::string(rest.substr(query));
    }
    // User info has no place in a game server address.
    if (authority.empty() || authority.find('@') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view portText;
    // Brackets keep the colons of an IPv6 host apart from the port's: "[::1]:8080" gives host
    // "::1" and port text "8080". After the bracket only a port may follow.
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        address.host = std::string(authority.substr(1, close - 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return std::nullopt;
            }
            portText = after.substr(1);
        }
    } else {
        const auto colon = authority.find(':');
        address.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
        }
    }
    if (address.host.empty()) {
        return std::nullopt;
    }
    address.port = address.IsSecure() ? 443 : 80;
    if (!portText.empty()) {
        const auto port = engine::AsciiText::ParseWhole<int>(portText);
        if (!port || *port < 1 || *port > 65535) {
            return std::nullopt;
        }
        address.port = *port;
    }
    return address;
}

bool ServerAddress::IsLoopback() const {
    // Parse() lowers the scheme but keeps the host's case, so "LocalHost" matches only after this
    // step.
    const std::string lower = engine::AsciiText::Lower(host);
    return lower == "localhost" || lower == "::1" || IsLoopbackIpv4(lower);
}

// Puts back the brackets that Parse() removed; without them an IPv6 host's colons would run into
// the port's.
std::string ServerAddress::HostForUrl() const { return host.find(':') != std::string::npos ? "[" + host + "]" : host; }

std::string ServerAddress::HandshakeUrl() const {
    return scheme + "://" + HostForUrl() + ":" + std::to_string(port) + "/socket.io/1/" + query;
}

std::string ServerAddress::WebSocketUrl(const std::string& sid) const {
    return std::string(IsSecure() ? "wss" : "ws") + "://" + HostForUrl() + ":" + std::to_string(port) +
           "/socket.io/1/websocket/" + sid;
}

}  // namespace tarnvale
