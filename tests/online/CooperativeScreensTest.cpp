/*
 * Drives the cooperative menu screens through a search for a partner, and the cooperative HUD on a
 * level with a minimap. In the menu, the battle button leads from the main screen to the search
 * screen, and the search ends with a match, a failure from the server or a cancel. The tests play
 * the server by delivering named messages and read back what the client sent, also by name. The
 * HUD tests need no server: they build the panel by hand, then click its map button, call its
 * altar update directly or raise the event it follows.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameModeManager.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/MapManager.h"
#include "net/RequestManager.h"
#include "online/CooperativeHUDPanelControl.h"
#include "online/CooperativeMainInfoPanelControl.h"
#include "online/CooperativeModeManager.h"
#include "online/CooperativeTimerPanelControl.h"
#include "online/PersonInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "tests/levels/MinimapTestSupport.h"
#include "tests/online/OnlineMenuScreensFixture.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/GamePersonTestSupport.h"

namespace tarnvale::test {
namespace {

using RM = RequestManager;

// The cooperative main screen and its search screen in the menu, against the
// loopback game server.
class CooperativeMenuScreensTest
    : public OnlineMenuScreensFixture<CooperativeMainInfoPanelControl, CooperativeTimerPanelControl> {
protected:
    void SetUp() override { SetUpScreens("MS_Multiplayer_rankRate", "MS_Cooperative_searching"); }

    // The main screen, then the battle: the search screen shows as the menu's state machine would.
    void StartSearch() {
        // Needs Connect(true) first. Without a logged-in server the click leaves the menu in the
        // Cooperative state, and the assertion on the state fails.
        menu->OnShowCooperative();
        main->Show();
        RunFor(0.2f);
        battle->Click();
        ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::FindCooperativeTimer);
        timer->Show();
        // These 0.2 seconds already count as search time, which matters to the tests that read the
        // seconds.
        RunFor(0.2f);
    }
};

TEST_F(CooperativeMenuScreensTest, TheMainScreenShowsTheMultiplayerWinsAndRank) {
    // The rank is stored before Show, because the screen is expected to take it from the profile
    // when it appears.
    PlayersManager::SetMultiplayerRank(9);
    main->Show();
    RunFor(0.2f);
    EXPECT_TRUE(main->IsVisible());
    EXPECT_EQ(input->Value(), "Stored");
    EXPECT_EQ(wins->Text(), "0");
    EXPECT_EQ(rank->Text(), "9");
}

struct CooperativeRateCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char* name;
    float rate;
    const char* shown;  // the caption, or "" for none
};

class CooperativeRankRateTest : public CooperativeMenuScreensTest,
                                public ::testing::WithParamInterface<CooperativeRateCase> {};

TEST_P(CooperativeRankRateTest, TheRateShowsItsWholePercentOnlyAbove0) {
    // A negative rate is not stored at all: NoneYet checks the value the profile has before any
    // rate arrives, while Zero checks a rate of 0 that was really set.
    if (GetParam().rate >= 0) PlayersManager::SetMultiplayerRankRatePercent(GetParam().rate);
    main->Show();
    // No frame runs after Show, so the caption has to be set by the call itself.
    EXPECT_EQ(info->Text(), GetParam().shown);
}

// 0.257 is 25.7 percent. The caption cuts it to 25, where rounding would give 26, so this value
// tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    Rates, CooperativeRankRateTest,
    ::testing::Values(CooperativeRateCase{"CutToAWholePercent", 0.257f, "Better than 25% of players"},
                      CooperativeRateCase{"Zero", 0.0f, ""}, CooperativeRateCase{"NoneYet", -1.0f, ""}),
    [](const ::testing::TestParamInfo<CooperativeRateCase>& tested) { return std::string(tested.param.name); });

// Connect is not called here, so there is no server at all: the click brings the popup and takes
// the main screen away, yet the menu state stays as it was. The next test has a server without a
// login, where the same click changes nothing.
TEST_F(CooperativeMenuScreensTest, WithoutTheServerTheBattleShowsTheNoticeAndTheScreenGoes) {
    menu->OnShowCooperative();
    main->Show();
    RunFor(0.2f);
    ASSERT_TRUE(main->IsVisible());
    battle->Click();
    RunFor(0.2f);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_FALSE(main->IsVisible());
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Cooperative);
    EXPECT_FALSE(timer->IsSearching());
}

TEST_F(CooperativeMenuScreensTest, TheBattleWithoutTheServersLoginDoesNothing) {
    Connect(false);
    menu->OnShowCooperative();
    main->Show();
    RunFor(0.2f);
    battle->Click();
    RunFor(0.2f);
    EXPECT_TRUE(main->IsVisible());
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Cooperative);
}

TEST_F(CooperativeMenuScreensTest, TheSearchAsksTheServerAndCountsWholeSecondsBeside25) {
    Connect(true);
    StartSearch();
    EXPECT_FALSE(main->IsVisible()) << "the main screen goes with the battle";
    EXPECT_EQ(searchText->Text(), "Searching for a partner... 0 s (about 25 s)");
    // Together with the 0.2 seconds of StartSearch this makes 1.05, shown as 1; one more second
    // makes 2.05, shown as 2. The small surplus keeps each reading just past a whole second, where
    // a frame more or less does not change the text.
    RunFor(0.85f);
    EXPECT_EQ(searchText->Text(), "Searching for a partner... 1 s (about 25 s)");
    RunFor(1.0f);
    EXPECT_EQ(searchText->Text(), "Searching for a partner... 2 s (about 25 s)");
    EXPECT_TRUE(timer->IsSearching());

    Flush();
    const std::vector<Json> asked = Sent("fastStartCooperativeGame");
    ASSERT_EQ(asked.size(), 1u);
    // A name absent from the record is read as an empty string and fails the comparison instead of
    // throwing.
    EXPECT_EQ(asked[0]["record"]["userInfo"].value("userName", ""), "Stored");
    // The cooperative search must not send the multiplayer request as well.
    EXPECT_TRUE(Sent("fastStartMultiplayerGame").empty());
}

TEST_F(CooperativeMenuScreensTest, AMatchStartsTheCooperativeGame) {
    Connect(true);
    StartSearch();
    ASSERT_TRUE(Deliver("runCooperativeGame", "InProtoRunCooperativeGame", {{"gameId", 12}, {"isGameServer", true}}));
    // Checked with no further step: by the time Deliver returns, the match has ended the search
    // and set the mode.
    EXPECT_FALSE(timer->IsSearching());
    EXPECT_EQ(GameModeManager::CurrentMode(), GameModeEnum::Cooperative);
    // An id that was not set reads as 0 and so fails against 12.
    EXPECT_EQ(RM::GameId().value_or(0), 12);
}

TEST_F(CooperativeMenuScreensTest, CancelSendsTheCancelGoesBackAndAMatchLaterStartsNothing) {
    Connect(true);
    StartSearch();
    cancel->Click();
    // The cancel works within the click itself, with no frame and no answer from the server in
    // between.
    EXPECT_FALSE(timer->IsSearching());
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Cooperative);
    Flush();
    EXPECT_EQ(Sent("cancelFastStartCooperativeGame").size(), 1u);
    int modes = 0;
    // Subscribed after the cancel, so that only a mode change caused by the late match is counted.
    auto counting = GameModeManager::OnCurrentGameModeChange.Subscribe([&] { ++modes; });
    ASSERT_TRUE(Deliver("runCooperativeGame", "InProtoRunCooperativeGame", {{"gameId", 13}}));
    EXPECT_EQ(modes, 0);
}

TEST_F(CooperativeMenuScreensTest, TheSearchShownTwiceGoesBackOnceWhenNoGameIsFound) {
    Connect(true);
    StartSearch();
    // The second Show comes while the first search is still running. If each Show added a
    // listener, the single failure message would send the menu back twice.
    timer->Show();
    int backs = 0;
    auto counting = MenuManager::NeedShowCooperative.Subscribe([&] { ++backs; });
    ASSERT_TRUE(ServerSendsBare("fastStartCooperativeGameFailed"));
    ASSERT_TRUE(StepUntil([&] { return !timer->IsSearching(); }));
    // One more frame, so that a second way back arriving just after the first would still be
    // counted.
    Step();
    EXPECT_EQ(backs, 1) << "one subscription, however often the screen showed";
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Cooperative);
}

// The cooperative HUD on a level with a minimap.
class CooperativeHUDTest : public MinimapLevelFixture<SceneFixture> {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeMinimapLevel("MapContainer", {0, 0, 0});
        // The map is made before the HUD is shown, since showing the HUD puts the map into its
        // Both state, where the switch test starts.
        map = &engine::GameObject::Create("Minimap").AddComponent<MapManager>(settings);
        engine::GameObject& hudObject = engine::GameObject::Create("HUD");
        hudObject.AddComponent<ui::Panel>();
        CooperativeHUDPanelControl::Settings hudSettings;
        hudSettings.hideAtStart = false;
        hudSettings.myAltarHeroesHealthPrg =
            &engine::GameObject::Create("MyAltar", &hudObject.GetTransform()).AddComponent<ui::ProgressBar>();
        hudSettings.opponentAltarHeroesHealthPrg =
            &engine::GameObject::Create("OtherAltar", &hudObject.GetTransform()).AddComponent<ui::ProgressBar>();
        // The button sits on an object of its own with the icon as its child. The parts are made
        // before the control, because its settings take pointers to them.
        engine::GameObject& switchObject = engine::GameObject::Create("SwitchMap", &hudObject.GetTransform());
        hudSettings.switchMapBtn = &switchObject.AddComponent<ui::Button>();
        hudSettings.mapIconSprt =
            &engine::GameObject::Create("Icon", &switchObject.GetTransform()).AddComponent<ui::Sprite>();
        hud = &hudObject.AddComponent<CooperativeHUDPanelControl>(hudSettings);
        Step();
        hud->Show();
        Step();
    }

    MapManager* map = nullptr;
    CooperativeHUDPanelControl* hud = nullptr;
};

TEST_F(CooperativeHUDTest, ThreeSwitchesFromMyComeBackToMyWithItsIcon) {
    ASSERT_EQ(map->State(), MapManager::MapState::Both) << "showing the HUD shows both sides";
    // Set directly and not by a click, so that the loop makes the full round from My through
    // Opponent and Both back to My. The icon is first checked after a click, and its numbers run
    // downwards: 03, 02, 01.
    map->SetState(MapManager::MapState::My);
    const std::pair<MapManager::MapState, const char*> steps[] = {{MapManager::MapState::Opponent, "map_ico_03"},
                                                                  {MapManager::MapState::Both, "map_ico_02"},
                                                                  {MapManager::MapState::My, "map_ico_01"}};
    for (const auto& [state, icon] : steps) {
        hud->SwitchMapBtn()->Click();
        EXPECT_EQ(map->State(), state);
        EXPECT_EQ(hud->MapIconSprt()->SpriteName(), icon);
    }
}

struct CooperativeAltarCase {
    const char* name;
    int current;
    int maximum;
    float value;
};

class CooperativeAltarBarTest : public CooperativeHUDTest,
                                public ::testing::WithParamInterface<CooperativeAltarCase> {};

TEST_P(CooperativeAltarBarTest, TheOwnBarIsHealthOverAMaximumOfAtLeast1) {
    PlainPerson& altar = MakeUnitOf<PlainPerson>(Warrior::Settings{});
    // A starting value that no case expects, so an update that leaves the bar alone fails in every
    // case, the one for 0 included.
    hud->MyAltarHeroesHealthPrg()->SetValue(0.3f);
    hud->UpdateMyAltarHealth(altar, GetParam().current, GetParam().maximum);
    EXPECT_FLOAT_EQ(hud->MyAltarHeroesHealthPrg()->Value(), GetParam().value);
}

// The divisor is the larger of the maximum and 1. 25 of 100 gives 0.25; a maximum of 0 or -4
// counts as 1, so a health of 1 fills the bar and a health of 0 empties it without dividing by
// zero. 120 of 100 would be 1.2, and the bar stays at 1.
INSTANTIATE_TEST_SUITE_P(Health, CooperativeAltarBarTest,
                         ::testing::Values(CooperativeAltarCase{"Quarter", 25, 100, 0.25f},
                                           CooperativeAltarCase{"NoMaximumButAlive", 1, 0, 1},
                                           CooperativeAltarCase{"NoMaximumAndDead", 0, 0, 0},
                                           CooperativeAltarCase{"NegativeMaximum", 1, -4, 1},
                                           CooperativeAltarCase{"AboveTheMaximum", 120, 100, 1}),
                         [](const ::testing::TestParamInfo<CooperativeAltarCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(CooperativeHUDTest, TheOtherBarFollowsTheModesAltarEventOnlyForAnAltar) {
    hud->OpponentAltarHeroesHealthPrg()->SetValue(0.75f);
    PersonInfo hero(2, PersonType::Hero);
    hero.health = 10;
    hero.maxHealth = 100;
    // The event belongs to the class, so it can be raised without a mode object. The hero's 10 of
    // 100 would move the bar to 0.1; it must stay at 0.75.
    ActionExtension::SafeInvoke(CooperativeModeManager::OnOpponentAltarHeroHealthChanged, hero);
    EXPECT_FLOAT_EQ(hud->OpponentAltarHeroesHealthPrg()->Value(), 0.75f);
    PersonInfo altar(3, PersonType::Altar);
    altar.health = 40;
    altar.maxHealth = 80;
    // The same event with an altar of 40 out of 80 moves the bar to 0.5, which shows that the HUD
    // was listening all along and passed over the hero because of its type.
    ActionExtension::SafeInvoke(CooperativeModeManager::OnOpponentAltarHeroHealthChanged, altar);
    EXPECT_FLOAT_EQ(hud->OpponentAltarHeroesHealthPrg()->Value(), 0.5f);

    // After this the event should have no listener left, which is what the false result stands
    // for. Another subscriber still alive in this test would make the check fail.
    hud->Relese();
    altar.health = 80;
    EXPECT_FALSE(ActionExtension::SafeInvoke(CooperativeModeManager::OnOpponentAltarHeroHealthChanged, altar))
        << "released, the HUD follows the event no more";
}

}  // namespace
}  // namespace tarnvale::test
