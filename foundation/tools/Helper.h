#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/tools/Console.h"
#include "foundation/tools/Errors.h"

namespace tarnvale {

// Parsing and lookups for table cells, prices and profile data.
class Helper {
public:
    // A loosely typed key or value of a Hash table.
    using HashValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    using Hashtable = std::map<HashValue, HashValue>;

    // Alternating keys and values. Nothing for an odd count; a repeated key
    // or an absent (nullptr) key is a caller error.
    template <class... Args>
    static std::optional<Hashtable> Hash(const Args&... args);

    // 0 for an empty or malformed text, and for a number outside the int
    // range (logged): the texts come from table cells, and one bad cell must
    // not take the game down.
    static int ConvertToInt(std::string_view str);
    // "," is taken as the decimal point; 0 for an empty text. A text that is
    // no number gives 0 with an error line.
    static float ConvertToFloat(std::string_view str);
    // Only the decimal digits (of any script), points and commas, in order.
    static std::string GetOnlyDigits(std::string_view source);
    // The first currency symbol of the text, or the empty text.
    static std::string GetCurrencySymbol(std::string_view source);
    // The ISO 3166 three-letter code of an English country name; "UNK" when unknown.
    static std::string GetCountryISOCode(std::string_view countryName);

private:
    template <class A>
    static HashValue ToHashValue(const A& value) {
        using U = std::remove_cvref_t<A>;
        if constexpr (std::is_null_pointer_v<U>) return std::monostate{};
        else if constexpr (std::is_same_v<U, bool>) return value;
        else if constexpr (std::is_integral_v<U>) return static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<U>) return static_cast<double>(value);
        else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>)
            return value == nullptr ? HashValue(std::monostate{}) : HashValue(std::string(value));
        else return std::string(value);
    }
};

template <class... Args>
std::optional<Helper::Hashtable> Helper::Hash(const Args&... args) {
    if constexpr (sizeof...(Args) % 2 != 0) {
        Console::DebugError("Helper class", "Hash()", "Hash requires an even number of arguments!");
        return std::nullopt;
    } else {
        const std::vector<HashValue> values{ToHashValue(args)...};
        Hashtable table;
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            if (std::holds_alternative<std::monostate>(values[i])) throw ArgumentNullError("key");
            if (!table.emplace(values[i], values[i + 1]).second) {
                throw ArgumentError("Item has already been added.", "key");
            }
        }
        return table;
    }
}

}  // namespace tarnvale
