/*
 * Converts numbers to text and back, and text between Unicode encodings, by fixed rules that do
 * not depend on the process locale. The parsers trim the text, check its syntax themselves and
 * only then convert it; failure is an empty optional, and the overflow flag separates a number
 * that is too large from text that is no number. The formatters build a digit string first and
 * then place signs, points and grouping around it. No method keeps state between calls.
 */
#include "foundation/tools/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/crypto/Utf16.h"
#include "platform/engine/AsciiText.h"

namespace tarnvale {

namespace {

using platform::Utf16;

constexpr char32_t kReplacement = Utf16::kReplacement;

bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimNumberWhite(std::string_view text) {
    while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The flag is cleared on entry, so a caller can reuse one variable. White space is allowed around
// the number but not between sign and digits, and a sign alone is rejected.
template <class T>
std::optional<T> ParseInteger(std::string_view text, bool* overflow) {
    if (overflow != nullptr) *overflow = false;
    text = TrimNumberWhite(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Checking every character first makes "99999999999x" a format failure and not an overflow.
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
    }
    // Digits go through the unsigned magnitude so the most negative value parses.
    using Wide = std::make_unsigned_t<T>;
    bool tooLarge = false;
    const auto magnitude = engine::AsciiText::ParseWhole<Wide>(text, &tooLarge);
    // The negative side reaches one further: for 32 bits the limit is 2147483647 without a minus
    // and 2147483648 with one.
    const Wide limit = negative ? static_cast<Wide>(std::numeric_limits<T>::max()) + 1
                                : static_cast<Wide>(std::numeric_limits<T>::max());
    if (tooLarge || (magnitude && *magnitude > limit)) {
        if (overflow != nullptr) *overflow = true;
        return std::nullopt;
    }
    if (!magnitude) return std::nullopt;
    if (negative) {
        // The lowest value is returned directly, because its magnitude does not fit T and could
        // not be negated there.
        return *magnitude == limit ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<T>(*magnitude));
    }
    return static_cast<T>(*magnitude);
}

// Checks the invariant float syntax and hands back the text without a '+'
// sign (from_chars takes none) and whether the value is far below one.
struct FloatSyntax {
    bool ok = false;
    bool negative = false;
    bool tiny = false;  // decimal exponent of the first significant digit < 0
    std::string_view body;
};

// Accepts an optional sign, digits with at most one point, and an optional exponent; "5." and ".5"
// pass, "." and "1e" do not. Each early return leaves `ok` false. The sign is taken off the body,
// so the caller has to apply `negative` itself.
FloatSyntax CheckFloatSyntax(std::string_view text) {
    FloatSyntax result;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        result.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t i = 0;
    int intDigits = 0;
    int leadingFractionZeros = 0;
    bool nonZeroSeen = false;
    int digits = 0;
    int firstNonZeroIntPos = -1;
    while (i < text.size() && IsDigit(text[i])) {
        if (text[i] != '0' && firstNonZeroIntPos < 0) firstNonZeroIntPos = intDigits;
        ++intDigits;
        ++i;
    }
    digits += intDigits;
    if (firstNonZeroIntPos >= 0) nonZeroSeen = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            if (!nonZeroSeen) {
                if (text[i] == '0') {
                    ++leadingFractionZeros;
                } else {
                    nonZeroSeen = true;
                }
            }
            ++digits;
            ++i;
        }
    }
    if (digits == 0) return result;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negExp = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negExp = text[i] == '-';
            ++i;
        }
        if (i >= text.size() || !IsDigit(text[i])) return result;
        while (i < text.size() && IsDigit(text[i])) {
            // Growth stops once the exponent reaches 100000, so a very long run of digits cannot
            // overflow it; the remaining digits are still consumed, and the value is already far
            // outside the range of a double.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negExp) exponent = -exponent;
    }
    if (i != text.size()) return result;
    // Power of ten of the first non-zero digit before the written exponent is added: "250" gives 2
    // and "0.001" gives -3. So "0.001e2" ends at -1 and counts as tiny, while "1e400" does not.
    long long magnitude = 0;
    if (firstNonZeroIntPos >= 0) {
        magnitude = intDigits - firstNonZeroIntPos - 1;
    } else {
        magnitude = -leadingFractionZeros - 1;
    }
    result.tiny = !nonZeroSeen || magnitude + exponent < 0;
    result.ok = true;
    result.body = text;
    return result;
}

