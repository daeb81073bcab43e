/*
 * Trades runes for gold in one purchase. TryBuy settles the cost and whether the gold fits before
 * it touches a balance, then debits, credits, saves and sends the profile, and logs the outcome.
 */
#include "items/StoreGoldPackPrice.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(StoreGoldPackPrice);

bool StoreGoldPackPrice::TryBuy(PriceTypeEnum currency) {
    if (currency != PriceTypeEnum::Rune) return false;
    const std::optional<int> cost = DebitAmount(PriceTypeEnum::Rune);
    if (!cost) {
        Console::Error("StoreGoldPackPrice", "TryBuy()", "the gold pack", Id(),
                       "has no rune amount; nothing is bought");
        return false;
    }
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return false;
    // The logged event carries the amount of gold as its id, not Id().
    const std::string countText = std::to_string(Count());
    // The gold is credited after the runes are taken: a credit the balance
    // could not take would leave the player without both.
    const bool creditFits = Count() >= 1 && players->Gold() <= INT_MAX - Count();
    // With 100 gold on offer and a balance of INT_MAX - 50 the credit does not fit. Nothing
    // returns here, so that the branch below also logs the failed purchase.
    if (!creditFits) {
        Console::Error("StoreGoldPackPrice", "TryBuy()", "the", Count(), "gold of", Id(), "cannot be credited to",
                       players->Gold(), "; nothing is bought");
    }
    const TryBuyGoldPackReasonChange debit(players->Rune(), -*cost, Id());
    // The debit stands last in the condition: if an earlier test fails, it is never tried and no
    // runes are taken.
    if (!creditFits || !HaveBuyRuneCost() || !players->TryDebitRune(*cost, debit)) {
        LogEvent(kBuyEvent, static_cast<float>(*cost), static_cast<float>(players->Rune()), PriceTypeEnum::Rune,
                 countText, AnalyticsManager::RESULT_FAILED);
        return false;
    }
    // The reason is built before the credit runs, so it holds the gold balance from before it.
    players->CreditGold(Count(), BuySuccessfulGoldPackReasonChange(players->Gold(), Count(), Id()));
    PlayersManager::SaveProfile();
    players->SendProfile();
    LogEvent(kBuyEvent, static_cast<float>(*cost), static_cast<float>(players->Rune()), PriceTypeEnum::Rune, countText);
    return true;
}

}  // namespace tarnvale
