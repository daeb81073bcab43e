/*
 * Builds the loggable form of an address by copying out only parts that pass a length and
 * character check. It narrows down from scheme to authority to what follows the user info, and a
 * failure at any stage gives the fixed placeholder, never a partial result.
 */
#include "platform/net/RedactedUrl.h"

namespace tarnvale::platform {

namespace {

constexpr std::string_view kUnreadable = "(unreadable address)";

bool IsSchemeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.';
}

// Host names, IPv4 and bracketed IPv6 addresses, and a port.
bool IsAuthorityChar(char c) {
    // Spaces, line breaks and control characters are not listed, so they cannot reach the log
    // line.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == ':' || c == '[' || c == ']' || c == '%';
}

}  // namespace

std::string RedactedUrl(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0 || schemeEnd > 16) {
        return std::string(kUnreadable);
    }
    const std::string_view scheme = url.substr(0, schemeEnd);
    for (const char c : scheme) {
        if (!IsSchemeChar(c)) {
            return std::string(kUnreadable);
        }
    }
    std::string_view authority = url.substr(schemeEnd + 3);
    // With no delimiter the search gives npos and the whole rest is kept.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // User info ("name:secret@host") is dropped whole.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        // Cutting at the last @ also drops a password that itself contains one.
        authority = authority.substr(at + 1);
    }
    if (authority.empty() || authority.size() > 270) {
        return std::string(kUnreadable);
    }
    for (const char c : authority) {
        if (!IsAuthorityChar(c)) {
            return std::string(kUnreadable);
        }
    }
    std::string text(scheme);
    text += "://";
    text += authority;
    return text;
}

}  // namespace tarnvale::platform
