/*
 * Checks the two interface lessons, one in the first level and one in the menu, and the shop price
 * that can be locked for the tutorial. The lessons are built by hand from plain objects at known
 * positions, and the tests stand in for the player by invoking the static events that the HUD, the
 * talent tree and the shop would raise. Progress is then read from the arrow's position, the
 * overlays, the game state and the stored profile. An engine::Ref to the lesson's object tells
 * whether the lesson has taken itself away.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/TutorialMainMenuPanelControl.h"
#include "adventure/TutorialPanelController.h"
#include "adventure/TutorialStoreThingPrice.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/HUDPanelControl.h"
#include "levels/TutorialDialogWindow.h"
#include "platform/engine/SceneManager.h"
#include "presentation/TweensPlayer.h"
#include "profile/CheatsReasonChange.h"
#include "screens/heroes/TalentTreePanelControl.h"
#include "screens/shop/ShopChestsTab.h"
#include "screens/shop/ShopPanelControl.h"
#include "tests/adventure/TutorialTestSupport.h"
#include "tests/levels/DialogTestSupport.h"

namespace tarnvale::test {
namespace {

// Shared by the level lesson and the menu lesson, so a changed row can affect both groups of
// tests.
constexpr const char* kLessonDialogs =
    "lesson-camp,Elder,DS_speaker_elder,DS_level_test_camp_1,DS_ok\n"
    ",Hero,DS_speaker_hero,DS_tutorial_1,DS_next\n"
    "DS_tutorial,Hero,DS_speaker_hero,DS_tutorial_2,DS_ok\n";

// The first stage's interface lesson over the level HUD, with one quest waiting for it.
class InterfaceLessonTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // The star on E2_S1_N is what opens the first stage: with it TutorialNumber() is 0,
        // without any star it is -1. The first stage itself stays unstarred, so its lesson is due.
        SelectStage(1, {"E2_S1_N"});
        dialogs = DialogRig::Make(kLessonDialogs);
        BringHero();
        MakeManager({&MakeNotedQuest("First")});
    }

    // The arrow and both overlays are children of the lesson and go away with it, so the raw
    // pointers kept here are good only while the lesson lives. The portrait and the ability button
    // stand outside it at different places, (1, 2, 0) and (5, 1, 0), so the arrow's position tells
    // which step the lesson has reached.
    TutorialPanelController& MakeLesson() {
        hud = &engine::GameObject::Create("HUD").AddComponent<HUDPanelControl>();
        TutorialPanelController::Settings settings;
        engine::GameObject& lesson = engine::GameObject::Create("Lesson");
        auto child = [&lesson](const char* name) { return &engine::GameObject::Create(name, &lesson.GetTransform()); };
        settings.arrowSprite = child("Arrow");
        engine::GameObject* portrait = &engine::GameObject::Create("Portrait");
        portrait->GetTransform().SetPosition({1, 2, 0});
        settings.hudAvatarTransform = &portrait->GetTransform();
        engine::GameObject* ability = &engine::GameObject::Create("AbilityButton");
        ability->GetTransform().SetPosition({5, 1, 0});
        settings.abilityTransform = &ability->GetTransform();
        settings.hudPanelControl = hud;
        settings.hudPanel = child("HudOverlay");
        settings.ability = child("AbilityOverlay");
        // Kept for the tests, which have no other way to the children once the settings are handed
        // over.
        arrow = settings.arrowSprite.Get();
        hudOverlay = settings.hudPanel.Get();
        abilityOverlay = settings.ability.Get();
        return lesson.AddComponent<TutorialPanelController>(settings);
    }

    DialogRig dialogs;
    HUDPanelControl* hud = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* hudOverlay = nullptr;
    engine::GameObject* abilityOverlay = nullptr;
};

TEST_F(InterfaceLessonTest, AlreadyLearntTheStageStartsWithoutTheLessonAndTheQuestsBegin) {
    // Set before the lesson is made, so that it finds the ability already learnt when the game
    // starts.
    PlayersManager::Instance()->SetTutorialAbilityIsUpgraded(true);
    // A Ref turns false when its object is destroyed, which a plain reference could not show.
    const engine::Ref<TutorialPanelController> lesson(&MakeLesson());
    Step();
    int lessonsDone = 0;
    auto counting = TutorialPanelController::OnUIQuestDone.Subscribe([&lessonsDone] { ++lessonsDone; });
    game->StartGame();
    // The lesson reports its end within StartGame itself, before another frame passes.
    EXPECT_EQ(lessonsDone, 1);
    // Frames for the manager to activate the quest and for the lesson's object to go.
    Step(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"First:init", "First:activate"}));
    EXPECT_NE(GameManager::CurrentState(), GameStateEnum::Pause);
    EXPECT_FALSE(lesson) << "the lesson takes itself away";
}

TEST_F(InterfaceLessonTest, TheLessonPausesStoresTheUpgradeAndStartsTheQuestsOnTheDialogsOk) {
    TutorialPanelController& lesson = MakeLesson();
    Step();
    // The waves are held in manual mode before the game starts, so none begins on its timer during
    // the lesson.
    EXPECT_TRUE(waves->ManualMode());
    // Hidden but alive: the lesson still has to hear the start of the game to show itself.
    EXPECT_FALSE(lesson.GetGameObject().ActiveSelf());
    game->StartGame();
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
    EXPECT_TRUE(lesson.GetGameObject().ActiveSelf());
    EXPECT_TRUE(hudOverlay->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().Position(), engine::Vector3(1, 2, 0)) << "at the portrait";

    (void)ActionExtension::SafeInvoke(hud->OnTalentTreeClick);
    // Opening the talent tree swaps one overlay for the other and moves the arrow on.
    EXPECT_FALSE(hudOverlay->ActiveSelf());
    EXPECT_TRUE(abilityOverlay->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().Position(), engine::Vector3(5, 1, 0)) << "at the ability";
    // Opening the tree is not enough to count as learnt; only the upgrade event below stores it.
    EXPECT_FALSE(PlayersManager::Instance()->TutorialAbilityIsUpgraded());

    (void)ActionExtension::SafeInvoke(TalentTreePanelControl::OnAbilityUpgrade);
    EXPECT_TRUE(PlayersManager::Instance()->TutorialAbilityIsUpgraded());
    // Time for the dialog to open; the game is still paused meanwhile.
    RunFor(0.3f);
    const DialogWindow* window = dialogs.windows->Current();
    ASSERT_NE(window, nullptr);
    // The single note is First:init. The activation is added only after the OK.
    EXPECT_EQ(notes.size(), 1u) << "the quests wait for the dialog";
    DialogRig::PressOk(*window);
    RunFor(0.5f);
    EXPECT_EQ(notes, (std::vector<std::string>{"First:init", "First:activate"}));
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
}

// The menu with its lesson: the shop button, the chests tab, the silver chest.
class MenuLessonTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // An empty scene is enough, since OpenScene builds the menu's objects after the load.
        engine::SceneManager::Register("MenuScene", [](engine::Scene&) {});
        // A level holds its own profile manager, as the real ones do.
        engine::SceneManager::Register(
            "Level_002", [](engine::Scene&) { engine::GameObject::Create("Players").AddComponent<PlayersManager>(); });
    }

    // Loads the scene, then stands the menu's managers and the lesson up in it.
    void OpenScene(const std::string& scene, const std::vector<std::string>& starred) {
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(scene), nullptr);
        // Steps through the frames the load takes, so everything created below belongs to the new
        // scene and not to the one being left.
        Step(engine::SceneManager::kLoadFrames);
        // Level_002 has created its own manager during the load, while the empty menu scene has
        // none. The check keeps it to one manager in both cases.
        if (!PlayersManager::IsInstanceExist()) engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        // Comes after the load, so that the stars go to the profile manager of the new scene.
        SelectStage(1, starred);
        dialogs = DialogRig::Make(kLessonDialogs);
        TutorialMainMenuPanelControl::Settings settings;
        engine::GameObject& object = engine::GameObject::Create("MenuLesson");
        arrow = &engine::GameObject::Create("Arrow", &object.GetTransform());
        settings.arrowTransform = &arrow->GetTransform();
        engine::GameObject& shopAt = engine::GameObject::Create("ShopAt");
        shopAt.GetTransform().SetPosition({-3, 1, 0});
        settings.shopBtnPos = &shopAt.GetTransform();
        engine::GameObject& chestAt = engine::GameObject::Create("ChestAt");
        chestAt.GetTransform().SetPosition({4, -2, 0});
        settings.openChestBtnPos = &chestAt.GetTransform();
        storeButton = &engine::GameObject::Create("StoreButton").AddComponent<ui::Panel>();
        // Starts at its normal depth, so that both the raising and the lowering of the button can
        // be seen.
        storeButton->SetDepth(TutorialMainMenuPanelControl::kStoreButtonDepth);
        settings.storeBtn = storeButton;
        window = &DialogRig::MakeWindow<TutorialDialogWindow>("TutorialWindow", {}, DialogWindowType::TutorialDialog);
        settings.tutorialDialogWindow = window;
        background = &engine::GameObject::Create("Background", &object.GetTransform());
        settings.background = background;
        settings.showTween = &object.AddComponent<TweensPlayer>();
        // Added last, because the lesson takes all its targets from the settings.
        lesson = &object.AddComponent<TutorialMainMenuPanelControl>(settings);
        // When the lesson is not due it removes itself in the step below, and the plain pointers
        // of this fixture then dangle. Check this Ref before using them.
        held = engine::Ref<engine::GameObject>(&object);
        Step();
    }
    static std::vector<std::string> AfterFirstStage() { return {"E2_S1_N", "E1_S1_N"}; }
    // Despite the name of the call, 0 means the lesson is still to be played and 1 that it has
    // been.
    int Stored() const { return PlayersManager::Instance()->NeedToPlayMainMenuTutorial(); }

    DialogRig dialogs;
    TutorialMainMenuPanelControl* lesson = nullptr;
    engine::Ref<engine::GameObject> held;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* background = nullptr;
    ui::Panel* storeButton = nullptr;
    TutorialDialogWindow* window = nullptr;
};

TEST_F(MenuLessonTest, LeadsThroughTheShopAndASilverChestAndIsDoneOnce) {
    OpenScene("MenuScene", AfterFirstStage());
    ASSERT_TRUE(held);
    EXPECT_EQ(arrow->GetTransform().Position(), engine::Vector3(-3, 1, 0));
    // The button is raised only while the arrow points at it; opening the shop puts it back.
    EXPECT_EQ(storeButton->Depth(), TutorialMainMenuPanelControl::kRaisedStoreButtonDepth);
    ASSERT_NE(lesson->Current(), nullptr);

    (void)ActionExtension::SafeInvoke(ShopPanelControl::OnShow);
    EXPECT_EQ(storeButton->Depth(), TutorialMainMenuPanelControl::kStoreButtonDepth);
    EXPECT_EQ(arrow->GetTransform().Position(), engine::Vector3(4, -2, 0));
    (void)ActionExtension::SafeInvoke(ShopChestsTab::OnSilverChestOpen);
    // While the chest opens, the lesson clears its arrow and background away. The background
    // returns for the closing dialog.
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_FALSE(background->ActiveSelf());
    (void)ActionExtension::SafeInvoke(ShopChestsTab::OnSilverChestOpenEnd);
    EXPECT_TRUE(background->ActiveSelf());
    EXPECT_EQ(Stored(), 0) << "not before the last dialog is closed";
    RunFor(0.5f);
    // This is the lesson's own window from the settings, not the current window of the dialog rig.
    DialogRig::PressOk(*window);
    RunFor(0.5f);
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(TutorialMainMenuPanelControl::Done());
}

TEST_F(MenuLessonTest, LeavingBeforeTheLastDialogLeavesTheLessonToPlay) {
    OpenScene("MenuScene", AfterFirstStage());
    (void)ActionExtension::SafeInvoke(ShopPanelControl::OnShow);
    // The level brings its own profile manager, so the value read below is what the menu left in
    // the profile.
    ASSERT_NE(engine::SceneManager::LoadSceneAsync("Level_002"), nullptr);
    Step(engine::SceneManager::kLoadFrames);
    EXPECT_EQ(Stored(), 0);
    EXPECT_FALSE(TutorialMainMenuPanelControl::Done());
}

struct MenuLessonCase {
    const char* name;
    std::string scene;
    std::vector<std::string> starred;
    bool alreadyDone;
    // Whether the lesson is still there after its first frame in the scene.
    bool runs;
};

// Found by GoogleTest through argument-dependent lookup. It makes a failing case print its name
// instead of the bytes of the struct.
void PrintTo(const MenuLessonCase& c, std::ostream* os) { *os << c.name; }

class MenuLessonConditionsTest : public MenuLessonTest, public ::testing::WithParamInterface<MenuLessonCase> {};

TEST_P(MenuLessonConditionsTest, RunsOnlyInTheMenuBetweenTheFirstAndTheSecondStage) {
    // Goes to the manager that exists before the scene is loaded; the save below carries the value
    // over to the next one.
    if (GetParam().alreadyDone) PlayersManager::Instance()->SetNeedToPlayMainMenuTutorial(1);
    PlayersManager::SaveProfile();
    OpenScene(GetParam().scene, GetParam().starred);
    EXPECT_EQ(static_cast<bool>(held), GetParam().runs);
}

// The first case is the one that runs. Each of the others changes a single condition of it: a star
// less, a star more, another scene, or the lesson already played.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuLessonConditionsTest,
    ::testing::Values(
        MenuLessonCase{"AfterTheFirstStage", "MenuScene", {"E2_S1_N", "E1_S1_N"}, false, true},
        MenuLessonCase{"BeforeTheFirstStar", "MenuScene", {"E2_S1_N"}, false, false},
        MenuLessonCase{"AfterTheSecondStage", "MenuScene", {"E2_S1_N", "E1_S1_N", "E1_S2_N"}, false, false},
        MenuLessonCase{"OutsideTheMenu", "Level_002", {"E2_S1_N", "E1_S1_N"}, false, false},
        MenuLessonCase{"AlreadyPlayed", "MenuScene", {"E2_S1_N", "E1_S1_N"}, true, false}),
    [](const ::testing::TestParamInfo<MenuLessonCase>& param) { return param.param.name; });

struct LockedPriceCase {
    const char* name;
    PriceTypeEnum currency;
};

void PrintTo(const LockedPriceCase& c, std::ostream* os) { *os << c.name; }

class TutorialPriceTest : public TutorialFixture, public ::testing::WithParamInterface<LockedPriceCase> {
protected:
    // Reads only the currency of the current case, so the same test serves gold and runes.
    int Balance() const {
        const PlayersManager& players = *PlayersManager::Instance();
        return GetParam().currency == PriceTypeEnum::Gold ? players.Gold() : players.Rune();
    }
    // Both currencies have a buying and a selling price, so a refusal cannot come from a missing
    // price.
    static TutorialStoreThingPrice& MakePrice(const std::string& name, bool locked) {
        TutorialStoreThingPrice::Settings settings;
        settings.id = name;
        settings.thingId = "sword";
        settings.buyPrices = {Price(PriceTypeEnum::Gold, 20), Price(PriceTypeEnum::Rune, 5)};
        settings.sellPrices = {Price(PriceTypeEnum::Gold, 10), Price(PriceTypeEnum::Rune, 2)};
        settings.isLoked = locked;
        return engine::GameObject::Create(name).AddComponent<TutorialStoreThingPrice>(settings);
    }
};

TEST_P(TutorialPriceTest, ALockedPriceNeverBuysAndNoneSells) {
    PlayersManager& players = *PlayersManager::Instance();
    // Credits the difference, whatever the profile starts with: a balance of 300 would get 700.
    // With 1000 of each currency, a refused purchase cannot be put down to a lack of money.
    players.CreditGold(1000 - players.Gold(), CheatsReasonChange(players.Gold(), 1000 - players.Gold(), "test"));
    players.CreditRune(1000 - players.Rune(), CheatsReasonChange(players.Rune(), 1000 - players.Rune(), "test"));
    TutorialStoreThingPrice& locked = MakePrice("locked", true);
    EXPECT_TRUE(locked.IsLoked());
    EXPECT_FALSE(locked.TryBuy(GetParam().currency));
    EXPECT_FALSE(locked.TryBuy(PriceTypeEnum::Real));
    // The return value alone would not show a price that refuses and still charges.
    EXPECT_EQ(Balance(), 1000);
    EXPECT_FALSE(locked.TrySell(GetParam().currency));
    EXPECT_EQ(Balance(), 1000);

    // The same prices without the lock. This purchase shows that the refusals above came from the
    // lock and not from the set-up.
    TutorialStoreThingPrice& open = MakePrice("open", false);
    EXPECT_TRUE(open.TryBuy(GetParam().currency)) << "unlocked it is bought as any thing";
    // Only a drop is expected, not an exact sum; the value then serves as the base for the selling
    // check.
    const int afterBuy = Balance();
    EXPECT_LT(afterBuy, 1000);
    EXPECT_FALSE(open.TrySell(GetParam().currency));
    EXPECT_EQ(Balance(), afterBuy) << "the shop never buys it back";
}

INSTANTIATE_TEST_SUITE_P(Currencies, TutorialPriceTest,
                         ::testing::Values(LockedPriceCase{"Gold", PriceTypeEnum::Gold},
                                           LockedPriceCase{"Rune", PriceTypeEnum::Rune}),
                         [](const ::testing::TestParamInfo<LockedPriceCase>& param) { return param.param.name; });

}  // namespace
}  // namespace tarnvale::test
