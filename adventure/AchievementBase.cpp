/*
 * Holds an achievement's data and takes a target-value achievement from the followed event to its
 * confirmation. OnStart subscribes, ValueChanged asks the manager, and the confirming callback
 * sets the flag in the profile. IsReached reads that flag, so a value past the target is not
 * enough by itself.
 */
#include "adventure/AchievementBase.h"

#include "adventure/AchievementsManager.h"
#include "foundation/tools/ActionExtension.h"
#include "net/RequestManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

void AchievementBase::ConfigureBase(const Settings& settings) {
    id_ = settings.id;
    gameModId_ = settings.gameModId;
    achievementName_ = settings.achievementName;
    iconName_ = settings.iconName;
    description_ = settings.description;
    experienceReward_ = settings.experienceReward;
    runeReward_ = settings.runeReward;
    currentRank_ = settings.currentRank;
    maxRank_ = settings.maxRank;
}

void AchievementBase::SetCurrentRank(int rank) {
    currentRank_ = rank;
    // A maximum of 0 counts as not set and takes the rank: rank 3 gives 3 of 3. With a maximum of
    // 5, rank 7 is cut to 5.
    if (maxRank_ == 0) {
        maxRank_ = rank;
    } else if (maxRank_ < rank) {
        currentRank_ = maxRank_;
    }
}

void AchievementBase::SetMaxRank(int rank) {
    maxRank_ = rank;
    if (rank < currentRank_) currentRank_ = rank;
}

std::string AchievementBase::NameText() const { return LocalizationExtentions::Localized(achievementName_); }

std::string AchievementBase::DescriptionText() const { return LocalizationExtentions::Localized(description_); }

void AchievementBase::AchievementReached(AchievementBase& achievement) {
    ActionExtension::SafeInvoke(onAchievementReached_, achievement);
}

void AchievementTargetValue::ConfigureTarget(const Settings& settings) {
    ConfigureBase(settings);
    targetValue_ = settings.targetValue;
    currentValue_ = settings.currentValue;
}

bool AchievementTargetValue::IsReached() const {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players != nullptr && players->GetAchievementFlag(Id());
}

void AchievementTargetValue::OnStart() {
    if (IsReached()) return;
    Listen(FollowedEvent(), [this](int value) { ValueChanged(value); });
}

void AchievementTargetValue::ValueChanged(int value) {
    // Later values past the target ask again until the flag is set; the manager ignores an id it
    // already holds.
    if (RequestManager::IsLoggedIn() && !IsReached() && value >= targetValue_) RequestToComfirmeAchievement();
}

void AchievementTargetValue::RequestToComfirmeAchievement() {
    // The callbacks may run after this component is gone, so they check a Ref instead of capturing
    // this.
    const engine::Ref<AchievementTargetValue> self(this);
    AchievementsManager::RequestToConfirmeAchievement(
        Id(),
        [self] {
            if (AchievementTargetValue* achievement = self.Get()) achievement->AchievementComfirmed();
        },
        [self] {
            if (AchievementTargetValue* achievement = self.Get()) achievement->AchievementRejected();
        },
        nullptr);
}

void AchievementTargetValue::AchievementComfirmed() {
    PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return;
    // The flag is written before the event is raised, so listeners are told of an achievement
    // already recorded.
    players->SetAchievementFlag(Id(), true);
    AchievementReached(*this);
}

}  // namespace tarnvale
