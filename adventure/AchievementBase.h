#pragma once

#include <cstdint>
#include <string>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// One long-term goal of the player's career, on the achievements manager's
// object. The two rank setters keep the rank reached within the ranks.
class AchievementBase : public CachedComponent {
public:
    struct Settings {
        std::string id;
        std::string gameModId = "Adventury";
        std::string achievementName;
        std::string iconName;
        std::string description;
        std::int32_t experienceReward = 0;
        std::int32_t runeReward = 0;
        std::int32_t currentRank = 0;
        std::int32_t maxRank = 0;
    };

    engine::Event<void(AchievementBase&)>& OnAchievementReached() { return onAchievementReached_; }

    virtual void SetId(const std::string& id) { id_ = id; }
    virtual void SetGameMod(const std::string& gameModId) { gameModId_ = gameModId; }
    virtual void SetName(const std::string& name) { achievementName_ = name; }
    virtual void SetIconName(const std::string& iconName) { iconName_ = iconName; }
    virtual void SetDescription(const std::string& description) { description_ = description; }
    virtual void SetExpReward(int reward) { experienceReward_ = reward; }
    virtual void SetRuneReward(int reward) { runeReward_ = reward; }
    virtual void SetCurrentRank(int rank);
    virtual void SetMaxRank(int rank);

    const std::string& Id() const { return id_; }
    const std::string& GameModId() const { return gameModId_; }
    const std::string& AchievementName() const { return achievementName_; }
    const std::string& IconName() const { return iconName_; }
    const std::string& DescriptionKey() const { return description_; }
    int ExperienceReward() const { return experienceReward_; }
    int RuneReward() const { return runeReward_; }
    int CurrentRank() const { return currentRank_; }
    int MaxRank() const { return maxRank_; }
    std::string NameText() const;
    std::string DescriptionText() const;
    void AchievementReached(AchievementBase& achievement);

protected:
    void ConfigureBase(const Settings& settings);

private:
    engine::Event<void(AchievementBase&)> onAchievementReached_;
    std::string id_;
    std::string gameModId_ = "Adventury";
    std::string achievementName_;
    std::string iconName_;
    std::string description_;
    int experienceReward_ = 0;
    int runeReward_ = 0;
    int currentRank_ = 0;
    int maxRank_ = 0;
};

// An achievement reached at a threshold of the value it follows.
class AchievementTargetValue : public AchievementBase {
public:
    struct Settings : AchievementBase::Settings {
        std::int32_t targetValue = 0;
        std::int32_t currentValue = 0;
    };

    virtual int CurrentValue() const { return currentValue_; }
    int TargetValue() const { return targetValue_; }
    void SetTargetValue(int value) { targetValue_ = value; }
    void RequestToComfirmeAchievement();
    void AchievementComfirmed();
    void AchievementRejected() {}
    // The followed event's value: asks for confirmation once it reaches the
    // target while the player is logged in and the achievement is not reached.
    void ValueChanged(int value);
    bool IsReached() const;

protected:
    void ConfigureTarget(const Settings& settings);
    // Subscribes to the followed event unless the achievement is reached.
    void OnStart() override;
    virtual engine::Event<void(int)>& FollowedEvent() const = 0;

private:
    int targetValue_ = 0;
    int currentValue_ = 0;
};

}  // namespace tarnvale
