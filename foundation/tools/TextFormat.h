#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The managed-runtime text conventions the game's files, wire texts and screens
// were written with: number and boolean text, type names, invariant number
// parsing and UTF-16. Everything that writes or reads such text comes here, so
// there is one copy of each rule.
class TextFormat {
public:
    using Bytes = std::vector<std::uint8_t>;

    // ---- rounding -------------------------------------------------------
    // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static double RoundHalfToEven(double value);
    static float RoundHalfToEven(float value);
    // Half-to-even, then to int; saturates outside the int range, NaN gives 0.
    static int RoundToInt(float value);

    // ---- number and flag text ------------------------------------------
    // The runtime's default float text: at most 7 significant digits, "."
    // as decimal point, exponent form below 0.0001 and from 1E+07 on
    // ("0.3333333", "0.0001", "1E-05", "1.5", "100", "-0.5", "1E+08", "1.234568E+07").
    static std::string FloatText(float value);
    // The same rules with 15 significant digits ("0.1", "1E+15").
    static std::string DoubleText(double value);
    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }
    // A composite format: every "{n}" becomes the n-th argument; a
    // placeholder without an argument is left as written.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

    // ---- grouped number text ---------------------------------------------
    // The patterns the screens write amounts with.
    static constexpr std::string_view kGroupedNine = "### ### ###";
    static constexpr std::string_view kGroupedSix = "### ###";
    // An amount laid into a pattern of '#' digit places and literal
    // characters: digits fill the places from the right, digits beyond the
    // places join the leftmost group, the literals stand even where no digit
    // precedes them, and zero fills no place at all. 250 in "### ###" gives
    // " 250", 0 gives " ". A negative amount has its "-" in front.
    static std::string GroupedNumber(std::int64_t value, std::string_view pattern);
    // The same with the blanks at both ends trimmed: 1500 gives "1 500",
    // 1234567890 "1234 567 890", 0 "".
    static std::string GroupedNumberTrimmed(std::int64_t value, std::string_view pattern = kGroupedNine);
    // Float amounts go to the nearest whole number first, halves away from
    // zero; NaN counts 0, and the rest saturates at the 64-bit range.
    static std::int64_t RoundHalfAwayFromZero(double value);
    // A currency or reward amount as the screens show it: grouped in
    // "### ### ###" and trimmed, "0" at 0 or below (2500000 -> "2 500 000").
    static std::string AmountText(std::int64_t value);

    // ---- time text -------------------------------------------------------
    // "{0:D2}:{1:D2}" of a count's minutes part (hours dropped) and seconds
    // part: 120 -> "02:00", 75 -> "01:15", 3661 -> "01:01". Below 0 counts 0.
    static std::string MinutesSecondsText(std::int64_t totalSeconds);
    // A countdown in seconds, to the millisecond nearest: with a minutes part
    // as MinutesSecondsText ("01:05"); otherwise seconds "," tenths, the
    // tenths rounded down, one seconds digit below 10 s and two from there
    // ("9,4" for 9.45, "12,0", "10,0" for 10.04). NaN and below 0 count 0.
    static std::string SecondsTenthsText(float seconds);

    // ---- type names ----------------------------------------------------
    // The runtime's full type name of a stored value's kind ("System.Int32").
    template <class T>
    static constexpr std::string_view TypeName();

    // The class name as the runtime's short type name gives it: no namespace
    // and no enclosing class ("tarnvale::GameManager" -> "GameManager").
    template <class T>
    static std::string SimpleTypeName() {
        return std::string(engine::AsciiText::SimpleTypeName<T>());
    }

    // ---- invariant-culture parsing --------------------------------------
    // Blanks (tab, line breaks, space) may surround the text; one leading sign;
    // decimal digits only. `overflow` (when given) tells a well-formed number
    // outside the range apart from a malformed text.
    static std::optional<std::int32_t> ParseInt32(std::string_view text, bool* overflow = nullptr);
    static std::optional<std::int64_t> ParseInt64(std::string_view text, bool* overflow = nullptr);
    // Blanks around, a leading sign, digits with an optional "." and an optional
    // exponent; "Infinity", "-Infinity" and "NaN" as the invariant culture
    // spells them. No thousands separators. Too large for the type: nothing
    // (with `overflow` set); too small: zero.
    static std::optional<float> ParseFloat(std::string_view text, bool* overflow = nullptr);
    static std::optional<double> ParseDouble(std::string_view text, bool* overflow = nullptr);
    // As ParseFloat after every "," became "." (table cells are written
    // either way: "0,75" and "0.75" both read as 0.75).
    static std::optional<float> ParseFloatCommaDecimal(std::string_view text, bool* overflow = nullptr);
    // "True" / "False", letter case ignored, blanks around allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    // ---- UTF-8 / UTF-16 ------------------------------------------------
    // Malformed input never fails: every bad sequence becomes U+FFFD.
    static std::u16string Utf8ToUtf16(std::string_view utf8);
    static std::string Utf16ToUtf8(std::u16string_view utf16);
    // Little-endian code units without a byte-order mark (the cipher input).
    static Bytes Utf8ToUtf16Le(std::string_view utf8);
    static std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes);
    static std::string Utf16BeToUtf8(std::span<const std::uint8_t> bytes);
    static std::string Utf32LeToUtf8(std::span<const std::uint8_t> bytes);
    static std::string Utf32BeToUtf8(std::span<const std::uint8_t> bytes);
    // Bytes of a text file: a leading byte-order mark (UTF-8, UTF-16 LE/BE,
    // UTF-32 LE/BE) selects the encoding and is dropped; otherwise UTF-8.
    static std::string DecodeText(std::span<const std::uint8_t> bytes);

    // ---- text form of a value -----------------------------------------
    // Absent: a null pointer, an empty optional / smart pointer / callback, or
    // a Ref that was never set (a plain reference test).
    template <class T>
    static bool IsAbsent(const T& value);
    // The value's own text form: texts as they are, numbers and flags as
    // above, enumerations by their ToString(e) when they have one (else the
    // number), types with a ToString() member or a free ToString(x). A Ref to
    // a destroyed object reads "null". Call only for present values.
    template <class T>
    static std::string ToText(const T& value);
    // ToText, or "null" for an absent value.
    template <class T>
    static std::string ToTextOrNull(const T& value) {
        return IsAbsent(value) ? std::string("null") : ToText(value);
    }

