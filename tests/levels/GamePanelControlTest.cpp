/*
 * Drives a level's root panel together with its HUD, talent tree, respawn panel and store, and
 * compares which panels are really on screen with which ones the root has marked as open. The
 * marks outlast hiding: when a pause or a plain Hide covers the root, it keeps them and uses them
 * to bring the same panels back. Build wires the whole set and starts the game; a test then clicks
 * or raises events and lets the fades finish with Settle before it looks at the panels. The game
 * mode matters throughout, because an adventure is paused by its store and its pause button while
 * a multiplayer level runs on.
 */
#include "levels/GamePanelControl.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/ui/GamePanels.h"
#include "foundation/ui/UIGameManager.h"
#include "items/ShopsManager.h"
#include "levels/HUDPanelControl.h"
#include "levels/HeroIconHUDcontrol.h"
#include "levels/PausePanelControl.h"
#include "levels/RespawnPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "screens/GameStorePanelControl.h"
#include "screens/heroes/TalentTreePanelControl.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Panels = GamePanelControl::Panels;

// A level's panels as the level builds them: the root over its HUD, tree,
// respawn panel and store, in a panel set with a pause and an end panel.
class GamePanelControlTest : public SceneFixture {
protected:
    template <class T>
    static T& MakePanel(const std::string& name, typename T::Settings settings = {}) {
        engine::GameObject& object = engine::GameObject::Create(name);
        // The ui::Panel goes onto the object before the control, so it is already there when the
        // control is added.
        object.AddComponent<ui::Panel>();
        return object.AddComponent<T>(settings);
    }

    // With `pausePanel` the set's pause panel is the level's own, with its return button.
    void Build(GameModeEnum mode, bool pausePanel = false) {
        game_ = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        engine::GameObject::Create("Mode").AddComponent<GameModeManager>();
        // Set before any panel is made: the mode decides which panels the root lists and whether
        // opening one pauses the game.
        GameModeManager::SetCurrentMode(mode);
        tree_ = &MakePanel<TalentTreePanelControl>("Tree");
        respawn_ = &MakePanel<RespawnPanelControl>("Respawn");
        store_ = &MakePanel<GameStorePanelControl>("Store");
        pauseButton_ = &engine::GameObject::Create("PauseButton").AddComponent<ui::Button>();
        portrait_ = &engine::GameObject::Create("Portrait").AddComponent<HeroIconHUDcontrol>();
        HUDPanelControl::Settings hud;
        hud.pauseBtn = pauseButton_;
        hud.heroIcon = portrait_;
        hud_ = &MakePanel<HUDPanelControl>("HUD", hud);
        // The root's settings point at its panels, so all four have to exist by now.
        GamePanelControl::Settings root;
        root.talentTreePanel = tree_;
        root.respawnPanel = respawn_;
        root.hudPanel = hud_;
        root.storePanel = store_;
        root_ = &MakePanel<GamePanelControl>("Root", root);
        if (pausePanel) {
            PausePanelControl::Settings settings;
            returnButton_ = &engine::GameObject::Create("Return").AddComponent<ui::Button>();
            settings.returnBtn = returnButton_;
            pause_ = &MakePanel<PausePanelControl>("Pause", settings);
        } else {
            // A plain panel without a return button. Tests that use it leave the pause through the
            // game's own Resume.
            pause_ = &MakePanel<PanelControl>("Pause");
        }
        end_ = &MakePanel<PanelControl>("End");
        GamePanels::Settings set;
        set.gamePanel = root_;
        set.pausePanel = pause_;
        set.endGamePanel = end_;
        GamePanels& panels = engine::GameObject::Create("Panels").AddComponent<GamePanels>(set);
        UIGameManager::Settings ui;
        // The same set serves both kinds of device, so the result does not depend on which one the
        // test seems to run on.
        ui.panelsForPhone = &panels;
        ui.panelsForTablet = &panels;
        engine::GameObject::Create("UI").AddComponent<UIGameManager>(ui);
        // The shops' manager stands after the root: the root finds it when the scene starts.
        shops_ = &engine::GameObject::Create("Shops").AddComponent<ShopsManager>();
        // The step lets every component start and find the others before the game start is raised,
        // since it is that start which brings up the HUD.
        Step();
        game_->StartGame();
        // 0.25 s covers one panel fading out and another fading in after it, 0.1 s each.
        Settle();
    }

