/*
 * Tests the level HUD from its progress arithmetic up to its running parts. HUDPanelControl turns
 * enemy counts into a fraction and drives a CustomLevelProgressBar with it in a normal stage,
 * while a bonus stage shows a countdown through TimerInfoBarControl. The other fixtures try the
 * segmented bar, the next-wave countdown and the blinking colour alone, without a HUD. Objects are
 * made in dependency order, with labels, bars and panels before the control that uses them. Many
 * results appear only after a frame or a short wait, so many checks follow a Step or a RunFor.
 */
#include "levels/HUDPanelControl.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/StageSettings.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/BonusLevelManager.h"
#include "levels/CustomLevelProgressBar.h"
#include "levels/HudSliderColorController.h"
#include "levels/TimerInfoBarControl.h"
#include "levels/WavesInfoPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "tests/levels/WavesTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// ---- level progress ---------------------------------------------------------

struct ProgressCase {
    std::string name;
    // Enemies of the pack that have not been spawned yet.
    int unused;
    // Everyone standing now, neutrals included; the next field is the part of them that does not
    // count as enemies.
    int alive;
    int neutrals;
    int total;
    float progress;
};

class HUDWaveProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(HUDWaveProgressTest, TheBarFillsAsThePacksEnemiesAreSpawnedAndKilled) {
    // The expected values follow (total - unused - (alive - neutrals)) / total, with 1 when total
    // is 0 so that nothing is divided by zero. For 5, 3, 1 and 10 two real enemies stand, which
    // leaves (10 - 5 - 2) / 10 = 0.3.
    EXPECT_NEAR(
        HUDPanelControl::WaveProgress(GetParam().unused, GetParam().alive, GetParam().neutrals, GetParam().total),
        GetParam().progress, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Packs, HUDWaveProgressTest,
                         ::testing::Values(ProgressCase{"ThreeKilledSevenToCome", 7, 0, 0, 10, 0.3f},
                                           ProgressCase{"AllKilled", 0, 0, 0, 10, 1.0f},
                                           ProgressCase{"NothingSpawnedYet", 10, 0, 0, 10, 0.0f},
                                           ProgressCase{"LiveNeutralsAreNotEnemiesLeft", 7, 2, 2, 10, 0.3f},
                                           ProgressCase{"TwoStandingOneNeutral", 5, 3, 1, 10, 0.3f},
                                           ProgressCase{"APackOfNoEnemiesIsDone", 0, 0, 0, 0, 1.0f},
                                           ProgressCase{"OnlyNeutralsOnAnEmptyPack", 0, 4, 4, 0, 1.0f}),
                         [](const auto& tested) { return tested.param.name; });

// The HUD of a normal stage over a pack of ten enemies that come one a second.
class HUDPanelControlWavesTest : public WavesFixture {
protected:
    // Builds a HUD with a progress bar and a timer bar. Call it after the pack has been set up, as
    // the wave test does, and run a frame before reading bar_ or timer_.
    HUDPanelControl& MakeHud() {
        bar_ = &engine::GameObject::Create("Bar").AddComponent<ui::ProgressBar>();
        CustomLevelProgressBar::Settings progress;
        progress.slider = bar_;
        CustomLevelProgressBar& levelProgress =
            engine::GameObject::Create("Progress").AddComponent<CustomLevelProgressBar>(progress);
        engine::GameObject& timerObject = engine::GameObject::Create("Timer");
        timer_ = &timerObject.AddComponent<TimerInfoBarControl>();
        HUDPanelControl::Settings settings;
        settings.hideAtStart = false;
        settings.levelProgress = &levelProgress;
        settings.timerInfoBar = timer_;
        engine::GameObject& object = engine::GameObject::Create("HUD");
        object.AddComponent<ui::Panel>();
        return object.AddComponent<HUDPanelControl>(settings);
    }
    // Counts everyone spawned so far, the dead included, so it does not fall when KillAll runs.
    int Spawned() const { return static_cast<int>(spawned.size()); }

