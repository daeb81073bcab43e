/*
 * Holds the pricing shared by the store offers: which currencies can pay, what an offer costs, and
 * the purchase itself. Amounts come from the first matching row of settings_, which Init can
 * replace from a container with the same id. BuyWithDebit runs a purchase in a fixed order:
 * amount, debit, delivery, event, save. Most checks go through methods that the offer classes
 * override, so an offer that hides a currency also changes the results here.
 */
#include "items/StorePrice.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

void to_json(nlohmann::json& nlohmann_json_j, const StorePrice::Settings& nlohmann_json_t) {
    // The field list is a macro shared with the settings of the offer classes, so a field added to
    // it reaches their JSON too.
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, TARNVALE_STORE_PRICE_FIELDS))
}

void from_json(const nlohmann::json& nlohmann_json_j, StorePrice::Settings& nlohmann_json_t) {
    // Keys missing from the JSON keep the values of a default-constructed Settings.
    const StorePrice::Settings nlohmann_json_default_obj;
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, TARNVALE_STORE_PRICE_FIELDS))
}

void to_json(nlohmann::json& nlohmann_json_j, const StorePackSettings& nlohmann_json_t) {
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, TARNVALE_STORE_PRICE_FIELDS, itemIconName, freePercent))
}

void from_json(const nlohmann::json& nlohmann_json_j, StorePackSettings& nlohmann_json_t) {
    const StorePackSettings nlohmann_json_default_obj;
    NLOHMANN_JSON_EXPAND(
        NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, TARNVALE_STORE_PRICE_FIELDS, itemIconName, freePercent))
}

namespace {

// The result points into the vector and is valid only until the list changes, as it does in Init.
// With two rows of one currency the first wins.
const Price* StorePriceFirstOf(const std::vector<Price>& prices, PriceTypeEnum type) {
    for (const Price& price : prices) {
        if (price.Type() == type) return &price;
    }
    return nullptr;
}

}  // namespace

bool StorePrice::CanBuy() const { return CanBuyForGold() || CanBuyForRune() || CanBuyForReal(); }

bool StorePrice::CanBuyForGold() const {
    const std::optional<float> amount = GoldPriceBuyAmount();
    // No gold price means false, while a price equal to the balance passes. Without a players
    // manager the balance counts as 0.
    return amount && *amount <= static_cast<float>(Balance(PriceTypeEnum::Gold));
}

bool StorePrice::CanBuyForRune() const {
    const std::optional<float> amount = RunePriceBuyAmount();
    return amount && *amount <= static_cast<float>(Balance(PriceTypeEnum::Rune));
}

// Real money has no balance to compare with, so having a price is enough.
bool StorePrice::CanBuyForReal() const { return RealPriceBuyAmount().has_value(); }

bool StorePrice::CanSell() const { return GoldPriceSellAmount().has_value() || RunePriceSellAmount().has_value(); }

bool StorePrice::HaveBuyCost() const { return HaveBuyGoldCost() || HaveBuyRuneCost() || HaveBuyRealCost(); }

bool StorePrice::HaveSellCost() const { return HaveSellGoldCost() || HaveSellRuneCost(); }

void StorePrice::Init(const StorePricesSettingsContainer& container) {
    // A container for another offer changes nothing, so the same container can be handed to
    // several prices.
    if (settings_.id != container.id) return;
    settings_.count = container.count;
    // The list is rebuilt rather than merged: a cost the container leaves empty leaves no price in
    // that currency.
    settings_.buyPrices.clear();
    if (container.buyGoldCost) settings_.buyPrices.emplace_back(PriceTypeEnum::Gold, *container.buyGoldCost);
    if (container.buyRuneCost) settings_.buyPrices.emplace_back(PriceTypeEnum::Rune, *container.buyRuneCost);
    settings_.sellPrices.clear();
    if (container.sellGoldCost) settings_.sellPrices.emplace_back(PriceTypeEnum::Gold, *container.sellGoldCost);
    if (container.sellRuneCost) settings_.sellPrices.emplace_back(PriceTypeEnum::Rune, *container.sellRuneCost);
}

void StorePrice::LogEvent(const std::string& eventName, float cost, float value, PriceTypeEnum type,
                          const std::optional<std::string>& eventId, const std::optional<std::string>& result) {
    // An ordered object keeps the properties in the order they are added below.
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    properties["id"] = eventId ? *eventId : Id();
    properties["cost"] = cost;
    properties["value"] = value;
    properties["type"] = TypePrice(type);
    properties["result"] = result ? *result : std::string(AnalyticsManager::RESULT_SUCCESSFUL);
    AnalyticsManager::LogEvent(eventName, properties, AnalyticsPlugins::Both);
}

