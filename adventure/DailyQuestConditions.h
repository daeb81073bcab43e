#pragma once

#include <string>

#include "adventure/DailyQuestConditionBase.h"
#include "combat/CharacterClassEnum.h"
#include "combat/HeroType.h"
#include "foundation/flow/GameModeEnum.h"
#include "foundation/flow/GameStateEnum.h"
#include "statistics/GameSessionStatistics.h"

namespace tarnvale {

// The twelve kinds of daily-quest condition. Chained kinds add the next
// condition's current and target to their own; single kinds report their own.

inline constexpr CharacterClassEnum kAllClasses =
    CharacterClassEnum::Mage | CharacterClassEnum::Range | CharacterClassEnum::Rogue | CharacterClassEnum::Warrior;

class PlayGameDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        GameModeEnum gameMode = GameModeEnum::Any;
        GameResultEnum gameResult = GameResultEnum::Any;
        CharacterClassEnum characterClass = kAllClasses;
        int count = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return count_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return true; }

private:
    GameModeEnum gameMode_ = GameModeEnum::Any;
    GameResultEnum gameResult_ = GameResultEnum::Any;
    CharacterClassEnum characterClass_ = kAllClasses;
    int count_ = 1;
};

class SeriesEpisodesDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        int count = 1;
        bool dontDie = false;
        StarEnum needStars = StarEnum::Any;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return count_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return true; }

private:
    int count_ = 1;
    bool dontDie_ = false;
    StarEnum needStars_ = StarEnum::Any;
};

class SpecificEpisodeDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        EpisodeEnum episode = EpisodeEnum::Any;
        bool dontDie = false;
        StarEnum needStars = StarEnum::Any;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return 1; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool OwnTest(int counted) const override { return counted == 1; }
    bool IsChained() const override { return true; }

private:
    EpisodeEnum episode_ = EpisodeEnum::Any;
    bool dontDie_ = false;
    StarEnum needStars_ = StarEnum::Any;
};

class KillEnemiesDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        std::string enemyType = "";
        int killTimes = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return killTimes_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool OwnTest(int counted) const override;
    bool IsChained() const override { return false; }

private:
    std::string enemyType_ = "";
    int killTimes_ = 1;
};

class UseAbilityDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        int useAbilityTimes = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return useAbilityTimes_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return false; }

private:
    int useAbilityTimes_ = 1;
};

class SpendGoldDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        int needSpendGold = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return needSpendGold_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return false; }

private:
    int needSpendGold_ = 1;
};

class GetHeroLevelUpDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        int needGetHeroLevelUpTimes = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return needGetHeroLevelUpTimes_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return false; }

private:
    int needGetHeroLevelUpTimes_ = 1;
};

class GetUserExperienceDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        int needUserExperience = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return needUserExperience_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return false; }

private:
    int needUserExperience_ = 1;
};

class WinHeroDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        HeroType heroType = HeroType::None;
        int needWinTimes = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return needWinTimes_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return true; }
    int OwnCurrent(int counted, int nextCurrent) const override;

private:
    HeroType heroType_ = HeroType::None;
    int needWinTimes_ = 1;
};

class WinCharacterClassDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        CharacterClassEnum heroCharacterClass = kAllClasses;
        int needWinTimes = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return needWinTimes_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return true; }
    int OwnCurrent(int counted, int nextCurrent) const override;

private:
    CharacterClassEnum heroCharacterClass_ = kAllClasses;
    int needWinTimes_ = 1;
};

class WinAnyHeroFromPairDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        HeroType firstHeroType = HeroType::None;
        HeroType secondHeroType = HeroType::None;
        int needWinTimes = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return needWinTimes_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return true; }
    int OwnCurrent(int counted, int nextCurrent) const override;
    bool NextInsideCurrent() const override { return true; }

private:
    HeroType firstHeroType_ = HeroType::None;
    HeroType secondHeroType_ = HeroType::None;
    int needWinTimes_ = 1;
};

class WinAnyCharacterClassFromPairDailyCondition final : public DailyQuestConditionBase {
public:
    struct Settings : DailyQuestConditionBase::Settings {
        CharacterClassEnum firstHeroCharacterClass = kAllClasses;
        CharacterClassEnum secondHeroCharacterClass = kAllClasses;
        int needWinTimes = 1;
    };
    void Configure(const Settings& settings);
    int OwnTarget() const override { return needWinTimes_; }

protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool IsChained() const override { return true; }
    int OwnCurrent(int counted, int nextCurrent) const override;
    bool NextInsideCurrent() const override { return true; }

private:
    CharacterClassEnum firstHeroCharacterClass_ = kAllClasses;
    CharacterClassEnum secondHeroCharacterClass_ = kAllClasses;
    int needWinTimes_ = 1;
};

}  // namespace tarnvale
