/*
 * Follows level dialogs from a text table to a paused game and back: rows become presets, a preset
 * is opened by id, by the stage's list or by a trigger, and confirming its last page resumes play.
 * DialogScenarioManagerTest supplies a running game and a DialogRig, and DialogTriggerTest adds
 * the panels, a trigger box and a hero to walk into it. Window changes take time, so the tests let
 * some pass around a press of OK. The last two tests need no scene: they check the camera move's
 * arithmetic and the order in which a stage hands out its dialogs.
 */
#include "levels/DialogScenarioManager.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/ui/GamePanels.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/CutSceneInfo.h"
#include "levels/DialogScenarioAfterDestroyWaveTrigger.h"
#include "levels/DialogTrigger.h"
#include "levels/GamePanelControl.h"
#include "levels/HUDPanelControl.h"
#include "levels/WavesManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "tests/levels/DialogTestSupport.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/StageRows.h"
#include "tests/support/TestHero.h"

namespace tarnvale::test {
namespace {

// Keys of the bundled localisation, so the pages read as the player reads them.
constexpr std::string_view kScenarioTable =
    ",Elder,DS_speaker_elder,DS_level_test_start_1,DS_next\n"
    ",Hero,DS_speaker_hero,DS_level_test_start_2,DS_next\n"
    "story,Elder,DS_speaker_elder,DS_level_test_camp_1,DS_ok\n"
    ",Hero,DS_speaker_hero,DS_tutorial_1,DS_next\n"
    "DS_tutorial,Hero,DS_speaker_hero,DS_tutorial_2,DS_ok\n"
    "camp,Elder,DS_speaker_elder,DS_level_test_camp_1,DS_ok\n"
    "story,Elder,DS_speaker_elder,DS_tutorial_1,DS_ok\n"
    ",Elder,DS_speaker_elder,no_such_key,DS_ok\n";

// The eight rows of kScenarioTable give story with three pages, DS_tutorial with two, camp with
// one and a second story with one. The last row has no id after it and belongs to no preset.
class DialogScenarioManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        game_ = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        rig_ = DialogRig::Make(kScenarioTable);
        // The tests about pausing start from the Game state, so the game is started here, once the
        // dialogs exist.
        game_->StartGame();
        Step();
    }
    // The stage whose start dialogs are `ids`.
    static void SelectStageWithDialogs(const std::vector<std::string>& ids) {
        // The manager component is created before the stage is selected through its static method.
        // Since each call creates another one, call this once per test.
        engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        std::string list;
        // Joins the ids with commas and puts none in front of the first, so {"a", "b"} becomes
        // "a,b", the form scenarioDialogID takes.
        for (const std::string& id : ids) list += (list.empty() ? "" : ",") + id;
        AdventureModeManager::SetSelectedStage(test::MakeStage({.id = "1-2", .scenarioDialogID = list}));
    }
    // Presses OK while the window allows it, five times at most, so a button that stays enabled
    // cannot loop for ever. The longest preset here has three pages; one with more than five would
    // be left open. The waits give the window time to open before the first press and to close
    // after the last.
    void ConfirmEveryPage() {
        RunFor(0.3f);
        for (int page = 0; page < 5 && rig_.scenario->IsOkEnabled(); ++page) DialogRig::PressOk(*rig_.scenario);
        RunFor(0.3f);
    }

    GameManager* game_ = nullptr;
    DialogRig rig_;
};