    ui::ProgressBar* bar_ = nullptr;
    TimerInfoBarControl* timer_ = nullptr;
};

TEST_F(HUDPanelControlWavesTest, TenEnemiesThreeKilledSevenToComeShowPointThreeAndAllKilledShowOne) {
    std::string presets = "Name,Group,Levels,e\n";
    for (int i = 0; i < 10; ++i) presets += ",1,Melee,1\n";
    presets += "Ten,Ten,1-65,10\n";
    WavesManager& pack = MakeWaves(presets, "P\nTen-e\n");
    pack.Init("P", std::nullopt);
    ASSERT_EQ(pack.EnemiesCount(), 10);
    MakeHud();
    Step();
    EXPECT_FALSE(timer_->GetGameObject().ActiveSelf()) << "a normal stage has no countdown";

    pack.RunNextWave();
    // The step limit turns a spawn that stalls into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && Spawned() < 3; ++i) Step();
    ASSERT_EQ(Spawned(), 3);
    // Three are dead and seven unspawned, so the bar should stand at (10 - 7 - 0) / 10 = 0.3 after
    // the next frame.
    KillAll();
    Step();
    EXPECT_NEAR(bar_->Value(), 0.3f, 1e-4f);

    // Kills newcomers as they appear and goes on until ten have been spawned and none is left in
    // the game, again with a step limit.
    for (int i = 0; i < 1200 && (Spawned() < 10 || manager->EnemiesInGame().size() > 0); ++i) {
        Step();
        KillAll();
    }
    ASSERT_EQ(Spawned(), 10);
    Step();
    EXPECT_NEAR(bar_->Value(), 1.0f, 1e-4f);
}

// ---- the bonus countdown ----------------------------------------------------

struct BonusOrderCase {
    std::string name;
    bool hudFirst;
};

class HUDPanelControlBonusTest : public SceneFixture, public ::testing::WithParamInterface<BonusOrderCase> {};

TEST_P(HUDPanelControlBonusTest, ABonusStageOfTwoMinutesShowsTwoMinutesAndCountsDownToZero) {
    // The bonus stage is selected before the managers and the HUD exist, so they can find it as
    // soon as they are created.
    AdventureModeManager::SetSelectedStage(
        test::MakeStage({.id = "bonus_1", .type = "Bonus", .bonusStageTimer = "120"}));
    GameManager& game = engine::GameObject::Create("Game").AddComponent<GameManager>();
    engine::GameObject::Create("Timers").AddComponent<TimerManager>();
    TimerInfoBarControl::Settings bar;
    bar.timerLabel = &engine::GameObject::Create("TimerLabel").AddComponent<ui::Label>();
    TimerInfoBarControl& timer = engine::GameObject::Create("Timer").AddComponent<TimerInfoBarControl>(bar);
    HUDPanelControl::Settings settings;
    settings.timerInfoBar = &timer;
    // Captures settings by reference, so it must be called while this scope lasts; just one of the
    // two ifs below calls it.
    auto makeHud = [&settings] {
        engine::GameObject& object = engine::GameObject::Create("HUD");
        object.AddComponent<ui::Panel>();
        object.AddComponent<HUDPanelControl>(settings);
    };
    if (GetParam().hudFirst) makeHud();
    engine::GameObject::Create("Bonus").AddComponent<BonusLevelManager>();
    if (!GetParam().hudFirst) makeHud();
    Step();
    EXPECT_TRUE(timer.GetGameObject().ActiveSelf());
    EXPECT_EQ(timer.TimerLabel()->Text(), "02:00");

    game.StartGame();
    // Runs slightly past one second so that the check does not sit on the tick itself: 120 - 1 =
    // 119 seconds, or 01:59.
    RunFor(1.05f);
    EXPECT_EQ(timer.TimerLabel()->Text(), "01:59");
    // The total of 126.05 seconds goes beyond the 120 of the stage, so this also shows that the
    // countdown stops at zero and does not go negative.
    RunFor(125.0f);
    EXPECT_EQ(timer.TimerLabel()->Text(), "00:00");
    EXPECT_EQ(timer.Seconds(), 0);
}

INSTANTIATE_TEST_SUITE_P(SceneOrders, HUDPanelControlBonusTest,
                         ::testing::Values(BonusOrderCase{"HUDBeforeTheBonusManager", true},
                                           BonusOrderCase{"HUDAfterTheBonusManager", false}),
                         [](const auto& tested) { return tested.param.name; });

// ---- the pause button and the portrait ------------------------------------------

class HUDPanelControlButtonsTest : public SceneFixture {};

TEST_F(HUDPanelControlButtonsTest, ThePauseButtonRaisesOnlyThePauseClickOnce) {
    ui::Button& pause = engine::GameObject::Create("Pause").AddComponent<ui::Button>();
    int strays = 0;
    // Subscribed before the HUD is built, in the place of a handler that came with the scene; the
    // HUD has to drop it when it takes over the button.
    engine::Subscription stray = pause.OnClick().Subscribe([&strays] { ++strays; });
    HUDPanelControl::Settings settings;
    settings.pauseBtn = &pause;
    engine::GameObject& object = engine::GameObject::Create("HUD");
    object.AddComponent<ui::Panel>();
    HUDPanelControl& hud = object.AddComponent<HUDPanelControl>(settings);
    int pauses = 0;
    int trees = 0;
    engine::Subscription paused = hud.OnPauseClick.Subscribe([&pauses] { ++pauses; });
    engine::Subscription tree = hud.OnTalentTreeClick.Subscribe([&trees] { ++trees; });
    // No frame has run yet, so the HUD must have wired the button while it was being added.
    pause.Click();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(trees, 0);
    EXPECT_EQ(strays, 0) << "the scene's own click handlers were cleared";
    hud.ClickTalentTreeButton();
    EXPECT_EQ(trees, 1);
}

// ---- the segmented bar --------------------------------------------------------

class CustomLevelProgressBarTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Template separator;
        separator.name = "Separator";
        separator.build = [](engine::GameObject& root) { root.AddComponent<ui::Sprite>(); };
        // Registered under the path that Make puts in the settings, so it has to be there before a
        // bar is cut into parts.
        engine::Resources::RegisterTemplate("UI/Test/Separator", separator);
    }
    CustomLevelProgressBar& Make() {
        engine::GameObject& barObject = engine::GameObject::Create("Bar");
        ui::Sprite& foreground =
            engine::GameObject::Create("Fill", &barObject.GetTransform()).AddComponent<ui::Sprite>();
        foreground.SetDepth(4);
        ui::ProgressBar::Settings bar;
        bar.foreground = &foreground;
        bar_ = &barObject.AddComponent<ui::ProgressBar>(bar);
        complete_ = &engine::GameObject::Create("Complete").AddComponent<ui::Sprite>();
        engine::GameObject& begin = engine::GameObject::Create("Begin");
        begin.GetTransform().SetPosition({-100, 0, 0});
        engine::GameObject& end = engine::GameObject::Create("End");
        end.GetTransform().SetPosition({100, 0, 0});
        CustomLevelProgressBar::Settings settings;
        settings.slider = bar_;
        settings.separatorTemplate.path = "UI/Test/Separator";
        settings.completeWaveIndifierSprt = complete_;
        settings.beginingPivot = &begin.GetTransform();
        settings.endPivot = &end.GetTransform();
        return engine::GameObject::Create("Progress").AddComponent<CustomLevelProgressBar>(settings);
    }
    ui::ProgressBar* bar_ = nullptr;
    ui::Sprite* complete_ = nullptr;
};