    // Past every 0.1 s fade.
    void Settle() { RunFor(0.25f); }

    // Counts only the finished state. In the middle of a fade a panel may be neither Shown nor
    // Hidden, so the two are not opposites and the fades must settle first.
    static bool Shown(const PanelControl& panel) { return panel.State() == PanelControl::VisualState::Show; }
    // Hiding a panel that is already hidden leaves it on its way out for good.
    static bool Hidden(PanelControl& panel) {
        return !panel.IsVisible() && (panel.State() == PanelControl::VisualState::Hide ||
                                      panel.State() == PanelControl::VisualState::Hidding);
    }

    // Builds the full set of marks with everything not named left false. Comparing against it also
    // fails when a panel is marked that should not be.
    GamePanelControl::StatePanel Marks(std::initializer_list<Panels> open) const {
        GamePanelControl::StatePanel marks{};
        for (Panels panel : open) marks[static_cast<std::size_t>(panel)] = true;
        return marks;
    }

    GameManager* game_ = nullptr;
    ShopsManager* shops_ = nullptr;
    TalentTreePanelControl* tree_ = nullptr;
    RespawnPanelControl* respawn_ = nullptr;
    GameStorePanelControl* store_ = nullptr;
    ui::Button* pauseButton_ = nullptr;
    HeroIconHUDcontrol* portrait_ = nullptr;
    HUDPanelControl* hud_ = nullptr;
    GamePanelControl* root_ = nullptr;
    // Held as the base type because Build puts either a plain panel or the level's own pause panel
    // here. `returnButton_` stays null unless the latter was asked for.
    PanelControl* pause_ = nullptr;
    ui::Button* returnButton_ = nullptr;
    PanelControl* end_ = nullptr;
};

TEST_F(GamePanelControlTest, AGameStartShowsTheHUDAloneAndListsEveryPanelInOrder) {
    Build(GameModeEnum::Adventure);
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::HUD}));
    EXPECT_TRUE(Shown(*hud_));
    EXPECT_TRUE(Hidden(*tree_));
    EXPECT_TRUE(Hidden(*respawn_));
    EXPECT_TRUE(Hidden(*store_));
    EXPECT_TRUE(root_->IsVisible());
    // Asserted rather than expected, as the lines below index into the list.
    ASSERT_EQ(root_->AllPanels().size(), 4u) << "no chat panel in an adventure level";
    EXPECT_EQ(root_->AllPanels()[0].Get(), tree_);
    EXPECT_EQ(root_->AllPanels()[1].Get(), respawn_);
    EXPECT_EQ(root_->AllPanels()[2].Get(), hud_);
    EXPECT_EQ(root_->AllPanels()[3].Get(), store_);
    EXPECT_EQ(GamePanelControl::Current(), root_);
}

// `fromTheShops` picks one of two ways in: through the shops' manager, which has to reach the
// store by way of the root, or through the store's own event.
struct StoreCase {
    std::string name;
    GameModeEnum mode;
    StoreType type;
    bool fromTheShops;
};

class GamePanelControlStoreTest : public GamePanelControlTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(GamePanelControlStoreTest, ClosingTheStoreBringsTheHUDBackAndResumesOnlyAPausedAdventure) {
    Build(GetParam().mode);
    const bool adventure = GetParam().mode == GameModeEnum::Adventure;
    // Counting begins after Build has started the game, so only pauses and resumes caused by the
    // store are seen.
    int pauses = 0;
    int resumes = 0;
    engine::Subscription paused = GameManager::OnPauseGame.Subscribe([&pauses] { ++pauses; });
    engine::Subscription resumed = GameManager::OnResumeGame.Subscribe([&resumes] { ++resumes; });

    if (GetParam().fromTheShops) {
        shops_->OpenStore(GetParam().type);
    } else {
        store_->OnShowStore.Raise(GetParam().type);
    }
    Settle();
    // One store panel serves both types but has a mark for each, so the mark tells which side has
    // to come back after a pause.
    const Panels storeMark = GetParam().type == StoreType::Gold ? Panels::StoreGold : Panels::StoreRune;
    // The store's mark takes the place of the HUD's instead of joining it; closing the store has
    // to put the HUD's mark back.
    EXPECT_EQ(root_->GetStatePanel(), Marks({storeMark}));
    EXPECT_TRUE(Shown(*store_));
    EXPECT_EQ(store_->CurrentType(), GetParam().type);
    EXPECT_TRUE(Hidden(*hud_));
    EXPECT_EQ(GameManager::CurrentState(), adventure ? GameStateEnum::Pause : GameStateEnum::Game);

