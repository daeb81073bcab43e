/*
 * Registers the five achievement kinds and works out their current values, asking the managers
 * anew on each call instead of using the configured currentValue.
 */
#include "adventure/Achievements.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

// The macro handles just the fields it is given, so those inherited from the base settings are
// listed too.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AchievementTargetValue::Settings, id, gameModId, achievementName,
                                                iconName, description, experienceReward, runeReward, currentRank,
                                                maxRank, targetValue, currentValue)

TARNVALE_REGISTER_COMPONENT(AchievementKills);

// With a target of 100, 40 kills give 40 and 250 give 100. The cap does not affect reaching the
// target, since ValueChanged compares the event's own total.
int AchievementKills::CurrentValue() const { return std::min(TargetValue(), AchievementsManager::EnemiesKilled()); }

TARNVALE_REGISTER_COMPONENT(AchievementEarningGold);

int AchievementEarningGold::CurrentValue() const {
    return std::min(TargetValue(), AchievementsManager::GoldForAllTime());
}

TARNVALE_REGISTER_COMPONENT(AchievementWinOpponents);

int AchievementWinOpponents::CurrentValue() const {
    return std::min(TargetValue(), AchievementsManager::AmountDefeatedOpponents());
}

TARNVALE_REGISTER_COMPONENT(AchievementLevels);

int AchievementLevels::CurrentValue() const { return PlayersManager::UserLevel(); }

TARNVALE_REGISTER_COMPONENT(AchievementAdventureStars);

int AchievementAdventureStars::CurrentValue() const { return AdventureModeManager::AdventureGameStars(); }

}  // namespace tarnvale
