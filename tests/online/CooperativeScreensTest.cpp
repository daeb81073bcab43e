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
#include "online/ServerDoesntAvaliableControl.h"
#include "platform/engine/GameObject.h"
#include "platform/services/SocialNetworkSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "tests/levels/MinimapTestSupport.h"
#include "tests/net/OnlineFixture.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/GamePersonTestSupport.h"

namespace tarnvale::test {
namespace {

using RM = RequestManager;

// The cooperative main screen and its search screen in the menu, against the
// loopback game server.
class CooperativeMenuScreensTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        menu = &engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        platform::SocialAccount account;
        account.userId = "42";
        account.token = "tok";
        platform::SocialNetworkSdk::SetAccount(account);
        platform::SocialNetworkSdk::SetLoggedIn(true);
        PlayersManager::SetUserName("Stored");

        engine::GameObject& popupObject = engine::GameObject::Create("NoServer");
        popupObject.AddComponent<ui::Panel>().SetAlpha(0);
        popup = &popupObject.AddComponent<ServerDoesntAvaliableControl>();

        engine::GameObject& root = engine::GameObject::Create("Cooperative");
        root.AddComponent<ui::Panel>().SetAlpha(0);
        auto child = [&root](const char* name) -> engine::GameObject& {
            return engine::GameObject::Create(name, &root.GetTransform());
        };
        CooperativeMainInfoPanelControl::Settings settings;
        settings.serverDoesntAvaliablePanel = popup;
        settings.playerNameInput = input = &child("Name").AddComponent<ui::TextEntry>();
        settings.winsAmountLbl = wins = &child("Wins").AddComponent<ui::Label>();
        settings.rankLbl = rank = &child("Rank").AddComponent<ui::Label>();
        settings.additionalInfoLbl = info = &child("Info").AddComponent<ui::Label>();
        settings.additionalInfoKey = "MS_Multiplayer_rankRate";
        settings.battleBtn = battle = &child("Battle").AddComponent<ui::Button>();
        main = &root.AddComponent<CooperativeMainInfoPanelControl>(settings);

        engine::GameObject& searchRoot = engine::GameObject::Create("Search");
        searchRoot.AddComponent<ui::Panel>().SetAlpha(0);
        CooperativeTimerPanelControl::Settings search;
        search.searchingInfoKey = "MS_Cooperative_searching";
        search.searchingInfoLbl = searchText =
            &engine::GameObject::Create("Text", &searchRoot.GetTransform()).AddComponent<ui::Label>();
        search.cancelBtn = cancel =
            &engine::GameObject::Create("Cancel", &searchRoot.GetTransform()).AddComponent<ui::Button>();
        timer = &searchRoot.AddComponent<CooperativeTimerPanelControl>(search);
        RunFor(0.2f);  // the screens have hidden themselves
    }

    // Connected and logged in at the game server.
    void Connect() {
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
        requests_->ActivateUserRequest("earlier-token");
        ASSERT_TRUE(ServerSends("activateUserResult", "InProtoActivateUserResult", {{"result", 1}, {"token", "t"}}));
        ASSERT_TRUE(StepUntil([] { return RM::ActivationsOutstanding() == 0; }));
        ASSERT_TRUE(RM::IsLoggedIn());
    }

    // The main screen, then the battle: the search screen shows as the menu's state machine would.
    void StartSearch() {
        menu->OnShowCooperative();
        main->Show();
        RunFor(0.2f);
        battle->Click();
        ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::FindCooperativeTimer);
        timer->Show();
        RunFor(0.2f);
    }

    MenuManager* menu = nullptr;
    ServerDoesntAvaliableControl* popup = nullptr;
    CooperativeMainInfoPanelControl* main = nullptr;
    ui::TextEntry* input = nullptr;
    ui::Label* wins = nullptr;
    ui::Label* rank = nullptr;
    ui::Label* info = nullptr;
    ui::Button* battle = nullptr;
    CooperativeTimerPanelControl* timer = nullptr;
    ui::Label* searchText = nullptr;
    ui::Button* cancel = nullptr;
};

TEST_F(CooperativeMenuScreensTest, TheMainScreenShowsTheMultiplayerWinsAndRank) {
    PlayersManager::SetMultiplayerRank(9);
    main->Show();
    RunFor(0.2f);
    EXPECT_TRUE(main->IsVisible());
    EXPECT_EQ(input->Value(), "Stored");
    EXPECT_EQ(wins->Text(), "0");
    EXPECT_EQ(rank->Text(), "9");
}

struct RateCase {
    const char* name;
    float rate;
    const char* shown;  // the caption, or "" for none
};

class CooperativeRankRateTest : public CooperativeMenuScreensTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(CooperativeRankRateTest, TheRateShowsItsWholePercentOnlyAbove0) {
    if (GetParam().rate >= 0) PlayersManager::SetMultiplayerRankRatePercent(GetParam().rate);
    main->Show();
    EXPECT_EQ(info->Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rates, CooperativeRankRateTest,
                         ::testing::Values(RateCase{"CutToAWholePercent", 0.257f, "Better than 25% of players"},
                                           RateCase{"Zero", 0.0f, ""}, RateCase{"NoneYet", -1.0f, ""}),
                         [](const ::testing::TestParamInfo<RateCase>& tested) {
                             return std::string(tested.param.name);
                         });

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
    StartOnline();
    ASSERT_TRUE(StepUntilOpen());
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
    Connect();
    StartSearch();
    EXPECT_FALSE(main->IsVisible()) << "the main screen goes with the battle";
    EXPECT_EQ(searchText->Text(), "Searching for a partner... 0 s (about 25 s)");
    RunFor(0.85f);
    EXPECT_EQ(searchText->Text(), "Searching for a partner... 1 s (about 25 s)");
    RunFor(1.0f);
    EXPECT_EQ(searchText->Text(), "Searching for a partner... 2 s (about 25 s)");
    EXPECT_TRUE(timer->IsSearching());

