// The purchase totals kept in the device's preferences under their keys.
#include <climits>

#include <gtest/gtest.h>

#include "platform/engine/Preferences.h"
#include "social/AnalyticsManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class AnalyticsTotalsTest : public SceneFixture {};

TEST_F(AnalyticsTotalsTest, TotalsLiveUnderTheirKeysAndEachPackNameCountsApart) {
    AnalyticsManager::SetPurchasedBoosters(3);
    AnalyticsManager::SetPurchasedRune(1150);
    AnalyticsManager::SetSpentReal(AnalyticsManager::SpentReal() + 9.99f);
    AnalyticsManager::AddRunePack("M Pack");
    AnalyticsManager::AddRunePack("M Pack");
    AnalyticsManager::AddRunePack("XXS Pack");

    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_boosters"), 3);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_rune"), 1150);
    EXPECT_FLOAT_EQ(engine::StoredPreferences::GetFloat("Spent_real"), 9.99f);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_M Pack"), 2);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_XXS Pack"), 1);
}

TEST_F(AnalyticsTotalsTest, APackCounterAtTheTopOfTheRangeStaysThere) {
    engine::StoredPreferences::SetInt("Purchased_L Pack", INT_MAX);
    AnalyticsManager::AddRunePack("L Pack");
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_L Pack"), INT_MAX);
}

}  // namespace
}  // namespace tarnvale::test
