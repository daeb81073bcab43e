/*
 * Sells boosts for runes by giving StorePrice::BuyWithDebit a reason for the debit and a delivery
 * that adds Count() boosts of boostId_.
 */
#include "items/StoreBoostPrice.h"

#include <nlohmann/json.hpp>

#include "abilities/BoostsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreBoostPrice::Settings, TARNVALE_STORE_PRICE_FIELDS, boostId)
TARNVALE_REGISTER_COMPONENT(StoreBoostPrice);

std::string StoreBoostPrice::IconName() const {
    BoostsManager* boosts = BoostsManager::ExistingInstance();
    if (boosts == nullptr) return {};
    return boosts->GetBoostIconName(boostId_).value_or(std::string());
}

bool StoreBoostPrice::TryBuy(PriceTypeEnum currency) {
    // BuyWithDebit would also take gold, so other currencies are turned away before it is called.
    if (currency != PriceTypeEnum::Rune) return false;
    const bool bought = BuyWithDebit(
        currency, kBuyEvent, boostId_,
        [this](int balance, int change) { return BuyBoosReasonChange(balance, change, boostId_); },
        [this](PlayersManager& players) { players.AddBoost(boostId_, Count()); });
    // Counts purchases, not boosts: a pack of 5 adds 1, and a failed debit adds nothing.
    if (bought) AnalyticsManager::SetPurchasedBoosters(AnalyticsManager::PurchasedBoosters() + 1);
    return bought;
}

}  // namespace tarnvale
