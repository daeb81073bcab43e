#pragma once

#include <charconv>
#include <string>
#include <system_error>

namespace tarnvale::app {

// The whole text as one number of type T, nothing around it ("12", "0.5");
// options and input-script fields both read numbers this way.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace tarnvale::app
