/*
 * Gathers one game at a time from game events and copies it into the open daily records when the
 * game ends. The records sit in a static map shared by successive managers, while the game being
 * recorded belongs to a single manager. A record takes part only once StatisticsPerDailyQuest()
 * has opened it, so gold, runes and games that come earlier don't reach it. A manager goes from
 * StartGame() through the counting handlers to GameOver(), and then records no further game.
 */
#include "statistics/DailyStatisticsManager.h"

#include <algorithm>

#include "abilities/AbilitiesManager.h"
#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "profile/PlayersManager.h"
#include "units/EnemyLifeEvents.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DailyStatisticsManager);

namespace {

constexpr const char* kClass = "DailyStatisticsManager";

// Must build the same key as DailyStatistics::Save(), or saved records would not be found again or
// deleted.
std::string PreferenceKey(std::string_view dailyQuestId) {
    return std::string(DailyStatistics::DAILY_STATISTICS_KEY) + std::string(dailyQuestId);
}

}  // namespace

// The reference stays good while other records are opened, since a std::map doesn't move its
// elements, but Reset() of the same quest ends it. A newly opened record is only in memory until
// the next save.
DailyStatistics& DailyStatisticsManager::StatisticsPerDailyQuest(std::string_view dailyQuestId) {
    auto& registry = *statisticsPerDailyQuest_;
    if (auto it = registry.find(dailyQuestId); it != registry.end()) return it->second;
    std::optional<DailyStatistics> stored;
    const std::string key = PreferenceKey(dailyQuestId);
    if (engine::StoredPreferences::HasKey(key)) {
        stored = DailyStatistics::Deserialize(engine::StoredPreferences::GetString(key));
        if (!stored) Console::Error(kClass, "StatisticsPerDailyQuest()", "unreadable stored record; a new one opens");
    }
    return registry.emplace(std::string(dailyQuestId), stored ? std::move(*stored) : DailyStatistics()).first->second;
}

// Both copies have to go: a record left in the map would be written back by the next save, and one
// left in the preferences would be read again at the next opening.
void DailyStatisticsManager::Reset(std::string_view dailyQuestId) {
    engine::StoredPreferences::DeleteKey(PreferenceKey(dailyQuestId));
    if (!engine::StoredPreferences::Save())
        Console::Error(kClass, "Reset()", "the stored preferences were not written");
    if (auto it = statisticsPerDailyQuest_->find(dailyQuestId); it != statisticsPerDailyQuest_->end()) {
        statisticsPerDailyQuest_->erase(it);
    }
}

// Goes to the open records directly, whether or not a game is running; the game being recorded is
// not touched.
void DailyStatisticsManager::GetGold(int value) {
    for (auto& [id, record] : *statisticsPerDailyQuest_) record.GetGold(value);
}

void DailyStatisticsManager::GetRune(int value) {
    for (auto& [id, record] : *statisticsPerDailyQuest_) record.GetRune(value);
}

void DailyStatisticsManager::SpentGold(int value) {
    for (auto& [id, record] : *statisticsPerDailyQuest_) record.SpentGold(value);
}

void DailyStatisticsManager::SpentRune(int value) {
    for (auto& [id, record] : *statisticsPerDailyQuest_) record.SpentRune(value);
}

void DailyStatisticsManager::SaveAllStatistics() {
    for (const auto& [id, record] : *statisticsPerDailyQuest_) record.Save(id);
}

void DailyStatisticsManager::HeroUseAbility() {
    if (currentGameSession_) currentGameSession_->AddAbilityUse();
}

void DailyStatisticsManager::HeroIsDead() {
    if (currentGameSession_) currentGameSession_->AddHeroDeath();
}

void DailyStatisticsManager::EnemyIsDead(std::string_view enemyType) {
    if (currentGameSession_) currentGameSession_->EnemyKill(enemyType);
}

// The handlers do nothing by themselves until StartGame() has opened a game, so events before it
// are ignored.
void DailyStatisticsManager::OnCreate() {
    Listen(GameManager::OnStartGame, [this] { StartGame(); });
    Listen(GameManager::OnGameOver, [this] { GameOver(); });
    Listen(PlayersManager::OnUserExperienceChanged, [this](int, int difference) { UserExperienceChanged(difference); });
    Listen(HeroManager::OnHeroLevelChanged, [this](Hero&, int) { HeroLevelChanged(); });
    // Nothing else counts these for the daily records.
    Listen(AbilitiesManager::OnAbilityActivated, [this](AbilityBase&, GamePerson*) { HeroUseAbility(); });
    Listen(HeroManager::OnHeroKilled, [this](Hero&) { HeroIsDead(); });
    Listen(EnemyLifeEvents::OnEnemyKilled, [this](GamePerson&, const std::string& type) { EnemyIsDead(type); });
}

// The event is static and would otherwise keep its listeners beyond this component.
void DailyStatisticsManager::OnDestroy() { OnStatisticsChanged.Clear(); }

// Acts on entering the pause only, as the system may end a paused application without a quit. A
// game still in progress isn't part of any record yet, so it isn't saved.
void DailyStatisticsManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    Console::DebugLog("Save statistics by OnApplicationPause", GetGameObject().Name());
    SaveAllStatistics();
}

void DailyStatisticsManager::OnApplicationQuit() {
    Console::DebugLog("Save statistics by OnApplicationQuit", GetGameObject().Name());
    SaveAllStatistics();
}

void DailyStatisticsManager::StartGame() {
    if (done_) return;
    // Replaces a game already being recorded, so a second start before the end begins again from
    // zero counts.
    currentGameSession_.emplace(GameModeManager::CurrentMode(), SelectHeroManager::SelectedCharacterClassType(),
                                SelectHeroManager::SelectedHeroType());
}

// Losses are dropped, not subtracted: changes of +50, -20 and +10 record 60.
void DailyStatisticsManager::UserExperienceChanged(int difference) {
    if (done_ || !currentGameSession_ || difference <= 0) return;
    currentGameSession_->AddUserExperience(difference);
}

void DailyStatisticsManager::HeroLevelChanged() {
    if (done_ || !currentGameSession_) return;
    currentGameSession_->AddHeroLevel();
}

void DailyStatisticsManager::GameOver() {
    if (done_) return;
    // Set before the check for a recorded game, so a repeated game over can't add the same game
    // twice, and one without a start also closes this manager.
    done_ = true;
    int stars = 0;
    AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    if (GameModeManager::CurrentMode() == GameModeEnum::Adventure && adventure != nullptr &&
        GameManager::ResultGame() == GameResultEnum::Win) {
        // One flag per star, so true, true, false gives 2. Other modes and games not won keep 0.
        const std::vector<bool>& earned = adventure->CurrentReward().stars;
        stars = static_cast<int>(std::count(earned.begin(), earned.end(), true));
    }
    if (!currentGameSession_) return;
    // Must come before the copies below, which take over the result, stars and end time. A missing
    // result is stored as Any, which the win totals don't count.
    currentGameSession_->GameSessionDone(GameManager::ResultGame().value_or(GameResultEnum::Any), stars);
    for (auto& [id, record] : *statisticsPerDailyQuest_) record.AddPlayedGame(*currentGameSession_);
    SaveAllStatistics();
    currentGameSession_.reset();
    // Comes last, so listeners find the records complete and no game in progress.
    ActionExtension::SafeInvoke(OnStatisticsChanged);
}

}  // namespace tarnvale