// A row with an empty first cell adds a page, and a row with an id adds its page and closes the
// preset, so rows one to three become story. The list holds three presets: story, camp and the
// second story. The tutorial is not among them.
TEST_F(DialogScenarioManagerTest, RowsUpToAnIdMakeOnePresetOfThosePagesInOrder) {
    const DialogPreset* story = rig_.scenarios->GetDialogPreset("story");
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->Samples().size(), 3u);
    EXPECT_EQ(story->Samples()[0].iconName, "Elder");
    EXPECT_EQ(story->Samples()[0].title, "Elder");
    EXPECT_EQ(story->Samples()[0].description, "The spirits of the wood gather at the altar. Hold them off.");
    EXPECT_EQ(story->Samples()[0].actionTitle, "DS_next") << "the caption stays a key";
    EXPECT_EQ(story->Samples()[1].title, "-") << "the hero's name stands in when shown";
    EXPECT_EQ(story->Samples()[2].description, "Beware: the path ahead ends at a chasm.");
    EXPECT_EQ(story->Run(), &story->Samples()[0]);
    EXPECT_EQ(story->Next(story->Samples()[2]), nullptr);
    // A second preset of the same id is kept but never found.
    EXPECT_EQ(rig_.scenarios->DialogPresets().size(), 3u);
    EXPECT_NE(rig_.scenarios->GetDialogPreset("camp"), nullptr);
    EXPECT_EQ(rig_.scenarios->GetDialogPreset("Story"), nullptr) << "ids compare exactly";
}

// The tutorial's id finds nothing in the ordinary lookup, so code that wants it has to call
// GetTutorialPreset. Its two pages are rows four and five of the table.
TEST_F(DialogScenarioManagerTest, TheTutorialPresetIsHeldApart) {
    EXPECT_EQ(rig_.scenarios->GetDialogPreset(DialogScenarioManager::tutorialDialogPreset), nullptr);
    const DialogPreset* tutorial = rig_.scenarios->GetTutorialPreset();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->ScenarioID(), "DS_tutorial");
    EXPECT_EQ(tutorial->Samples().size(), 2u);
}

// The first message comes from the table loaded in SetUp, whose last row is never closed.
TEST_F(DialogScenarioManagerTest, PagesNoIdClosesAndShortRowsAreLoggedAndLeftOut) {
    EXPECT_TRUE(LogCapture().Contains("ends with 1 pages that no preset id closes"));
    // Row one has three cells and is dropped together with its id, so there is no preset a. Row
    // two is a page without an id and row three closes it, which gives b two pages.
    const std::string table = "a,Elder,DS_speaker_elder\n,Elder,DS_speaker_elder,x,DS_ok\nb,Elder,t,x,DS_ok\n";
    rig_.scenarios->Init(std::vector<std::uint8_t>(table.begin(), table.end()), "short table");
    EXPECT_TRUE(LogCapture().Contains("short table row 1 has 3 cells"));
    EXPECT_EQ(rig_.scenarios->GetDialogPreset("a"), nullptr);
    ASSERT_NE(rig_.scenarios->GetDialogPreset("b"), nullptr);
    EXPECT_EQ(rig_.scenarios->GetDialogPreset("b")->Samples().size(), 2u);
}

TEST_F(DialogScenarioManagerTest, AScenarioDialogPausesAndItsDefaultOkResumes) {
    // Even with nullptr as the second argument the last OK returns the game to its running state.
    rig_.scenarios->DialogScenarioById("camp", nullptr, true, true);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
    EXPECT_EQ(rig_.windows->Current(), rig_.scenario);
    ConfirmEveryPage();
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    EXPECT_FALSE(rig_.windows->IsShow());
}

TEST_F(DialogScenarioManagerTest, NoFurtherStageDialogIsLoggedAndResumesAtOnce) {
    SelectStageWithDialogs({"camp"});
    rig_.scenarios->NextDialogScenario(nullptr, true, true);
    ConfirmEveryPage();
    // The stage lists one dialog and the first call used it up. This call has no window to show,
    // so there would be no OK to end a pause, and the game must already be running when it
    // returns.
    rig_.scenarios->NextDialogScenario(nullptr, true, true);
    EXPECT_TRUE(LogCapture().Contains("no further scenario dialog"));
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game) << "never left paused";
    EXPECT_FALSE(rig_.windows->IsShow());
}

