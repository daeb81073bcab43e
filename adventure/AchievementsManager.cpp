/*
 * Keeps career totals in static counters and mirrors them in the profile. Kills, gained gold and
 * wins take the same steps: change the counter, write it, then raise the manager's event with the
 * new total, so a listener finds the counter already up to date. Achievements are looked up on the
 * manager's object at each call, with no list to keep in step.
 */
#include "adventure/AchievementsManager.h"

#include <algorithm>

#include "adventure/AdventureModeManager.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "profile/PlayersManager.h"
#include "units/EnemyManager.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AchievementsManager);

void AchievementsManager::OnCreate() {
    // Lifetime subscriptions: one per manager, so a later scene's manager
    // does not count twice.
    Listen(AdventureModeManager::OnCompleteAdventure,
           [](int stars) { ActionExtension::SafeInvoke(OnAdventureModWasFinished, stars); });
    Listen(EnemyManager::OnEnemyKilled, [](Enemy&) { EnemyKilled(); });
    Listen(PlayersManager::OnGoldCountChanged, [](int total, int change) { GoldChanged(total, change); });
    Listen(PlayersManager::OnUserLevelChanged, [](int level) { UserLevelChanged(level); });
    // Loads the stored totals, so counting goes on from them instead of starting at 0.
    ReadCounters();
}

void AchievementsManager::OnDestroy() {
    // The events are static and do not go away with the manager, so their listeners are dropped
    // here. The counters and the pending requests are left as they are.
    OnAdventureModWasFinished.Clear();
    OnEnemyWasKilled.Clear();
    OnGoldValueChanged.Clear();
    OnOpponentWasDefeated.Clear();
    OnLevelUpPlayer.Clear();
    OnGameWinned.Clear();
}

void AchievementsManager::ReadCounters() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a players manager the counters keep the values they have.
    if (players == nullptr) return;
    enemiesKilled_ = players->GetPropertyAchievements(ENEMIES_COUNTER_KEY);
    goldForAllTime_ = players->GetPropertyAchievements(GOLD_FOR_ALL_TIME_KEY);
    amountDefeatedOpponents_ = players->GetPropertyAchievements(AMOUNT_OPPONENTS_WAS_DEFEATED_KEY);
    amountGamesWinned_ = players->GetPropertyAchievements(AMOUNT_GAME_WINNED);
}

void AchievementsManager::WriteCounter(const char* key, int value) {
    // Without a players manager the write is skipped, while the counter in memory has already
    // moved on.
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SetPropertyAchievements(key, value);
}

void AchievementsManager::EnemyKilled() {
    enemiesKilled_ = enemiesKilled_.Get() + 1;
    WriteCounter(ENEMIES_COUNTER_KEY, enemiesKilled_.Get());
    ActionExtension::SafeInvoke(OnEnemyWasKilled, enemiesKilled_.Get());
}

void AchievementsManager::GoldChanged(int /*total*/, int change) {
    // Only gains count: changes of +50, -30 and +20 add 70 to the total, and the -30 raises no
    // event.
    if (change <= 0) return;
    goldForAllTime_ = goldForAllTime_.Get() + change;
    WriteCounter(GOLD_FOR_ALL_TIME_KEY, goldForAllTime_.Get());
    ActionExtension::SafeInvoke(OnGoldValueChanged, goldForAllTime_.Get());
}

void AchievementsManager::UserLevelChanged(int level) {
    // The level arrives as an absolute value, not a step, so it is written as it comes and has no
    // counter to load in ReadCounters.
    WriteCounter(LEVEL_PLAYER_CHANGED_KEY, level);
    ActionExtension::SafeInvoke(OnLevelUpPlayer, level);
}

std::vector<AchievementBase*> AchievementsManager::Achievements() const {
    // The object owns these components; the pointers are for use at once, not for keeping.
    return GetGameObject().GetComponents<AchievementBase>();
}

std::vector<AchievementBase*> AchievementsManager::GetAchievementsByGameMod(std::string_view gameModId) const {
    std::vector<AchievementBase*> found;
    for (AchievementBase* achievement : Achievements()) {
        if (achievement->GameModId() == gameModId) found.push_back(achievement);
    }
    return found;
}

std::vector<std::string> AchievementsManager::AllAchievementIds() const {
    std::vector<std::string> ids;
    for (const AchievementBase* achievement : Achievements()) ids.push_back(achievement->Id());
    return ids;
}

std::vector<std::string> AchievementsManager::GetAllGameMods() const {
    std::vector<std::string> mods;
    for (const AchievementBase* achievement : Achievements()) {
        // Keeps the order of first appearance: mods x, y, x give x, y.
        if (std::find(mods.begin(), mods.end(), achievement->GameModId()) == mods.end()) {
            mods.push_back(achievement->GameModId());
        }
    }
    return mods;
}

void AchievementsManager::RequestToConfirmeAchievement(const std::string& id, std::function<void()> confirmed,
                                                       std::function<void()> rejected,
                                                       AchievementBase* /*achievement*/) {
    // The first request keeps its callbacks; those of a repeat are dropped without being run.
    if (requestedAchievements_->contains(id)) return;
    requestedAchievements_->emplace(id, RequestedAchievementContainer(std::move(confirmed), std::move(rejected)));
}

void AchievementsManager::ResetAllCounters() {
    enemiesKilled_ = 0;
    goldForAllTime_ = 0;
    amountDefeatedOpponents_ = 0;
    amountGamesWinned_ = 0;
    // The level property is not among these keys, and no event is raised for the zeroed totals.
    for (const char* key :
         {ENEMIES_COUNTER_KEY, GOLD_FOR_ALL_TIME_KEY, AMOUNT_OPPONENTS_WAS_DEFEATED_KEY, AMOUNT_GAME_WINNED}) {
        WriteCounter(key, 0);
    }
}

// Not tied to an event in OnCreate: the caller reports a win, and must do so once, since each call
// adds one.
void AchievementsManager::GameWin(const StageInfo& /*info*/) {
    amountGamesWinned_ = amountGamesWinned_.Get() + 1;
    WriteCounter(AMOUNT_GAME_WINNED, amountGamesWinned_.Get());
    ActionExtension::SafeInvoke(OnGameWinned, amountGamesWinned_.Get());
}

}  // namespace tarnvale