TEST_F(CustomLevelProgressBarTest, OnePartHasNoSeparatorsAndFourPartsHaveThreeEvenlyPlaced) {
    CustomLevelProgressBar& progress = Make();
    progress.Init(1);
    EXPECT_TRUE(progress.Segments().empty());
    EXPECT_FLOAT_EQ(progress.ProgressPerPart(), 1.0f);

    progress.Init(4);
    ASSERT_EQ(progress.Segments().size(), 3u);
    // The pivots span 200 units, so each of the four parts is 50 wide and the inner borders lie at
    // -100 + 50, -100 + 100 and -100 + 150.
    const float expected[] = {-50, 0, 50};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* mark = progress.Segments()[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(mark, nullptr);
        EXPECT_NEAR(mark->GetTransform().Position().x, expected[i], 1e-3f);
        EXPECT_EQ(mark->GetTransform().Parent(), &bar_->GetTransform());
        EXPECT_EQ(mark->GetComponent<ui::Sprite>()->Depth(), 5) << "one above the bar's fill";
    }
    progress.Init(2);
    // A frame passes before the children are counted, giving the three old marks time to leave the
    // bar.
    Step();
    EXPECT_EQ(progress.Segments().size(), 1u) << "cutting again drops the old marks";
    EXPECT_EQ(bar_->GetTransform().ChildCount(), 2) << "the fill and one mark";
}

