#pragma once

#include <optional>

#include "items/Price.h"
#include "screens/things/IThingSlot.h"

namespace tarnvale {

// Selling one thing out of a slot, for the sell bar's drop and the
// description panel alike. The thing leaves the slot before it is paid for,
// so a thing the slot would not give up is never paid, and a payment the
// balance refuses puts the thing back.
class ThingSale final {
public:
    struct Sold {
        PriceTypeEnum priceType;
        // The sell price of one, cut to a whole number: what the bar shows.
        int amount;
    };

    // Gold when the thing's price has a gold sell amount, else runes; the
    // paid currency's counters are refreshed. Nothing (and no change) when
    // the slot is empty, the thing has no price or no sell amount, the slot
    // keeps the thing or no payment is taken.
    static std::optional<Sold> SellOne(IThingSlot& slot);
};

}  // namespace tarnvale
