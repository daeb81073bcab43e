#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/AchievementBase.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Static.h"

namespace tarnvale {

class StageInfo;

// A confirmation asked for one achievement: what to run on a yes and a no.
class RequestedAchievementContainer {
public:
    RequestedAchievementContainer(std::function<void()> positive, std::function<void()> negative)
        : positiveRequest_(std::move(positive)), negativeRequest_(std::move(negative)) {}
    void AchievementConfirmed() const {
        if (positiveRequest_) positiveRequest_();
    }
    void AchievementRejected() const {
        if (negativeRequest_) negativeRequest_();
    }

private:
    std::function<void()> positiveRequest_;
    std::function<void()> negativeRequest_;
};

// Counts the career's kills, all-time gold and user level into the profile
// and raises them again as its own events, which the achievements on its
// object follow. Nothing answers the confirmation requests yet, so none is
// reached: the counts still stay up to date.
class AchievementsManager final : public SingletonComponent<AchievementsManager> {
public:
    static constexpr const char* ENEMIES_COUNTER_KEY = "Enemies_counter";
    static constexpr const char* GOLD_FOR_ALL_TIME_KEY = "Gold_for_all_time";
    static constexpr const char* AMOUNT_OPPONENTS_WAS_DEFEATED_KEY = "Amount_defeated_opponents";
    static constexpr const char* AMOUNT_GAME_WINNED = "Amount_game_winned";
    static constexpr const char* LEVEL_PLAYER_CHANGED_KEY = "Level_changed";

    static inline engine::StaticEvent<void(int)> OnAdventureModWasFinished;
    static inline engine::StaticEvent<void(int)> OnEnemyWasKilled;
    static inline engine::StaticEvent<void(int)> OnGoldValueChanged;
    static inline engine::StaticEvent<void(int)> OnOpponentWasDefeated;
    static inline engine::StaticEvent<void(int)> OnLevelUpPlayer;
    static inline engine::StaticEvent<void(int)> OnGameWinned;

    static int EnemiesKilled() { return enemiesKilled_.Get(); }
    static int GoldForAllTime() { return goldForAllTime_.Get(); }
    static int AmountDefeatedOpponents() { return amountDefeatedOpponents_.Get(); }
    static int AmountGamesWinned() { return amountGamesWinned_.Get(); }

    std::vector<AchievementBase*> Achievements() const;
    std::vector<AchievementBase*> GetAchievements() const { return Achievements(); }
    std::vector<AchievementBase*> GetAchievementsByGameMod(std::string_view gameModId) const;
    // The first achievement with the id, as kind T; nullptr when none.
    template <class T>
    T* GetAchievementById(std::string_view id) const {
        for (AchievementBase* achievement : Achievements()) {
            if (achievement->Id() == id) return dynamic_cast<T*>(achievement);
        }
        return nullptr;
    }
    std::vector<std::string> AllAchievementIds() const;
    std::vector<std::string> GetAllGameMods() const;

    // A repeated request for the same id changes nothing.
    static void RequestToConfirmeAchievement(const std::string& id, std::function<void()> confirmed,
                                             std::function<void()> rejected, AchievementBase* achievement);
    static bool IsRequested(std::string_view id) { return requestedAchievements_->contains(id); }
    // Zeroes the counters and their profile properties together, so the next
    // kill does not write the old total back.
    static void ResetAllCounters();
    static void GameWin(const StageInfo& info);
    static void InitAchievements() {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static void EnemyKilled();
    static void GoldChanged(int total, int change);
    static void UserLevelChanged(int level);
    static void ReadCounters();
    static void WriteCounter(const char* key, int value);

    static inline engine::Static<int> enemiesKilled_{0};
    static inline engine::Static<int> goldForAllTime_{0};
    static inline engine::Static<int> amountDefeatedOpponents_{0};
    static inline engine::Static<int> amountGamesWinned_{0};
    static inline engine::Static<std::map<std::string, RequestedAchievementContainer, std::less<>>>
        requestedAchievements_{};
};

}  // namespace tarnvale
