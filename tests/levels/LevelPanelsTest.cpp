// The adventure level's pause, respawn and end panels: the sound switch, the
// respawn countdown and price with the rune button, and the end screen's
// stars, rewards and first-win chest.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/ColorToggle.h"
#include "foundation/ui/SpriteToggle.h"
#include "items/ShopsManager.h"
#include "items/StoreHeroRespawnPrice.h"
#include "items/StorePricesManager.h"
#include "levels/EndGamePanel.h"
#include "levels/EndGamePanelControl.h"
#include "levels/PausePanelControl.h"
#include "levels/RespawnHeroManager.h"
#include "levels/RespawnPanelControl.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestConditionBase.h"
#include "levels/StarQuestsContainer.h"
#include "levels/StarQuestsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "presentation/ApplyTextEffect.h"
#include "presentation/AudioManager.h"
#include "presentation/TransformTweening.h"
#include "presentation/TweensPlayer.h"
#include "profile/CheatsReasonChange.h"
#include "profile/LocalizationExtentions.h"
#include "tests/levels/DialogTestSupport.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/StageRows.h"
#include "tests/support/TestHero.h"

namespace tarnvale::test {
namespace {

// A star condition the test decides.
class PanelsFixedCondition final : public StarQuestConditionBase {
public:
    // Read afresh by each IsDone call, so a test can set it after the scene is built, as long as
    // it does so before the panel under test asks.
    bool done = false;
    [[nodiscard]] bool IsDone() const override { return done; }
};

engine::GameObject& PanelsChild(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent.GetTransform());
}

// An object with a UI panel, faded out, as the level's panels stand at start.
engine::GameObject& PanelsScreen(const char* name, engine::Transform* parent = nullptr) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    ui::Panel::Settings panel;
    panel.alpha = 0;
    object.AddComponent<ui::Panel>(panel);
    return object;
}

// A level with the game, the profile (200 runes), the selected stage 2-3 and
// its star quest "quest_2_3", whose three conditions the test sets.
class LevelPanelsFixture : public PlayersManagerFixture {
protected:
    // The base fixture comes first, as it provides the profile that the tests reach through
    // Manager(). The managers then go onto one level object, and the stage is selected before its
    // quest is built; the two are tied only by the quest id.
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        engine::GameObject& level = engine::GameObject::Create("Level");
        level.AddComponent<TimerManager>();
        game = &level.AddComponent<GameManager>();
        level.AddComponent<GameModeManager>();
        GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
        adventure = &level.AddComponent<AdventureModeManager>();
        // The row is kept as a member, so that a test can change one field and select the stage
        // again.
        stage = {.id = "2-3", .episode = "2", .stage = "3", .questID = "quest_2_3", .chestIdReward = "chest_wood"};
        SelectStage();

        engine::GameObject& quests = engine::GameObject::Create("Quests");
        StarQuest::Settings quest;
        quest.id = "quest_2_3";
        // Each key serves both as the object's name and as the condition's description, which the
        // panels show localised. Their order is the order of the stars: index 1 is the second
        // star, the altar.
        const std::array<const char*, 3> keys{"GS_Star_kill_all", "GS_Star_keep_altar", "GS_Star_no_bottles"};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            StarQuestConditionBase::Settings text;
            text.description = keys[i];
            conditions[i] = &PanelsChild(quests, keys[i]).AddComponent<PanelsFixedCondition>(text);
        }
        quest.firstStarCondition = conditions[0];
        quest.secondStarCondition = conditions[1];
        quest.thirdStarCondition = conditions[2];
        StarQuestsContainer::Settings container;
        container.quests.emplace_back(&PanelsChild(quests, "Quest").AddComponent<StarQuest>(quest));
        StarQuestsManager::Settings manager;
        manager.questsContainer = &quests.AddComponent<StarQuestsContainer>(container);
        quests.AddComponent<StarQuestsManager>(manager);
    }

    // Builds a new stage from the row as it stands now. Changing the row alone has no effect until
    // this is called again.
    void SelectStage() { AdventureModeManager::SetSelectedStage(test::MakeStage(stage)); }

    GameManager* game = nullptr;
    AdventureModeManager* adventure = nullptr;
    test::StageRow stage;
    // Plain pointers to components that live on scene objects; the fixture does not own them.
    std::array<PanelsFixedCondition*, 3> conditions{};
};

// ---- pause panel ------------------------------------------------------------------

