#pragma once

#include "items/StorePrice.h"

namespace tarnvale {

// The price of a hero, for the screens to show; it is neither bought nor
// sold through the price itself.
class StoreHeroPrice final : public StorePrice {
public:
    [[nodiscard]] bool TrySell(PriceTypeEnum /*currency*/) override { return false; }
    [[nodiscard]] bool TryBuy(PriceTypeEnum /*currency*/) override { return false; }
};

}  // namespace tarnvale