TEST_F(CustomLevelProgressBarTest, UpdateValueFillsWholePartsAndCoversTheCompletedOnes) {
    CustomLevelProgressBar& progress = Make();
    progress.Init(4);
    // The value is (finished parts + share of the current one) / parts: (0 + 0.5) / 4 = 0.125 here
    // and (2 + 0.5) / 4 = 0.625 below. The cover sprite is off while no part is finished.
    progress.UpdateValue(0, 0.5f);
    EXPECT_NEAR(bar_->Value(), 0.125f, 1e-6f);
    EXPECT_FALSE(complete_->GetGameObject().ActiveSelf());
    progress.UpdateValue(2, 0.5f);
    EXPECT_NEAR(bar_->Value(), 0.625f, 1e-6f);
    EXPECT_TRUE(complete_->GetGameObject().ActiveSelf());
    EXPECT_EQ(complete_->Width(), 134);
}

TEST_F(CustomLevelProgressBarTest, ANonsensePartCountIsLoggedAndChangesNothing) {
    CustomLevelProgressBar& progress = Make();
    progress.Init(4);
    // A part's share is 1 / parts, so 0 has to be refused before anything is changed; the earlier
    // cut into four must survive with its three marks and 0.25.
    progress.Init(0);
    EXPECT_TRUE(LogCapture().Contains("cannot have"));
    EXPECT_EQ(progress.Segments().size(), 3u);
    EXPECT_FLOAT_EQ(progress.ProgressPerPart(), 0.25f);
}

// ---- the wave countdown --------------------------------------------------------

class WavesInfoPanelControlTest : public SceneFixture {};

TEST_F(WavesInfoPanelControlTest, TheCountdownIgnoresFourAndUpThenCountsThreeTwoOneGo) {
    engine::GameObject& object = engine::GameObject::Create("WavesInfo");
    object.AddComponent<ui::Panel>();
    WavesInfoPanelControl::Settings settings;
    ui::Label& label = engine::GameObject::Create("Seconds").AddComponent<ui::Label>();
    settings.secondsLbl = &label;
    WavesInfoPanelControl& panel = object.AddComponent<WavesInfoPanelControl>(settings);
    RunFor(0.2f);
    ASSERT_EQ(panel.State(), PanelControl::VisualState::Hide);
    panel.Show(5.0f);
    panel.Show(5.0f);
    EXPECT_EQ(label.Text(), "5");

    std::vector<std::string> shown;
    for (int time : {5, 4, 3, 2, 1, 0}) {
        ActionExtension::SafeInvoke(WavesManager::OnUpdateTimeToNextWave, time);
        RunFor(0.15f);
        // Text is recorded only in the Show state and any other state counts as hidden, which is
        // why each time gets 0.15 seconds to settle first.
        shown.push_back(panel.State() == PanelControl::VisualState::Show ? label.Text() : "hidden");
    }
    // The panel was opened by Show, yet 5 and 4 must find it closed; 3 opens it again and 0 reads
    // GO!.
    EXPECT_EQ(shown, (std::vector<std::string>{"hidden", "hidden", "3", "2", "1", "GO!"}));
}

// ---- the blinking bar -------------------------------------------------------------

struct BlinkCase {
    std::string name;
    float value;
    float deepest;  // how far toward the warning colour it swings
    float length;   // seconds from the normal colour to the deepest point
};

