/*
 * Turns authored JSON into a GridLayout, or builds a plain open one in code. Load fetches the text
 * and hands it to Parse, which settles the cell size, origin and sides first, then the legend,
 * then the rows, because the rows are checked against the sides and looked up in the legend. The
 * first problem found is logged through Refuse and ends the parse with nothing, so a caller never
 * receives a half-filled layout.
 */
#include "platform/nav/GridLayout.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace tarnvale::nav {

namespace {

void Refuse(std::string_view source, const std::string& why) {
    engine::Log::Error("GridLayout: " + engine::AsciiText::Printable(source) + ": " + why);
}

// A number such as 1e300 is valid JSON but does not fit a float, so finiteness is tested after the
// conversion. By then `out` is already overwritten; Parse drops the whole layout on false, so the
// bad value goes no further.
bool ReadNumber(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    out = value.get<float>();
    return std::isfinite(out);
}

}  // namespace

GridLayout GridLayout::Open(int width, int depth, float cellSize, const engine::Vector3& origin) {
    GridLayout layout;
    layout.name = "open";
    layout.cellSize = cellSize;
    layout.origin = origin;
    layout.width = width;
    layout.depth = depth;
    // Both sides are widened before the multiplication, so the product is formed in size_t and not
    // in int.
    layout.cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth), Cell{});
    return layout;
}

std::optional<GridLayout> GridLayout::Parse(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Refuse(source, "not a JSON object");
        return std::nullopt;
    }
    GridLayout layout;
    layout.name = std::string(source);
    // A missing key keeps the default from the struct; only a key that is present can be refused.
    if (doc.contains("cellSize") && (!ReadNumber(doc["cellSize"], layout.cellSize) || layout.cellSize <= 0)) {
        Refuse(source, "cellSize must be a positive number");
        return std::nullopt;
    }
    if (doc.contains("origin")) {
        const auto& o = doc["origin"];
        if (!o.is_array() || o.size() != 3 || !ReadNumber(o[0], layout.origin.x) ||
            !ReadNumber(o[1], layout.origin.y) || !ReadNumber(o[2], layout.origin.z)) {
            Refuse(source, "origin must be three numbers");
            return std::nullopt;
        }
    }
    // The side is read as 64 bits and range-checked before it is narrowed, so 4294967297 is
    // refused instead of wrapping to 1. A value written as 64.0 is refused too, since JSON parsing
    // stores it as a float.
    const auto sideOf = [&](const char* key, int& out) {
        if (!doc.contains(key) || !doc[key].is_number_integer()) return false;
        const auto v = doc[key].get<long long>();
        if (v < 1 || v > kMaxSide) return false;
        out = static_cast<int>(v);
        return true;
    };
    if (!sideOf("width", layout.width) || !sideOf("depth", layout.depth)) {
        Refuse(source, "width and depth must be whole numbers from 1 to " + std::to_string(kMaxSide));
        return std::nullopt;
    }

    // The two built-in symbols work without a legend, and a legend entry for either one replaces
    // it.
    std::map<char, Cell> legend{{'.', Cell{true, 0}}, {'#', Cell{false, 0}}};
    if (doc.contains("legend")) {
        if (!doc["legend"].is_object()) {
            Refuse(source, "legend must be an object");
            return std::nullopt;
        }
        for (const auto& [symbol, entry] : doc["legend"].items()) {
            // The size counts bytes, so a symbol outside ASCII, which takes several bytes in
            // UTF-8, is refused. Row widths below are counted in bytes as well.
            if (symbol.size() != 1 || !entry.is_object()) {
                Refuse(source, "legend entry \"" + engine::AsciiText::Printable(symbol) +
                                   "\" must be one character and an object");
                return std::nullopt;
            }
            // Starts as plain walkable ground, not as the symbol's earlier meaning: an empty entry
            // for "#" makes it walkable.
            Cell cell;
            if (entry.contains("walkable")) {
                if (!entry["walkable"].is_boolean()) {
                    Refuse(source,
                           "legend \"" + engine::AsciiText::Printable(symbol) + "\": walkable must be true or false");
                    return std::nullopt;
                }
                cell.walkable = entry["walkable"].get<bool>();
            }
            if (entry.contains("attributes")) {
                const auto& a = entry["attributes"];
                // Negative and fractional values fail the unsigned test. The comparison comes
                // before the narrowing cast, which would turn 4294967296 into 0 and so into plain
                // ground.
                if (!a.is_number_unsigned() || a.get<unsigned long long>() > kAllAttributes) {
                    Refuse(source,
                           "legend \"" + engine::AsciiText::Printable(symbol) + "\": attributes must be a 32-bit mask");
                    return std::nullopt;
                }
                cell.attributes = static_cast<AttributeMask>(a.get<unsigned long long>());
            }
            legend[symbol[0]] = cell;
        }
    }

    // The key is tested first because operator[] on a const JSON object requires the key to exist.
    const auto* rows = doc.contains("rows") ? &doc["rows"] : nullptr;
    if (rows == nullptr || !rows->is_array() || static_cast<int>(rows->size()) != layout.depth) {
        Refuse(source, "rows must be a list of " + std::to_string(layout.depth) + " strings");
        return std::nullopt;
    }
    layout.cells.resize(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.depth));
    for (int z = 0; z < layout.depth; ++z) {
        const auto& row = (*rows)[static_cast<std::size_t>(z)];
        if (!row.is_string() || static_cast<int>(row.get_ref<const std::string&>().size()) != layout.width) {
            Refuse(source,
                   "row " + std::to_string(z) + " must be a string of " + std::to_string(layout.width) + " cells");
            return std::nullopt;
        }
        const std::string& symbols = row.get_ref<const std::string&>();
        for (int x = 0; x < layout.width; ++x) {
            const auto found = legend.find(symbols[static_cast<std::size_t>(x)]);
            if (found == legend.end()) {
                Refuse(source, "row " + std::to_string(z) + " column " + std::to_string(x) +
                                   ": unknown cell symbol \"" +
                                   engine::AsciiText::Printable(symbols.substr(static_cast<std::size_t>(x), 1)) + "\"");
                return std::nullopt;
            }
            // Row z fills the cells from z * width on: with a width of 4, column 1 of row 2 lands
            // at index 9.
            layout.At(x, z) = found->second;
        }
    }
    return layout;
}

std::optional<GridLayout> GridLayout::Load(std::string_view resourcePath) {
    const auto text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        Refuse(resourcePath, "no layout file");
        return std::nullopt;
    }
    return Parse(*text, resourcePath);
}

}  // namespace tarnvale::nav
