/*
 * Sells packs of runes for real money and settles the outcome the store reports. A successful
 * purchase is claimed from the purchases manager, credited to the player, and only then logged,
 * added to the spending totals and announced to listeners; a cancelled or failed one is just
 * logged and announced. A fixed table of sizes, looked up by the ending of the product id,
 * supplies the pack name and dollar price for analytics, while the number of runes comes from the
 * price's own count.
 */
#include "items/StoreRunePackPrice.h"

#include <array>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "items/InAppPurchasesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(StoreRunePackPrice);

namespace {

constexpr const char* kRunePackClass = "StoreRunePackPrice";
constexpr std::string_view kRunePackStandard = "com.morrowick.tarnvale.rune_pack_";
constexpr std::string_view kRunePackPublisher = "com.morrowick.tarnvale.orvane.rune_pack_";

// The seven sizes; each is sold under a standard and a publisher-edition
// product.
constexpr std::array<StoreRunePackPrice::PackProduct, 7> kRunePackSizes{{
    {"xxs", "XXS Pack", 0.99f},
    {"xs", "XS Pack", 2.99f},
    {"s", "S Pack", 4.99f},
    {"m", "M Pack", 9.99f},
    {"l", "L Pack", 19.99f},
    {"xl", "XL Pack", 49.99f},
    {"xxl", "XXL Pack", 99.99f},
}};

}  // namespace

std::vector<std::string_view> StoreRunePackPrice::PackNames() {
    std::vector<std::string_view> names;
    // The views refer to the constant table above, so they stay valid after the return.
    for (const PackProduct& pack : kRunePackSizes) names.push_back(pack.packName);
    return names;
}

// Strips whichever prefix matches and compares the rest exactly: the standard prefix followed by
// "xl" gives XL Pack at 49.99, as does the publisher one, while an ending such as "xl2" gives
// none.
std::optional<StoreRunePackPrice::PackProduct> StoreRunePackPrice::FindPackProduct(std::string_view productId) {
    std::string_view size;
    if (productId.substr(0, kRunePackStandard.size()) == kRunePackStandard) {
        size = productId.substr(kRunePackStandard.size());
    } else if (productId.substr(0, kRunePackPublisher.size()) == kRunePackPublisher) {
        size = productId.substr(kRunePackPublisher.size());
    } else {
        return std::nullopt;
    }
    for (const PackProduct& pack : kRunePackSizes) {
        if (pack.size == size) return pack;
    }
    return std::nullopt;
}

// Takes the front entry of the buy list whatever its currency, unlike ProductId() and Cost(),
// which look for the real-money entry.
std::optional<StoreRunePackPrice::PackProduct> StoreRunePackPrice::FirstProduct() const {
    if (BuyPrices().empty() || BuyPrices().front().ProductId().empty()) return std::nullopt;
    return FindPackProduct(BuyPrices().front().ProductId());
}

// A fixed dollar figure, so the spending total adds up in one currency; Cost() is the amount held
// by the price itself. An unknown product counts as 0.
float StoreRunePackPrice::GetUSDPrice() const {
    const std::optional<PackProduct> pack = FirstProduct();
    return pack ? pack->usdPrice : 0.0f;
}

std::string StoreRunePackPrice::GetPackName() const {
    const std::optional<PackProduct> pack = FirstProduct();
    return pack ? std::string(pack->packName) : std::string(kNoPack);
}

float StoreRunePackPrice::Cost() const {
    const Price* price = GetBuyPrice(PriceTypeEnum::Real);
    const std::optional<float> amount = price ? price->Amount() : std::nullopt;
    return amount.value_or(0.0f);
}

void StoreRunePackPrice::OnSuccessful(const std::string& productId) {
    // Outcome events reach each real-money price of the scene, so a pack must drop other products
    // before it claims anything.
    if (productId != ProductId()) return;
    InAppPurchasesManager* purchases = InAppPurchasesManager::ExistingInstance();
    PlayersManager* players = PlayersManager::Instance();
    if (purchases == nullptr || players == nullptr) return;  // unclaimed: the store keeps it
    // One claim per transaction: a second pack of the product, or a report
    // heard outside the manager's offer, credits nothing.
    const std::optional<std::string> transaction = purchases->ClaimPurchase(productId);
    if (!transaction) {
        Console::DebugLog(kRunePackClass, "OnSuccessful()", "purchase of", productId, "claimed by another pack");
        return;
    }
    // Built before the credit because it records the balance beforehand: with 100 runes and a pack
    // of 50 it holds 100 and 50.
    const BuyRunePackReasonChange reason(players->Rune(), Count(), productId);
    // The transaction goes along with the credit. On failure the method leaves before the event,
    // the totals and the listeners, so none of them reports runes that were not given.
    if (!players->CreditPurchasedRune(Count(), reason, *transaction)) {
        Console::Error(kRunePackClass, "OnSuccessful()", "pack", Id(), "of", productId, "runes", Count(),
                       "not credited; the store keeps the purchase");
        return;
    }
    players->SendProfile();
    // Reads the balance again, so the logged value is the one after the credit.
    LogEvent(kBuyEvent, Cost(), static_cast<float>(players->Rune()), PriceTypeEnum::Real, productId,
             AnalyticsManager::RESULT_SUCCESSFUL);
    // Each total is read, increased and written back; these lines must run once per credited
    // purchase, which the claim above ensures.
    AnalyticsManager::SetPurchasedRune(AnalyticsManager::PurchasedRune() + Count());
    AnalyticsManager::SetSpentReal(AnalyticsManager::SpentReal() + GetUSDPrice());
    AnalyticsManager::AddRunePack(GetPackName());
    // Comes last so that listeners find the balance and the totals already updated.
    ActionExtension::SafeInvoke(OnBuySuccessful);
}

// Shared by cancel and failure, where this pack credits nothing: the value logged is the current
// balance, or 0 without a players manager.
void StoreRunePackPrice::LogOutcome(const std::string& productId, const char* result) {
    PlayersManager* players = PlayersManager::ExistingInstance();
    const int runes = players ? players->Rune() : 0;
    LogEvent(kBuyEvent, Cost(), static_cast<float>(runes), PriceTypeEnum::Real, productId, std::string(result));
}

void StoreRunePackPrice::OnCancel(const std::string& productId) {
    if (productId != ProductId()) return;
    LogOutcome(productId, AnalyticsManager::RESULT_CANCELLED);
    ActionExtension::SafeInvoke(OnBuyCanceled);
}

void StoreRunePackPrice::OnFailure(const std::string& productId) {
    if (productId != ProductId()) return;
    LogOutcome(productId, AnalyticsManager::RESULT_FAILED);
    ActionExtension::SafeInvoke(OnBuyFailed);
}

// Replaces the base event to add "count", the runes in the pack. The ordered object keeps the
// properties in the order they are set here.
void StoreRunePackPrice::LogEvent(const std::string& eventName, float cost, float value, PriceTypeEnum type,
                                  const std::optional<std::string>& eventId, const std::optional<std::string>& result) {
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    properties["id"] = eventId ? *eventId : Id();
    properties["cost"] = cost;
    properties["count"] = Count();
    properties["value"] = value;
    properties["type"] = TypePrice(type);
    properties["result"] = result ? *result : std::string(AnalyticsManager::RESULT_SUCCESSFUL);
    AnalyticsManager::LogEvent(eventName, properties, AnalyticsPlugins::Both);
}

}  // namespace tarnvale