class HudSliderColorControllerTest : public SceneFixture, public ::testing::WithParamInterface<BlinkCase> {
protected:
    void Make() {
        engine::GameObject& barObject = engine::GameObject::Create("Bar");
        barObject.AddComponent<ui::Sprite>();  // the bar's own background, not the coloured part
        fill_ = &engine::GameObject::Create("Fill", &barObject.GetTransform()).AddComponent<ui::Sprite>();
        // Pure green against the pure red warning colour: the red channel is then the share of the
        // blend, and green is one minus it.
        fill_->SetColor({0, 1, 0, 1});
        bar_ = &barObject.AddComponent<ui::ProgressBar>();
        HudSliderColorController::Settings settings;
        settings.minValueColor = {1, 0, 0, 1};
        controller_ = &barObject.AddComponent<HudSliderColorController>(settings);
    }
    // 0 at the normal colour, 1 at the warning colour.
    float Swing() const { return fill_->Color().r; }

    ui::Sprite* fill_ = nullptr;
    ui::ProgressBar* bar_ = nullptr;
    HudSliderColorController* controller_ = nullptr;
};

TEST_P(HudSliderColorControllerTest, ALowBarSwingsTowardTheWarningColourAndBack) {
    Make();
    ASSERT_EQ(controller_->ColoredSprite(), fill_);
    Step();
    EXPECT_FALSE(controller_->IsBlink());
    bar_->SetValue(GetParam().value);
    EXPECT_TRUE(controller_->IsBlink());
    float deepest = 0;
    float deepestAt = 0;
    float lowestAfterDeepest = 1;
    const float start = engine::Time::TimeSinceStart();
    // Two full swings.
    while (engine::Time::TimeSinceStart() - start < 4 * GetParam().length) {
        Step();
        const float swing = Swing();
        if (swing > deepest) {
            deepest = swing;
            // One swing out and back lasts twice length, so the phase at the deepest point should
            // equal length. It is taken from the time since start, not from when the blinking
            // began, which means the swing follows the global clock.
            deepestAt = std::fmod(engine::Time::TimeSinceStart(), 2 * GetParam().length);
            // Restarted at each new deepest point, so only the way back is measured and the normal
            // colour before the swing does not count.
            lowestAfterDeepest = swing;
        }
        lowestAfterDeepest = std::min(lowestAfterDeepest, swing);
        EXPECT_NEAR(fill_->Color().g, 1 - swing, 1e-4f) << "a straight blend of the two colours";
    }
    EXPECT_NEAR(deepest, GetParam().deepest, 0.02f);
    EXPECT_NEAR(deepestAt, GetParam().length, 0.05f);
    EXPECT_LT(lowestAfterDeepest, 0.05f) << "and back to the normal colour";

    bar_->SetValue(0.9f);
    EXPECT_FALSE(controller_->IsBlink());
    EXPECT_EQ(fill_->Color(), engine::Color(0, 1, 0, 1));
    RunFor(0.5f);
    EXPECT_EQ(fill_->Color(), engine::Color(0, 1, 0, 1));
}

// At 0.4 the colour goes all the way to red in a second; at 0.2 it goes 0.3 of the way, to (0.3,
// 0.7, 0), in 0.3 seconds.
INSTANTIATE_TEST_SUITE_P(Levels, HudSliderColorControllerTest,
                         ::testing::Values(BlinkCase{"LowSwingsFullyOverASecond", 0.4f, 1.0f, 1.0f},
                                           BlinkCase{"VeryLowSwingsThirtyPercentOverAThird", 0.2f, 0.3f, 0.3f}),
                         [](const auto& tested) { return tested.param.name; });

// A plain TEST_F on the parameterised fixture: it runs once and has no parameter, so GetParam must
// not be called here.
TEST_F(HudSliderColorControllerTest, WithoutAColouredChildItIsLoggedAndLeavesTheBarAlone) {
    engine::GameObject& barObject = engine::GameObject::Create("Bare");
    ui::Sprite& own = barObject.AddComponent<ui::Sprite>();
    ui::ProgressBar& bar = barObject.AddComponent<ui::ProgressBar>();
    HudSliderColorController& controller = barObject.AddComponent<HudSliderColorController>();
    EXPECT_TRUE(LogCapture().Contains("needs a bar on its object and a sprite among its children"));
    // Lower than both blinking values above, so the bar would blink if the controller had found a
    // sprite to colour.
    bar.SetValue(0.1f);
    RunFor(0.5f);
    EXPECT_FALSE(controller.IsBlink());
    EXPECT_EQ(own.Color(), engine::Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace tarnvale::test
