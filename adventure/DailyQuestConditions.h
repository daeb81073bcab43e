/*
 * Declares the kinds of condition a quest chain can hold, each as a settings struct plus a class
 * built on one shared template. The template takes the settings type, whether the kind chains,
 * which field is the target and how the current value is capped; it answers those questions for
 * the base class, whose chain walks do the combining. A kind is left to supply CountedValue and,
 * in two cases, its own OwnTest. Until Configure runs, the fields hold their defaults and the
 * chain has no next condition.
 */
#pragma once

#include <algorithm>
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

// What a kind reports as current: its count as it is, capped at its target,
// or capped together with the next condition's current.
enum class ConditionCurrent { Counted, Capped, CappedWithNext };

// What every kind shares: its authored fields kept as read, the target taken
// from one of them (none: the one occurrence the kind asks for), whether the
// kind chains and how it reports its current. A kind adds only what it counts.
template <class KindSettings, bool Chained, int KindSettings::*Target,
          ConditionCurrent Current = ConditionCurrent::Counted>
class DailyQuestConditionKind : public DailyQuestConditionBase {
public:
    using Settings = KindSettings;
    // The base keeps the description and next condition it walks by, while the full struct stays
    // here for the kind's own fields.
    void Configure(const Settings& settings) {
        ConfigureBase(settings);
        fields_ = settings;
    }
    int OwnTarget() const override {
        // Decided at compile time, so the member access in the other branch is never instantiated
        // with a null pointer.
        if constexpr (Target == nullptr) {
            return 1;
        } else {
            return fields_.*Target;
        }
    }

protected:
    // Final, so the template argument is the one place that decides this.
    bool IsChained() const final { return Chained; }
    int OwnCurrent(int counted, int nextCurrent) const final {
        if constexpr (Current == ConditionCurrent::Capped) {
            // Target 5 with 7 counted reports 5; the base then adds the next condition's current
            // to it.
            return std::min(OwnTarget(), counted);
        } else if constexpr (Current == ConditionCurrent::CappedWithNext) {
            // The next condition's current goes in before the cap: target 3, counted 2 and next 4
            // report 3.
            return std::min(OwnTarget(), counted + nextCurrent);
        } else {
            // No cap: target 5 with 7 counted reports 7, although the progress fraction stops at
            // 1.
            return counted;
        }
    }
    // Tells the base not to add nextCurrent after OwnCurrent has used it.
    bool NextInsideCurrent() const final { return Current == ConditionCurrent::CappedWithNext; }
    const Settings& Fields() const { return fields_; }

private:
    // Also holds copies of description and nextCondition, but the chain is walked through the
    // base's own, so changing them here would not relink it.
    Settings fields_{};
};

// Declared outside its class because the template arguments name the type and a pointer to one of
// its members, so it must be complete before the class begins. The other kinds follow the same
// pattern.
struct PlayGameDailyConditionSettings : DailyQuestConditionBase::Settings {
    GameModeEnum gameMode = GameModeEnum::Any;
    GameResultEnum gameResult = GameResultEnum::Any;
    CharacterClassEnum characterClass = kAllClasses;
    int count = 1;
};

// Chained and uncapped: a count of 3 with 4 matching games, followed by a last condition at 1 of
// 4, reports 5 as current and 7 as target.
class PlayGameDailyCondition final
    : public DailyQuestConditionKind<PlayGameDailyConditionSettings, true, &PlayGameDailyConditionSettings::count> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

// The stars and the no-death rule are filters on each game; only count is a target.
struct SeriesEpisodesDailyConditionSettings : DailyQuestConditionBase::Settings {
    int count = 1;
    bool dontDie = false;
    StarEnum needStars = StarEnum::Any;
};

class SeriesEpisodesDailyCondition final
    : public DailyQuestConditionKind<SeriesEpisodesDailyConditionSettings, true,
                                     &SeriesEpisodesDailyConditionSettings::count> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

struct SpecificEpisodeDailyConditionSettings : DailyQuestConditionBase::Settings {
    EpisodeEnum episode = EpisodeEnum::Any;
    bool dontDie = false;
    StarEnum needStars = StarEnum::Any;
};

// The null target makes OwnTarget answer 1, so in a chain this kind adds 1 to the target and 0 or
// 1 to the current.
class SpecificEpisodeDailyCondition final
    : public DailyQuestConditionKind<SpecificEpisodeDailyConditionSettings, true, nullptr> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
    // An exact match is enough because CountedValue answers only 0 or 1.
    bool OwnTest(int counted) const override { return counted == 1; }
};

