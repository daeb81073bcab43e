// The shipped tutorial: the second stage's quests in its scene, the first
// stage's lesson and quests in their template, as the game reads them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilityBase.h"
#include "adventure/AdventureModeManager.h"
#include "adventure/GoToPortalQuest.h"
#include "adventure/KillSimpleWaveQuest.h"
#include "adventure/LightFireplaceQuest.h"
#include "adventure/ShowCutSceneQuest.h"
#include "adventure/TutorialMainMenuPanelControl.h"
#include "adventure/TutorialManager.h"
#include "adventure/TutorialPanelController.h"
#include "adventure/TutorialQuestRunner.h"
#include "adventure/TutorialTrigger.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameScenes.h"
#include "levels/WavesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "profile/PlayersManager.h"
#include "tests/adventure/FirstStageLessonSupport.h"
#include "tests/foundation/flow/SceneSwitchFixture.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// These tests load the game's own registered scenes instead of standing objects up by hand. The
// helpers write a profile, switch to a scene, let some frames pass and then search what is left in
// it. A test therefore covers both the scene's content and the code that decides what stays.
class TutorialContentTest : public SceneSwitchFixture {
protected:
    void SetUp() override {
        SceneSwitchFixture::SetUp();
        // Registers the game's scenes, so that the names given to LoadSceneAsync lead to the
        // shipped content.
        GameScenes::Register();
    }

    // Returns the texts and not a count, so that comparing them with an empty vector prints the
    // offending lines on failure.
    std::vector<std::string> ErrorLines() {
        std::vector<std::string> out;
        for (const auto& line : LogCapture().Lines()) {
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }

    // A profile with every star of each of `starred`.
    static void StarStages(const std::vector<std::string>& starred) {
        // The profile passes to the next scene through storage. A short-lived manager sets the
        // stars and saves, and the manager of the loaded scene then reads them back. An empty list
        // still saves a profile, only without adding stars.
        engine::GameObject& players = engine::GameObject::Create("Profile");
        PlayersManager& profile = players.AddComponent<PlayersManager>();
        for (const std::string& id : starred) profile.SetStarsForStage(id, {true, true, true});
        PlayersManager::SaveProfile();
        // Destroyed at once and not at the end of the frame, so that the coming scene's profile
        // manager does not meet a second one.
        engine::DestroyNow(&players);
    }

    // The ASSERT macros leave only this helper, not the test that called it, so the checks in the
    // test still run after a failed load.
    void OpenMenu(const std::vector<std::string>& starred) {
        StarStages(starred);
        ASSERT_NE(engine::SceneManager::LoadSceneAsync("MenuScene"), nullptr);
        // The load is asynchronous: a non-null result says only that it was accepted, so the
        // scene's name is polled.
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MenuScene"; }));
        RunFor(1.0f);
    }

    // Searches below the root objects named UIRoot only. Null means that the menu has no lesson,
    // which is how the tests see that it was dropped.
    static engine::GameObject* Lesson() {
        for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
            if (root->Name() != "UIRoot") continue;
            if (engine::Transform* found = root->GetTransform().Find("TutorialLesson")) return &found->GetGameObject();
        }
        return nullptr;
    }

    // The stage of episode 1 selected, `starred` given one star first, its scene loaded.
    void OpenStage(int stage, const std::string& scene, const std::vector<std::string>& starred) {
        StarStages(starred);
        // The selection is stored before the load, so that it is in place when the scene's objects
        // start. For stage 2 the string is "1|2|0".
        engine::StoredPreferences::SetString(AdventureModeManager::kSelectedStageKey,
                                             "1|" + std::to_string(stage) + "|0");
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(scene), nullptr);
        ASSERT_TRUE(RunUntil([&] { return engine::SceneManager::ActiveSceneName() == scene; }));
        // The scene's start code gets these frames to remove or hide its tutorial objects before a
        // test counts them.
        Step(32);
    }

    // Walks all objects of the scene, because a hidden lesson does not show up among the active
    // components. An object already marked as destroyed is not counted even if the scene still
    // lists it.
    static int Lessons() {
        int lessons = 0;
        for (engine::GameObject* object : engine::SceneManager::ActiveScene().Objects()) {
            if (!object->IsDestroyed() && object->GetComponent<TutorialPanelController>() != nullptr) ++lessons;
        }
        return lessons;
    }

    // Reaches the arrow through the object that carries the lesson's controller, so another
    // object's child named Arrow is not taken for it.
    static engine::GameObject* LessonArrow() {
        for (engine::GameObject* object : engine::SceneManager::ActiveScene().Objects()) {
            if (object->GetComponent<TutorialPanelController>() == nullptr) continue;
            if (engine::Transform* arrow = object->GetTransform().Find("Arrow")) return &arrow->GetGameObject();
        }
        return nullptr;
    }

    // Not a pure query: Init loads the pack into the stage's live manager, so call it after the
    // checks that need the stage as it was loaded. Without a manager the result is -1, which can
    // neither equal a number of quests nor exceed a minimum.
    static int WavesOf(const std::string& pack) {
        WavesManager* waves = WavesManager::Instance();
        if (waves == nullptr) return -1;
        waves->Init(pack, std::nullopt);
        return waves->WavesCount();
    }
};

