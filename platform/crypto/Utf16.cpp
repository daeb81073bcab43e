/*
 * Converts between UTF-8 and UTF-16, held either as code units or as bytes in a chosen order. Two
 * private templates carry the rules: DecodeUtf8 hands units to a callback and EncodeUtf8 pulls
 * units from one, so the public methods differ only in how units are stored or read. Both take the
 * malformed-input policy, and no state is kept between calls. Output may be partly filled when a
 * conversion is refused, and the public methods then drop it.
 */
#include "platform/crypto/Utf16.h"

namespace tarnvale::platform {

namespace {

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Calls put(unit) for each UTF-16 code unit of `utf8`. A bad sequence gives
// false under Refuse; under Replace its maximal bad part becomes one U+FFFD
// (the Unicode standard's recommended practice), so a damaged text gives the
// same code units, and so the same cipher input, wherever it is decoded.
template <class Put>
bool DecodeUtf8(std::string_view utf8, Utf16::Malformed policy, Put&& put) {
    const bool replace = policy == Utf16::Malformed::Replace;
    const std::size_t n = utf8.size();
    // Goes through unsigned char because plain char may be signed, and bytes from 0x80 up would
    // then fail the range tests below.
    auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b0 = byteAt(i);
        char32_t cp = 0;
        std::size_t length = 0;
        if (b0 < 0x80) {
            put(static_cast<char16_t>(b0));
            ++i;
            continue;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            cp = b0 & 0x1F;
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            cp = b0 & 0x0F;
            length = 3;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            cp = b0 & 0x07;
            length = 4;
        } else {
            // Reached by a stray continuation byte, by 0xC0 and 0xC1, which could only start
            // overlong forms, and by 0xF5 and up, which lie past U+10FFFF. Just this one byte is
            // consumed.
            if (!replace) return false;
            put(static_cast<char16_t>(Utf16::kReplacement));
            ++i;
            continue;
        }
        // Consume continuation bytes as long as they can still form a valid
        // sequence; overlong, surrogate and too-large forms show at the first one.
        std::size_t k = 1;
        bool bad = false;
        for (; k < length; ++k) {
            if (i + k >= n) {
                bad = true;
                break;
            }
            const unsigned char b = byteAt(i + k);
            if ((b & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
            if (k == 1) {
                // The lowest code point this prefix can still reach. ED A0 gives 0x360, shifted to
                // 0xD800, a surrogate, and fails at once. The limits fall on multiples of the
                // shifted range, so testing the lowest value is enough. Two-byte forms need no
                // test, as their lead byte starts at 0xC2.
                const char32_t partial = cp << (6 * (length - 2));
                if ((length == 3 && (partial < 0x800 || (partial >= 0xD800 && partial <= 0xDFFF))) ||
                    (length == 4 && (partial < 0x10000 || partial > 0x10FFFF))) {
                    bad = true;
                    break;
                }
            }
        }
        if (bad) {
            if (!replace) return false;
            put(static_cast<char16_t>(Utf16::kReplacement));
            // Skips the bytes accepted so far but not the offending one, which is looked at
            // afresh: E2 82 41 gives one U+FFFD and then 'A'. k is at least 1, so the loop moves
            // on.
            i += k;
            continue;
        }
        i += length;
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the subtraction: U+1F600 leaves 0xF600, giving 0xD83D
            // and 0xDE00.
            cp -= 0x10000;
            put(static_cast<char16_t>(0xD800 + (cp >> 10)));
            put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
    }
    return true;
}

// Writes `count` code units read by unitAt(k) as UTF-8. A lone surrogate gives
// false under Refuse and U+FFFD under Replace.
template <class UnitAt>
bool EncodeUtf8(std::size_t count, UnitAt&& unitAt, Utf16::Malformed policy, std::string& out) {
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t u = unitAt(i);
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // counts as a lone one.
        if (IsHighSurrogate(u) && i + 1 < count && IsLowSurrogate(unitAt(i + 1))) {
            Utf16::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            // The low half was used up with the high one; without this step it would be met again
            // as a lone surrogate.
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            if (policy == Utf16::Malformed::Refuse) return false;
            Utf16::AppendUtf8(out, Utf16::kReplacement);
        } else {
            Utf16::AppendUtf8(out, u);
        }
    }
    return true;
}

}  // namespace

void Utf16::AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::optional<std::u16string> Utf16::FromUtf8(std::string_view utf8, Malformed policy) {
    std::u16string out;
    // Enough for any input: a UTF-8 byte gives at most one unit, and a four-byte sequence only
    // two.
    out.reserve(utf8.size());
    if (!DecodeUtf8(utf8, policy, [&out](char16_t u) { out.push_back(u); })) return std::nullopt;
    return out;
}

std::optional<std::string> Utf16::ToUtf8(std::u16string_view units, Malformed policy) {
    std::string out;
    // A starting size only; a unit outside ASCII takes more than one byte, and the string then
    // grows.
    out.reserve(units.size());
    if (!EncodeUtf8(
            units.size(), [units](std::size_t k) { return static_cast<char32_t>(units[k]); }, policy, out)) {
        return std::nullopt;
    }
    return out;
}

std::optional<Utf16::Bytes> Utf16::Utf8ToBytes(std::string_view utf8, ByteOrder order, Malformed policy) {
    const bool big = order == ByteOrder::Big;
    Bytes out;
    out.reserve(utf8.size() * 2);
    // Splits each unit by hand, so the result does not depend on the machine's own byte order: 'A'
    // is 41 00 in little-endian order and 00 41 in big-endian.
    auto put = [&out, big](char16_t u) {
        const auto lo = static_cast<std::uint8_t>(u & 0xFF);
        const auto hi = static_cast<std::uint8_t>(u >> 8);
        out.push_back(big ? hi : lo);
        out.push_back(big ? lo : hi);
    };
    if (!DecodeUtf8(utf8, policy, put)) return std::nullopt;
    return out;
}

std::optional<std::string> Utf16::BytesToUtf8(std::span<const std::uint8_t> bytes, ByteOrder order, Malformed policy) {
    const bool oddTail = bytes.size() % 2 != 0;
    if (oddTail && policy == Malformed::Refuse) return std::nullopt;
    const bool big = order == ByteOrder::Big;
    auto unitAt = [bytes, big](std::size_t k) {
        const char32_t first = bytes[2 * k];
        const char32_t second = bytes[2 * k + 1];
        return big ? (first << 8) | second : (second << 8) | first;
    };
    std::string out;
    out.reserve(bytes.size());
    // The halved count leaves an odd last byte out, so unitAt does not read past the end. Under
    // Replace that byte becomes one U+FFFD after the rest.
    if (!EncodeUtf8(bytes.size() / 2, unitAt, policy, out)) return std::nullopt;
    if (oddTail) AppendUtf8(out, kReplacement);
    return out;
}

}  // namespace tarnvale::platform
