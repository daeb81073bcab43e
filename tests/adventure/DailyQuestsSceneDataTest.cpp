/*
 * Loads the game's own scenes and template instead of hand-built objects, and checks that the
 * quest, achievement and statistics managers come up from them. Two tests load the first scene,
 * run until the switch to the menu and then reach the managers through ExistingInstance; the last
 * one instantiates the levels template with no scene at all. The captured log is searched too, so
 * data that builds the objects but logs a reading message still fails.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AchievementsManager.h"
#include "adventure/AchievementsPanelControl.h"
#include "adventure/DailyQuestsManager.h"
#include "adventure/DailyTasksPanelControl.h"
#include "foundation/flow/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "screens/UIMenuManager.h"
#include "statistics/DailyStatisticsManager.h"
#include "tests/foundation/flow/SceneSwitchFixture.h"

namespace tarnvale::test {
namespace {

class DailyQuestsSceneDataTest : public SceneSwitchFixture {
protected:
    // The scenes are registered once the base fixture is up, so a test body can ask for the first
    // scene straight away.
    void SetUp() override {
        SceneSwitchFixture::SetUp();
        GameScenes::Register();
    }
};

TEST_F(DailyQuestsSceneDataTest, TheMenuDrawsFromItsCatalogueAndHoldsTheAchievementsAndTheTasksScreen) {
    ASSERT_NE(engine::SceneManager::LoadSceneAsync(GameScenes::FirstScene()), nullptr);
    ASSERT_TRUE(RunUntilSwitchedTo(Scenes::Menu));
    DailyQuestsManager* quests = DailyQuestsManager::ExistingInstance();
    ASSERT_NE(quests, nullptr);
    const std::vector<DailyQuest*> current = quests->CurrentQuests();
    ASSERT_EQ(current.size(), 3u);
    // Three quests must give three entries here; a set of two would mean that two current quests
    // share a type.
    std::set<QuestType> types;
    for (const DailyQuest* quest : current) {
        types.insert(quest->Type());
        EXPECT_GT(quest->TargetProgress(), 0) << quest->Id();
        EXPECT_GT(quest->Award(), 0) << quest->Id();
    }
    EXPECT_EQ(types.size(), 3u);

    AchievementsManager* achievements = AchievementsManager::ExistingInstance();
    ASSERT_NE(achievements, nullptr);
    EXPECT_EQ(achievements->Achievements().size(), 5u);
    const UIMenuManager* menu = UIMenuManager::ExistingInstance();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->CurrentPanels(), nullptr);
    // The cast makes an object of another class in this place fail just as a null one does.
    EXPECT_NE(dynamic_cast<AchievementsPanelControl*>(menu->CurrentPanels()->AchievementsPanel()), nullptr);
    const std::vector<DailyTasksPanelControl*> screens =
        menu->CurrentPanels()->GetGameObject().GetComponentsInChildren<DailyTasksPanelControl>(true);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->ItemStates().size(), 3u);
    EXPECT_FALSE(LogCapture().Contains("DailyQuest OnCreate()")) << "the catalogue reads cleanly";
    EXPECT_FALSE(LogCapture().Contains("Scene data")) << "the menu reads cleanly";
}

TEST_F(DailyQuestsSceneDataTest, OnAFreshProfileEveryTypeHasASecondQuestSoAFirstSkipReplaces) {
    ASSERT_NE(engine::SceneManager::LoadSceneAsync(GameScenes::FirstScene()), nullptr);
    ASSERT_TRUE(RunUntilSwitchedTo(Scenes::Menu));
    DailyQuestsManager* quests = DailyQuestsManager::ExistingInstance();
    ASSERT_NE(quests, nullptr);
    for (DailyQuest* quest : quests->CurrentQuests()) {
        // Holds on the second and third pass because the pass before deleted the stored day of the
        // last replacement.
        ASSERT_TRUE(DailyQuestsManager::CanReplace()) << "one replacement a day";
        const QuestType type = quest->Type();
        const std::string skipped = quest->Id();
        // TryReplace returns the id of the quest that took the place, or an empty string when none
        // did.
        const std::string replacing = quest->TryReplace();
        ASSERT_NE(replacing, "") << skipped << " had no other quest of its type open";
        DailyQuest* drawn = quests->CurrentQuest(replacing);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->Type(), type);
        EXPECT_NE(replacing, skipped);
        // The next type gets its own first skip of a day.
        engine::StoredPreferences::DeleteKey(DailyQuestsManager::kLastReplaceQuestDayKey);
    }
    EXPECT_EQ(DailyQuestsManager::CurrentQuestIds().size(), 3u);
}

TEST_F(DailyQuestsSceneDataTest, TheLevelsTemplateBringsTheStatisticsTheQuestsAndTheAchievements) {
    const auto templ = engine::Resources::Load("Levels/MetaGame");
    ASSERT_NE(templ, nullptr);
    engine::Instantiate(*templ);
    // One frame runs between building the template and looking for its managers.
    Step();
    EXPECT_NE(DailyQuestsManager::ExistingInstance(), nullptr);
    EXPECT_NE(AchievementsManager::ExistingInstance(), nullptr);
    EXPECT_NE(DailyStatisticsManager::ExistingInstance(), nullptr);
    EXPECT_EQ(DailyQuestsManager::CurrentQuestIds().size(), 3u);
    EXPECT_FALSE(LogCapture().Contains("Scene data")) << "the template reads cleanly";
}

}  // namespace
}  // namespace tarnvale::test
