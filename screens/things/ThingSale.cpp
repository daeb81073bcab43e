/*
 * Sells one unit from a slot in a fixed order: check the price, remove the thing, take the
 * payment, refresh the counters. The slot's widget is not redrawn here; that is left to the
 * caller.
 */
#include "screens/things/ThingSale.h"

#include <string>

#include "foundation/tools/Console.h"
#include "foundation/ui/CountersManager.h"
#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"

namespace tarnvale {

std::optional<ThingSale::Sold> ThingSale::SellOne(IThingSlot& slot) {
    const std::string id = slot.ThingId();
    if (id.empty() || slot.Count() < 1) return std::nullopt;
    StorePricesManager* prices = StorePricesManager::Instance();
    StoreThingPrice* price = prices != nullptr ? prices->GetThingPriceByThingId(id) : nullptr;
    // Checked before the slot is touched, so a thing without a sell price never leaves it.
    if (price == nullptr || !(price->HaveSellGoldCost() || price->HaveSellRuneCost())) {
        Console::Error("ThingSale", "SellOne()", "the thing", id, "has no sell price; nothing is sold");
        return std::nullopt;
    }
    if (slot.TryRemove(id, 1) != 0) {
        Console::Error("ThingSale", "SellOne()", "the slot kept", id, "so nothing is paid");
        return std::nullopt;
    }
    PriceTypeEnum paid = PriceTypeEnum::Gold;
    bool sold = price->HaveSellGoldCost() && price->TrySell(PriceTypeEnum::Gold);
    // Runes are also tried when a gold price exists but its payment was refused.
    if (!sold && price->HaveSellRuneCost()) {
        paid = PriceTypeEnum::Rune;
        sold = price->TrySell(PriceTypeEnum::Rune);
    }
    if (!sold) {
        if (slot.TryAdd(id, 1) != 0) Console::Error("ThingSale", "SellOne()", "could not put back", id);
        return std::nullopt;
    }
    CountersManager::UpdateCounters(paid == PriceTypeEnum::Gold ? CouterValueType::Gold : CouterValueType::Rune);
    const std::optional<float> each =
        paid == PriceTypeEnum::Gold ? price->GoldPriceSellAmount() : price->RunePriceSellAmount();
    // The cast drops the fraction: a price of 12.9 is reported as 12, and a missing amount as 0.
    return Sold{paid, static_cast<int>(each.value_or(0.0f))};
}

}  // namespace tarnvale