std::optional<double> ParseDoubleImpl(std::string_view text, bool* overflow) {
    if (overflow != nullptr) *overflow = false;
    text = TrimNumberWhite(text);
    // The special names match only in this exact spelling. Others, such as "inf" and "nan", which
    // from_chars would take, are stopped by the syntax check.
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    const FloatSyntax syntax = CheckFloatSyntax(text);
    if (!syntax.ok) return std::nullopt;
    double value = 0;
    auto [ptr, ec] =
        std::from_chars(syntax.body.data(), syntax.body.data() + syntax.body.size(), value, std::chars_format::general);
    // from_chars reports the same error for values too large and too small. `tiny` tells them
    // apart: "1e-400" becomes a zero with its sign kept, "1e400" an overflow.
    if (ec == std::errc::result_out_of_range) {
        if (syntax.tiny) return syntax.negative ? -0.0 : 0.0;
        if (overflow != nullptr) *overflow = true;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != syntax.body.data() + syntax.body.size()) return std::nullopt;
    return syntax.negative ? -value : value;
}

}  // namespace

// An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Flooring
// first keeps `diff` in the range from 0 to 1 for negative values too.
double TextFormat::RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

float TextFormat::RoundHalfToEven(float value) {
    return static_cast<float>(RoundHalfToEven(static_cast<double>(value)));
}

// Out-of-range values, infinities included, stop at the int limits and NaN gives 0, because
// converting such a double to int is undefined behaviour.
int TextFormat::RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    const double rounded = RoundHalfToEven(static_cast<double>(value));
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

// Reduces the value to significant digits and a decimal exponent, then chooses plain or scientific
// layout. With precision 7, 0.1f is 0.100000001490116 as a double; it is cut to 1000000, loses its
// trailing zeros and prints as "0.1". Negative zero also prints as "0".
std::string TextFormat::FormatGeneral(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0";

    // The runtime first takes 15 correctly rounded significant digits and
    // then rounds that digit string (halves away from zero) to the precision.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    if (ec != std::errc()) return "0";
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos)) {
        if (IsDigit(c)) digits.push_back(c);
    }
    int exponent = 0;
    // from_chars reads a minus sign but no plus, so a plus is stepped over.
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

    if (precision < static_cast<int>(digits.size())) {
        const bool roundUp = digits[static_cast<std::size_t>(precision)] >= '5';
        digits.resize(static_cast<std::size_t>(precision));
        if (roundUp) {
            // The carry runs left through the nines. If all digits were nines, a 1 goes in front,
            // the length is kept and the exponent grows: 9.99999999 at precision 7 becomes 1000000
            // with exponent 1, printed as "10".
            int i = precision - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            }
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (negative) out.push_back('-');
    // With precision 7, 1000000 stays plain and 10000000 becomes "1E+07"; 0.0001 stays plain and
    // 0.00001 becomes "1E-05". The exponent is written with at least two digits.
    if (exponent >= precision || exponent < -4) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int absExp = exponent < 0 ? -exponent : exponent;
        if (absExp < 10) out.push_back('0');
        out.append(std::to_string(absExp));
    } else if (exponent >= 0) {
        // Digits that belong before the point. 1500 has digits "15" and a count of 4, so two zeros
        // are added; 12.5 has "125" and a count of 2, so the point goes after "12".
        const auto intCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intCount) {
            out.append(digits);
            out.append(intCount - digits.size(), '0');
        } else {
            out.append(digits, 0, intCount);
            out.push_back('.');
            out.append(digits, intCount);
        }
    } else {
        out.append("0.");
        // The exponent gives the zeros after the point: 0.0025 has exponent -3, hence two zeros
        // and then "25".
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    }
    return out;
}

std::string TextFormat::FloatText(float value) { return FormatGeneral(static_cast<double>(value), 7); }

std::string TextFormat::DoubleText(double value) { return FormatGeneral(value, 15); }

std::optional<std::int32_t> TextFormat::ParseInt32(std::string_view text, bool* overflow) {
    return ParseInteger<std::int32_t>(text, overflow);
}

std::optional<std::int64_t> TextFormat::ParseInt64(std::string_view text, bool* overflow) {
    return ParseInteger<std::int64_t>(text, overflow);
}

std::optional<double> TextFormat::ParseDouble(std::string_view text, bool* overflow) {
    return ParseDoubleImpl(text, overflow);
}