TEST_F(TutorialContentTest, TheSecondStageLeadsToTheFireAndThroughEveryWaveOfItsPack) {
    // With the first stage starred and the second not, the second stage is the one still to be
    // learnt.
    OpenStage(2, "Level_002", {"E1_S1_N"});
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    ASSERT_NE(TutorialManager::ExistingInstance(), nullptr);
    EXPECT_FALSE(engine::FindActiveComponents<TutorialTrigger>().empty());
    EXPECT_EQ(engine::FindActiveComponents<GoToPortalQuest>().size(), 1u);
    EXPECT_EQ(engine::FindActiveComponents<LightFireplaceQuest>().size(), 1u);
    // One quest for each wave the pack holds: the last one's end is the tutorial's.
    const int waveQuests = static_cast<int>(engine::FindActiveComponents<KillSimpleWaveQuest>().size());
    // Ties the scene to its pack: a wave added to one without a quest added to the other fails
    // here.
    EXPECT_EQ(waveQuests, WavesOf("Battle"));

    // The hero comes in some frames after the scene. The first quest starts only once he is there,
    // hence the extra frame after the wait.
    ASSERT_TRUE(RunUntil([] { return HeroManager::CurrentHero() != nullptr; }));
    Step();
    const TutorialQuest* first = TutorialManager::ExistingInstance()->CurrentQuest();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<const GoToPortalQuest*>(first), nullptr);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_F(TutorialContentTest, AStarredSecondStageDropsItsTutorialObjects) {
    OpenStage(2, "Level_002", {"E1_S1_N", "E1_S2_N"});
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    EXPECT_TRUE(engine::FindActiveComponents<TutorialTrigger>().empty());
    // TutorialQuest is the base of the quest kinds, so this one search covers them all.
    EXPECT_TRUE(engine::FindActiveComponents<TutorialQuest>().empty());
}

TEST_F(TutorialContentTest, TheFirstStageHoldsTheLessonAWaveQuestAndAPreviewTheSceneContinues) {
    OpenStage(1, "Level_001", {});
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    ASSERT_NE(TutorialManager::ExistingInstance(), nullptr);
    EXPECT_FALSE(engine::FindActiveComponents<TutorialTrigger>().empty());
    ASSERT_EQ(engine::FindActiveComponents<KillSimpleWaveQuest>().size(), 1u);
    const std::vector<ShowCutSceneQuest*> previews = engine::FindActiveComponents<ShowCutSceneQuest>();
    ASSERT_EQ(previews.size(), 1u);
    const std::vector<TutorialQuestRunner*> runners = engine::FindActiveComponents<TutorialQuestRunner>();
    ASSERT_EQ(runners.size(), 1u);
    // The preview rests on its last point until RunQuest is called, so a runner bound to another
    // quest, or to none, would leave the stage standing there.
    EXPECT_EQ(runners.front()->Quest(), previews.front()) << "the preview does not wait for ever";
    // Two waves come with the quests; the preview gives the rest back to the timer.
    EXPECT_GT(WavesOf("LevelTest"), 2);
    // The lesson hides itself until the game starts.
    EXPECT_TRUE(engine::FindActiveComponents<TutorialPanelController>().empty());
    EXPECT_EQ(Lessons(), 1);
}

TEST_F(TutorialContentTest, AStarredFirstStageDropsItsLessonAndQuests) {
    OpenStage(1, "Level_001", {"E1_S1_N"});
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    EXPECT_TRUE(engine::FindActiveComponents<TutorialTrigger>().empty());
    EXPECT_TRUE(engine::FindActiveComponents<TutorialQuest>().empty());
    EXPECT_EQ(Lessons(), 0);
}

