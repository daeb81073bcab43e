/*
 * Builds the level's whole UI from its real templates, once for a phone screen and once for a
 * tablet, and checks that the matching panel set is made with its references filled in. The screen
 * is set first, then the game and profile managers, then the UI manager, and one frame is stepped
 * before anything is read. From the chosen set the checks go down through the game panel to the
 * HUD and its counters. A last test covers a template path that leads nowhere.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/ui/GamePanels.h"
#include "foundation/ui/TimeSpeedPanelControl.h"
#include "foundation/ui/UIGameManager.h"
#include "foundation/ui/UIManager.h"
#include "levels/CustomLevelProgressBar.h"
#include "levels/DisplayedAltarsHUDsControllPanel.h"
#include "levels/DisplayedEffectsPanelControl.h"
#include "levels/EndGamePanelControl.h"
#include "levels/GamePanelControl.h"
#include "levels/HUDCounter.h"
#include "levels/HUDPanelControl.h"
#include "levels/HeroIconHUDcontrol.h"
#include "levels/HudSliderColorController.h"
#include "levels/PausePanelControl.h"
#include "levels/RespawnPanelControl.h"
#include "levels/TimerInfoBarControl.h"
#include "levels/WavesInfoPanelControl.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRoot.h"
#include "profile/PlayersManager.h"
#include "profile/UILabelLocalization.h"
#include "screens/GameStorePanelControl.h"
#include "screens/heroes/TalentTreePanelControl.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The size in pixels with the dpi gives the physical size: the phone is about 4.4 by 2.5 inches,
// the tablet about 7.8 by 5.8. The mobile flag is the answer the case expects for that screen.
struct LayoutCase {
    std::string name;
    int width;
    int height;
    float dpi;
    bool mobile;
};

// The level's panel sets as the levels name them: only the screen's layout is built.
class LevelPanelsContentTest : public SceneFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LevelPanelsContentTest, TheChosenSetBuildsCleanWithTheRootAndTheHUDWired) {
    // The screen must be set before the UI manager is added, as the choice of layout depends on
    // it.
    engine::Application::SetScreenSize(GetParam().width, GetParam().height);
    engine::Application::SetDpi(GetParam().dpi);
    // If the screen is judged wrongly, the case stops here, since the later checks would be about
    // the other layout.
    ASSERT_EQ(UIManager::ScreenOfMobile(), GetParam().mobile);
    engine::GameObject::Create("Game").AddComponent<GameManager>();
    engine::GameObject::Create("Players").AddComponent<PlayersManager>();
    engine::GameObject& ui = engine::GameObject::Create("GameUI");
    ui.AddComponent<ui::UiRoot>();
    UIGameManager::Settings settings;
    // Both paths are given in both cases, so the screen alone decides which set is built.
    settings.panelsForPhoneTemplate.path = "UI/Level/PhonePanels";
    settings.panelsForTabletTemplate.path = "UI/Level/TabletPanels";
    UIGameManager& manager = ui.AddComponent<UIGameManager>(settings);
    Step();
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Message) << line.text;
    }

    const GamePanels* panels = manager.CurrentPanels();
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->GetGameObject().Name(), GetParam().mobile ? "PhonePanels" : "TabletPanels");
    EXPECT_EQ(ui.GetTransform().ChildCount(), 1) << "the other layout is never built";
    // The set hands out its panels by a more general type, so the cast checks that the template
    // holds the level's own panel class and not just some panel.
    EXPECT_NE(dynamic_cast<PausePanelControl*>(panels->PausePanel()), nullptr);
    EXPECT_NE(dynamic_cast<EndGamePanelControl*>(panels->EndGamePanel()), nullptr);

    GamePanelControl* root = GamePanelControl::Current();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->TalentTreePanel(), nullptr);
    EXPECT_NE(root->RespawnPanel(), nullptr);
    EXPECT_NE(root->StorePanel(), nullptr);
    // The level's panels carry no chat, so this reference is expected to be empty.
    EXPECT_EQ(root->ChatMessages(), nullptr);
    HUDPanelControl* hud = root->HudPanel();
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(hud->HeroIcon(), nullptr);
    EXPECT_NE(hud->PauseBtn(), nullptr);
    ASSERT_NE(hud->LevelProgress(), nullptr);
    EXPECT_EQ(hud->LevelProgress()->Segments().size(), 0u) << "the HUD's bar has one part";
    ASSERT_NE(hud->LevelProgressTitle(), nullptr);
    EXPECT_FALSE(hud->LevelProgressTitle()->Key().empty());
    EXPECT_NE(hud->EffectsPanel(), nullptr);
    EXPECT_NE(hud->AltarsHUDsPanel(), nullptr);
    EXPECT_NE(hud->TimerInfoBar(), nullptr);

    engine::GameObject& hudObject = hud->GetGameObject();
    EXPECT_NE(hudObject.GetComponentInChildren<TimeSpeedPanelControl>(true), nullptr);
    EXPECT_NE(hudObject.GetComponentInChildren<WavesInfoPanelControl>(true), nullptr);
    EXPECT_NE(hudObject.GetComponentInChildren<HudSliderColorController>(true), nullptr);
    // Counting by type catches both a missing counter and a doubled one, which a plain null check
    // would miss.
    int gold = 0;
    int runes = 0;
    int chests = 0;
    for (const HUDCounter* counter : hudObject.GetComponentsInChildren<HUDCounter>(true)) {
        EXPECT_TRUE(counter->AutoUpdate());
        gold += counter->GetType() == HUDCounter::CounterType::Gold ? 1 : 0;
        runes += counter->GetType() == HUDCounter::CounterType::Rune ? 1 : 0;
        chests += counter->GetType() == HUDCounter::CounterType::Chest ? 1 : 0;
    }
    EXPECT_EQ(gold, 1);
    EXPECT_EQ(runes, 1);
    EXPECT_EQ(chests, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LevelPanelsContentTest,
                         ::testing::Values(LayoutCase{"Phone", 1920, 1080, 440, true},
                                           LayoutCase{"Tablet", 2048, 1536, 264, false}),
                         [](const auto& tested) { return tested.param.name; });

// This runs once and outside the layout cases, so GetParam must not be called here.
TEST_F(LevelPanelsContentTest, AMissingSetTemplateIsLoggedAndLeavesTheLevelWithoutPanels) {
    engine::GameObject& ui = engine::GameObject::Create("GameUI");
    UIGameManager::Settings settings;
    settings.panelsForPhoneTemplate.path = "UI/Level/NoSuchPanels";
    UIGameManager& manager = ui.AddComponent<UIGameManager>(settings);
    // No frame has been stepped, so the message must come while the component is being added.
    EXPECT_TRUE(LogCapture().Contains("no panel set template at"));
    EXPECT_EQ(manager.CurrentPanels(), nullptr);
    // With no set built, showing a panel must do nothing and not fail.
    manager.ShowGamePanel();
    manager.ShowPausePanel();
    EXPECT_EQ(manager.GamePanel(), nullptr);
}

}  // namespace
}  // namespace tarnvale::test