std::string StorePrice::Group() const {
    const std::string& text = settings_.groupAndSubgrounp;
    // For "weapons/swords/rare" this gives "weapons". Without a slash find() returns npos and the
    // whole text is the group.
    return text.substr(0, text.find('/'));
}

std::string StorePrice::Subgroup() const {
    const std::string& text = settings_.groupAndSubgrounp;
    const std::size_t first = text.find('/');
    if (first == std::string::npos) return {};
    const std::size_t second = text.find('/', first + 1);
    // In "weapons/swords/rare" the slashes are at 7 and 14, so 6 characters from 8 give "swords";
    // without a second slash the rest of the text is taken.
    return text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::optional<float> StorePrice::GetPriceBuyAmount(PriceTypeEnum type) const {
    const Price* price = GetBuyPrice(type);
    // Nothing comes back both when there is no row for the currency and when the row itself has no
    // amount.
    return price ? price->Amount() : std::nullopt;
}

std::optional<float> StorePrice::GetPriceSellAmount(PriceTypeEnum type) const {
    const Price* price = GetSellPrice(type);
    return price ? price->Amount() : std::nullopt;
}

const Price* StorePrice::GetBuyPrice(PriceTypeEnum type) const { return StorePriceFirstOf(settings_.buyPrices, type); }

const Price* StorePrice::GetSellPrice(PriceTypeEnum type) const {
    return StorePriceFirstOf(settings_.sellPrices, type);
}

int StorePrice::Balance(PriceTypeEnum currency) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return 0;
    if (currency == PriceTypeEnum::Gold) return players->Gold();
    if (currency == PriceTypeEnum::Rune) return players->Rune();
    // Real money is not held by the player, so its balance is 0.
    return 0;
}

std::optional<int> StorePrice::DebitAmount(PriceTypeEnum currency) const {
    // Stays empty for real money, which therefore can never be debited.
    std::optional<float> amount;
    if (currency == PriceTypeEnum::Gold) amount = GoldPriceBuyAmount();
    if (currency == PriceTypeEnum::Rune) amount = RunePriceBuyAmount();
    if (!amount) return std::nullopt;
    // Truncated, as every debit is; an amount past the int range cannot be paid.
    if (!(*amount >= -2147483648.0f && *amount < 2147483648.0f)) {
        // Converting a float outside the int range is undefined, so it is stopped here. The
        // negated test also catches NaN, which fails both comparisons.
        Console::Error("StorePrice", "DebitAmount()", "the amount of", Id(), "is out of range:", *amount);
        return std::nullopt;
    }
    // The fraction is dropped: 9.75 becomes 9.
    return static_cast<int>(*amount);
}

bool StorePrice::BuyWithDebit(PriceTypeEnum currency, const char* eventName, const std::string& eventId,
                              const MakeReason& makeReason, const std::function<void(PlayersManager&)>& deliver) {
    // Without a payable amount the purchase ends before any balance is touched and without an
    // event.
    const std::optional<int> amount = DebitAmount(currency);
    if (!amount) return false;
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return false;  // the lookup has logged it
    // Made before the debit so that it holds the old balance; the change is negative because the
    // amount leaves the player.
    const StorePriceIdReasonChange reason = makeReason(Balance(currency), -*amount);
    // Whatever is not gold is taken as runes here; real money has already ended at DebitAmount.
    const bool debited = currency == PriceTypeEnum::Gold ? players->TryDebitGold(*amount, reason)
                                                         : players->TryDebitRune(*amount, reason);
    // A refused debit is still logged as failed, with the balance the player has, but nothing is
    // delivered or saved.
    if (!debited) {
        if (eventName != nullptr) {
            LogEvent(eventName, static_cast<float>(*amount), static_cast<float>(Balance(currency)), currency, eventId,
                     AnalyticsManager::RESULT_FAILED);
        }
        return false;
    }
    // Delivery follows the debit, so nothing is given unpaid, and precedes the save, so the saved
    // profile holds both the payment and the goods.
    if (deliver) deliver(*players);
    if (eventName != nullptr) {
        // The balance is read again, so the event shows what is left after the purchase.
        LogEvent(eventName, static_cast<float>(*amount), static_cast<float>(Balance(currency)), currency, eventId);
    }
    PlayersManager::SaveProfile();
    return true;
}

}  // namespace tarnvale