TEST_F(TutorialContentTest, AFirstTimeLionLearnsHisFirstAbilityInTheLessonAndItsOkBringsTheFirstWave) {
    OpenStage(1, "Level_001", {});
    // The start dialog's pages, after the camera's flight.
    ASSERT_TRUE(RunUntil([] {
        if (!engine::FindActiveComponents<TutorialPanelController>().empty()) return true;
        (void)ConfirmShownDialog();
        return false;
    }));
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
    Hero* hero = HeroManager::CurrentHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->Level(), 1);
    // The whole lesson rests on this point: it is 1 here and 0 after the upgrade below.
    ASSERT_EQ(hero->UpgradeFreePoints(), 1) << "a new hero's one point is the lesson's to spend";

    TalentTreePanelControl* tree = OpenLevelTalentTree();
    ASSERT_NE(tree, nullptr);
    Step();
    // The arrow stands on the first ability of the bar still to learn.
    TalentTreeAbilityParameterButton* shield = TreeButton(*tree, "lionShieldImmortalityNode");
    ASSERT_NE(shield, nullptr);
    const engine::GameObject* arrow = LessonArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetTransform().Position(), shield->GetTransform().Position());

    // The click selects the ability; UpgradeParameter takes no argument and works on that
    // selection, so the order matters.
    tree->ClickParameter(*shield);
    tree->UpgradeParameter();
    // Stays false when the hero has no ability with this id, so a renamed or missing ability fails
    // the test instead of slipping through.
    bool shieldOpen = false;
    for (IAbility* ability : hero->Abilities()) {
        if (const auto* base = dynamic_cast<const AbilityBase*>(ability);
            base != nullptr && base->Id() == "lionShieldImmortality") {
            shieldOpen = base->IsOpen();
        }
    }
    EXPECT_TRUE(shieldOpen);
    EXPECT_EQ(hero->UpgradeFreePoints(), 0);
    EXPECT_TRUE(PlayersManager::Instance()->TutorialAbilityIsUpgraded());
    // Has to be checked before the dialog is confirmed, since the quest may start any time after
    // that.
    EXPECT_FALSE(LogCapture().Contains("quest Wave1 is active")) << "the quests wait for the dialog";

    ASSERT_TRUE(RunUntil([] { return ConfirmShownDialog(); }));
    EXPECT_TRUE(LogCapture().Contains("ShowPage() page 1 of 1 Elder: Well done"));
    ASSERT_TRUE(RunUntil([] { return GameManager::CurrentState() == GameStateEnum::Game; }));
    // The game state and the current quest are waited for separately, as they need not change in
    // the same frame.
    ASSERT_TRUE(RunUntil([] { return TutorialManager::ExistingInstance()->CurrentQuest() != nullptr; }));
    EXPECT_NE(dynamic_cast<const KillSimpleWaveQuest*>(TutorialManager::ExistingInstance()->CurrentQuest()), nullptr);
    EXPECT_TRUE(RunUntil([this] { return LogCapture().Contains("LevelTest wave 1 starts"); }));
    // Checked last, so that it covers the errors of the whole run, from the scene's load to the
    // first wave.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_F(TutorialContentTest, TheMenuPointsAtTheShopAfterTheFirstStagesStar) {
    OpenMenu({"E1_S1_N"});
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    engine::GameObject* lesson = Lesson();
    ASSERT_NE(lesson, nullptr);
    ASSERT_NE(lesson->GetComponent<TutorialMainMenuPanelControl>(), nullptr);
    const engine::Transform* arrow = lesson->GetTransform().Find("Arrow");
    const engine::Transform* shop = lesson->GetTransform().Find("ShopBtnPos");
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(shop, nullptr);
    // Compared with the marker inside the lesson and not with fixed numbers, so the layout may
    // move without breaking the test.
    EXPECT_EQ(arrow->Position(), shop->Position());
    EXPECT_FALSE(TutorialMainMenuPanelControl::Done());
}

struct MenuContentCase {
    // Becomes part of the test's name, so it must be unique in the suite and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> starred;
};

class TutorialMenuContentTest : public TutorialContentTest, public ::testing::WithParamInterface<MenuContentCase> {};

TEST_P(TutorialMenuContentTest, OutsideTheLessonsStagesTheMenuDropsIt) {
    OpenMenu(GetParam().starred);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    EXPECT_EQ(Lesson(), nullptr);
}

// The two profiles lie on either side of the lesson's range: no star at all, and the second stage
// already starred. The case between them is the test above.
INSTANTIATE_TEST_SUITE_P(Profiles, TutorialMenuContentTest,
                         ::testing::Values(MenuContentCase{"Fresh", {}},
                                           MenuContentCase{"PastTheSecondStage", {"E1_S1_N", "E1_S2_N"}}),
                         [](const ::testing::TestParamInfo<MenuContentCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace tarnvale::test
