/*
 * Keeps the gold and rune balances of the open profile, each with a text log of the reasons for
 * its changes. A credit or debit checks the amount, appends its reason to the log, then writes the
 * new balance and notifies listeners; a refused one changes neither log nor balance. Debits also
 * raise the in-game and analytics spending totals. The resets restore starting values and empty
 * the matching log.
 */
#include <algorithm>
#include <climits>

#include "foundation/flow/Scenes.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/SceneManager.h"
#include "profile/PlayersManager.h"
#include "profile/PlayersManagerPrivate.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

using namespace playersmanager;

namespace {

bool IsInLevelScene() {
    const Scenes scene = SceneByName(engine::SceneManager::ActiveSceneName());
    return scene != Scenes::Loading && scene != Scenes::Menu;
}

}  // namespace

// ---- currencies ------------------------------------------------------------------

int PlayersManager::Gold() const { return CurrentPlayer().GetInt(kGoldCount, settings_.initGoldCount); }
int PlayersManager::Rune() const { return CurrentPlayer().GetInt(kRuneCount, settings_.initRuneCount); }

// Stores the amount as given: range checks and LogReason are the caller's part. The store is
// written before the event, so a listener reading Gold() gets the new balance.
void PlayersManager::SetGold(int gold, int changeAmount) {
    CurrentPlayer().SetInt(kGoldCount, gold);
    ActionExtension::SafeInvoke(OnGoldCountChanged, gold, changeAmount);
}

void PlayersManager::SetRune(int rune, int changeAmount) {
    CurrentPlayer().SetInt(kRuneCount, rune);
    ActionExtension::SafeInvoke(OnRuneCountChanged, rune, changeAmount);
}

void PlayersManager::LogReason(std::string_view key, const ReasonChange& reason) {
    IStorageData& store = CurrentPlayer();
    std::vector<std::string> entries;
    // An empty log splits into one empty piece, which the Join below drops, so no stray ";" is
    // stored.
    if (const std::optional<std::string> log = store.GetString(key)) entries = Split(*log, ';');
    entries.push_back(reason.Serialize());
    store.SetString(key, Join(entries, ';', true));
}

void PlayersManager::CreditGold(int amount, const ReasonChange* reason) {
    if (amount <= 0 || reason == nullptr) return;
    const int gold = Gold();
    // Tested by subtraction because gold + amount could overflow: with 100 to add, the highest
    // balance accepted is 2147483547.
    if (gold > INT_MAX - amount) {
        Console::Error(kClass, "CreditGold", "refused: the balance", gold, "cannot take", amount, "more");
        return;
    }
    LogReason(kGoldReasons, *reason);
    SetGold(gold + amount, amount);
}

void PlayersManager::CreditRune(int amount, const ReasonChange* reason) {
    if (reason != nullptr) (void)TryCreditRune(amount, *reason);
}

// The result tells order and purchase delivery whether the runes arrived, before they record an id
// as credited.
bool PlayersManager::TryCreditRune(int amount, const ReasonChange& reason) {
    if (amount < 1) return false;
    const int rune = Rune();
    if (rune > INT_MAX - amount) {
        Console::Error(kClass, "CreditRune", "refused: the balance", rune, "cannot take", amount, "more");
        return false;
    }
    LogReason(kRuneReasons, reason);
    SetRune(rune + amount, amount);
    return true;
}

bool PlayersManager::TryDebitGold(int amount, const ReasonChange* reason) {
    // Zero is a valid debit: it succeeds, logs its reason and notifies with a change of 0.
    if (amount < 0 || reason == nullptr) return false;
    const int gold = Gold();
    if (gold < amount) return false;
    LogReason(kGoldReasons, *reason);
    SetGold(gold - amount, -amount);
    // Counts only inside a level scene, while the analytics total below grows in every scene.
    AddSpendGoldInGame(amount);
    AnalyticsManager::SetSpentGold(SaturatingAdd(AnalyticsManager::SpentGold(), amount));
    return true;
}

bool PlayersManager::TryDebitRune(int amount, const ReasonChange* reason) {
    if (amount < 0 || reason == nullptr) return false;
    const int rune = Rune();
    if (rune < amount) return false;
    LogReason(kRuneReasons, *reason);
    SetRune(rune - amount, -amount);
    AddSpendRuneInGame(amount);
    AnalyticsManager::SetSpentRune(SaturatingAdd(AnalyticsManager::SpentRune(), amount));
    return true;
}

void PlayersManager::ResetRune() {
    IStorageData& store = CurrentPlayer();
    store.SetInt(kRuneCount, settings_.initRuneCount);
    store.SetString(kRuneReasons, "");
    // An acknowledgement still on its way refers to the log just emptied; this makes it do nothing
    // when it arrives.
    ForgetSentReasons(kRuneReasons);
    ActionExtension::SafeInvoke(OnRuneCountChanged, Rune(), 0);
}

void PlayersManager::ResetParam() {
    IStorageData& store = CurrentPlayer();
    store.SetInt(kGoldCount, settings_.initGoldCount);
    store.SetString(kGoldReasons, "");
    ForgetSentReasons(kGoldReasons);
    SetCountOfBougthChestsPerDay(0);
    SetLastDateOfBoughtChest(std::chrono::system_clock::now());
    SetShopBugCount(kDefaultShopBagCount);
    SetNeedToPlayMainMenuTutorial(0);
    SetTutorialAbilityIsUpgraded(false);
    ActionExtension::SafeInvoke(OnGoldCountChanged, Gold(), 0);
}

void PlayersManager::SetGettedGoldInGame(int value) {
    if (!IsInLevelScene()) return;
    // Adds to the total rather than replacing it; a negative value counts as 0 and the sum stops
    // at INT_MAX.
    gettedGoldInGame_ = SaturatingAdd(gettedGoldInGame_, std::max(0, value));
}

void PlayersManager::AddSpendGoldInGame(int value) {
    if (!IsInLevelScene()) return;
    spendGoldInGame_ = SaturatingAdd(spendGoldInGame_, std::max(0, value));
}

void PlayersManager::AddSpendRuneInGame(int value) {
    if (!IsInLevelScene()) return;
    spendRuneInGame_ = SaturatingAdd(spendRuneInGame_, std::max(0, value));
}

}  // namespace tarnvale
