/*
 * Connects a real-money price to the store: it reads product, currency and amount from the first
 * real-money buy price, starts the purchase, and passes the store's later outcome events to the
 * kind's handlers. TryBuy and those handlers are separate steps, so delivery belongs in
 * OnSuccessful.
 */
#include "items/StoreRealPrice.h"

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "items/InAppPurchasesManager.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

std::string StoreRealPrice::ProductId() const {
    const Price* price = GetBuyPrice(PriceTypeEnum::Real);
    return price ? price->ProductId() : std::string();
}

std::string StoreRealPrice::Currency() const {
    const Price* price = GetBuyPrice(PriceTypeEnum::Real);
    return price ? price->Currency() : std::string();
}

std::string StoreRealPrice::PriceAmount() const {
    const Price* price = GetBuyPrice(PriceTypeEnum::Real);
    const std::optional<float> amount = price ? price->Amount() : std::nullopt;
    return amount ? TextFormat::FloatText(*amount) : std::string();
}

bool StoreRealPrice::CanBuyForReal() const { return InAppPurchasesManager::IsPurchaseAvailable(); }

bool StoreRealPrice::TryBuy(PriceTypeEnum currency) {
    if (currency != PriceTypeEnum::Real) return false;
    InAppPurchasesManager* purchases = InAppPurchasesManager::Instance();
    if (purchases == nullptr || !purchases->TryPurchaseProduct(ProductId())) return false;
    // Runs when the purchase has started, before its outcome is known.
    PlayersManager::SaveProfile();
    return true;
}

void StoreRealPrice::Init(const StorePricesSettingsContainer& container) {
    // Does not call the base Init, which would replace the price lists and with them the product
    // id read above.
    if (container.id != Id()) return;
    SetCount(container.count);
}

// Final, so a kind cannot replace it and lose these subscriptions.
void StoreRealPrice::OnCreate() {
    Listen(InAppPurchasesManager::OnPurchaseSuccessful, [this](const std::string& id) { OnSuccessful(id); });
    Listen(InAppPurchasesManager::OnPurchaseCancel, [this](const std::string& id) { OnCancel(id); });
    Listen(InAppPurchasesManager::OnPurchaseFailure, [this](const std::string& id) { OnFailure(id); });
}

}  // namespace tarnvale
