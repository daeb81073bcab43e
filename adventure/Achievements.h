#pragma once

#include "adventure/AchievementBase.h"
#include "adventure/AchievementsManager.h"

namespace tarnvale {

// The five kinds differ in the event they follow and in their current value.

// Follows OnEnemyWasKilled; its current value is the smaller of the target and the kills.
class AchievementKills final : public AchievementTargetValue {
public:
    void Configure(const Settings& settings) { ConfigureTarget(settings); }
    int CurrentValue() const override;

protected:
    engine::Event<void(int)>& FollowedEvent() const override { return AchievementsManager::OnEnemyWasKilled; }
};

// Follows OnGoldValueChanged; its current value is the smaller of the target and the all-time gold.
class AchievementEarningGold final : public AchievementTargetValue {
public:
    void Configure(const Settings& settings) { ConfigureTarget(settings); }
    int CurrentValue() const override;

protected:
    engine::Event<void(int)>& FollowedEvent() const override { return AchievementsManager::OnGoldValueChanged; }
};

// Follows OnOpponentWasDefeated; its current value is the smaller of the target and the opponents defeated.
class AchievementWinOpponents final : public AchievementTargetValue {
public:
    void Configure(const Settings& settings) { ConfigureTarget(settings); }
    int CurrentValue() const override;

protected:
    engine::Event<void(int)>& FollowedEvent() const override { return AchievementsManager::OnOpponentWasDefeated; }
};

// Follows OnLevelUpPlayer; its current value is the user level, not capped.
class AchievementLevels final : public AchievementTargetValue {
public:
    void Configure(const Settings& settings) { ConfigureTarget(settings); }
    int CurrentValue() const override;

protected:
    engine::Event<void(int)>& FollowedEvent() const override { return AchievementsManager::OnLevelUpPlayer; }
};

// Follows OnAdventureModWasFinished; its current value is the smallest star count of the completed adventure, not
// capped.
class AchievementAdventureStars final : public AchievementTargetValue {
public:
    void Configure(const Settings& settings) { ConfigureTarget(settings); }
    int CurrentValue() const override;

protected:
    engine::Event<void(int)>& FollowedEvent() const override { return AchievementsManager::OnAdventureModWasFinished; }
};

}  // namespace tarnvale
