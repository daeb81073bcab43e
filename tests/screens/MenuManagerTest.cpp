/*
 * Drives MenuManager through its show and back calls and checks the current state, the history and
 * the order of the events raised. The fixture subscribes to the manager's static events, and each
 * callback appends a line of text to one list, which a test takes and empties between steps. A
 * show call puts the state being left into the history, and OnShowPrevious takes the newest entry
 * out again. Events and current state belong to the class, not to an object, so subscriptions are
 * dropped after each test.
 */
#include "screens/MenuManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/StageRows.h"

namespace tarnvale::test {
namespace {

// The menu scene: a menu manager (started) and what it raises, by name.
class MenuManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        menu_ = &engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        // Must come before the step: the start raises the global map event, and the first test
        // expects to find it recorded.
        Listen();
        Step();  // its start shows the global map
    }

    void Listen() {
        // Keeps the bare pointer to the name, so pass string literals, which outlive the
        // subscription.
        auto plain = [this](engine::StaticEvent<void()>& event, const char* name) {
            tokens_.push_back(event.Subscribe([this, name] { raised_.emplace_back(name); }));
        };
        plain(MenuManager::StateChanged, "StateChanged");
        plain(MenuManager::NeedShowGlobalMap, "GlobalMap");
        plain(MenuManager::NeedShowChooseHero, "ChooseHero");
        plain(MenuManager::NeedShowStartStage, "StartStage");
        plain(MenuManager::NeedShowGameSettings, "GameSettings");
        tokens_.push_back(
            MenuManager::NeedShowStore.Subscribe([this](StoreType t) { raised_.push_back("Store " + ToString(t)); }));
        tokens_.push_back(
            MenuManager::NeedShowShop.Subscribe([this](ShopType t) { raised_.push_back("Shop " + ToString(t)); }));
        tokens_.push_back(MenuManager::NeedShowLeaderboard.Subscribe(
            [this](LeaderboardType t) { raised_.push_back("Leaderboard " + ToString(t)); }));
        tokens_.push_back(MenuManager::NeedShowChestRewards.Subscribe(
            [this](const Chest& c) { raised_.push_back("ChestRewards " + c.id); }));
    }

    // Newest first: the entry at the front is the one that OnShowPrevious goes back to.
    std::vector<MenuStateEnum> History() const {
        std::vector<MenuStateEnum> states;
        for (const MenuManager::Entry& entry : menu_->PreviousStates()) states.push_back(entry->State());
        return states;
    }

    // Empties the list as it returns it, so the next check sees only what was raised since.
    std::vector<std::string> TakeRaised() { return std::exchange(raised_, {}); }

    void TearDown() override {
        // The callbacks capture this fixture, so they go before the scene is taken down.
        tokens_.clear();
        SceneFixture::TearDown();
    }

    MenuManager* menu_ = nullptr;
    std::vector<std::string> raised_;
    std::vector<engine::Subscription> tokens_;
};

TEST_F(MenuManagerTest, TheWorkedHistorySequence) {
    EXPECT_EQ(TakeRaised(), std::vector<std::string>{"GlobalMap"}) << "the start only shows the map";
    EXPECT_EQ(History(), std::vector<MenuStateEnum>{MenuStateEnum::GlobalMap});

    menu_->OnShowStore(StoreType::Rune);
    EXPECT_EQ(History(), std::vector<MenuStateEnum>{MenuStateEnum::GlobalMap}) << "no second global map";
    // Leaving the store pushes the store; the shop is now current and is not in the history
    // itself.
    menu_->OnShowShop(ShopType::Items);
    EXPECT_EQ(History(), (std::vector<MenuStateEnum>{MenuStateEnum::Store, MenuStateEnum::GlobalMap}));
    TakeRaised();

    menu_->OnShowPrevious();
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Store);
    EXPECT_EQ(TakeRaised(), (std::vector<std::string>{"StateChanged", "Store Rune"}));

    // This takes the last entry, the global map, and the history is filled again at once, so a
    // further step back still has a target.
    menu_->OnShowPrevious();
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
    EXPECT_EQ(History(), std::vector<MenuStateEnum>{MenuStateEnum::GlobalMap}) << "refilled with one global map";
    EXPECT_EQ(TakeRaised(), (std::vector<std::string>{"StateChanged", "GlobalMap"}));

    // The state stays GlobalMap, so StateChanged is not raised, only the request to show the map.
    menu_->OnShowPrevious();
    EXPECT_EQ(TakeRaised(), std::vector<std::string>{"GlobalMap"}) << "back on the map shows the map again";
}