class PausePanelTest : public LevelPanelsFixture {
protected:
    // Leaves the panel built but not yet shown, so a test can set the profile's stars first and
    // call Show itself. The widgets are reached afterwards through Fields().
    PausePanelControl& MakePause() {
        engine::GameObject& object = PanelsScreen("PausePanel");
        PausePanelControl::Settings settings;
        settings.hideAtStart = false;
        settings.volumeBtn = &PanelsChild(object, "Volume").AddComponent<ui::Button>();
        settings.volumeOnSprt = &PanelsChild(object, "VolumeOn");
        settings.volumeOffSprt = &PanelsChild(object, "VolumeOff");
        settings.returnBtn = &PanelsChild(object, "Return").AddComponent<ui::Button>();
        settings.stageLbl = &PanelsChild(object, "Stage").AddComponent<ui::Label>();
        settings.episodName = &PanelsChild(object, "Episode").AddComponent<ui::Label>();
        settings.normalStageStars = &PanelsChild(object, "NormalStars");
        settings.bonusStageStars = &PanelsChild(object, "BonusStars");
        // Three entries, in the same order as the fixture's conditions, so star[1] belongs to
        // conditions[1].
        for (int i = 0; i < 3; ++i) {
            PausePanelControl::StarControl star;
            engine::GameObject& entry = PanelsChild(*settings.normalStageStars.Get(), "Star");
            ColorToggle::Settings colours;
            colours.normalColor = {1, 1, 1, 1};
            colours.activeColor = {0.5f, 0.5f, 0.5f, 1};
            engine::GameObject& icon = PanelsChild(entry, "Icon");
            icon.AddComponent<ui::Sprite>();
            star.icon = &icon.AddComponent<ColorToggle>(colours);
            engine::GameObject& title = PanelsChild(entry, "Title");
            // The text and its colour toggle sit on the same object, so toggling the label colours
            // the title itself.
            star.title = &title.AddComponent<ui::Label>();
            star.label = &title.AddComponent<ColorToggle>(colours);
            // The {0} is replaced by the goal's text, so a held star reads as the text between
            // [00FF00] and [-].
            star.doneFormat = "[00FF00]{0}[-]";
            settings.star.push_back(star);
        }
        return object.AddComponent<PausePanelControl>(settings);
    }
};

TEST_F(PausePanelTest, TheSoundSwitchStoresTheLowestVolumeForOffAndOneForOn) {
    // The volume is set through a static call, so it is put to a known 1 here and not left to what
    // ran before.
    AudioManager::SetGlobalVolume(SoundCategories::Global, 1);
    PausePanelControl& pause = MakePause();
    pause.Show();
    EXPECT_TRUE(pause.Fields().volumeOnSprt.Get()->ActiveSelf());
    EXPECT_FALSE(pause.Fields().volumeOffSprt.Get()->ActiveSelf());

    // Off is stored as 0.001 and not 0. The second click below goes to exactly 1, whatever lay
    // between.
    pause.Fields().volumeBtn.Get()->Click();
    EXPECT_FLOAT_EQ(AudioManager::GetVolume(SoundCategories::Global), 0.001f);
    EXPECT_FALSE(pause.Fields().volumeOnSprt.Get()->ActiveSelf());
    EXPECT_TRUE(pause.Fields().volumeOffSprt.Get()->ActiveSelf());

    pause.Fields().volumeBtn.Get()->Click();
    EXPECT_FLOAT_EQ(AudioManager::GetVolume(SoundCategories::Global), 1.0f);
    EXPECT_TRUE(pause.Fields().volumeOnSprt.Get()->ActiveSelf());
}

// The two toggles run opposite ways: the icon is toggled for a star that is not held, the label
// for one that is. With only the second star held, icon 0 and label 1 are toggled, while icon 1
// and label 2 are not.
TEST_F(PausePanelTest, TheStarGoalsShowTheProfilesStarsAndAHeldOneInItsDoneFormat) {
    Manager().SetStarsForStage("2-3", {false, true, false});
    PausePanelControl& pause = MakePause();
    pause.Show();
    const auto& stars = pause.Fields().star;
    const std::string kept = LocalizationExtentions::Localized("GS_Star_keep_altar");
    EXPECT_EQ(stars[1].title.Get()->Text(), "[00FF00]" + kept + "[-]");
    EXPECT_EQ(stars[0].title.Get()->Text(), LocalizationExtentions::Localized("GS_Star_kill_all"));
    EXPECT_TRUE(stars[0].icon.Get()->IsToggle()) << "a star not held greys its icon";
    EXPECT_FALSE(stars[1].icon.Get()->IsToggle());
    EXPECT_TRUE(stars[1].label.Get()->IsToggle());
    EXPECT_FALSE(stars[2].label.Get()->IsToggle());
    EXPECT_EQ(pause.Fields().stageLbl.Get()->Text(), "2");
    EXPECT_TRUE(pause.Fields().normalStageStars.Get()->ActiveSelf());
    EXPECT_FALSE(pause.Fields().bonusStageStars.Get()->ActiveSelf());
}

