#include "social/AnalyticsManager.h"

#include "platform/engine/Preferences.h"

namespace tarnvale {

namespace {
constexpr const char* kSpentGold = "Spent_gold";
constexpr const char* kSpentRune = "Spent_rune";
}  // namespace

int AnalyticsManager::SpentGold() { return engine::StoredPreferences::GetInt(kSpentGold, 0); }
void AnalyticsManager::SetSpentGold(int value) { engine::StoredPreferences::SetInt(kSpentGold, value); }
int AnalyticsManager::SpentRune() { return engine::StoredPreferences::GetInt(kSpentRune, 0); }
void AnalyticsManager::SetSpentRune(int value) { engine::StoredPreferences::SetInt(kSpentRune, value); }

}  // namespace tarnvale
