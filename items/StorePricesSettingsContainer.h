#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/tools/CsvRow.h"

namespace tarnvale {

// One row of the "prices" table: a price id, its count and the four costs,
// each absent when its cell is empty.
struct StorePricesSettingsContainer {
    std::string id;
    std::int32_t count = 1;
    std::optional<std::int32_t> buyGoldCost;
    std::optional<std::int32_t> buyRuneCost;
    std::optional<std::int32_t> sellGoldCost;
    std::optional<std::int32_t> sellRuneCost;

    // The row read cell by cell: id, count, buy gold, buy runes, sell gold and
    // sell runes (which may be missing). Nothing, with `whyNot` set, for a row
    // without an id, a count that is not a whole number or a cost cell that is
    // neither empty nor one; negative numbers count as bad too.
    static std::optional<StorePricesSettingsContainer> FromRow(const CsvRow& row, std::string& whyNot);
};

}  // namespace tarnvale