    store_->OnHideStore.Raise();
    Settle();
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::HUD}));
    EXPECT_TRUE(Hidden(*store_));
    EXPECT_TRUE(Shown(*hud_));
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    // The state alone would not show a stray resume in a level that was running all along; the
    // counts do.
    EXPECT_EQ(pauses, adventure ? 1 : 0);
    EXPECT_EQ(resumes, adventure ? 1 : 0) << "a multiplayer level was never paused, so nothing resumes";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, GamePanelControlStoreTest,
    ::testing::Values(StoreCase{"AdventureGoldFromTheShops", GameModeEnum::Adventure, StoreType::Gold, true},
                      StoreCase{"AdventureRuneTab", GameModeEnum::Adventure, StoreType::Rune, false},
                      StoreCase{"MultiplayerGoldFromTheShops", GameModeEnum::Multiplayer, StoreType::Gold, true},
                      StoreCase{"CooperativeRuneTab", GameModeEnum::Cooperative, StoreType::Rune, false}),
    [](const auto& tested) { return tested.param.name; });

// The marks decide what returns. With only the tree marked, a resume that always showed the HUD
// would fail here.
TEST_F(GamePanelControlTest, PausingWithTheTalentTreeOpenAndReturningRestoresTheTreeNotTheHUD) {
    Build(GameModeEnum::Adventure);
    portrait_->OnClick();
    Settle();
    EXPECT_TRUE(Shown(*tree_));
    EXPECT_TRUE(Hidden(*hud_));
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::TalenTree}));

    // Opening the tree has already paused the game; the pause button must still bring up its panel
    // and cover the root.
    pauseButton_->Click();
    Settle();
    EXPECT_TRUE(Shown(*pause_));
    EXPECT_TRUE(Hidden(*tree_));
    EXPECT_FALSE(root_->IsVisible());
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::TalenTree})) << "covering the root keeps its marks";

    // Resuming the game, not closing the pause panel, is what triggers the return here: the pause
    // panel goes and the root shows its marked panels again.
    game_->Resume();
    Settle();
    EXPECT_TRUE(Hidden(*pause_));
    EXPECT_TRUE(Shown(*tree_));
    EXPECT_TRUE(Hidden(*hud_));

    // Closing the tree clears its mark and hands over to the HUD, even though the game is already
    // running by now.
    tree_->Close();
    Settle();
    EXPECT_TRUE(Hidden(*tree_));
    EXPECT_TRUE(Shown(*hud_));
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::HUD}));
}

// Here the pause made by opening the tree is still in force when the tree closes, so closing has
// to end it.
TEST_F(GamePanelControlTest, ClosingTheTreeResumesAPausedGame) {
    Build(GameModeEnum::Adventure);
    portrait_->OnClick();
    // The state changes at once with the click, so no fade has to pass first; without this pause
    // the resume below would prove nothing.
    ASSERT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
    tree_->Close();
    Settle();
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    EXPECT_TRUE(Shown(*hud_));
}

TEST_F(GamePanelControlTest, TheRespawnPanelComesBackAfterAPauseUntilTheHeroIsBack) {
    Build(GameModeEnum::Adventure);
    root_->ShowRespawnPanel();
    Settle();
    EXPECT_TRUE(Shown(*respawn_));
    // Unlike the tree and the store, the respawn panel is marked alongside the HUD and both stay
    // on screen.
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::Respawn, Panels::HUD}));

    // Pauses through the root itself instead of the HUD's button; the respawn mark must survive
    // this way as well.
    root_->PauseGame();
    Settle();
    EXPECT_TRUE(Hidden(*respawn_));
    game_->Resume();
    Settle();
    EXPECT_TRUE(Shown(*respawn_));
    EXPECT_TRUE(Shown(*hud_));

    // Clears only the respawn mark and leaves the HUD as it was.
    root_->HideRespawnPanel();
    Settle();
    EXPECT_TRUE(Hidden(*respawn_));
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::HUD}));
}

