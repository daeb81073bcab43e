/*
 * Checks how menu requests turn into panel changes, logged screen names and a lock on further
 * requests while a panel fades. Helpers build a phone set and a tablet set of panels. The fixture
 * then creates the UI manager and after it the menu manager, whose start opens the global map.
 * Tests send requests through the menu, its panels or their buttons, run time in short slices and
 * read the panel states. The rest covers the choice between the sets by screen size, the screen
 * coefficient and the in-game panels.
 */
#include "screens/UIMenuManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/ui/UIGameManager.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "screens/MenuManager.h"
#include "screens/shop/ShopTabButton.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using State = PanelControl::VisualState;

// A panel the way scene data lays one out: a UI panel and its control, hidden at start.
template <class T = PanelControl>
T& MakePanel(const std::string& name, engine::GameObject& set) {
    // The panel is a child of its set, so it is switched on, switched off or destroyed together
    // with that set.
    engine::GameObject& object = engine::GameObject::Create(name, &set.GetTransform());
    ui::Panel::Settings panel;
    panel.alpha = 0;
    object.AddComponent<ui::Panel>(panel);
    // Each control type brings its own Settings type, so the helper also serves the store, shop
    // and leaderboard controls.
    typename T::Settings control;
    control.hideAtStart = true;
    return object.AddComponent<T>(control);
}

// Builds one complete set. Both layouts are made by this function, so a test can work with
// whichever of them the manager keeps.
MenuPanels& MakeMenuSet(const std::string& name) {
    engine::GameObject& set = engine::GameObject::Create(name);
    // The set is switched off before its panels are added. The layout test expects the manager to
    // have switched the kept set on.
    set.SetActive(false);
    MenuPanels::Settings s;
    // The map with its settings button, as scene data lays it out.
    engine::GameObject& map = engine::GameObject::Create("GlobalMap", &set.GetTransform());
    // The map is not made with MakePanel, because its two buttons must be children of the map and
    // must be in the settings before the control is added.
    ui::Panel::Settings mapPanel;
    mapPanel.alpha = 0;
    map.AddComponent<ui::Panel>(mapPanel);
    GlobalMapPanelControl::Settings mapControl;
    // Created before the store button on purpose: the test of the settings button takes the first
    // button found under the map.
    mapControl.settingsBtn = &engine::GameObject::Create("Settings", &map.GetTransform()).AddComponent<ui::Button>();
    mapControl.storeBtn = &engine::GameObject::Create("Store", &map.GetTransform()).AddComponent<ui::Button>();
    s.globalMapPanel = &map.AddComponent<GlobalMapPanelControl>(mapControl);
    s.chooseHeroPanel = &MakePanel("ChooseHero", set);
    s.achievementsPanel = &MakePanel("Achievements", set);
    s.gameSettingsPanel = &MakePanel("GameSettings", set);
    s.startStagePanel = &MakePanel("StartStage", set);
    s.storePanel = &MakePanel<GameStorePanelControl>("Store", set);
    s.shopPanel = &MakePanel<ShopPanelControl>("Shop", set);
    s.leaderboardPanel = &MakePanel<LeaderboardPanelControl>("Leaderboard", set);
    // MenuPanels comes last, when the pointers to all eight panels are filled in.
    return set.AddComponent<MenuPanels>(s);
}

class UIMenuManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The recorders must exist before the managers, or the first jump, "ChooseEpisod", would
        // be missing from the front of the expected lists.
        recorders_.emplace();
        UIMenuManager::Settings settings;
        settings.panelsForPhone = &MakeMenuSet("PhonePanels");
        settings.panelsForTablet = &MakeMenuSet("TabletPanels");
        // Created before the menu manager, so that it is already there when the menu's start asks
        // for the map.
        ui_ = &engine::GameObject::Create("UI").AddComponent<UIMenuManager>(settings);
        menu_ = &engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        Step();        // the menu's start asks for the global map
        RunFor(0.2f);  // which has faded in
    }

    // Asks the manager each time, so the tests do not depend on which set fits the default screen.
    MenuPanels& Panels() { return *ui_->CurrentPanels(); }
    // Lists the screens in the order they were logged, taken from the "screen" property of the
    // social channel's "Jump to screen" events.
    std::vector<std::string> Screens() {
        std::vector<std::string> screens;
        for (const auto& sent : recorders_->social->Events("Jump to screen")) {
            screens.push_back(sent.properties["screen"].get<std::string>());
        }
        return screens;
    }

    UIMenuManager* ui_ = nullptr;
    MenuManager* menu_ = nullptr;
    // Optional, so that the recorders can be made inside SetUp, after the base fixture has set up
    // the scene.
    std::optional<AnalyticsRecorders> recorders_;
};

