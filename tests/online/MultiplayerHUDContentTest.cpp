/*
 * Loads the bundled multiplayer scene through the scene manager and checks that its HUD, ability
 * row, map, portrait and trouble panel are wired to one another. Each test starts once the
 * asynchronous load has had its frames, reaches the HUD through the current game panel and finds
 * the other controls by searching the scene's roots. From there it acts through static mode events
 * and button presses, and reads the outcome back from the controls.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameLayers.h"
#include "levels/GamePanelControl.h"
#include "levels/MapManager.h"
#include "online/MultiplayerAbilitiesPanelControl.h"
#include "online/MultiplayerAbilityBase.h"
#include "online/MultiplayerAbilityButton.h"
#include "online/MultiplayerHUDPanelControl.h"
#include "online/MultiplayerMapController.h"
#include "online/MultiplayerMapPoint.h"
#include "online/MultiplayerModeManager.h"
#include "online/OpponentIconHUDcontrol.h"
#include "online/PersonInfo.h"
#include "online/TroublesManager.h"
#include "online/UseProblemPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// Goes through the roots in order and returns the first match, so with several instances the later
// ones go unseen. Null means that no root holds one, which is why callers assert on the result
// before using it.
template <class T>
T* FindOne() {
    for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

// The bundled multiplayer scene as the runner loads it: its HUD in the
// level's game panel, the ability row, the other player's map and portrait.
class MultiplayerHUDContentTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameLayers::Register();
        engine::SceneManager::RegisterFromData("MultiplayerScene");
        ASSERT_NE(engine::SceneManager::LoadSceneAsync("MultiplayerScene"), nullptr);
        // The load is asynchronous: a non-null result above only means that it began. Without
        // enough frames here the tests would search a scene that is still empty.
        Step(engine::SceneManager::kLoadFrames + 2);
    }
};

TEST_F(MultiplayerHUDContentTest, TheHUDTakesTheGamePanelsPlaceWithItsButtonsMapAndPortrait) {
    // Checked before the test acts, so an error found here comes from loading and starting the
    // scene.
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    GamePanelControl* game = GamePanelControl::Current();
    ASSERT_NE(game, nullptr);
    // The cast gives null for a HUD of another type, so a scene that kept the adventure HUD fails
    // at the assertion below.
    auto* hud = dynamic_cast<MultiplayerHUDPanelControl*>(game->HudPanel());
    ASSERT_NE(hud, nullptr) << "the multiplayer HUD replaces the adventure one";
    EXPECT_EQ(hud->Parent(), &game->GetTransform());
    EXPECT_NE(hud->MyAltarHeroesHealthPrg(), nullptr);
    EXPECT_NE(hud->OpponentAltarHeroesHealthPrg(), nullptr);
    EXPECT_NE(hud->PauseBtn(), nullptr);
    EXPECT_NE(hud->HeroIcon(), nullptr);

    const MultiplayerAbilitiesPanelControl* row = FindOne<MultiplayerAbilitiesPanelControl>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Abilites().size(), 3u);
    EXPECT_NE(row->Description(), nullptr);
    for (const engine::Ref<MultiplayerAbilityButton>& held : row->Abilites()) {
        MultiplayerAbilityButton* button = held.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->CurrentAbility(), nullptr) << button->Id();
        // Compares the drawn icon with the bound ability, which catches a button that has its
        // ability but shows another icon.
        EXPECT_EQ(button->IconSprt()->SpriteName(), button->CurrentAbility()->IconName());
        EXPECT_NE(button->Button(), nullptr);
        EXPECT_NE(button->LockPrg(), nullptr);
    }

    ASSERT_NE(FindOne<OpponentIconHUDcontrol>(), nullptr);
    MultiplayerMapController* points = FindOne<MultiplayerMapController>();
    ASSERT_NE(points, nullptr);
    for (PersonType kind : {PersonType::Hero, PersonType::Enemy, PersonType::Boss, PersonType::Altar, PersonType::Ally,
                            PersonType::Neutral}) {
        // The kind's number doubles as the id, so the six persons have different ids and none
        // replaces the point of another. A kind without a point template would give a null point
        // below.
        PersonInfo person(static_cast<std::int64_t>(kind), kind);
        MultiplayerModeManager::OnOpponentPersonCreatedOnMap.Raise(person);
        const MultiplayerMapPoint* point = points->PointOf(person.id);
        ASSERT_NE(point, nullptr) << static_cast<int>(kind);
        EXPECT_EQ(point->Type(), kind);
    }

    MapManager* map = MapManager::Instance();
    ASSERT_NE(map, nullptr);
    // Sets a known start for the single press: Both is followed by My with its icon map_ico_01.
    map->SetState(MapManager::MapState::Both);
    hud->SwitchMapBtn()->OnClick().Raise();
    EXPECT_EQ(map->State(), MapManager::MapState::My);
    EXPECT_EQ(hud->MapIconSprt()->SpriteName(), "map_ico_01");
}

TEST_F(MultiplayerHUDContentTest, TheHUDsTroublesButtonOpensTheTroublePanel) {
    auto* hud = dynamic_cast<MultiplayerHUDPanelControl*>(GamePanelControl::Current()->HudPanel());
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->TroublesBtn(), nullptr);
    UseProblemPanel* panel = hud->TroublesPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel, FindOne<UseProblemPanel>()) << "the scene's one trouble panel";
    EXPECT_FALSE(panel->IsVisible());
    // The panel lives in the HUD, which shows once the game is on.
    hud->Show();
    RunFor(0.3f);
    EXPECT_FALSE(panel->IsVisible()) << "showing the HUD leaves the trouble panel closed";

    hud->TroublesBtn()->Click();
    RunFor(0.3f);
    EXPECT_TRUE(panel->IsVisible());
    // Opened, its buttons carry the ids of the scene's troubles.
    TroublesManager* troubles = FindOne<TroublesManager>();
    ASSERT_NE(troubles, nullptr);
    std::vector<std::string> captions;
    for (ui::Label* label : panel->GetGameObject().GetComponentsInChildren<ui::Label>(true)) {
        // Other labels of the panel are passed over by name; only the captions hold trouble ids.
        if (label->GetGameObject().Name() == "Caption") captions.emplace_back(label->Text());
    }
    // Has to come before the loop, which would pass without checking anything if no caption were
    // found.
    ASSERT_EQ(captions.size(), UseProblemPanel::kButtonCount);
    for (const std::string& id : captions) EXPECT_NE(troubles->GetTroubleById(id), nullptr) << id;

    hud->TroublesBtn()->Click();
    RunFor(0.3f);
    EXPECT_FALSE(panel->IsVisible());
}

}  // namespace
}  // namespace tarnvale::test
