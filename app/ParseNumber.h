#pragma once

#include <charconv>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/engine/AsciiText.h"

namespace tarnvale::app {

// The whole text as one number of type T, nothing around it ("12", "0.5");
// options and input-script fields both read numbers this way.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_integral_v<T>) {
        const auto value = engine::AsciiText::ParseWhole<T>(text);
        if (value) out = *value;
        return value.has_value();
    } else {
        const char* begin = text.data();
        const char* end = begin + text.size();
        auto [ptr, ec] = std::from_chars(begin, end, out);
        return ec == std::errc() && ptr == end;
    }
}

}  // namespace tarnvale::app