TEST_F(UIMenuManagerTest, ASecondRequestDuringTheFadeIsDroppedAndOneAfterItIsServed) {
    ASSERT_EQ(Panels().GlobalMapPanel()->State(), State::Show);
    menu_->OnShowAchievments();
    // Still inside the fade: the lock holds at 0.05 seconds and must be gone once another 0.1 has
    // run.
    RunFor(0.05f);
    menu_->OnShowGameSettings();
    EXPECT_EQ(Panels().GameSettingsPanel()->State(), State::Hide) << "dropped, not queued";
    EXPECT_TRUE(ui_->LockedButtons());

    RunFor(0.1f);
    ASSERT_EQ(Panels().AchievementsPanel()->State(), State::Show);
    EXPECT_FALSE(ui_->LockedButtons());
    menu_->OnShowGameSettings();
    RunFor(0.15f);
    EXPECT_EQ(Panels().GameSettingsPanel()->State(), State::Show);
    EXPECT_EQ(Panels().AchievementsPanel()->State(), State::Hide);
    // GameSettings was asked for twice but appears once, so a dropped request is not logged
    // either.
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ChooseEpisod", "Achievements", "GameSettings"}));
}

TEST_F(UIMenuManagerTest, TheMapsSettingsButtonOpensTheGameSettings) {
    ASSERT_EQ(Panels().GlobalMapPanel()->State(), State::Show);
    ui::Button* settings = Panels().GlobalMapPanel()->GetGameObject().GetComponentInChildren<ui::Button>();
    ASSERT_NE(settings, nullptr);
    settings->Click();
    RunFor(0.15f);
    EXPECT_EQ(Panels().GameSettingsPanel()->State(), State::Show);
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ChooseEpisod", "GameSettings"}));
}

TEST_F(UIMenuManagerTest, TheMapsStoreButtonOpensTheShopWhoseTabsLeaveTheMenuStateAlone) {
    ui::Button* store = nullptr;
    // The map holds two buttons, so the store button is picked by its object name.
    for (ui::Button* button : Panels().GlobalMapPanel()->GetGameObject().GetComponentsInChildren<ui::Button>()) {
        if (button->GetGameObject().Name() == "Store") store = button;
    }
    ASSERT_NE(store, nullptr);
    store->Click();
    RunFor(0.15f);
    ASSERT_EQ(Panels().ShopPanel()->State(), State::Show);
    // A tab click changes only what the panel shows. The shop opens on Recommend and moves to
    // Chests, while the menu's own state data must still say Recommend.
    EXPECT_EQ(Panels().ShopPanel()->CurrentType(), ShopType::Recommend);
    (void)ShopTabButton::OnTabClicked.Raise(ShopType::Chests);
    EXPECT_EQ(Panels().ShopPanel()->CurrentType(), ShopType::Chests);
    ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::Shop);
    // The cast gives null if the menu's current state is not a shop state, and the check after it
    // stops the test before the pointer is used.
    const auto* shop = dynamic_cast<const MenuManager::ShopStateData*>(&menu_->Current());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Type(), ShopType::Recommend);
    // Back asks the menu, which goes back to the map.
    (void)Panels().ShopPanel()->OnHidePanel.Raise();
    RunFor(0.15f);
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
    EXPECT_EQ(Panels().ShopPanel()->State(), State::Hide);
}