TEST_F(DialogScenarioManagerTest, AWaveTriggerWaitsForItsGroupOfItsWave) {
    SelectStageWithDialogs({"camp"});
    engine::GameObject& object = engine::GameObject::Create("AfterWave");
    DialogScenarioAfterDestroyWaveTrigger::Settings settings;
    settings.enemyGroup = 2;
    settings.waveIndex = 3;
    settings.fireplaceEventNumber = 7;
    object.AddComponent<DialogScenarioAfterDestroyWaveTrigger>(settings);
    // The reference turns false once the object is destroyed, which is how the last check sees
    // that the event removed itself.
    const engine::Ref<engine::GameObject> event(&object);
    std::vector<int> shown;
    auto minimap = DialogScenarioAfterDestroyWaveTrigger::OnCreateFireplaceMinimap.Subscribe(
        [&shown](int number) { shown.push_back(number); });
    // Right group but wrong wave, then right wave but wrong group: neither opens the dialog. Only
    // group 2 of wave 3 matches both settings.
    WavesManager::OnAllEnemiesKilledPerGroup.Raise(2, 1);
    WavesManager::OnAllEnemiesKilledPerGroup.Raise(3, 3);
    EXPECT_FALSE(rig_.windows->IsShow());
    WavesManager::OnAllEnemiesKilledPerGroup.Raise(2, 3);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
    ASSERT_EQ(rig_.windows->Current(), rig_.scenario);
    EXPECT_EQ(DialogRig::Text(*rig_.scenario), "Beware: the path ahead ends at a chasm.");
    EXPECT_TRUE(shown.empty()) << "the map waits for the OK";
    ConfirmEveryPage();
    EXPECT_EQ(shown, std::vector<int>{7});
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    EXPECT_FALSE(event) << "it runs once";
}

// The level's panels: a game root with its HUD, over the phone set.
class DialogTriggerTest : public DialogScenarioManagerTest {
protected:
    // Built from the inside out, because the settings hold pointers: the HUD, then the root panel
    // that refers to it, then the panel set, then the UI manager. Both panels start shown, so a
    // later change of state must come from the dialog.
    void SetUp() override {
        DialogScenarioManagerTest::SetUp();
        engine::GameObject& hudObject = engine::GameObject::Create("HUD");
        hudObject.AddComponent<ui::Panel>();
        HUDPanelControl::Settings shown;
        shown.hideAtStart = false;
        hud_ = &hudObject.AddComponent<HUDPanelControl>(shown);
        engine::GameObject& rootObject = engine::GameObject::Create("GameRoot");
        rootObject.AddComponent<ui::Panel>();
        GamePanelControl::Settings root;
        root.hideAtStart = false;
        root.hudPanel = hud_;
        root_ = &rootObject.AddComponent<GamePanelControl>(root);
        GamePanels::Settings set;
        set.gamePanel = root_;
        auto& panels = engine::GameObject::Create("Panels").AddComponent<GamePanels>(set);
        UIGameManager::Settings ui;
        ui.panelsForPhone = &panels;
        // The same set serves both layouts, so the tests do not depend on which one the manager
        // picks.
        ui.panelsForTablet = &panels;
        engine::GameObject::Create("UI").AddComponent<UIGameManager>(ui);

        engine::GameObject& trigger = engine::GameObject::Create("Camp");
        engine::Collider::Settings box;
        box.shape = engine::ColliderShape::Box;
        // The hero starts at (20, 0, 20), well outside this box near the origin, and sets nothing
        // off until a test moves it.
        box.size = {4, 2, 4};
        box.isTrigger = true;
        trigger.AddComponent<engine::Collider>(box);
        engine::GameObject& sign = engine::GameObject::Create("Sign");
        DialogTrigger::Settings settings;
        settings.dialogScenarioId = "camp";
        // The sign is listed so that the test can see it destroyed along with the trigger.
        settings.destroyableAddictions = {&sign};
        trigger.AddComponent<DialogTrigger>(settings);
        camp_ = &trigger;
        sign_ = &sign;

        // The hero component and its collider sit on a child, while the tests move the parent and
        // the body follows. The trigger therefore has to recognise the hero from the child's
        // collider.
        heroUnit_ = &engine::GameObject::Create("HeroUnit");
        heroUnit_->GetTransform().SetPosition({20, 0, 20});
        engine::GameObject& body = engine::GameObject::Create("Body", &heroUnit_->GetTransform());
        body.AddComponent<TestHero>();
        body.AddComponent<engine::Collider>();
        RunFor(0.2f);
    }

