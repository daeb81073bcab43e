/*
 * Prices a trouble by how often it has been used and takes gold or runes for it. The trouble is
 * looked up again by id on each query, so price, icon and availability follow its current state.
 * Price increments turn its use count into an amount, and purchases go through the inherited
 * BuyWithDebit.
 */
#include "items/StoreTroublePrice.h"

#include <nlohmann/json.hpp>

#include "online/TroublesManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreTroublePrice::Settings, TARNVALE_STORE_PRICE_FIELDS, troubleId,
                                                priceIncrements)
TARNVALE_REGISTER_COMPONENT(StoreTroublePrice);

// No pointer is kept between calls; callers must handle nullptr, which covers both a missing
// manager and an unknown id.
TroubleBase* StoreTroublePrice::FindTrouble(const std::string& troubleId) {
    TroublesManager* troubles = TroublesManager::ExistingInstance();
    return troubles == nullptr ? nullptr : troubles->GetTroubleById<TroubleBase>(troubleId);
}

std::string StoreTroublePrice::IconName() const {
    const TroubleBase* trouble = FindTrouble(troubleId_);
    return trouble == nullptr ? std::string() : trouble->IconName();
}

// The order of the increments matters: if two are set for Gold, only the first sets the price. A
// currency without an increment gives no price, which is not the same as a price of 0.
std::optional<float> StoreTroublePrice::GetPriceAmount(PriceTypeEnum type, int useCount) const {
    for (const PriceIncrement& increment : priceIncrements_) {
        if (increment.Type() == type) return increment.ApplyIncrement(useCount);
    }
    return std::nullopt;
}

std::optional<float> StoreTroublePrice::TroubleAmount(PriceTypeEnum type) const {
    // Without the trouble there is no use count to price from.
    const TroubleBase* trouble = FindTrouble(troubleId_);
    if (trouble == nullptr) return std::nullopt;
    return GetPriceAmount(type, trouble->UseCount());
}

bool StoreTroublePrice::TroubleAvailable() const {
    const TroubleBase* trouble = FindTrouble(troubleId_);
    return trouble != nullptr && trouble->IsAvailableToUse();
}

// The base check comes first, so the trouble is looked up only when that check passes.
bool StoreTroublePrice::CanBuyForGold() const { return StorePrice::CanBuyForGold() && TroubleAvailable(); }

bool StoreTroublePrice::CanBuyForRune() const { return StorePrice::CanBuyForRune() && TroubleAvailable(); }

bool StoreTroublePrice::TryBuy(PriceTypeEnum currency) {
    return BuyWithDebit(currency, nullptr, troubleId_, [this](int balance, int change) {
        return BuyTroubleReasonChange(balance, change, troubleId_);
    });
}

}  // namespace tarnvale
