#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace tarnvale::engine {

// Text rules for machine-made text (ports, ids, header names, file names):
// plain ASCII, no locale. Header-only so every platform library can use it
// without linking the engine.
class AsciiText {
public:
    // 'A'..'Z' to 'a'..'z', every other byte as it is: schemes, hosts and
    // event names compare the same whatever the C locale says.
    static std::string Lower(std::string_view text) {
        std::string lower(text);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return lower;
    }

    // The whole text as a whole number: decimal digits with, for a signed T,
    // an optional leading '-'; nothing else around them (no blanks, no '+').
    // `overflow` (when given) tells a number too large for T apart from a
    // malformed text. The game's invariant-culture parsers build on this.
    template <class T>
    static std::optional<T> ParseWhole(std::string_view text, bool* overflow = nullptr) {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "whole numbers only");
        if (overflow != nullptr) *overflow = false;
        T value{};
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec == std::errc::result_out_of_range && ptr == end) {
            if (overflow != nullptr) *overflow = true;
            return std::nullopt;
        }
        if (ec != std::errc{} || ptr != end) return std::nullopt;
        return value;
    }
};

}  // namespace tarnvale::engine
