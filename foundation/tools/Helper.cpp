/*
 * Turns loosely written text into numbers, digit strings, currency symbols and country codes, and
 * answers unusable input with a fallback value instead of an exception. Number parsing is left to
 * TextFormat; this layer adds the log line and the zero. The filters convert the source to UTF-16,
 * test one unit at a time and convert what they keep back to UTF-8. Their tables hold single units
 * only, so a character outside the basic plane, which arrives as a surrogate pair, matches none of
 * them.
 */
#include "foundation/tools/Helper.h"

#include <unordered_map>

#include "foundation/tools/TextFormat.h"

namespace tarnvale {

namespace {

// Decimal digits of the basic plane (general category Nd): every block is
// ten code points from its first.
constexpr char16_t kDigitZeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                                    0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                                    0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                                    0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

bool IsDecimalDigit(char16_t c) {
    for (char16_t zero : kDigitZeros) {
        if (c >= zero && c < zero + 10) return true;
    }
    return false;
}

// Currency symbols of the basic plane (general category Sc).
bool IsCurrencySymbol(char16_t c) {
    struct Range {
        char16_t first, last;
    };
    // Both ends are inclusive, so a lone symbol is written as a range of one; the euro sign,
    // 0x20AC, falls in 0x20A0 to 0x20C0.
    static constexpr Range kRanges[] = {
        {0x0024, 0x0024}, {0x00A2, 0x00A5}, {0x058F, 0x058F}, {0x060B, 0x060B}, {0x07FE, 0x07FF}, {0x09F2, 0x09F3},
        {0x09FB, 0x09FB}, {0x0AF1, 0x0AF1}, {0x0BF9, 0x0BF9}, {0x0E3F, 0x0E3F}, {0x17DB, 0x17DB}, {0x20A0, 0x20C0},
        {0xA838, 0xA838}, {0xFDFC, 0xFDFC}, {0xFE69, 0xFE69}, {0xFF04, 0xFF04}, {0xFFE0, 0xFFE1}, {0xFFE5, 0xFFE6}};
    for (const Range& r : kRanges) {
        if (c >= r.first && c <= r.last) return true;
    }
    return false;
}

bool IsWhiteSpace(char16_t c) {
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Keys must be lower case with no outer white space, because GetCountryISOCode brings the name to
// that form before the lookup. Several names may share one code.
const std::unordered_map<std::string, std::string>& CountryCodes() {
    // Built once and never changed.
    static const std::unordered_map<std::string, std::string> table = {
        {"belgium", "BEL"},      {"belarus", "BLR"},    {"germany", "DEU"},        {"spain", "ESP"},
        {"finland", "FIN"},      {"france", "FRA"},     {"united kingdom", "GBR"}, {"great britain", "GBR"},
        {"britain", "GBR"},      {"ireland", "IRL"},    {"israel", "ISR"},         {"italy", "ITA"},
        {"japan", "JPN"},        {"kazakhstan", "KAZ"}, {"norway", "NOR"},         {"poland", "POL"},
        {"romania", "ROU"},      {"russia", "RUS"},     {"sweden", "SWE"},         {"tajikistan", "TJK"},
        {"turkmenistan", "TKM"}, {"turkey", "TUR"},     {"ukraine", "UKR"},        {"united states", "USA"},
        {"america", "USA"},      {"usa", "USA"},        {"uzbekistan", "UZB"},     {"zimbabwe", "ZWE"}};
    return table;
}

}  // namespace

// The result alone does not tell a cell holding "0" from a failed one; only the log does.
// "3000000000" takes the overflow branch, "12a" the format branch.
int Helper::ConvertToInt(std::string_view str) {
    if (str.empty()) return 0;
    bool overflow = false;
    if (const auto value = TextFormat::ParseInt32(str, &overflow)) return *value;
    if (overflow) {
        // A table cell must not take the game down.
        Console::Error("Helper class", "ConvertToInt()", "OverflowException - " + std::string(str));
        return 0;
    }
    Console::DebugError("Helper class", "ConvertToInt()",
                        "FormatExepsion - " + std::string(str) + " \n Input string was not in a correct format.");
    return 0;
}

// A number too large for a float ends in the same error line as malformed text, since no overflow
// flag is asked for here.
float Helper::ConvertToFloat(std::string_view str) {
    if (str.empty()) return 0.0f;
    if (const auto value = TextFormat::ParseFloatCommaDecimal(str)) return *value;
    Console::Error("Helper class", "ConvertToFloat()", "not a number: " + std::string(str));
    return 0.0f;
}

// Digits keep their own script, while TextFormat's parsers accept only '0' to '9'. Grouping marks
// stay as well: "1.299,00 €" gives "1.299,00".
std::string Helper::GetOnlyDigits(std::string_view source) {
    std::u16string kept;
    for (char16_t c : TextFormat::Utf8ToUtf16(source)) {
        if (IsDecimalDigit(c) || c == u'.' || c == u',') kept.push_back(c);
    }
    return TextFormat::Utf16ToUtf8(kept);
}

std::string Helper::GetCurrencySymbol(std::string_view source) {
    for (char16_t c : TextFormat::Utf8ToUtf16(source)) {
        if (IsCurrencySymbol(c)) return TextFormat::Utf16ToUtf8(std::u16string(1, c));
    }
    return {};
}

std::string Helper::GetCountryISOCode(std::string_view countryName) {
    // Trimming is done on UTF-16 units because a wide space such as 0x3000 is one unit there but
    // three bytes in UTF-8.
    std::u16string units = TextFormat::Utf8ToUtf16(countryName);
    std::size_t first = 0;
    std::size_t last = units.size();
    while (first < last && IsWhiteSpace(units[first])) ++first;
    while (last > first && IsWhiteSpace(units[last - 1])) --last;
    std::string name = TextFormat::Utf16ToUtf8(std::u16string_view(units).substr(first, last - first));
    // Only ASCII letters are folded; the bytes of a multi-byte UTF-8 character are all 0x80 or
    // above and stay untouched. " Great Britain " becomes "great britain" and finds "GBR".
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    const auto& table = CountryCodes();
    const auto it = table.find(name);
    return it == table.end() ? std::string("UNK") : it->second;
}

}  // namespace tarnvale