TEST_F(PausePanelTest, WithoutAnAdventureManagerTheSelectedStageIsShown) {
    // The removal takes effect when the frame is stepped, and the assert makes sure of it before
    // the panel is built. After this the fixture's adventure pointer must not be used.
    engine::Destroy(adventure);
    Step();
    ASSERT_EQ(AdventureModeManager::ExistingInstance(), nullptr);
    Manager().SetStarsForStage("2-3", {true, false, false});
    PausePanelControl& pause = MakePause();
    pause.Show();
    EXPECT_FALSE(pause.Fields().star[0].icon.Get()->IsToggle()) << "the profile's star of the selected stage";
    EXPECT_TRUE(pause.Fields().star[1].icon.Get()->IsToggle());
    EXPECT_EQ(pause.Fields().star[2].title.Get()->Text(), LocalizationExtentions::Localized("GS_Star_no_bottles"));
    // Doing without the manager is a normal case here, so neither class may log about it.
    EXPECT_FALSE(LogCapture().Contains("AdventureModeManager"));
    EXPECT_FALSE(LogCapture().Contains("PausePanelControl"));
}

// The game is started and then paused, so the click has a state to leave; without the pause the
// final check would hold even if the button did nothing.
TEST_F(PausePanelTest, ReturnResumesTheGame) {
    game->StartGame();
    game->Pause();
    PausePanelControl& pause = MakePause();
    pause.Show();
    pause.Fields().returnBtn.Get()->Click();
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
}

// ---- respawn panel ----------------------------------------------------------------

struct RespawnTimeCase {
    std::string name;
    float seconds;
    // The exact label text, with a comma before the tenths.
    std::string shown;
};

// Needs no level or stage, as the test calls SetTime directly, so it derives from the lighter
// profile fixture.
class RespawnTimeTest : public PlayersManagerFixture, public ::testing::WithParamInterface<RespawnTimeCase> {};

// Only the timer label is set, so SetTime must work while the panel's other references are empty.
TEST_P(RespawnTimeTest, TheCountdownShowsMinutesFromAMinuteOnAndTenthsBelow) {
    engine::GameObject& object = PanelsScreen("RespawnPanel");
    RespawnPanelControl::Settings settings;
    settings.timer = &PanelsChild(object, "Timer").AddComponent<ui::Label>();
    RespawnPanelControl& panel = object.AddComponent<RespawnPanelControl>(settings);
    panel.SetTime(GetParam().seconds);
    EXPECT_EQ(settings.timer.Get()->Text(), GetParam().shown);
}

// Values are cut, not rounded. From a minute on, the fraction is dropped, so 75.3 is 1 minute and
// 15 seconds, "01:15". Below a minute, tenths are kept, so 59.95 shows "59,9"; rounding would give
// a misleading "60,0".
INSTANTIATE_TEST_SUITE_P(
    Times, RespawnTimeTest,
    ::testing::Values(RespawnTimeCase{"SixtyFive", 65, "01:05"},
                      RespawnTimeCase{"SeventyFivePointThree", 75.3f, "01:15"},
                      RespawnTimeCase{"NinePointFive", 9.5f, "9,5"}, RespawnTimeCase{"NinePointFourFive", 9.45f, "9,4"},
                      RespawnTimeCase{"TenPointZeroFour", 10.04f, "10,0"}, RespawnTimeCase{"Twelve", 12, "12,0"},
                      RespawnTimeCase{"JustBelowAMinute", 59.95f, "59,9"}, RespawnTimeCase{"Zero", 0, "0,0"}),
    [](const auto& testCase) { return testCase.param.name; });

// The level's respawn as its table sets it: (10 runes, 5 s), then (1500, 8 s).
class RespawnPanelTest : public LevelPanelsFixture {
protected:
    static constexpr std::string_view kTable = "runeCost,timeCost\n10,5\n1500,8\n";

    // The price object must carry the id "respawn", because the respawn manager's settings name
    // its price by that id. The dialog rig is there for the window that opens when runes run
    // short. The panel is made before the game starts, and one frame is stepped at the end.
    void SetUp() override {
        LevelPanelsFixture::SetUp();
        engine::GameObject& prices = engine::GameObject::Create("Prices");
        prices.AddComponent<StorePricesManager>();
        StoreHeroRespawnPrice::Settings price;
        price.id = "respawn";
        prices.AddComponent<StoreHeroRespawnPrice>(price);
        engine::GameObject::Create("Shops").AddComponent<ShopsManager>();
        rig = DialogRig::Make("");
        RespawnHeroManager::Settings settings;
        settings.priceId = "respawn";
        respawn = &engine::GameObject::Create("Respawn").AddComponent<RespawnHeroManager>(settings);
        // The table is handed over as raw bytes, and the last argument is a name for their source.
        respawn->Init(std::vector<std::uint8_t>(kTable.begin(), kTable.end()), "test rows");
        hero = &engine::GameObject::Create("Hero").AddComponent<TestHero>();
        // The stage has a star, so the respawn is paid.
        Manager().SetStarsForStage("2-3", {true, false, false});
        panel = &MakePanel();
        game->StartGame();
        Step();
    }

