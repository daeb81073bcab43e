#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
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

    // One hex digit for the low four bits of `nibble`.
    static constexpr char HexDigit(unsigned nibble, bool upper) {
        constexpr std::string_view kLower = "0123456789abcdef";
        constexpr std::string_view kUpper = "0123456789ABCDEF";
        return (upper ? kUpper : kLower)[nibble & 0x0Fu];
    }

    // Two hex digits per byte, high digit first, no separators.
    static std::string Hex(std::span<const unsigned char> bytes, bool upper) {
        std::string out;
        out.reserve(bytes.size() * 2);
        for (const unsigned char byte : bytes) {
            out.push_back(HexDigit(byte >> 4, upper));
            out.push_back(HexDigit(byte, upper));
        }
        return out;
    }

    // Outside text (a frame, a path, a key from a data file) made safe for a
    // log line: printable ASCII as it is, every other byte as \xNN, and only
    // the first `maxShown` bytes, with "..." when there were more.
    static constexpr std::size_t kPrintableMax = 80;
    static std::string Printable(std::string_view text, std::size_t maxShown = kPrintableMax) {
        std::string out;
        const std::string_view shown = text.substr(0, maxShown);
        out.reserve(shown.size());
        for (const char c : shown) {
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0x20 && u < 0x7F) {
                out.push_back(c);
            } else {
                out += "\\x";
                out.push_back(HexDigit(u >> 4, true));
                out.push_back(HexDigit(u, true));
            }
        }
        if (text.size() > maxShown) out += "...";
        return out;
    }
    static std::string Printable(std::span<const unsigned char> bytes, std::size_t maxShown = kPrintableMax) {
        return Printable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), maxShown);
    }

    // A type's name as the compiler spells it in source
    // ("tarnvale::OutProtoChatMessage"), without a name kept per type and
    // without the mangled form typeid gives.
    template <class T>
    static constexpr std::string_view TypeName() {
        constexpr std::string_view pretty = __PRETTY_FUNCTION__;
        constexpr std::string_view marker = "T = ";
        constexpr auto start = pretty.find(marker) + marker.size();
        constexpr auto end = pretty.find_first_of(";]", start);
        return pretty.substr(start, end - start);
    }

    // The name without its namespaces and enclosing classes
    // ("tarnvale::GameManager" -> "GameManager"); template arguments stay.
    static constexpr std::string_view SimpleTypeName(std::string_view fullName) {
        std::size_t start = 0;
        int depth = 0;
        for (std::size_t i = 0; i + 1 < fullName.size(); ++i) {
            const char c = fullName[i];
            if (c == '<' || c == '(') ++depth;
            else if (c == '>' || c == ')') --depth;
            else if (depth == 0 && c == ':' && fullName[i + 1] == ':') start = i + 2;
        }
        return fullName.substr(start);
    }
    template <class T>
    static constexpr std::string_view SimpleTypeName() {
        return SimpleTypeName(TypeName<T>());
    }
};

}  // namespace tarnvale::engine
