/*
 * Builds the events for the start and end of a level and hands them to AnalyticsManager, and books
 * played time under the selected hero. Both events start from CommonProperties and then add their
 * own values. Everything is read from the managers at the moment of the call, so a send must come
 * while they still hold the level's figures. A missing manager gives zeros or leaves a property
 * out; it doesn't hold back the event.
 */
#include "social/GameAnalytics.h"

#include <vector>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameModeManager.h"
#include "levels/RespawnHeroManager.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"
#include "units/HeroManager.h"

namespace tarnvale {

namespace {

constexpr const char* kStartLocation = "Start location";
constexpr const char* kGameOver = "Game over";

HeroType GameAnalyticsSelectedHero() {
    const PlayersManager* players = PlayersManager::Instance();
    return players == nullptr ? HeroType::None : players->LastSelectHero();
}

// Starts from an explicit array so that no flags give [] and not null. Reading each element into a
// bool turns the vector's proxy into a plain value: {true, false, true} becomes [true,false,true].
nlohmann::ordered_json GameAnalyticsFlags(const std::vector<bool>& flags) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const bool flag : flags) list.push_back(flag);
    return list;
}

}  // namespace

void GameAnalytics::SendStartLocation() {
    nlohmann::ordered_json properties = CommonProperties(std::nullopt);
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        // An adventure without current episode settings sends no location, but the stars below are
        // still added.
        if (const std::optional<StageSettings> stage = adventure->CurrentEpisodeSettings()) {
            properties["location"] = stage->Id();
        }
        properties["currentStarsCount"] = GameAnalyticsFlags(adventure->CurrentEpisodeInfo().Stars());
    }
    AnalyticsManager::LogEvent(kStartLocation, properties, AnalyticsPlugins::Both);
}

void GameAnalytics::AddGameTime(int played) {
    AnalyticsManager::AddHeroGameTime(GameAnalyticsSelectedHero(), played);
    AnalyticsManager::UpdateProfile();
}

// The ordered object keeps its keys as inserted: mode, result, hero, heroLevel, then whatever the
// caller adds. Without a result the key is absent, not null.
nlohmann::ordered_json GameAnalytics::CommonProperties(const std::optional<std::string>& result) {
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    properties["mode"] = ToString(GameModeManager::CurrentMode());
    if (result) properties["result"] = *result;
    const HeroType hero = GameAnalyticsSelectedHero();
    properties["hero"] = ToString(hero);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    properties["heroLevel"] = players == nullptr ? 0 : players->GetHeroLevel(hero);
    return properties;
}

void GameAnalytics::SendGameOver(const std::string& result, bool withGettedStars) {
    nlohmann::ordered_json properties = CommonProperties(result);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    properties["spendGold"] = players == nullptr ? 0 : players->SpendGoldInGame();
    properties["spendRune"] = players == nullptr ? 0 : players->SpendRuneInGame();
    const RespawnHeroManager* respawn = RespawnHeroManager::ExistingInstance();
    properties["useRespawnTimes"] = respawn == nullptr ? 0 : respawn->UseRespawnTimes();
    const Hero* hero = HeroManager::CurrentHero();
    properties["deadHeroTimes"] = hero == nullptr ? 0 : hero->DeadTimes();
    properties["useBottleTimes"] = hero == nullptr ? 0 : hero->UseBottleTimes();
    properties["useScrollTimes"] = hero == nullptr ? 0 : hero->UseScrollTimes();
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        if (const std::optional<StageSettings> stage = adventure->CurrentEpisodeSettings()) {
            properties["location"] = stage->Id();
        }
        // These are the stars of the current reward, while the start event reads those stored for
        // the episode.
        if (withGettedStars) properties["gettedStarsCount"] = GameAnalyticsFlags(adventure->CurrentReward().stars);
    }
    AnalyticsManager::LogEvent(kGameOver, properties, AnalyticsPlugins::Both);
}

}  // namespace tarnvale