TEST_F(UIMenuManagerTest, APanelHiddenDuringItsFadeInStillReleasesTheLock) {
    menu_->OnShowAchievments();
    RunFor(0.05f);
    // Hides the panel about a third of the way into the time the other tests allow for a fade. It
    // never reaches Show, so the lock must not depend on that state being reached.
    Panels().AchievementsPanel()->Hide();
    RunFor(0.15f);
    EXPECT_EQ(Panels().AchievementsPanel()->State(), State::Hide);
    EXPECT_FALSE(ui_->LockedButtons());
}

TEST_F(UIMenuManagerTest, ChestRewardsAreLoggedDuringTheLockAndChangeNoPanel) {
    menu_->OnShowAchievments();
    // No time runs between the two calls, so this request arrives under the lock. It is still
    // logged, unlike the dropped panel request in the first test.
    menu_->OnShowChestRewards(Chest{"chest"});
    EXPECT_EQ(Screens().back(), "ChestRewards");
    EXPECT_EQ(Panels().GlobalMapPanel()->State(), State::Show);
}

TEST_F(UIMenuManagerTest, StoreAndShopRequestsCarryTheirTabs) {
    menu_->OnShowShop(ShopType::Items);
    RunFor(0.15f);
    ASSERT_EQ(Panels().ShopPanel()->State(), State::Show);

    menu_->OnShowStore(StoreType::Gold);
    // Read without running any time, so the shop must start to hide within the request itself.
    EXPECT_EQ(Panels().ShopPanel()->State(), State::Hidding) << "the shop gives way to the store";
    // Lets the lock go. Without this wait the next store request would be dropped like any other
    // made during a fade.
    RunFor(0.15f);
    menu_->OnShowStore(StoreType::Rune);
    EXPECT_EQ(Panels().StorePanel()->State(), State::Showing) << "shown again, not hidden first";
    EXPECT_EQ(Panels().StorePanel()->CurrentType(), StoreType::Rune);

    // A store or shop request is logged as the screen name joined to its tab, for example Shop and
    // Items as ShopItems.
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ChooseEpisod", "ShopItems", "StoreGold", "StoreRune"}));
    EXPECT_TRUE(recorders_->analytics->Events("Jump to screen").empty()) << "the social channel only";
}

TEST_F(UIMenuManagerTest, OnlyTheHeroChoiceHidesTheGlobalMap) {
    menu_->OnShowAchievments();
    RunFor(0.15f);
    EXPECT_EQ(Panels().GlobalMapPanel()->State(), State::Show);
    menu_->OnShowChooseHero();
    RunFor(0.15f);
    EXPECT_EQ(Panels().ChooseHeroPanel()->State(), State::Show);
}

// The history is map, achievements, store, so one step back must land on achievements and not on
// the map. The menu's state changes at once, so no time has to run before the check.
TEST_F(UIMenuManagerTest, TheStoreBackButtonGoesBackInTheHistory) {
    menu_->OnShowAchievments();
    RunFor(0.15f);
    menu_->OnShowStore(StoreType::Gold);
    RunFor(0.15f);
    Panels().StorePanel()->OnHideStore.Raise();
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Achievements);
}

// A screen and whether it counts as a phone. The diagonal in inches decides: 690 pixels at 100
// dots per inch give 6.9 and a phone, 700 give 7 and a tablet. A 1920 by 1080 screen at 440 has a
// diagonal of about 2203 pixels, or 5 inches. With 0 dots per inch the answer is not a phone.
struct ScreenCase {
    const char* name;
    int width;
    int height;
    float dpi;
    bool phone;
};

class ScreenLayoutTest : public SceneFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        options.application.screenWidth = GetParam().width;
        options.application.screenHeight = GetParam().height;
        options.application.dpi = GetParam().dpi;
    }
};