    // Keeps pointers to the button and labels in the fixture, so that tests can click and read
    // them directly.
    RespawnPanelControl& MakePanel() {
        engine::GameObject& object = PanelsScreen("RespawnPanel");
        RespawnPanelControl::Settings settings;
        runeBtn = &PanelsChild(object, "Rune").AddComponent<ui::Button>();
        timer = &PanelsChild(object, "Timer").AddComponent<ui::Label>();
        cost = &PanelsChild(object, "Cost").AddComponent<ui::Label>();
        settings.runeBtn = runeBtn;
        settings.timer = timer;
        settings.cost = cost;
        settings.costFormat = "GS_Respawn_cost";
        return object.AddComponent<RespawnPanelControl>(settings);
    }
    // Reports the hero's death with a callback that counts respawns. The same callback runs
    // whether the countdown ends or the runes pay, so a test must rule out one way to prove the
    // other.
    void Die() {
        respawn->HeroDeath(*hero, [this](Hero&) { ++respawns; });
    }

    DialogRig rig;
    RespawnHeroManager* respawn = nullptr;
    TestHero* hero = nullptr;
    RespawnPanelControl* panel = nullptr;
    ui::Button* runeBtn = nullptr;
    ui::Label* timer = nullptr;
    ui::Label* cost = nullptr;
    int respawns = 0;
};

// The number is the price as the label should show it, with its digits grouped, such as "1 500"
// for 1500.
struct PriceCase {
    std::string name;
    int amount;
    std::string number;  // empty: the free text
};

class RespawnPriceTest : public PlayersManagerFixture, public ::testing::WithParamInterface<PriceCase> {};