private:
    static std::string FormatGeneral(double value, int precision);
};

namespace textformat_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};
template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsFunction : std::false_type {};
template <class T>
struct IsFunction<std::function<T>> : std::true_type {};

template <class T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};

template <class>
inline constexpr bool kAlwaysFalse = false;

}  // namespace textformat_detail

template <class T>
constexpr std::string_view TextFormat::TypeName() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) return "System.Boolean";
    else if constexpr (std::is_same_v<U, char> || std::is_same_v<U, char16_t>) return "System.Char";
    else if constexpr (std::is_same_v<U, std::int8_t>) return "System.SByte";
    else if constexpr (std::is_same_v<U, std::uint8_t>) return "System.Byte";
    else if constexpr (std::is_same_v<U, std::int16_t>) return "System.Int16";
    else if constexpr (std::is_same_v<U, std::uint16_t>) return "System.UInt16";
    else if constexpr (std::is_same_v<U, std::int32_t>) return "System.Int32";
    else if constexpr (std::is_same_v<U, std::uint32_t>) return "System.UInt32";
    else if constexpr (std::is_same_v<U, std::int64_t> || std::is_same_v<U, long long>) return "System.Int64";
    else if constexpr (std::is_same_v<U, std::uint64_t> || std::is_same_v<U, unsigned long long>)
        return "System.UInt64";
    else if constexpr (std::is_same_v<U, float>) return "System.Single";
    else if constexpr (std::is_same_v<U, double>) return "System.Double";
    else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) return "System.String";
    else if constexpr (std::is_same_v<U, Bytes>) return "System.Byte[]";
    else static_assert(textformat_detail::kAlwaysFalse<U>, "no runtime type name for this kind");
}

template <class T>
bool TextFormat::IsAbsent(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_null_pointer_v<U>) {
        return true;
    } else if constexpr (std::is_pointer_v<U>) {
        return value == nullptr;
    } else if constexpr (textformat_detail::IsOptional<U>::value) {
        return !value.has_value();
    } else if constexpr (textformat_detail::IsRef<U>::value) {
        return !value.IsSet();
    } else if constexpr (textformat_detail::IsSmartPointer<U>::value || textformat_detail::IsFunction<U>::value) {
        return !value;
    } else {
        (void)value;
        return false;
    }
}

template <class T>
std::string TextFormat::ToText(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<U, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return value == nullptr ? std::string("null") : std::string(value);
    } else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<U, bool>) {
        return std::string(BoolText(value));
    } else if constexpr (std::is_same_v<U, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_same_v<U, float>) {
        return FloatText(value);
    } else if constexpr (std::is_same_v<U, double>) {
        return DoubleText(value);
    } else if constexpr (std::is_integral_v<U>) {
        return std::to_string(value);
    } else if constexpr (std::is_null_pointer_v<U>) {
        return "null";
    } else if constexpr (textformat_detail::HasMemberToString<U>) {
        return std::string(value.ToString());
    } else if constexpr (textformat_detail::HasFreeToString<U>) {
        return std::string(ToString(value));
    } else if constexpr (std::is_enum_v<U>) {
        return std::to_string(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_pointer_v<U>) {
        return value == nullptr ? std::string("null") : ToText(*value);
    } else if constexpr (textformat_detail::IsOptional<U>::value || textformat_detail::IsSmartPointer<U>::value) {
        return value ? ToText(*value) : std::string("null");
    } else if constexpr (textformat_detail::IsRef<U>::value) {
        return value ? ToText(*value.Get()) : std::string("null");
    } else {
        static_assert(textformat_detail::kAlwaysFalse<U>, "this type has no text form");
    }
}

}  // namespace tarnvale