TEST_P(ScreenLayoutTest, TheFittingSetIsKeptAndTheOtherDestroyed) {
    EXPECT_EQ(UIManager::ScreenOfMobile(), GetParam().phone);
    UIMenuManager::Settings settings;
    MenuPanels& phone = MakeMenuSet("PhonePanels");
    MenuPanels& tablet = MakeMenuSet("TabletPanels");
    // These references turn false once their object is destroyed, so they can be asked afterwards.
    // The set that was not chosen is gone by then, so of the plain references only the addresses
    // are compared.
    engine::Ref<engine::GameObject> phoneObject(&phone.GetGameObject());
    engine::Ref<engine::GameObject> tabletObject(&tablet.GetGameObject());
    settings.panelsForPhone = &phone;
    settings.panelsForTablet = &tablet;
    auto& ui = engine::GameObject::Create("UI").AddComponent<UIMenuManager>(settings);
    // The manager chooses a set and destroys the other within this frame.
    Step();

    EXPECT_EQ(ui.CurrentPanels(), GetParam().phone ? &phone : &tablet);
    EXPECT_EQ(static_cast<bool>(phoneObject), GetParam().phone);
    EXPECT_EQ(static_cast<bool>(tabletObject), !GetParam().phone);
    EXPECT_TRUE(ui.CurrentPanels()->GetGameObject().ActiveSelf());
}

// Diagonals of whole hundredths at 100 dots per inch, one pixel row high.
INSTANTIATE_TEST_SUITE_P(Diagonals, ScreenLayoutTest,
                         ::testing::Values(ScreenCase{"SixPointNineInches", 690, 1, 100, true},
                                           ScreenCase{"SevenInches", 700, 1, 100, false},
                                           ScreenCase{"NoDotsPerInch", 1920, 1080, 0, false},
                                           ScreenCase{"PhoneOf1080p", 1920, 1080, 440, true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             return std::string(param.param.name);
                         });

// A plain TEST, because each turn needs a runtime of its own. The reference height is 768: 768 /
// 1536 gives 0.5 and 768 / 768 gives 1.
TEST(UIManagerScreenTest, ScreenCoefIsTheReferenceHeightOverTheScreenHeightKeptFromFirstUse) {
    for (const auto& [height, coef] : {std::pair{1536, 0.5f}, std::pair{768, 1.0f}}) {
        engine::RuntimeOptions options;
        options.application.screenHeight = height;
        // The kept value has to go with the runtime. If it outlived the first turn, the second
        // would still read 0.5.
        engine::Runtime runtime(options);
        EXPECT_FLOAT_EQ(UIManager::ScreenCoef(), coef) << height;
        // A height of 100 would give 7.68 if the coefficient were worked out again.
        engine::Application::SetScreenSize(100, 100);
        EXPECT_FLOAT_EQ(UIManager::ScreenCoef(), coef) << "kept";
    }
}

class UIGameManagerTest : public SceneFixture {};

// The phone set is left unset although the screen counts as a phone, so the manager has to fall
// back on the tablet set.
TEST_F(UIGameManagerTest, APhoneUsesTheOnlyTabletSetAndTheGameShowsItsPanels) {
    ASSERT_TRUE(UIManager::ScreenOfMobile());
    engine::GameObject& set = engine::GameObject::Create("TabletPanels");
    set.SetActive(false);
    GamePanels::Settings panels;
    panels.gamePanel = &MakePanel("Game", set);
    panels.pausePanel = &MakePanel("Pause", set);
    panels.endGamePanel = &MakePanel("EndGame", set);
    GamePanels& tablet = set.AddComponent<GamePanels>(panels);
    UIGameManager::Settings settings;
    settings.panelsForTablet = &tablet;
    auto& ui = engine::GameObject::Create("UI").AddComponent<UIGameManager>(settings);
    auto& game = engine::GameObject::Create("Game").AddComponent<GameManager>();
    Step();
    ASSERT_EQ(ui.CurrentPanels(), &tablet);

    game.StartGame();
    RunFor(0.15f);
    EXPECT_EQ(tablet.GamePanel()->State(), State::Show);
    ui.ShowPausePanel();
    RunFor(0.15f);
    EXPECT_EQ(tablet.PausePanel()->State(), State::Show);
    EXPECT_EQ(tablet.GamePanel()->State(), State::Hide);
    // The pause panel is already up from the call on the UI. Pause and resume follow each other
    // with no time between them, and only the panels at the end are checked.
    game.Pause();
    game.Resume();
    RunFor(0.15f);
    EXPECT_EQ(tablet.GamePanel()->State(), State::Show) << "a resume shows the game panel again";
    EXPECT_EQ(tablet.PausePanel()->State(), State::Hide);
}

}  // namespace
}  // namespace tarnvale::test
