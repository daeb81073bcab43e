/*
 * Turns a quest's statistics record into the single number each kind of condition compares with
 * its target. Some kinds walk the played games and count those that pass their filters; the others
 * read totals from the record. Each kind also lists its JSON fields and registers its component.
 * The target, the done test and the reported progress come from the shared template and base
 * class, except where a kind replaces the test.
 */
#include "adventure/DailyQuestConditions.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "statistics/DailyStatistics.h"

namespace tarnvale {

namespace {

// A won adventure game, without a hero death when asked, with the stars asked for.
bool IsWonAdventure(const GameSessionStatistics& game, bool dontDie, StarEnum needStars) {
    // With dontDie false the hero deaths are not looked at; the mode, the win and the stars are
    // required in both cases.
    return game.GameMode() == GameModeEnum::Adventure && game.GameResult() == GameResultEnum::Win &&
           (!dontDie || game.DeathHeroTimes() == 0) && game.IsGettedStarsEnough(needStars);
}

}  // namespace

// The listed names are the JSON keys as well as the members, and a key absent from the data keeps
// the struct's default. description and nextCondition belong to the base settings but must be
// listed here too, or they would not be read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayGameDailyCondition::Settings, description, nextCondition, gameMode,
                                                gameResult, characterClass, count)
TARNVALE_REGISTER_COMPONENT(PlayGameDailyCondition);

int PlayGameDailyCondition::CountedValue(const DailyStatistics& record) const {
    int counted = 0;
    for (const GameSessionStatistics& game : record.PlayedGames()) {
        // One game has to pass all three filters: the right mode and result with the wrong class
        // add nothing.
        if (game.IsGameModeEquals(Fields().gameMode) && game.IsValidCharacterClass(Fields().characterClass) &&
            game.IsGameResultEquals(Fields().gameResult)) {
            ++counted;
        }
    }
    return counted;
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SeriesEpisodesDailyCondition::Settings, description, nextCondition,
                                                count, dontDie, needStars)
TARNVALE_REGISTER_COMPONENT(SeriesEpisodesDailyCondition);

// The games need not follow one another: a qualifying win, a loss and another qualifying win count
// 2.
int SeriesEpisodesDailyCondition::CountedValue(const DailyStatistics& record) const {
    int counted = 0;
    for (const GameSessionStatistics& game : record.PlayedGames()) {
        if (IsWonAdventure(game, Fields().dontDie, Fields().needStars)) ++counted;
    }
    return counted;
}

// No count is listed, because this kind's target is fixed at 1.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpecificEpisodeDailyCondition::Settings, description, nextCondition,
                                                episode, dontDie, needStars)
TARNVALE_REGISTER_COMPONENT(SpecificEpisodeDailyCondition);

int SpecificEpisodeDailyCondition::CountedValue(const DailyStatistics& record) const {
    for (const GameSessionStatistics& game : record.PlayedGames()) {
        if (IsWonAdventure(game, Fields().dontDie, Fields().needStars) &&
            game.IsEpisodeEquals(static_cast<int>(Fields().episode))) {
            // Stops at the first match, so the value is 0 or 1, as this kind's exact test for 1
            // expects; a second win of the episode adds nothing.
            return 1;
        }
    }
    return 0;
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KillEnemiesDailyCondition::Settings, description, nextCondition,
                                                enemyType, killTimes)
TARNVALE_REGISTER_COMPONENT(KillEnemiesDailyCondition);

int KillEnemiesDailyCondition::CountedValue(const DailyStatistics& record) const {
    // No enemy kind named: nothing counts, not every kill.
    if (Fields().enemyType.empty()) return 0;
    return record.HowMatchEnemyKilled(Fields().enemyType);
}

// Replaces the shared test, which would take a killTimes of 0 as reached even with no enemy named.
// With a name, 0 or less is still reached at once.
bool KillEnemiesDailyCondition::OwnTest(int counted) const {
    return !Fields().enemyType.empty() && (Fields().killTimes <= 0 || counted >= Fields().killTimes);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UseAbilityDailyCondition::Settings, description, nextCondition,
                                                useAbilityTimes)
TARNVALE_REGISTER_COMPONENT(UseAbilityDailyCondition);

// A total for the whole record, with no filter by game; the next three kinds read theirs the same
// way.
int UseAbilityDailyCondition::CountedValue(const DailyStatistics& record) const { return record.AbilityUses(); }

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpendGoldDailyCondition::Settings, description, nextCondition,
                                                needSpendGold)
TARNVALE_REGISTER_COMPONENT(SpendGoldDailyCondition);

int SpendGoldDailyCondition::CountedValue(const DailyStatistics& record) const { return record.SpentedGold(); }

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetHeroLevelUpDailyCondition::Settings, description, nextCondition,
                                                needGetHeroLevelUpTimes)
TARNVALE_REGISTER_COMPONENT(GetHeroLevelUpDailyCondition);

int GetHeroLevelUpDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.HeroLevelsGetted();
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetUserExperienceDailyCondition::Settings, description, nextCondition,
                                                needUserExperience)
TARNVALE_REGISTER_COMPONENT(GetUserExperienceDailyCondition);

int GetUserExperienceDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.GettedUserExperience();
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WinHeroDailyCondition::Settings, description, nextCondition, heroType,
                                                needWinTimes)
TARNVALE_REGISTER_COMPONENT(WinHeroDailyCondition);

// The number of wins as recorded, which may pass needWinTimes; the cap is applied later, in
// OwnCurrent.
int WinHeroDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.WinWithHeroTimes(Fields().heroType);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WinCharacterClassDailyCondition::Settings, description, nextCondition,
                                                heroCharacterClass, needWinTimes)
TARNVALE_REGISTER_COMPONENT(WinCharacterClassDailyCondition);

int WinCharacterClassDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.WinWithCharacterTimes(Fields().heroCharacterClass);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WinAnyHeroFromPairDailyCondition::Settings, description, nextCondition,
                                                firstHeroType, secondHeroType, needWinTimes)
TARNVALE_REGISTER_COMPONENT(WinAnyHeroFromPairDailyCondition);

// Wins with either hero go into one sum: 2 with the first and 1 with the second make 3. The same
// hero in both fields has its wins added twice.
int WinAnyHeroFromPairDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.WinWithHeroTimes(Fields().firstHeroType) + record.WinWithHeroTimes(Fields().secondHeroType);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WinAnyCharacterClassFromPairDailyCondition::Settings, description,
                                                nextCondition, firstHeroCharacterClass, secondHeroCharacterClass,
                                                needWinTimes)
TARNVALE_REGISTER_COMPONENT(WinAnyCharacterClassFromPairDailyCondition);

int WinAnyCharacterClassFromPairDailyCondition::CountedValue(const DailyStatistics& record) const {
    // Either value may itself combine several classes; the two counts are taken separately and
    // then added.
    return record.WinWithCharacterTimes(Fields().firstHeroCharacterClass) +
           record.WinWithCharacterTimes(Fields().secondHeroCharacterClass);
}

}  // namespace tarnvale
