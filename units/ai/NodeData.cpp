/*
 * Reads single values out of one parsed tree entry and turns them into text, int or float. A
 * missing key gives the fallback silently; a number that is there but unusable is logged through
 * Report, with source and entry, before the fallback is returned.
 */
#include "units/ai/NodeData.h"

#include <cmath>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"

namespace tarnvale {

std::string NodeData::TextOf(const nlohmann::json& value) {
    // A string comes out bare, since dump() would add quotes. Null becomes empty text, so a key
    // holding null does not get Text's fallback.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::string(TextFormat::BoolText(value.get<bool>()));
    if (value.is_null()) return {};
    return value.dump();
}

std::string NodeData::Text(std::string_view key, std::string_view fallback) const {
    const auto found = object_.find(key);
    return found == object_.end() ? std::string(fallback) : TextOf(*found);
}

std::int32_t NodeData::Int(std::string_view key, std::int32_t fallback, std::int32_t min, std::int32_t max) const {
    const auto found = object_.find(key);
    if (found == object_.end()) return fallback;
    std::optional<double> number;
    if (found->is_number()) {
        number = found->get<double>();
    } else if (found->is_string()) {
        number = TextFormat::ParseDouble(found->get<std::string>());
    }
    if (!number || !std::isfinite(*number)) {
        Report(key, "is not a number:", TextOf(*found));
        return fallback;
    }
    const double whole = TextFormat::RoundHalfToEven(*number);
    // Checked after rounding and still as a double, since casting a double outside the int range
    // is undefined. With 0 to 2, 2.4 passes as 2 and 2.6 is refused as 3.
    if (whole < min || whole > max) {
        Report(key, "is out of range:", TextOf(*found));
        return fallback;
    }
    return static_cast<std::int32_t>(whole);
}

float NodeData::Float(std::string_view key, float fallback) const {
    const auto found = object_.find(key);
    if (found == object_.end()) return fallback;
    std::optional<float> number;
    if (found->is_number()) {
        const double d = found->get<double>();
        // The limit sits just under the largest float, so the narrowing cast cannot overflow.
        if (std::isfinite(d) && std::fabs(d) <= 3.4e38) number = static_cast<float>(d);
    } else if (found->is_string()) {
        number = TextFormat::ParseFloat(found->get<std::string>());
    }
    if (!number || !std::isfinite(*number)) {
        Report(key, "is not a number:", TextOf(*found));
        return fallback;
    }
    return *number;
}

void NodeData::Report(std::string_view key, std::string_view what, std::string_view value) const {
    Console::Warning("Root", "LoadTree()", std::string(source_), "entry", entry_, std::string(key), std::string(what),
                     std::string(value));
}

}  // namespace tarnvale