TEST_F(MenuManagerTest, TheSameStateWithAnotherTabKeepsTheOldEntryButRaisesTheNewTab) {
    menu_->OnShowStore(StoreType::Rune);
    menu_->OnShowGameSettings();
    menu_->OnShowPrevious();
    TakeRaised();

    // The store is already current, so nothing is pushed and the current entry keeps Rune,
    // although listeners are told Gold. Leaving for the settings then pushes that Rune entry,
    // which is what the way back raises.
    menu_->OnShowStore(StoreType::Gold);
    EXPECT_EQ(TakeRaised(), std::vector<std::string>{"Store Gold"}) << "no StateChanged";

    menu_->OnShowGameSettings();
    menu_->OnShowPrevious();
    EXPECT_EQ(TakeRaised().back(), "Store Rune") << "the entry kept its first tab";
}

TEST_F(MenuManagerTest, ALeaderboardAfterTheStorePushesTheStore) {
    menu_->OnShowStore(StoreType::Gold);
    menu_->OnShowLeaderboard(LeaderboardType::Friends);
    EXPECT_EQ(History(), (std::vector<MenuStateEnum>{MenuStateEnum::Store, MenuStateEnum::GlobalMap}));
}

TEST_F(MenuManagerTest, BackToChestRewardsMakesItCurrentWithoutAnEvent) {
    menu_->OnShowChestRewards(Chest{"map_chest_1"});
    menu_->OnShowChooseHero();
    TakeRaised();

    menu_->OnShowPrevious();

    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::ChestRewards);
    // The whole list is compared, so a ChestRewards line would fail here. Going back to a store or
    // a start stage raises StateChanged and then that screen's own event.
    EXPECT_EQ(TakeRaised(), std::vector<std::string>{"StateChanged"});
}

TEST_F(MenuManagerTest, BackToAStartStageShowsItAndLeavesOneGlobalMap) {
    menu_->OnShowStartStage();
    menu_->OnShowChooseHero();
    ASSERT_EQ(History(), (std::vector<MenuStateEnum>{MenuStateEnum::StartStage, MenuStateEnum::GlobalMap}));
    TakeRaised();

    menu_->OnShowPrevious();
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::StartStage);
    EXPECT_EQ(TakeRaised(), (std::vector<std::string>{"StateChanged", "StartStage"}));
    // One step back takes out only the StartStage entry; the global map below it stays.
    EXPECT_EQ(History(), std::vector<MenuStateEnum>{MenuStateEnum::GlobalMap});
}

TEST_F(MenuManagerTest, StartTutorialGameUpdatesTheProfileTwiceAndLoadsTheFirstStage) {
    // Created before the call under test, so that it can count the profile updates made there.
    AnalyticsRecorders recorders;
    engine::GameObject::Create("Mode").AddComponent<GameModeManager>();
    engine::GameObject::Create("Loading").AddComponent<LoadingLevelManager>();
    // The second stage is listed first, so picking simply the first row would give E1_S2_N and
    // fail the last check.
    test::PlaceStageTable(DataDir(), {{.id = "E1_S2_N", .episode = "1", .stage = "2", .level = "Level_002"},
                                      {.id = "E1_S1_N", .episode = "1", .stage = "1", .level = "Level_001"}});
    engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();

    menu_->StartTutorialGame();

    EXPECT_EQ(recorders.analytics->ProfileUpdates(), 2);
    EXPECT_EQ(GameModeManager::CurrentMode(), GameModeEnum::Adventure);
    EXPECT_EQ(LoadingLevelManager::TargetScene(), Scenes::AdventureLevel1_summer);
    // Asserts before the dereference below, so a missing selection ends the test here.
    ASSERT_TRUE(AdventureModeManager::SelectedStage());
    EXPECT_EQ(AdventureModeManager::SelectedStage()->Id(), "E1_S1_N");
}

TEST_F(MenuManagerTest, DestroyingTheMenuEmptiesItsEvents) {
    // Drops the fixture's own subscriptions, leaving the local one as the only one made here. That
    // token is still alive at the check, so it is the destruction of the menu that empties the
    // event.
    tokens_.clear();
    auto token = MenuManager::NeedShowStore.Subscribe([](StoreType) {});
    engine::DestroyNow(&menu_->GetGameObject());
    EXPECT_FALSE(MenuManager::NeedShowStore.HasSubscribers());
    // Static, so it can still be read when the menu object is gone; menu_ must not be used from
    // here on.
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
}

}  // namespace
}  // namespace tarnvale::test
