#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/CharacterClassEnum.h"
#include "combat/HeroType.h"
#include "statistics/GameSessionStatistics.h"

namespace tarnvale {

// What one daily quest has seen since it opened: gold and runes gained and
// spent, and every game finished meanwhile. Kept in the stored preferences
// under the quest's identifier.
class DailyStatistics {
public:
    using Clock = std::chrono::system_clock;

    static constexpr const char* DAILY_STATISTICS_KEY = "DailyStatistics";
    static constexpr std::int32_t VALID_DURATION_HOURS = 8760;

    DailyStatistics();
    explicit DailyStatistics(std::int32_t validDurationHours);
    // The source's validity, creation time and games; its own counts start
    // at 0. The games are copied, so adding a game to one leaves the other.
    static DailyStatistics CopyFrom(const DailyStatistics& source);

    bool IsValid() const;

    void AddPlayedGame(const GameSessionStatistics& statistics) { playedGames_.push_back(statistics); }
    const std::vector<GameSessionStatistics>& PlayedGames() const { return playedGames_; }
    void Clear() { playedGames_.clear(); }

    void GetGold(int value) { gettedGold_ += value; }
    void GetRune(int value) { gettedRune_ += value; }
    void SpentGold(int value) { spentedGold_ += value; }
    void SpentRune(int value) { spentedRune_ += value; }

    // An empty type counts every kill.
    int HowMatchEnemyKilled(std::string_view enemyType) const;
    int HeroLevelsGetted() const;
    int WinWithHeroTimes(HeroType heroType) const;
    int WinWithCharacterTimes(CharacterClassEnum characterClass) const;
    int AbilityUses() const;
    int GettedUserExperience() const;
    int GettedRune() const { return gettedRune_; }
    int GettedGold() const { return gettedGold_; }
    int SpentedGold() const { return spentedGold_; }
    int SpentedRune() const { return spentedRune_; }
    std::int32_t ValidDurationHours() const { return validDurationHours_; }
    Clock::time_point CreateTime() const { return createTime_; }

    std::string Serialize() const;
    void Save(std::string_view dailyQuestId) const;
    // Nothing (logged) for a text that is not a record.
    static std::optional<DailyStatistics> Deserialize(std::string_view source);

    // Local time to the second, the form the stored record uses.
    static std::string TimeText(Clock::time_point time);
    static std::optional<Clock::time_point> ParseTime(std::string_view text);

private:
    std::vector<GameSessionStatistics> playedGames_;
    std::int32_t gettedRune_ = 0;
    std::int32_t gettedGold_ = 0;
    std::int32_t spentedRune_ = 0;
    std::int32_t spentedGold_ = 0;
    std::int32_t validDurationHours_ = VALID_DURATION_HOURS;
    Clock::time_point createTime_;
};

}  // namespace tarnvale
