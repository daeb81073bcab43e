#pragma once

#include <string>
#include <string_view>

namespace tarnvale::platform {

// An address as a log line may show it: scheme, host and port, nothing else.
// Paths, queries, fragments and user info carry session ids, tokens and keys,
// so they never reach a log line. Anything that isn't a readable address
// reads "(unreadable address)".
std::string RedactedUrl(std::string_view url);

}  // namespace tarnvale::platform
