#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Static.h"
#include "statistics/DailyStatistics.h"
#include "statistics/GameSessionStatistics.h"

namespace tarnvale {

// Feeds every open daily record: records the level's game from the game
// events and adds it to each record at the game's end, takes the gold and
// rune changes the daily quests pass on, and saves the records.
class DailyStatisticsManager final : public SingletonComponent<DailyStatisticsManager> {
public:
    static inline engine::StaticEvent<void()> OnStatisticsChanged;

    // The quest's open record: kept, else read from the preferences, else new.
    static DailyStatistics& StatisticsPerDailyQuest(std::string_view dailyQuestId);
    static void Reset(std::string_view dailyQuestId);
    static void GetGold(int value);
    static void GetRune(int value);
    static void SpentGold(int value);
    static void SpentRune(int value);
    static void SaveAllStatistics();
    static int OpenRecordCount() { return static_cast<int>(statisticsPerDailyQuest_->size()); }

    // Count into the game being recorded; nothing between games.
    void HeroUseAbility();
    void HeroIsDead();
    void EnemyIsDead(std::string_view enemyType);

    const std::optional<GameSessionStatistics>& CurrentGameSession() const { return currentGameSession_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void StartGame();
    void GameOver();
    void UserExperienceChanged(int difference);
    void HeroLevelChanged();

    std::optional<GameSessionStatistics> currentGameSession_;
    // Set at the first game over: the next scene's manager records the next game.
    bool done_ = false;

    static inline engine::Static<std::map<std::string, DailyStatistics, std::less<>>> statisticsPerDailyQuest_{};
};

}  // namespace tarnvale