    Flush();
    const std::vector<Json> asked = Sent("fastStartCooperativeGame");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["record"]["userInfo"].value("userName", ""), "Stored");
    EXPECT_TRUE(Sent("fastStartMultiplayerGame").empty());
}

TEST_F(CooperativeMenuScreensTest, AMatchStartsTheCooperativeGame) {
    Connect();
    StartSearch();
    ASSERT_TRUE(Deliver("runCooperativeGame", "InProtoRunCooperativeGame", {{"gameId", 12}, {"isGameServer", true}}));
    EXPECT_FALSE(timer->IsSearching());
    EXPECT_EQ(GameModeManager::CurrentMode(), GameModeEnum::Cooperative);
    EXPECT_EQ(RM::GameId().value_or(0), 12);
}

TEST_F(CooperativeMenuScreensTest, CancelSendsTheCancelGoesBackAndAMatchLaterStartsNothing) {
    Connect();
    StartSearch();
    cancel->Click();
    EXPECT_FALSE(timer->IsSearching());
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Cooperative);
    Flush();
    EXPECT_EQ(Sent("cancelFastStartCooperativeGame").size(), 1u);
    int modes = 0;
    auto counting = GameModeManager::OnCurrentGameModeChange.Subscribe([&] { ++modes; });
    ASSERT_TRUE(Deliver("runCooperativeGame", "InProtoRunCooperativeGame", {{"gameId", 13}}));
    EXPECT_EQ(modes, 0);
}

TEST_F(CooperativeMenuScreensTest, TheSearchShownTwiceGoesBackOnceWhenNoGameIsFound) {
    Connect();
    StartSearch();
    timer->Show();
    int backs = 0;
    auto counting = MenuManager::NeedShowCooperative.Subscribe([&] { ++backs; });
    ASSERT_TRUE(ServerSendsBare("fastStartCooperativeGameFailed"));
    ASSERT_TRUE(StepUntil([&] { return !timer->IsSearching(); }));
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
        map = &engine::GameObject::Create("Minimap").AddComponent<MapManager>(settings);
        engine::GameObject& hudObject = engine::GameObject::Create("HUD");
        hudObject.AddComponent<ui::Panel>();
        CooperativeHUDPanelControl::Settings hudSettings;
        hudSettings.hideAtStart = false;
        hudSettings.myAltarHeroesHealthPrg =
            &engine::GameObject::Create("MyAltar", &hudObject.GetTransform()).AddComponent<ui::ProgressBar>();
        hudSettings.opponentAltarHeroesHealthPrg =
            &engine::GameObject::Create("OtherAltar", &hudObject.GetTransform()).AddComponent<ui::ProgressBar>();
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

struct AltarCase {
    const char* name;
    int current;
    int maximum;
    float value;
};

class CooperativeAltarBarTest : public CooperativeHUDTest, public ::testing::WithParamInterface<AltarCase> {};

TEST_P(CooperativeAltarBarTest, TheOwnBarIsHealthOverAMaximumOfAtLeast1) {
    PlainPerson& altar = MakeUnitOf<PlainPerson>(Warrior::Settings{});
    hud->MyAltarHeroesHealthPrg()->SetValue(0.3f);
    hud->UpdateMyAltarHealth(altar, GetParam().current, GetParam().maximum);
    EXPECT_FLOAT_EQ(hud->MyAltarHeroesHealthPrg()->Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Health, CooperativeAltarBarTest,
    ::testing::Values(AltarCase{"Quarter", 25, 100, 0.25f}, AltarCase{"NoMaximumButAlive", 1, 0, 1},
                      AltarCase{"NoMaximumAndDead", 0, 0, 0}, AltarCase{"NegativeMaximum", 1, -4, 1},
                      AltarCase{"AboveTheMaximum", 120, 100, 1}),
    [](const ::testing::TestParamInfo<AltarCase>& tested) { return std::string(tested.param.name); });

TEST_F(CooperativeHUDTest, TheOtherBarFollowsTheModesAltarEventOnlyForAnAltar) {
    hud->OpponentAltarHeroesHealthPrg()->SetValue(0.75f);
    PersonInfo hero(2, PersonType::Hero);
    hero.health = 10;
    hero.maxHealth = 100;
    ActionExtension::SafeInvoke(CooperativeModeManager::OnOpponentAltarHeroHealthChanged, hero);
    EXPECT_FLOAT_EQ(hud->OpponentAltarHeroesHealthPrg()->Value(), 0.75f);
    PersonInfo altar(3, PersonType::Altar);
    altar.health = 40;
    altar.maxHealth = 80;
    ActionExtension::SafeInvoke(CooperativeModeManager::OnOpponentAltarHeroHealthChanged, altar);
    EXPECT_FLOAT_EQ(hud->OpponentAltarHeroesHealthPrg()->Value(), 0.5f);

    hud->Relese();
    altar.health = 80;
    EXPECT_FALSE(ActionExtension::SafeInvoke(CooperativeModeManager::OnOpponentAltarHeroHealthChanged, altar))
        << "released, the HUD follows the event no more";
}

}  // namespace
}  // namespace tarnvale::test
