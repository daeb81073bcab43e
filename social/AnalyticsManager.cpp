#include "social/AnalyticsManager.h"

#include "platform/engine/Preferences.h"

namespace tarnvale {

namespace {
constexpr const char* kSpentGold = "Spent_gold";
constexpr const char* kSpentRune = "Spent_rune";
}  // namespace

int AnalyticsManager::SpentGold() { return engine::PlayerPrefs::GetInt(kSpentGold, 0); }
void AnalyticsManager::SetSpentGold(int value) { engine::PlayerPrefs::SetInt(kSpentGold, value); }
int AnalyticsManager::SpentRune() { return engine::PlayerPrefs::GetInt(kSpentRune, 0); }
void AnalyticsManager::SetSpentRune(int value) { engine::PlayerPrefs::SetInt(kSpentRune, value); }

}  // namespace tarnvale