    HUDPanelControl* hud_ = nullptr;
    GamePanelControl* root_ = nullptr;
    engine::GameObject* heroUnit_ = nullptr;
    // These two objects are destroyed during the test, so they are held by references that can be
    // asked whether the object still exists. A plain pointer would dangle.
    engine::Ref<engine::GameObject> camp_;
    engine::Ref<engine::GameObject> sign_;
};

TEST_F(DialogTriggerTest, TheHeroWalkingInPausesHidesThePanelsShowsTheDialogAndRemovesTheTrigger) {
    engine::GameObject& crate = engine::GameObject::Create("Crate");
    crate.GetTransform().SetPosition({20, 0, 20});
    crate.AddComponent<engine::Collider>();
    RunFor(0.1f);
    // A collider without a hero goes in first. The trigger and the panels must be untouched by it,
    // or the hero's entry below would prove nothing.
    crate.GetTransform().SetPosition({0, 0, 0});
    RunFor(0.1f);
    EXPECT_FALSE(rig_.windows->IsShow()) << "only the hero sets it off";
    ASSERT_TRUE(camp_);
    ASSERT_EQ(root_->State(), PanelControl::VisualState::Show);

    heroUnit_->GetTransform().SetPosition({0, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
    EXPECT_EQ(rig_.windows->Current(), rig_.scenario);
    EXPECT_EQ(DialogRig::Text(*rig_.scenario), "Beware: the path ahead ends at a chasm.");
    EXPECT_FALSE(camp_) << "it tells its part once";
    EXPECT_FALSE(sign_);
    RunFor(0.3f);
    EXPECT_NE(root_->State(), PanelControl::VisualState::Show) << "the panels are turned off";

    // The HUD is hidden by hand and checked, so finding it shown after the OK proves that resuming
    // brings it back.
    hud_->Hide();
    RunFor(0.3f);
    ASSERT_EQ(hud_->State(), PanelControl::VisualState::Hide);
    DialogRig::PressOk(*rig_.scenario);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    RunFor(0.3f);
    EXPECT_EQ(hud_->State(), PanelControl::VisualState::Show) << "the HUD is back";
    EXPECT_EQ(root_->State(), PanelControl::VisualState::Show) << "the game's resume brings the root back";
    EXPECT_FALSE(rig_.windows->IsShow());
}

TEST(CutSceneInfoTest, AtHalfSpeedOnAFlatCurveTheMoveTakesTwoSecondsAndThenReportsItsTarget) {
    std::vector<engine::Vector3> done;
    // The curve is a constant 1, so progress is time multiplied by the speed of 0.5, a quarter for
    // each half-second sample.
    CutSceneInfo move({10, 0, 20}, engine::Curve::Linear(0, 1, 1, 1), 0.5f,
                      [&done](const engine::Vector3& at) { done.push_back(at); });
    move.Init({2, 0, 4});
    engine::Vector3 at{};
    // Three samples reach 0.75: x is 2 + 8 * 0.75 = 8 and z is 4 + 16 * 0.75 = 16. The fourth
    // arrives exactly at the target and calls the callback once.
    for (int i = 0; i < 3; ++i) at = move.Sample(0.5f);
    EXPECT_FALSE(move.IsDone());
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(at, engine::Vector3(8, 0, 16)) << "three quarters of the way";
    at = move.Sample(0.5f);
    EXPECT_TRUE(move.IsDone());
    EXPECT_EQ(at, engine::Vector3(10, 0, 20));
    EXPECT_EQ(done, std::vector<engine::Vector3>{engine::Vector3(10, 0, 20)});
}

TEST(StageSettingsTest, TheStartDialogsComeInTurnThenNothingThenFromTheFirstAgain) {
    StageSettings stage = test::MakeStage({.id = "s", .scenarioDialogID = "a,b"});
    std::vector<std::optional<std::string>> answers;
    // Each call moves the stage's own position on, so asking for a dialog uses it up. The empty
    // answer takes a turn too, and the call after it starts over. A stage with no list answers
    // empty straight away.
    for (int i = 0; i < 4; ++i) answers.push_back(stage.NextScenarioDialog());
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"a", "b", std::nullopt, "a"}));
    StageSettings none;
    EXPECT_EQ(none.NextScenarioDialog(), std::nullopt);
}

}  // namespace
}  // namespace tarnvale::test