TEST_F(GamePanelControlTest, AGameStartLeavesOnlyTheHUDMarked) {
    Build(GameModeEnum::Adventure);
    portrait_->OnClick();
    root_->ShowRespawnPanel();
    shops_->OpenStore(StoreType::Gold);
    Settle();
    // Marks pile up: the tree, the respawn panel and the store are all marked, and only the HUD's
    // mark is gone. The assert makes sure there is something for the start to clear.
    ASSERT_EQ(root_->GetStatePanel(), Marks({Panels::TalenTree, Panels::Respawn, Panels::StoreGold}));

    // A second start, since Build has already made the first; it has to reset marks left over from
    // play.
    game_->StartGame();
    Settle();
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::HUD}));
    EXPECT_TRUE(Hidden(*tree_));
    EXPECT_TRUE(Hidden(*respawn_));
    EXPECT_TRUE(Shown(*hud_));
}

TEST_F(GamePanelControlTest, HidingTheRootOrTheHUDAloneKeepsTheMarks) {
    Build(GameModeEnum::Adventure);
    root_->ShowRespawnPanel();
    // Hides the root without any pause, so the marks alone must carry the open panels over to the
    // Show below.
    root_->Hide();
    Settle();
    EXPECT_FALSE(root_->IsVisible());
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::Respawn, Panels::HUD}));
    root_->Show();
    Settle();
    EXPECT_TRUE(Shown(*respawn_));
    EXPECT_TRUE(Shown(*hud_));

    // Takes the HUD off the screen but leaves its mark set. This is a case where marks and visible
    // panels differ on purpose, so a mark must not be read as "visible now".
    root_->HidehHUD();
    Settle();
    EXPECT_TRUE(Hidden(*hud_));
    EXPECT_TRUE(root_->IsVisible()) << "the respawn panel is still up";
    EXPECT_EQ(root_->GetStatePanel(), Marks({Panels::Respawn, Panels::HUD}));
    root_->ShowhHUD();
    Settle();
    EXPECT_TRUE(Shown(*hud_));
}

// `stateAfter` is the game's state once the pause panel is up: paused in an adventure, still
// running in a multiplayer level.
struct PauseCase {
    std::string name;
    GameModeEnum mode;
    GameStateEnum stateAfter;
};

