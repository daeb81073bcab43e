/*
 * Takes the rune payment for a hero's respawn, saves the profile and logs the attempt. TryBuy only
 * pays and reports the result; it does not bring the hero back itself.
 */
#include "items/StoreHeroRespawnPrice.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(StoreHeroRespawnPrice);

bool StoreHeroRespawnPrice::CanBuyForRune() const {
    // The base check comes first: without a rune price or enough runes the hero is not looked up.
    if (!StorePrice::CanBuyForRune()) return false;
    const Hero* hero = HeroManager::CurrentHero();
    return hero != nullptr && hero->IsDeath();
}

bool StoreHeroRespawnPrice::TryBuy(PriceTypeEnum currency) {
    if (currency != PriceTypeEnum::Rune) return false;
    const std::optional<int> amount = DebitAmount(PriceTypeEnum::Rune);
    if (!amount) {
        Console::Error("StoreHeroRespawnPrice", "TryBuy()", "the respawn price", Id(),
                       "has no rune amount; nothing is bought");
        return false;
    }
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return false;
    // Built before the debit, so it records the old balance: 200 runes and a price of 30 give
    // (200, -30).
    const RespawnHeroReasonChange reason(players->Rune(), -*amount);
    const bool debited = players->TryDebitRune(*amount, reason);
    Hero* hero = HeroManager::CurrentHero();
    // The event's id is the hero's level, or "0" when there is no current hero.
    const std::string level = hero == nullptr ? std::string("0") : std::to_string(hero->Level());
    // Success and failure share this one call, and the rune balance is read after the debit
    // attempt.
    LogEvent(kBuyEvent, static_cast<float>(*amount), static_cast<float>(players->Rune()), PriceTypeEnum::Rune, level,
             debited ? AnalyticsManager::RESULT_SUCCESSFUL : AnalyticsManager::RESULT_FAILED);
    if (!debited) return false;
    PlayersManager::SaveProfile();
    return true;
}

}  // namespace tarnvale