struct KillEnemiesDailyConditionSettings : DailyQuestConditionBase::Settings {
    std::string enemyType = "";
    int killTimes = 1;
};

// Not chained: current and target are this condition's alone. A next condition still has to be
// done and still enters the progress fraction.
class KillEnemiesDailyCondition final : public DailyQuestConditionKind<KillEnemiesDailyConditionSettings, false,
                                                                       &KillEnemiesDailyConditionSettings::killTimes> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
    bool OwnTest(int counted) const override;
};

struct UseAbilityDailyConditionSettings : DailyQuestConditionBase::Settings {
    int useAbilityTimes = 1;
};

class UseAbilityDailyCondition final
    : public DailyQuestConditionKind<UseAbilityDailyConditionSettings, false,
                                     &UseAbilityDailyConditionSettings::useAbilityTimes> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

struct SpendGoldDailyConditionSettings : DailyQuestConditionBase::Settings {
    int needSpendGold = 1;
};

// Single and uncapped: a needSpendGold of 500 with 620 spent reports 620 of 500.
class SpendGoldDailyCondition final : public DailyQuestConditionKind<SpendGoldDailyConditionSettings, false,
                                                                     &SpendGoldDailyConditionSettings::needSpendGold> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

struct GetHeroLevelUpDailyConditionSettings : DailyQuestConditionBase::Settings {
    // Left out of the data, this stays 1, so the first level gained completes the condition.
    int needGetHeroLevelUpTimes = 1;
};

class GetHeroLevelUpDailyCondition final
    : public DailyQuestConditionKind<GetHeroLevelUpDailyConditionSettings, false,
                                     &GetHeroLevelUpDailyConditionSettings::needGetHeroLevelUpTimes> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

struct GetUserExperienceDailyConditionSettings : DailyQuestConditionBase::Settings {
    int needUserExperience = 1;
};

class GetUserExperienceDailyCondition final
    : public DailyQuestConditionKind<GetUserExperienceDailyConditionSettings, false,
                                     &GetUserExperienceDailyConditionSettings::needUserExperience> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

struct WinHeroDailyConditionSettings : DailyQuestConditionBase::Settings {
    HeroType heroType = HeroType::None;
    int needWinTimes = 1;
};

// Chained with a cap of its own: 5 wins for a target of 2 and a next current of 1 report 2 + 1 =
// 3, so extra wins cannot stand in for the next condition.
class WinHeroDailyCondition final
    : public DailyQuestConditionKind<WinHeroDailyConditionSettings, true, &WinHeroDailyConditionSettings::needWinTimes,
                                     ConditionCurrent::Capped> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

struct WinCharacterClassDailyConditionSettings : DailyQuestConditionBase::Settings {
    CharacterClassEnum heroCharacterClass = kAllClasses;
    int needWinTimes = 1;
};

class WinCharacterClassDailyCondition final
    : public DailyQuestConditionKind<WinCharacterClassDailyConditionSettings, true,
                                     &WinCharacterClassDailyConditionSettings::needWinTimes, ConditionCurrent::Capped> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

struct WinAnyHeroFromPairDailyConditionSettings : DailyQuestConditionBase::Settings {
    HeroType firstHeroType = HeroType::None;
    HeroType secondHeroType = HeroType::None;
    int needWinTimes = 1;
};

class WinAnyHeroFromPairDailyCondition final
    : public DailyQuestConditionKind<WinAnyHeroFromPairDailyConditionSettings, true,
                                     &WinAnyHeroFromPairDailyConditionSettings::needWinTimes,
                                     ConditionCurrent::CappedWithNext> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

struct WinAnyCharacterClassFromPairDailyConditionSettings : DailyQuestConditionBase::Settings {
    CharacterClassEnum firstHeroCharacterClass = kAllClasses;
    CharacterClassEnum secondHeroCharacterClass = kAllClasses;
    int needWinTimes = 1;
};

// Capped together with the next condition: 3 wins counted, a next current of 2 and a target of 4
// report 4, where a cap on the wins alone would report 3 + 2 = 5.
class WinAnyCharacterClassFromPairDailyCondition final
    : public DailyQuestConditionKind<WinAnyCharacterClassFromPairDailyConditionSettings, true,
                                     &WinAnyCharacterClassFromPairDailyConditionSettings::needWinTimes,
                                     ConditionCurrent::CappedWithNext> {
protected:
    int CountedValue(const DailyStatistics& record) const override;
};

}  // namespace tarnvale