class GamePanelControlPauseTest : public GamePanelControlTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(GamePanelControlPauseTest, ThePauseButtonShowsThePausePanelAndPausesOnlyAnAdventure) {
    Build(GetParam().mode);
    pauseButton_->Click();
    Settle();
    EXPECT_TRUE(Shown(*pause_));
    // The HUD gives way to the pause panel in both modes; only the game's state differs between
    // the cases.
    EXPECT_TRUE(Hidden(*hud_));
    EXPECT_EQ(GameManager::CurrentState(), GetParam().stateAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, GamePanelControlPauseTest,
                         ::testing::Values(PauseCase{"Adventure", GameModeEnum::Adventure, GameStateEnum::Pause},
                                           PauseCase{"Multiplayer", GameModeEnum::Multiplayer, GameStateEnum::Game}),
                         [](const auto& tested) { return tested.param.name; });

// `resumes` is the number of resume events the return button should raise, and `logged` the end of
// the log line that names the path taken.
struct ReturnCase {
    std::string name;
    GameModeEnum mode;
    bool respawnOpen;
    int resumes;
    std::string logged;
};

class PausePanelReturnTest : public GamePanelControlTest, public ::testing::WithParamInterface<ReturnCase> {};

// Outside an adventure nothing is paused and no resume is raised, yet the
// return button must still take the pause panel down and bring the HUD back.
TEST_P(PausePanelReturnTest, TheReturnButtonBringsTheLevelsPanelsBackWhetherOrNotTheGameWasPaused) {
    Build(GetParam().mode, true);
    // Opened before the pause, so that its mark is among those the return has to restore.
    if (GetParam().respawnOpen) root_->ShowRespawnPanel();
    int resumes = 0;
    engine::Subscription resumed = GameManager::OnResumeGame.Subscribe([&resumes] { ++resumes; });
    pauseButton_->Click();
    Settle();
    ASSERT_TRUE(Shown(*pause_));
    // Both must hold first, otherwise finding the HUD shown after the click would prove nothing.
    ASSERT_TRUE(Hidden(*hud_));

    returnButton_->Click();
    Settle();
    EXPECT_TRUE(Hidden(*pause_));
    EXPECT_TRUE(Shown(*hud_));
    // Compares the two answers directly, so it fails both when a marked respawn panel stays away
    // and when an unmarked one appears.
    EXPECT_EQ(Shown(*respawn_), GetParam().respawnOpen) << "the marked panels come back, and only they";
    EXPECT_TRUE(Hidden(*tree_));
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    EXPECT_EQ(resumes, GetParam().resumes);
    // The panels end up the same on either path, so the log line shows which one ran.
    EXPECT_TRUE(LogCapture().Contains("PausePanelControl ReturnGame() " + GetParam().logged)) << GetParam().logged;
}

INSTANTIATE_TEST_SUITE_P(Modes, PausePanelReturnTest,
                         ::testing::Values(ReturnCase{"PausedAdventure", GameModeEnum::Adventure, false, 1,
                                                      "the game resumes"},
                                           ReturnCase{"PausedAdventureWaitingForItsHero", GameModeEnum::Adventure, true,
                                                      1, "the game resumes"},
                                           ReturnCase{"UnpausedMultiplayer", GameModeEnum::Multiplayer, false, 0,
                                                      "nothing was paused; the game panel comes back"},
                                           ReturnCase{"UnpausedCooperativeWaitingForItsHero", GameModeEnum::Cooperative,
                                                      true, 0, "nothing was paused; the game panel comes back"}),
                         [](const auto& tested) { return tested.param.name; });

// Two ways to end a game times two ways to open a panel afterwards, which makes the four cases
// below.
struct GameOverCase {
    std::string name;
    bool win;
    bool throughThePortrait;
};

class GamePanelControlGameOverTest : public GamePanelControlTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GamePanelControlGameOverTest, NeitherTheTreeNorThePauseOpensOnceTheGameIsOver) {
    Build(GameModeEnum::Adventure);
    if (GetParam().win) {
        game_->WinGame();
    } else {
        game_->LoseGame();
    }
    Settle();
    // Taken after the end has settled. Which marks and state a win or a loss leaves is not the
    // point here, only that the click changes neither.
    const GamePanelControl::StatePanel before = root_->GetStatePanel();
    const GameStateEnum state = GameManager::CurrentState();
    // The portrait would open the tree and the pause button the pause panel; both lead to panels
    // that must stay shut from now on.
    if (GetParam().throughThePortrait) {
        portrait_->OnClick();
    } else {
        pauseButton_->Click();
    }
    Settle();
    EXPECT_TRUE(Hidden(*tree_));
    EXPECT_TRUE(Hidden(*pause_));
    EXPECT_EQ(root_->GetStatePanel(), before);
    EXPECT_EQ(GameManager::CurrentState(), state);
}

INSTANTIATE_TEST_SUITE_P(Ends, GamePanelControlGameOverTest,
                         ::testing::Values(GameOverCase{"WinThenPortrait", true, true},
                                           GameOverCase{"WinThenPause", true, false},
                                           GameOverCase{"LossThenPortrait", false, true},
                                           GameOverCase{"LossThenPause", false, false}),
                         [](const auto& tested) { return tested.param.name; });

// Skips Build: there is no mode, no game start and no other panel, and the root's settings point
// at nothing. Each call must cope with the empty references.
TEST_F(GamePanelControlTest, WithoutItsPanelsTheRootDoesNothingAndKeepsItsMarks) {
    engine::GameObject::Create("Game").AddComponent<GameManager>();
    GamePanelControl& root = MakePanel<GamePanelControl>("Root");
    Step();
    root.ShowRespawnPanel();
    root.OpenStore(StoreType::Rune);
    root.ShowTreeTalent();
    root.Show();
    root.Hide();
    EXPECT_FALSE(root.IsVisible());
    // The marks are kept even with no panel behind them. Asking for the tree after the rune store
    // leaves the store's mark in place, and the HUD's is not set.
    EXPECT_EQ(root.GetStatePanel(), Marks({Panels::TalenTree, Panels::Respawn, Panels::StoreRune}));
    // The list keeps its four places when the panels themselves are missing, so its size does not
    // tell how many panels exist.
    EXPECT_EQ(root.AllPanels().size(), 4u);
}

}  // namespace
}  // namespace tarnvale::test
