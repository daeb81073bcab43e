#include "adventure/DailyQuestConditions.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "statistics/DailyStatistics.h"

namespace tarnvale {

namespace {

// A won adventure game, without a hero death when asked, with the stars asked for.
bool IsWonAdventure(const GameSessionStatistics& game, bool dontDie, StarEnum needStars) {
    return game.GameMode() == GameModeEnum::Adventure && game.GameResult() == GameResultEnum::Win &&
           (!dontDie || game.DeathHeroTimes() == 0) && game.IsGettedStarsEnough(needStars);
}

}  // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayGameDailyCondition::Settings, description, nextCondition, gameMode,
                                                gameResult, characterClass, count)
TARNVALE_REGISTER_COMPONENT(PlayGameDailyCondition);

void PlayGameDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    gameMode_ = settings.gameMode;
    gameResult_ = settings.gameResult;
    characterClass_ = settings.characterClass;
    count_ = settings.count;
}

int PlayGameDailyCondition::CountedValue(const DailyStatistics& record) const {
    int counted = 0;
    for (const GameSessionStatistics& game : record.PlayedGames()) {
        if (game.IsGameModeEquals(gameMode_) && game.IsValidCharacterClass(characterClass_) &&
            game.IsGameResultEquals(gameResult_)) {
            ++counted;
        }
    }
    return counted;
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SeriesEpisodesDailyCondition::Settings, description, nextCondition,
                                                count, dontDie, needStars)
TARNVALE_REGISTER_COMPONENT(SeriesEpisodesDailyCondition);

void SeriesEpisodesDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    count_ = settings.count;
    dontDie_ = settings.dontDie;
    needStars_ = settings.needStars;
}

int SeriesEpisodesDailyCondition::CountedValue(const DailyStatistics& record) const {
    int counted = 0;
    for (const GameSessionStatistics& game : record.PlayedGames()) {
        if (IsWonAdventure(game, dontDie_, needStars_)) ++counted;
    }
    return counted;
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpecificEpisodeDailyCondition::Settings, description, nextCondition,
                                                episode, dontDie, needStars)
TARNVALE_REGISTER_COMPONENT(SpecificEpisodeDailyCondition);

void SpecificEpisodeDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    episode_ = settings.episode;
    dontDie_ = settings.dontDie;
    needStars_ = settings.needStars;
}

int SpecificEpisodeDailyCondition::CountedValue(const DailyStatistics& record) const {
    for (const GameSessionStatistics& game : record.PlayedGames()) {
        if (IsWonAdventure(game, dontDie_, needStars_) && game.IsEpisodeEquals(static_cast<int>(episode_))) return 1;
    }
    return 0;
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KillEnemiesDailyCondition::Settings, description, nextCondition,
                                                enemyType, killTimes)
TARNVALE_REGISTER_COMPONENT(KillEnemiesDailyCondition);

void KillEnemiesDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    enemyType_ = settings.enemyType;
    killTimes_ = settings.killTimes;
}

int KillEnemiesDailyCondition::CountedValue(const DailyStatistics& record) const {
    // No enemy kind named: nothing counts, not every kill.
    if (enemyType_.empty()) return 0;
    return record.HowMatchEnemyKilled(enemyType_);
}

bool KillEnemiesDailyCondition::OwnTest(int counted) const {
    return !enemyType_.empty() && (killTimes_ <= 0 || counted >= killTimes_);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UseAbilityDailyCondition::Settings, description, nextCondition,
                                                useAbilityTimes)
TARNVALE_REGISTER_COMPONENT(UseAbilityDailyCondition);

void UseAbilityDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    useAbilityTimes_ = settings.useAbilityTimes;
}

int UseAbilityDailyCondition::CountedValue(const DailyStatistics& record) const { return record.AbilityUses(); }

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpendGoldDailyCondition::Settings, description, nextCondition,
                                                needSpendGold)
TARNVALE_REGISTER_COMPONENT(SpendGoldDailyCondition);

void SpendGoldDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    needSpendGold_ = settings.needSpendGold;
}

int SpendGoldDailyCondition::CountedValue(const DailyStatistics& record) const { return record.SpentedGold(); }

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetHeroLevelUpDailyCondition::Settings, description, nextCondition,
                                                needGetHeroLevelUpTimes)
TARNVALE_REGISTER_COMPONENT(GetHeroLevelUpDailyCondition);

void GetHeroLevelUpDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    needGetHeroLevelUpTimes_ = settings.needGetHeroLevelUpTimes;
}

int GetHeroLevelUpDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.HeroLevelsGetted();
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetUserExperienceDailyCondition::Settings, description, nextCondition,
                                                needUserExperience)
TARNVALE_REGISTER_COMPONENT(GetUserExperienceDailyCondition);

void GetUserExperienceDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    needUserExperience_ = settings.needUserExperience;
}

int GetUserExperienceDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.GettedUserExperience();
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WinHeroDailyCondition::Settings, description, nextCondition, heroType,
                                                needWinTimes)
TARNVALE_REGISTER_COMPONENT(WinHeroDailyCondition);

void WinHeroDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    heroType_ = settings.heroType;
    needWinTimes_ = settings.needWinTimes;
}

int WinHeroDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.WinWithHeroTimes(heroType_);
}

int WinHeroDailyCondition::OwnCurrent(int counted, int /*nextCurrent*/) const {
    return std::min(needWinTimes_, counted);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WinCharacterClassDailyCondition::Settings, description, nextCondition,
                                                heroCharacterClass, needWinTimes)
TARNVALE_REGISTER_COMPONENT(WinCharacterClassDailyCondition);

void WinCharacterClassDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    heroCharacterClass_ = settings.heroCharacterClass;
    needWinTimes_ = settings.needWinTimes;
}

int WinCharacterClassDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.WinWithCharacterTimes(heroCharacterClass_);
}

int WinCharacterClassDailyCondition::OwnCurrent(int counted, int /*nextCurrent*/) const {
    return std::min(needWinTimes_, counted);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WinAnyHeroFromPairDailyCondition::Settings, description, nextCondition,
                                                firstHeroType, secondHeroType, needWinTimes)
TARNVALE_REGISTER_COMPONENT(WinAnyHeroFromPairDailyCondition);

void WinAnyHeroFromPairDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    firstHeroType_ = settings.firstHeroType;
    secondHeroType_ = settings.secondHeroType;
    needWinTimes_ = settings.needWinTimes;
}

int WinAnyHeroFromPairDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.WinWithHeroTimes(firstHeroType_) + record.WinWithHeroTimes(secondHeroType_);
}

int WinAnyHeroFromPairDailyCondition::OwnCurrent(int counted, int nextCurrent) const {
    return std::min(needWinTimes_, counted + nextCurrent);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WinAnyCharacterClassFromPairDailyCondition::Settings, description,
                                                nextCondition, firstHeroCharacterClass, secondHeroCharacterClass,
                                                needWinTimes)
TARNVALE_REGISTER_COMPONENT(WinAnyCharacterClassFromPairDailyCondition);

void WinAnyCharacterClassFromPairDailyCondition::Configure(const Settings& settings) {
    ConfigureBase(settings);
    firstHeroCharacterClass_ = settings.firstHeroCharacterClass;
    secondHeroCharacterClass_ = settings.secondHeroCharacterClass;
    needWinTimes_ = settings.needWinTimes;
}

int WinAnyCharacterClassFromPairDailyCondition::CountedValue(const DailyStatistics& record) const {
    return record.WinWithCharacterTimes(firstHeroCharacterClass_) +
           record.WinWithCharacterTimes(secondHeroCharacterClass_);
}

int WinAnyCharacterClassFromPairDailyCondition::OwnCurrent(int counted, int nextCurrent) const {
    return std::min(needWinTimes_, counted + nextCurrent);
}

}  // namespace tarnvale
