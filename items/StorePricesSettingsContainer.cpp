/*
 * Turns one row of text cells into a checked price record, or into a reason why it was refused.
 * The id and the count are required, the cost cells are optional, and a single bad cell rejects
 * the whole row, so no half-read record reaches the caller.
 */
#include "items/StorePricesSettingsContainer.h"

#include <array>

#include "foundation/tools/TextFormat.h"
#include "platform/engine/AsciiText.h"

namespace tarnvale {

std::optional<StorePricesSettingsContainer> StorePricesSettingsContainer::FromRow(const CsvRow& row,
                                                                                  std::string& whyNot) {
    if (row.empty() || row[0].empty()) {
        whyNot = "a row without a price id";
        return std::nullopt;
    }
    StorePricesSettingsContainer container;
    container.id = row[0];
    // A row holding just an id fails here: the member's default count of 1 does not stand in for a
    // missing cell.
    const std::optional<std::int32_t> count = row.size() > 1 ? TextFormat::ParseInt32(row[1]) : std::nullopt;
    if (!count || *count < 0) {
        whyNot = "the count of '" + engine::AsciiText::Printable(container.id) +
                 "' is not a whole number of 0 or more: '" +
                 engine::AsciiText::Printable(row.size() > 1 ? row[1] : std::string()) + "'";
        return std::nullopt;
    }
    container.count = *count;
    // This order is the column order: index 0 is column 2, buy gold, and index 3 is column 5, sell
    // runes.
    const std::array<std::optional<std::int32_t>*, 4> costs{&container.buyGoldCost, &container.buyRuneCost,
                                                            &container.sellGoldCost, &container.sellRuneCost};
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const std::size_t column = i + 2;
        // Empty and "0" differ: an empty cell leaves the cost absent, while "0" stores a cost of
        // zero.
        if (column >= row.size() || row[column].empty()) continue;
        const std::optional<std::int32_t> cost = TextFormat::ParseInt32(row[column]);
        // A negative cost would pay the buyer, or take from the seller.
        if (!cost || *cost < 0) {
            whyNot = "column " + std::to_string(column) + " of '" + engine::AsciiText::Printable(container.id) +
                     "' is neither empty nor a whole number of 0 or more: '" +
                     engine::AsciiText::Printable(row[column]) + "'";
            return std::nullopt;
        }
        *costs[i] = cost;
    }
    return container;
}

}  // namespace tarnvale
