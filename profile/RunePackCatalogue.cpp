#include "profile/RunePackCatalogue.h"

#include <vector>

#include "foundation/tools/Console.h"
#include "items/StorePricesManager.h"
#include "items/StoreRunePackPrice.h"

namespace tarnvale {

std::optional<int> RunePackCatalogue::Runes(std::string_view productId) {
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    if (prices == nullptr) {
        Console::Error("RunePackCatalogue", "Runes()", "no prices manager in this scene: no runes for", productId);
        return std::nullopt;
    }
    const std::vector<StoreRunePackPrice*> packs = prices->GetPricesByType<StoreRunePackPrice>();
    for (const StoreRunePackPrice* pack : packs) {
        if (pack->ProductId() == productId) return pack->Count();
    }
    // Both editions of a size are the same pack.
    const auto size = StoreRunePackPrice::FindPackProduct(productId);
    if (!size) return std::nullopt;
    for (const StoreRunePackPrice* pack : packs) {
        const auto other = StoreRunePackPrice::FindPackProduct(pack->ProductId());
        if (other && other->size == size->size) return pack->Count();
    }
    return std::nullopt;
}

}  // namespace tarnvale