std::optional<float> TextFormat::ParseFloat(std::string_view text, bool* overflow) {
    // Read as a double and narrowed, as the runtime does; a finite text that
    // only fits a double is an overflow.
    const std::optional<double> wide = ParseDoubleImpl(text, overflow);
    if (!wide) return std::nullopt;
    const auto narrow = static_cast<float>(*wide);
    // "1e39" is finite as a double but infinite as a float and counts as overflow; a text that
    // says "Infinity" passes through.
    if (std::isinf(narrow) && !std::isinf(*wide)) {
        if (overflow != nullptr) *overflow = true;
        return std::nullopt;
    }
    return narrow;
}

std::optional<float> TextFormat::ParseFloatCommaDecimal(std::string_view text, bool* overflow) {
    // Every comma becomes a point, so "1,5" reads as 1.5, while "1,234.5" ends up with two points
    // and is rejected.
    std::string pointed(text);
    for (char& c : pointed) {
        if (c == ',') c = '.';
    }
    return ParseFloat(pointed, overflow);
}

std::optional<bool> TextFormat::ParseBool(std::string_view text) {
    auto isWhite = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    // Folds only the first argument, so the second must be given in lower case.
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i];
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (x != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase(text, "true")) return true;
    if (equalsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

// Replace never gives nothing, so the value_or fallbacks below are never taken.
std::u16string TextFormat::Utf8ToUtf16(std::string_view utf8) {
    return Utf16::FromUtf8(utf8, Utf16::Malformed::Replace).value_or(std::u16string());
}

std::string TextFormat::Utf16ToUtf8(std::u16string_view utf16) {
    return Utf16::ToUtf8(utf16, Utf16::Malformed::Replace).value_or(std::string());
}

TextFormat::Bytes TextFormat::Utf8ToUtf16Le(std::string_view utf8) {
    return Utf16::Utf8ToBytes(utf8, Utf16::ByteOrder::Little, Utf16::Malformed::Replace).value_or(Bytes());
}

std::string TextFormat::Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
    return Utf16::BytesToUtf8(bytes, Utf16::ByteOrder::Little, Utf16::Malformed::Replace).value_or(std::string());
}

std::string TextFormat::Utf16BeToUtf8(std::span<const std::uint8_t> bytes) {
    return Utf16::BytesToUtf8(bytes, Utf16::ByteOrder::Big, Utf16::Malformed::Replace).value_or(std::string());
}

namespace {

// Builds each code point from its highest byte down, so little-endian input is read backwards
// within each group of four: 41 00 00 00 gives 0x41. One to three bytes left at the end become a
// single replacement character.
std::string Utf32ToUtf8(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::string out;
    std::size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4) {
        char32_t cp = 0;
        for (int k = 0; k < 4; ++k) {
            const std::size_t at = bigEndian ? i + static_cast<std::size_t>(k) : i + 3 - static_cast<std::size_t>(k);
            cp = (cp << 8) | bytes[at];
        }
        Utf16::AppendUtf8(out, cp);
    }
    if (i < bytes.size()) Utf16::AppendUtf8(out, kReplacement);
    return out;
}

}  // namespace

std::string TextFormat::Utf32LeToUtf8(std::span<const std::uint8_t> bytes) { return Utf32ToUtf8(bytes, false); }

std::string TextFormat::Utf32BeToUtf8(std::span<const std::uint8_t> bytes) { return Utf32ToUtf8(bytes, true); }

std::string TextFormat::DecodeText(std::span<const std::uint8_t> bytes) {
    // The length is compared first, so input shorter than a mark is never read past its end.
    auto startsWith = [&](std::initializer_list<std::uint8_t> mark) {
        if (bytes.size() < mark.size()) return false;
        std::size_t i = 0;
        for (std::uint8_t b : mark) {
            if (bytes[i++] != b) return false;
        }
        return true;
    };
    // UTF-32 LE before UTF-16 LE: its mark starts with the same two bytes.
    if (startsWith({0xFF, 0xFE, 0x00, 0x00})) return Utf32LeToUtf8(bytes.subspan(4));
    if (startsWith({0x00, 0x00, 0xFE, 0xFF})) return Utf32BeToUtf8(bytes.subspan(4));
    // Only the mark is dropped here; the text then goes on to the UTF-8 path at the end, as
    // unmarked input does.
    if (startsWith({0xEF, 0xBB, 0xBF})) bytes = bytes.subspan(3);
    else if (startsWith({0xFF, 0xFE})) return Utf16LeToUtf8(bytes.subspan(2));
    else if (startsWith({0xFE, 0xFF})) return Utf16BeToUtf8(bytes.subspan(2));
    // Plain UTF-8, with malformed bytes replaced the way the decoder would.
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Utf16ToUtf8(Utf8ToUtf16(raw));
}

