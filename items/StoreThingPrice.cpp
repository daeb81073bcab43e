/*
 * Takes gold or runes for a thing and pays them out when the shop buys the thing back. Buying goes
 * through the inherited BuyWithDebit, while selling is done here in a fixed order: check the
 * amount, check that the balance has room, credit the player, log the event. Neither path moves
 * the thing itself; the returned bool tells the caller whether the money moved.
 */
#include "items/StoreThingPrice.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreThingPrice::Settings, TARNVALE_STORE_PRICE_FIELDS, thingId,
                                                itemCategory)
TARNVALE_REGISTER_COMPONENT(StoreThingPrice);

std::string StoreThingPrice::IconName() const {
    ThingsManager* things = ThingsManager::ExistingInstance();
    return things == nullptr ? std::string() : things->GetThingIconName(thingId_);
}

// Without a things manager nothing can be bought. The thing's own availability is checked before
// the base class has its say.
bool StoreThingPrice::CanBuy() const {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr || !things->IsThingAvailableForUse(thingId_)) return false;
    return StorePrice::CanBuy();
}

// The lambda supplies the reason for the change of balance, so the entry names this thing.
bool StoreThingPrice::TryBuy(PriceTypeEnum currency) {
    return BuyWithDebit(currency, kBuyEvent, thingId_,
                        [this](int balance, int change) { return BuyThingReasonChange(balance, change, thingId_); });
}

bool StoreThingPrice::TrySell(PriceTypeEnum currency) {
    if (currency != PriceTypeEnum::Gold && currency != PriceTypeEnum::Rune) return false;
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return false;
    const std::optional<float> amount = currency == PriceTypeEnum::Gold ? GoldPriceSellAmount() : RunePriceSellAmount();
    // Written as a negated range so that NaN is refused too. 2147483648 is the first float above
    // INT_MAX, and converting it to int would be undefined.
    if (!amount || !(*amount >= 0.0f && *amount < 2147483648.0f)) {
        // Nothing was on offer, so nothing was paid: the event reports cost 0.
        LogEvent(kSellEvent, 0.0f, static_cast<float>(Balance(currency)), currency, thingId_,
                 AnalyticsManager::RESULT_FAILED);
        return false;
    }
    // The fraction is dropped, so 12.9 pays 12. As credit is not negative, INT_MAX - credit cannot
    // overflow, while balance plus credit could.
    const int credit = static_cast<int>(*amount);
    // The shop takes the thing away on success, so a credit the balance
    // cannot take must not be reported as a sale.
    if (Balance(currency) > INT_MAX - credit) {
        Console::Error("StoreThingPrice", "TrySell()", "the balance", Balance(currency), "cannot take", credit,
                       "more; nothing is sold");
        LogEvent(kSellEvent, static_cast<float>(credit), static_cast<float>(Balance(currency)), currency, thingId_,
                 AnalyticsManager::RESULT_FAILED);
        return false;
    }
    // Built before the credit, because it records the balance the change starts from.
    const SellThingReasonChange reason(Balance(currency), credit, thingId_);
    if (currency == PriceTypeEnum::Gold) {
        players->CreditGold(credit, reason);
    } else {
        players->CreditRune(credit, reason);
    }
    // The balance is read again here, after the credit call, unlike in the failure events.
    LogEvent(kSellEvent, static_cast<float>(credit), static_cast<float>(Balance(currency)), currency, thingId_);
    return true;
}

}  // namespace tarnvale
