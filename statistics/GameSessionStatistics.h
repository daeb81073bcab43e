#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "combat/CharacterClassEnum.h"
#include "combat/HeroType.h"
#include "foundation/flow/GameModeEnum.h"
#include "foundation/flow/GameStateEnum.h"

namespace tarnvale {

// Star filters of the daily-quest conditions.
enum class StarEnum : std::int32_t { Any = 0, One = 1, OneOrMore = 2, Two = 3, TwoOrMore = 4, Three = 5 };

// Adventure episodes; Any for every other mode.
enum class EpisodeEnum : std::int32_t {
    Any = 0,
    Epsode_1 = 1,
    Epsode_2 = 2,
    Epsode_3 = 3,
    Epsode_4 = 4,
    Epsode_5 = 5,
    Epsode_6 = 6,
    Epsode_7 = 7,
};

// The record of one finished game, kept by the daily statistics for the
// daily quests. Its text form is comma-separated with invariant numbers,
// so a record written on one device reads back on any other.
class GameSessionStatistics {
public:
    GameSessionStatistics(GameModeEnum gameMode, CharacterClassEnum characterClass, HeroType heroType);
    // An adventure game of that episode.
    GameSessionStatistics(int episode, CharacterClassEnum characterClass, HeroType heroType);

    void GameSessionDone(GameResultEnum gameResult, int starsGetted);

    void EnemyKill(std::string_view enemyType);
    int EnemyKilled(std::string_view enemyType) const;
    int TotalKelledEnemy() const;
    float GameSessionDuration() const { return endTime_ - startTime_; }

    bool IsGameModeEquals(GameModeEnum value) const;
    bool IsEpisodeEquals(int value) const;
    bool IsValidCharacterClass(CharacterClassEnum value) const;
    bool IsHeroTypeEquals(HeroType value) const { return value == heroType_; }
    bool IsGameResultEquals(GameResultEnum value) const;
    bool IsGettedStarsEnough(StarEnum needStars) const;

    std::string Serialize() const;
    // Nothing (logged unless empty) for a text that is not a record.
    static std::optional<GameSessionStatistics> Deserialize(std::string_view source);

    // The counters the daily statistics fill in.
    void AddAbilityUse() { ++abilityUseTimes_; }
    void AddHeroDeath() { ++deathHeroTimes_; }
    void AddUserExperience(int value) { userExperienceGetted_ += value; }
    void AddHeroLevel() { ++heroLevelGetted_; }

    int AbilityUseTimes() const { return abilityUseTimes_; }
    int DeathHeroTimes() const { return deathHeroTimes_; }
    int RuneGetted() const { return runeGetted_; }
    int UserExperienceGetted() const { return userExperienceGetted_; }
    int GoldGetted() const { return goldGetted_; }
    int GoldSpented() const { return goldSpented_; }
    int HeroLevelGetted() const { return heroLevelGetted_; }
    GameModeEnum GameMode() const { return gameMode_; }
    int Episode() const { return episode_; }
    HeroType GetHeroType() const { return heroType_; }
    CharacterClassEnum CharacterClass() const { return characterClass_; }
    const std::map<std::string, int, std::less<>>& KilledEnemys() const { return killedEnemys_; }
    GameResultEnum GameResult() const { return gameResult_; }
    int StarsGetted() const { return starsGetted_; }
    float StartTime() const { return startTime_; }
    float EndTime() const { return endTime_; }

private:
    int abilityUseTimes_ = 0;
    int deathHeroTimes_ = 0;
    int runeGetted_ = 0;
    int userExperienceGetted_ = 0;
    int goldGetted_ = 0;
    int goldSpented_ = 0;
    int heroLevelGetted_ = 0;
    GameModeEnum gameMode_ = GameModeEnum::Any;
    int episode_ = 0;
    HeroType heroType_ = HeroType::None;
    CharacterClassEnum characterClass_{};
    std::map<std::string, int, std::less<>> killedEnemys_;
    GameResultEnum gameResult_ = GameResultEnum::Any;
    int starsGetted_ = 0;
    float startTime_ = 0.0f;
    float endTime_ = 0.0f;
};

}  // namespace tarnvale
