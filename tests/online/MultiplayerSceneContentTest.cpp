/*
 * Loads the bundled multiplayer scene from its data and checks what that data wires together: the
 * mode with its abilities, the start countdown, and the panels in the level's pause and end slots.
 * Each test starts from a freshly loaded scene and finds its objects through the static instances,
 * so the load must have finished before anything is looked up.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "foundation/flow/GameLayers.h"
#include "foundation/ui/GamePanels.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/EndGamePanelControl.h"
#include "online/AutoStartPanelControl.h"
#include "online/CancelGameControl.h"
#include "online/DefeateMulitplayerGamePanelControl.h"
#include "online/MultiplayerAbilityCreation.h"
#include "online/MultiplayerAbilityIgnoring.h"
#include "online/MultiplayerAbilityRabies.h"
#include "online/MultiplayerModeManager.h"
#include "online/MultiplayerPausePanelControl.h"
#include "online/WinMultiplayerGamePanelConrol.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/online/ActiveSceneLookup.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The bundled multiplayer scene as the runner loads it, with no game server
// about: its mode, its three abilities and its start screens.
class MultiplayerSceneContentTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameLayers::Register();  // the level's layout names its layers
        engine::SceneManager::RegisterFromData("MultiplayerScene");
        ASSERT_NE(engine::SceneManager::LoadSceneAsync("MultiplayerScene"), nullptr);
        // The load takes kLoadFrames frames to complete, and two more run before a test looks at
        // the scene.
        Step(engine::SceneManager::kLoadFrames + 2);
    }
};

TEST_F(MultiplayerSceneContentTest, HoldsTheModeWithItsAbilitiesAndCountsDownToTheNetworkMessage) {
    MultiplayerModeManager* mode = MultiplayerModeManager::Instance();
    ASSERT_NE(mode, nullptr);
    // With the exact count, the three lookups by id below leave no room for an extra ability.
    ASSERT_EQ(mode->Abilities().size(), 3u);
    // dynamic_cast gives null both for a missing ability and for one of another class, so each
    // line checks the id and the type together.
    EXPECT_NE(dynamic_cast<MultiplayerAbilityCreation*>(mode->GetAbilityBy("mp_creation")), nullptr);
    EXPECT_NE(dynamic_cast<MultiplayerAbilityIgnoring*>(mode->GetAbilityBy("mp_ignoring")), nullptr);
    EXPECT_NE(dynamic_cast<MultiplayerAbilityRabies*>(mode->GetAbilityBy("mp_rabies")), nullptr);
    for (const engine::Ref<MultiplayerAbilityBase>& ability : mode->Abilities()) {
        ASSERT_TRUE(ability);
        EXPECT_EQ(ability->ManaCost(), 300);
        EXPECT_FLOAT_EQ(ability->LifeTime(), 10.0f);
        EXPECT_FLOAT_EQ(ability->CoolDownTime(), 20.0f);
        EXPECT_NE(ability->Name(), ability->Id()) << "its name is in the localisation table";
    }
    // This stands before the countdown on purpose of scope: it covers errors logged while the
    // scene loads and starts, not those logged once the countdown has run out with no server.
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }

    // The helper gets the fixture's RunFor as a callback, so it can let time pass while it waits.
    // The countdown lines are looked for in the log only after it returns.
    ExpectTheNetworkMessageAfterTheCountdown("Multiplayer/CancelGame", [this](float seconds) { RunFor(seconds); });
    EXPECT_TRUE(LogCapture().Contains("countdown 3"));
    EXPECT_TRUE(LogCapture().Contains("countdown 1"));
}

TEST_F(MultiplayerSceneContentTest, TheMultiplayerScreensFillTheLevelsPauseAndEndSlots) {
    const UIGameManager* ui = UIGameManager::ExistingInstance();
    ASSERT_NE(ui, nullptr);
    GamePanels* panels = ui->CurrentPanels();
    ASSERT_NE(panels, nullptr);
    EXPECT_NE(dynamic_cast<MultiplayerPausePanelControl*>(panels->PausePanel()), nullptr);
    // The slots are reached through the end panel, so its type is asserted before it is used. Each
    // cast also fails on an empty slot.
    auto* end = dynamic_cast<EndGamePanelControl*>(panels->EndGamePanel());
    ASSERT_NE(end, nullptr);
    EXPECT_NE(dynamic_cast<WinMultiplayerGamePanelConrol*>(end->WinSlot()), nullptr);
    EXPECT_NE(dynamic_cast<DefeateMulitplayerGamePanelControl*>(end->LoseSlot()), nullptr);
    // Compares addresses, so the win panel must be a direct child of the panels' own object and
    // not merely somewhere below it.
    EXPECT_EQ(&end->WinSlot()->GetTransform().Parent()->GetGameObject(), &panels->GetGameObject())
        << "under the level's UI root, where taps reach it";
    // Filling a slot must not show the screen: both are still hidden after the load.
    EXPECT_FALSE(panels->PausePanel()->IsVisible());
    EXPECT_FALSE(end->WinSlot()->IsVisible());
}

}  // namespace
}  // namespace tarnvale::test
