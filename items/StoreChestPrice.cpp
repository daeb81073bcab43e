/*
 * Buys chests through StorePrice::BuyWithDebit, which adds Count() chests only after the debit
 * succeeds. Real money finds no amount in DebitAmount, so TryBuy answers false without touching a
 * balance.
 */
#include "items/StoreChestPrice.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreChestPrice::Settings, TARNVALE_STORE_PRICE_FIELDS, chestId)
TARNVALE_REGISTER_COMPONENT(StoreChestPrice);

bool StoreChestPrice::TryBuy(PriceTypeEnum currency) {
    return BuyWithDebit(
        currency, kBuyEvent, chestId_,
        [this](int balance, int change) { return BuyChestReasonChange(balance, change, chestId_); },
        [this](PlayersManager& players) { players.AddChest(chestId_, Count()); });
}

}  // namespace tarnvale