// Replaces {n} with args[n]. A brace that does not form a valid index is copied as it stands, so
// "{0} of {5}" with the single argument "3" gives "3 of {5}". Inserted text is not scanned again,
// so braces inside an argument are harmless to the result.
std::string TextFormat::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                const auto index = ParseInt32(format.substr(i + 1, close - i - 1));
                if (index && *index >= 0 && static_cast<std::size_t>(*index) < args.size()) {
                    out += args[static_cast<std::size_t>(*index)];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += format[i];
        ++i;
    }
    return out;
}

namespace {

std::uint64_t TextFormatMagnitude(std::int64_t value) {
    // Unsigned, so the lowest value keeps its digits.
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Fills the '#' places from the right and copies every other pattern character even when the
// digits have run out. With "# ###", 1234 gives "1 234" and 12 gives " 12". A zero has no digits
// at all, which leaves only the pattern's other characters.
std::string TextFormatGroupedDigits(std::uint64_t magnitude, std::string_view pattern) {
    const std::string digits = magnitude == 0 ? std::string() : std::to_string(magnitude);
    std::string reversed;
    reversed.reserve(pattern.size() + digits.size());
    std::size_t next = digits.size();  // digits still to place, counted from the right
    for (std::size_t i = pattern.size(); i-- > 0;) {
        if (pattern[i] != '#') {
            reversed += pattern[i];
        } else if (next > 0) {
            reversed += digits[--next];
        }
    }
    // Digits beyond the pattern's places go in front ungrouped, so nothing is lost: 12345 with "#
    // ###" gives "12 345".
    std::string text(digits.substr(0, next));
    text.append(reversed.rbegin(), reversed.rend());
    return text;
}

}  // namespace

std::string TextFormat::GroupedNumber(std::int64_t value, std::string_view pattern) {
    const std::string text = TextFormatGroupedDigits(TextFormatMagnitude(value), pattern);
    // The sign goes before any padding the pattern left, so -12 with "# ###" gives "- 12";
    // GroupedNumberTrimmed gives "-12".
    return value < 0 ? "-" + text : text;
}

std::string TextFormat::GroupedNumberTrimmed(std::int64_t value, std::string_view pattern) {
    const std::string text = TextFormatGroupedDigits(TextFormatMagnitude(value), pattern);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(' ');
    const std::string trimmed = text.substr(first, last - first + 1);
    return value < 0 ? "-" + trimmed : trimmed;
}

std::string TextFormat::AmountText(std::int64_t value) {
    // Zero is handled here because the grouping code places no digit for it; negative amounts are
    // shown as zero too.
    return value <= 0 ? std::string("0") : GroupedNumberTrimmed(value, kGroupedNine);
}

// Negative input counts as zero, and the minutes wrap at 60: 3725 seconds is 62 minutes and 5
// seconds and prints as "02:05".
std::string TextFormat::MinutesSecondsText(std::int64_t totalSeconds) {
    const std::int64_t seconds = totalSeconds < 0 ? 0 : totalSeconds;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((seconds / 60) % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

std::string TextFormat::SecondsTenthsText(float seconds) {
    // Whole milliseconds first, so 9.45f (9.4499998) reads as 9 s 450 ms.
    const double value = std::isnan(seconds) || seconds < 0 ? 0.0 : static_cast<double>(seconds);
    // The cap keeps huge or infinite input within the 64-bit range before the conversion below.
    const double clamped = std::min(value * 1000.0 + 0.5, 9.0e15);
    const auto millis = static_cast<std::int64_t>(std::floor(clamped));
    const std::int64_t minutes = (millis / 60000) % 60;
    if (minutes > 0) return MinutesSecondsText(millis / 1000);
    const int wholeSeconds = static_cast<int>((millis / 1000) % 60);
    // Tenths are cut, not rounded: 9450 milliseconds shows as "9,4". From one minute on, the
    // branch above gives the minutes and seconds form instead.
    const int tenths = static_cast<int>((millis % 1000) / 100);
    char text[8];
    std::snprintf(text, sizeof text, wholeSeconds < 10 ? "%01d,%01d" : "%02d,%01d", wholeSeconds, tenths);
    return text;
}

// Halves move away from zero, so 2.5 gives 3 and -2.5 gives -3, where RoundHalfToEven gives 2 and
// -2. NaN becomes 0 and values past either end stop at the 64-bit limits.
std::int64_t TextFormat::RoundHalfAwayFromZero(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::round(value);
    // 2^63 is the first double past the range.
    if (rounded >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (rounded <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace tarnvale