// The panel gets only a cost label and a format key. A price of 0 takes the free text instead of
// the format.
TEST_P(RespawnPriceTest, AFreeRespawnShowsItsTextAndAPriceFillsTheFormatGrouped) {
    engine::GameObject& object = PanelsScreen("RespawnPanel");
    RespawnPanelControl::Settings settings;
    settings.cost = &PanelsChild(object, "Cost").AddComponent<ui::Label>();
    settings.costFormat = "GS_Respawn_cost";
    RespawnPanelControl& panel = object.AddComponent<RespawnPanelControl>(settings);
    panel.SetRunePrice(GetParam().amount);
    const std::string shown = settings.cost.Get()->Text();
    if (GetParam().number.empty()) {
        EXPECT_EQ(shown, LocalizationExtentions::Localized("GS_Respawn_free"));
        EXPECT_EQ(shown.find("GS_Respawn_free"), std::string::npos) << "the text, not its key";
    } else {
        // The expected text is built from the same localised format, so the test does not depend
        // on its wording. The checks after it make sure that the number is in the text and that
        // neither the placeholder nor the bare key is.
        EXPECT_EQ(shown, TextFormat::Format(LocalizationExtentions::Localized("GS_Respawn_cost"), {GetParam().number}));
        EXPECT_NE(shown.find(GetParam().number), std::string::npos);
        EXPECT_EQ(shown.find("{0}"), std::string::npos);
        EXPECT_EQ(shown.find("GS_Respawn_cost"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Prices, RespawnPriceTest,
                         ::testing::Values(PriceCase{"Free", 0, ""}, PriceCase{"Ten", 10, "10"},
                                           PriceCase{"FifteenHundred", 1500, "1 500"},
                                           PriceCase{"AMillionAndMore", 1234567, "1234 567"}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RespawnPanelTest, ShownAfterADeathItFollowsTheCountdownAndTheRuneButtonBuysTheRespawn) {
    Die();
    panel->Show();
    // The first death costs 10, the first row of the table.
    EXPECT_NE(cost->Text().find("10"), std::string::npos);
    RunFor(1);
    EXPECT_EQ(timer->Text(), "4,0") << "5 s less the second gone, give or take a frame";
    // The countdown has about 4 s left, so the respawn counted after the click can only come from
    // the button. The price of 10 then takes the runes from 200 to 190.
    ASSERT_EQ(respawns, 0);
    ASSERT_EQ(Manager().Rune(), 200);

    runeBtn->Click();
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(Manager().Rune(), 190);
    EXPECT_EQ(respawn->UseRespawnTimes(), 1);
}

// Taking away all but 5 of the 200 runes leaves less than the price of 10, so the purchase must be
// refused as a whole.
TEST_F(RespawnPanelTest, ShortOfRunesTheButtonOpensTheNotEnoughRunesWindowAndChargesNothing) {
    ASSERT_TRUE(Manager().TryDebitRune(Manager().Rune() - 5, CheatsReasonChange(Manager().Rune(), 0, "test")));
    Die();
    panel->Show();
    runeBtn->Click();
    EXPECT_EQ(respawns, 0);
    EXPECT_EQ(Manager().Rune(), 5);
    // The window is compared by identity with the rig's own, so a different dialog opening would
    // fail the check.
    EXPECT_EQ(rig.windows->Current(), rig.notEnoughRune);
}

// The three waits add up to 1.5 s, less than the 5 s countdown, so a respawn here could only come
// from the button's method and not from time running out.
TEST_F(RespawnPanelTest, TheGameEndingClosesThePanelAndNeitherTheShowNorTheButtonWorkAfterIt) {
    Die();
    panel->Show();
    RunFor(0.5f);
    ASSERT_TRUE(panel->IsShow());
    game->LoseGame();
    // Half a second gives the panel time to fade out and switch itself off.
    RunFor(0.5f);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());

    panel->Show();
    RunFor(0.5f);
    EXPECT_FALSE(panel->IsVisible());
    // Called directly, since the check is that the purchase itself refuses once the game is over,
    // not just that the button is hidden.
    panel->ByForTheRune();
    EXPECT_EQ(respawns, 0);
    EXPECT_EQ(Manager().Rune(), 200);
}

TEST_F(RespawnPanelTest, ShownAgainItFollowsTheCountdownOnceAndReadsTheNewPrice) {
    Die();
    panel->Show();
    // Six seconds outlast the 5 s of the first row, so this respawn comes from the countdown and
    // costs no runes.
    RunFor(6);
    ASSERT_EQ(respawns, 1);
    Die();
    panel->Show();
    // Showing twice is deliberate: a second subscription to the countdown would make the count
    // below 2. The second death reads the second row, hence the price of 1500.
    panel->Show();
    EXPECT_NE(cost->Text().find("1 500"), std::string::npos);
    EXPECT_EQ(respawn->OnRespawnRemainingTime.SubscriberCount(), 1)
        << "one follower of the countdown however often it is shown";
}

// ---- end panel --------------------------------------------------------------------

// The end screen with a win side of three stars, four destinations (the
// fourth for the bonus star) and a lose side, both authored with "-".
class EndGamePanelTest : public LevelPanelsFixture {
protected:
    // One landing place for a flying star: the icon that lights up, the tweens that play on
    // arrival and the position to reach.
    struct Destination {
        SpriteToggle* icon = nullptr;
        TweensPlayer* tweens = nullptr;
        engine::Transform* to = nullptr;
    };

    void SetUp() override {
        LevelPanelsFixture::SetUp();
        engine::GameObject& root = PanelsScreen("EndGamePanel");
        // The win side must be built first, because MakeSide appends to the shared list of
        // destinations: 0 to 3 belong to the win side and 4 to 7 to the lose side.
        win = &MakeSide(root, "Win");
        lose = &MakeSide(root, "Lose");
        EndGamePanelControl::Settings settings;
        settings.winPanel = win;
        settings.losePanel = lose;
        control = &root.AddComponent<EndGamePanelControl>(settings);
        Step();
    }

    // Builds one side with its labels, chest mark, button, landing places and stars. Both sides
    // get the same parts, so a test can show that a loss leaves its own untouched.
    EndGamePanel& MakeSide(engine::GameObject& root, const char* name) {
        engine::GameObject& side = PanelsScreen(name, &root.GetTransform());
        EndGamePanel::Settings settings;
        ui::Label& gold = PanelsChild(side, "Gold").AddComponent<ui::Label>();
        // The dash stands for text nobody has filled in, so a label that still reads "-" shows
        // that the panel did not write to it.
        gold.SetText("-");
        ui::Label& experience = PanelsChild(side, "Experience").AddComponent<ui::Label>();
        experience.SetText("-");
        settings.runeLbl = &gold;
        settings.experienceLbl = &experience;
        settings.chestLbl = &PanelsChild(side, "Chest");
        settings.restartBtn = &PanelsChild(side, "Restart").AddComponent<ui::Button>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& place = PanelsChild(side, "Place");
            // The places stand at x = 100, 200, 300 and 400, so the landing position tells which
            // one a star reached.
            place.GetTransform().SetPosition({100.0f * static_cast<float>(i + 1), 50, 0});
            place.AddComponent<ui::Sprite>();
            TweensPlayer::Settings pop;
            pop.tweenDuration = 0.2f;
            TweensPlayer& tweens = place.AddComponent<TweensPlayer>(pop);
            SpriteToggle::Settings toggle;
            toggle.normalSpriteName = "star_off";
            toggle.activeSpriteName = "star_on";
            toggle.tweens = &tweens;
            EndGamePanel::FlyStarDestination destination;
            destination.icon = &place.AddComponent<SpriteToggle>(toggle);
            destination.to = &place.GetTransform();
            settings.destinations.push_back(destination);
            destinations.push_back({destination.icon.Get(), &tweens, &place.GetTransform()});
        }
        // The first three are the normal stars; the fourth goes into the separate bonus slot.
        for (int i = 0; i < 4; ++i) {
            EndGamePanel::StarControl star = MakeStar(side);
            if (i < 3) {
                settings.star.push_back(star);
            } else {
                settings.bonusStar = star;
            }
        }
        return side.AddComponent<EndGamePanel>(settings);
    }

    // The flight sits on its own object, while its tween moves the icon. The icon is therefore
    // what leaves its place and must end at the destination.
    EndGamePanel::StarControl MakeStar(engine::GameObject& side) {
        EndGamePanel::StarControl star;
        engine::GameObject& icon = PanelsChild(side, "StarIcon");
        icon.AddComponent<ui::Sprite>();
        SpriteToggle::Settings toggle;
        toggle.normalSpriteName = "star_off";
        toggle.activeSpriteName = "star_on";
        star.icon = &icon.AddComponent<SpriteToggle>(toggle);
        engine::GameObject& fly = PanelsChild(side, "Fly");
        TweensPlayer::Settings flight;
        // Half a second of flight, so a star lands 0.5 s after its delay. The timed waits in the
        // tests depend on this value.
        flight.tweenDuration = 0.5f;
        star.flyEffect = &fly.AddComponent<TweensPlayer>(flight);
        TransformTweening::Settings move;
        move.parameterType = TweeningParameter::Type::Position;
        // A straight curve for every component keeps the movement even and makes it end exactly at
        // its target.
        move.tweenCurves.assign(TransformTweening::kCurveCount, TweensPlayer::StraightCurve());
        move.target = &icon.GetTransform();
        fly.AddComponent<TransformTweening>(move);
        engine::GameObject& title = PanelsChild(side, "StarTitle");
        star.title = &title.AddComponent<ui::Label>();
        ApplyTextEffect::Settings reveal;
        // Fast enough to reveal a title of 40 characters in 0.2 s, so that the colour effect which
        // follows can be seen within the test's waits.
        reveal.charsPerSecond = 200;
        star.textEffect = &title.AddComponent<ApplyTextEffect>(reveal);
        star.textColorEffect = &PanelsChild(side, "TitleColour").AddComponent<TweensPlayer>();
        return star;
    }

    // Fills the reward and then plays the game through to a win, so Show has a finished game to
    // report. Conditions and a changed stage should be set before this call. The experience shown
    // is the sum of award and gotInGame.
    void Win(int gold, int award, int gotInGame) {
        RewardContainer& reward = adventure->CurrentReward();
        reward.awardGold = gold;
        reward.awardExperience = award;
        reward.obtainedExperience = gotInGame;
        game->StartGame();
        game->WinGame();
    }

    // Reads from the panel's own fields, since values such as the destination are filled in by
    // Show and not in the copy that built it.
    const EndGamePanel::StarControl& WinStar(std::size_t i) const { return win->Fields().star[i]; }

    EndGamePanel* win = nullptr;
    EndGamePanel* lose = nullptr;
    EndGamePanelControl* control = nullptr;
    // The win side's four, then the lose side's.
    std::vector<Destination> destinations;
};

// Stars 0 and 2 are gained. They leave at 0.6 s and 1.2 s, fly for 0.5 s and so land at 1.1 s and
// 1.7 s; each icon lights 0.25 s before its flight, at 0.35 s and 0.95 s.
TEST_F(EndGamePanelTest, GainedStarsFlyOneAfterAnotherIntoTheFirstDestinationsAndTheOtherStaysUnlit) {
    conditions[0]->done = true;
    conditions[2]->done = true;
    Win(2500, 120, 30);
    control->Show();
    EXPECT_TRUE(LogCapture().Contains("EndGamePanel Show() Win shows 2 of 3 stars, gold 2500, experience 150"));

    EXPECT_FLOAT_EQ(WinStar(0).flyEffect.Get()->Delay(), 0.6f);
    EXPECT_FLOAT_EQ(WinStar(2).flyEffect.Get()->Delay(), 1.2f);
    // Destinations are given out by the count of gained stars and not by star index, so star 2
    // takes place 1 and leaves no gap.
    EXPECT_EQ(WinStar(0).destination, std::optional<int>(0));
    EXPECT_EQ(WinStar(2).destination, std::optional<int>(1));
    EXPECT_FALSE(WinStar(1).destination.has_value());

    // At 0.3 s the first icon is still unlit; the next wait reaches 0.5 s, past its 0.35 s but
    // before the 0.95 s of the other.
    RunFor(0.3f);
    EXPECT_FALSE(WinStar(0).icon.Get()->IsToggle()) << "its icon lights 0.25 s before it flies";
    RunFor(0.2f);
    EXPECT_TRUE(WinStar(0).icon.Get()->IsToggle());
    EXPECT_FALSE(WinStar(2).icon.Get()->IsToggle());
    EXPECT_FALSE(destinations[0].icon->IsToggle()) << "still on its way";

    RunFor(0.8f);  // the first has landed (0.6 + 0.5 s)
    EXPECT_TRUE(destinations[0].icon->IsToggle());
    EXPECT_GT(destinations[0].tweens->TweenFactor(), 0.0f) << "its place plays its tweens";
    EXPECT_FALSE(WinStar(0).icon.Get()->GetGameObject().ActiveSelf()) << "the flying icon is gone";
    EXPECT_FALSE(destinations[1].icon->IsToggle());

    // This brings the time to 2.3 s, well past the second landing at 1.7 s.
    RunFor(1);
    EXPECT_TRUE(destinations[1].icon->IsToggle());
    // The landed icon is checked by position too, because a place could light up without the star
    // having reached it.
    const engine::Vector3 landed = WinStar(2).icon.Get()->GetTransform().Position();
    EXPECT_NEAR(landed.x, destinations[1].to->Position().x, 0.01f);
    EXPECT_NEAR(landed.y, destinations[1].to->Position().y, 0.01f);
    EXPECT_FALSE(destinations[2].icon->IsToggle());
    EXPECT_FALSE(WinStar(1).icon.Get()->IsToggle()) << "the second star was not gained";
    EXPECT_TRUE(WinStar(1).icon.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(WinStar(2).textColorEffect.Get()->Enabled() || WinStar(2).textColorEffect.Get()->TweenFactor() > 0)
        << "the revealed title plays its colour";
    EXPECT_FALSE(WinStar(1).textColorEffect.Get()->Enabled());
}

// The label adds up both parts of the experience: 120 awarded and 30 gained in play make 150.
TEST_F(EndGamePanelTest, AWinShowsTheGoldAndTheExperienceOfTheGameAndTheAward) {
    Win(2500, 120, 30);
    control->Show();
    EXPECT_EQ(win->Fields().runeLbl.Get()->Text(), "(gold) +2 500");
    EXPECT_EQ(win->Fields().experienceLbl.Get()->Text(), "+150");
    RunFor(0.3f);
    EXPECT_TRUE(win->IsVisible());
    EXPECT_FALSE(lose->IsVisible());
    EXPECT_TRUE(control->IsVisible());
}

// The three inputs of a win and the exact texts they should give, each with its plus sign.
struct RewardTextCase {
    std::string name;
    int gold;
    int award;
    int gotInGame;
    std::string goldText;
    std::string experienceText;
};

class EndGameRewardTextTest : public EndGamePanelTest, public ::testing::WithParamInterface<RewardTextCase> {};

TEST_P(EndGameRewardTextTest, RewardsAreGroupedAndNothingShowsAsZero) {
    Win(GetParam().gold, GetParam().award, GetParam().gotInGame);
    control->Show();
    EXPECT_EQ(win->Fields().runeLbl.Get()->Text(), GetParam().goldText);
    EXPECT_EQ(win->Fields().experienceLbl.Get()->Text(), GetParam().experienceText);
}

// Negative gold is shown as 0. In the last row, 2,000,000,000 twice makes 4,000,000,000, more than
// a 32-bit int can hold, so the sum stops at 2147483647 and does not turn negative.
INSTANTIATE_TEST_SUITE_P(Rewards, EndGameRewardTextTest,
                         ::testing::Values(RewardTextCase{"Nothing", 0, 0, 0, "(gold) +0", "+0"},
                                           RewardTextCase{"NegativeGold", -5, 0, 1, "(gold) +0", "+1"},
                                           RewardTextCase{"Millions", 2500000, 999000, 1000, "(gold) +2 500 000",
                                                          "+1 000 000"},
                                           RewardTextCase{"HugeExperienceDoesNotWrap", 1, 2000000000, 2000000000,
                                                          "(gold) +1", "+2147 483 647"}),
                         [](const auto& testCase) { return testCase.param.name; });

// A row changes the stage's chest and whether the stage was passed before; the mark should show
// only with a chest and no earlier win.
struct ChestCase {
    std::string name;
    std::string chestId;
    bool passedBefore;
    bool shown;
};

class EndGameChestTest : public EndGamePanelTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(EndGameChestTest, TheChestMarkShowsOnlyOnTheFirstWinOfAStageWithAChest) {
    stage.chestIdReward = GetParam().chestId;
    // The stage must be selected again for the changed chest to count.
    SelectStage();
    // The passed stage is recorded as "2_3", with an underscore, while the row's id is "2-3".
    if (GetParam().passedBefore) Manager().SetStagePassedFirstTime("2_3");
    // The mark starts in the opposite state, so the check passes only if Show sets it in both
    // directions.
    win->Fields().chestLbl.Get()->SetActive(!GetParam().shown);
    Win(100, 10, 0);
    control->Show();
    EXPECT_EQ(win->Fields().chestLbl.Get()->ActiveSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Chests, EndGameChestTest,
                         ::testing::Values(ChestCase{"FirstWin", "chest_wood", false, true},
                                           ChestCase{"LaterWin", "chest_wood", true, false},
                                           ChestCase{"StageWithoutChest", "", false, false}),
                         [](const auto& testCase) { return testCase.param.name; });

// A star condition is met and 900 gold is waiting, so the untouched labels show that a loss
// ignores both, not that there was nothing to show.
TEST_F(EndGamePanelTest, ALossShowsTheLoseSideWithNothingFilledIn) {
    conditions[0]->done = true;
    adventure->CurrentReward().awardGold = 900;
    game->StartGame();
    game->LoseGame();
    control->Show();
    RunFor(0.3f);
    EXPECT_TRUE(lose->IsVisible());
    EXPECT_FALSE(win->IsVisible());
    EXPECT_EQ(lose->Fields().runeLbl.Get()->Text(), "-");
    EXPECT_EQ(lose->Fields().experienceLbl.Get()->Text(), "-");
    EXPECT_TRUE(LogCapture().Contains("EndGamePanel Show() the loss shows, with no reward"));
    EXPECT_FALSE(LogCapture().Contains("Win shows"));
    EXPECT_FALSE(lose->Fields().star[0].destination.has_value());
    // Index 4 is the first landing place of the lose side.
    EXPECT_FALSE(destinations[4].icon->IsToggle());
}

// Show is refused while the game is still running, and the labels are not written either.
TEST_F(EndGamePanelTest, NothingShowsBeforeTheGameIsOver) {
    game->StartGame();
    control->Show();
    RunFor(0.3f);
    EXPECT_FALSE(control->IsVisible());
    EXPECT_EQ(win->Fields().runeLbl.Get()->Text(), "-");
}

// The single star leaves at 0.4 s and lands at 0.9 s, so 1.5 s is enough to see it arrive. It goes
// to index 3, the place kept for the bonus star, and the three normal icons are switched off.
TEST_F(EndGamePanelTest, ABonusStageFliesItsOneStarToTheFourthDestinationAndHidesTheOthers) {
    stage.type = "Bonus";
    SelectStage();
    Win(10, 0, 0);
    control->Show();
    EXPECT_FLOAT_EQ(win->Fields().bonusStar.flyEffect.Get()->Delay(), 0.4f);
    EXPECT_EQ(win->Fields().bonusStar.destination, std::optional<int>(3));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(WinStar(i).icon.Get()->GetGameObject().ActiveSelf());
    RunFor(1.5f);
    EXPECT_TRUE(destinations[3].icon->IsToggle());
    EXPECT_FALSE(destinations[0].icon->IsToggle());
}

// The stage names a quest that the container does not hold. The stars keep empty titles and get no
// destination, the missing id appears in the log, and the gold is still shown, so one missing
// piece does not stop the rest of the screen.
TEST_F(EndGamePanelTest, AQuestMissingFromTheLevelLeavesTheStarsUnsetAndIsLogged) {
    stage.questID = "no_such_quest";
    SelectStage();
    Win(10, 0, 0);
    control->Show();
    RunFor(2);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(WinStar(i).title.Get()->Text(), "");
        EXPECT_FALSE(WinStar(i).destination.has_value());
    }
    EXPECT_TRUE(LogCapture().Contains("no_such_quest"));
    EXPECT_EQ(win->Fields().runeLbl.Get()->Text(), "(gold) +10");
}

}  // namespace
}  // namespace tarnvale::test
