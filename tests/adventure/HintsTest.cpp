/*
 * Drives the hint bubble in simulated time, first through the static ShowHint and HideHint calls
 * and then the way a player does, by pressing, dragging and releasing on a control's event
 * listener. A viewer on the same object hears the listener, decides whether a hint is due, and
 * hands its text, arrow and target point to the shared HintControl. HintsTest builds the bubble
 * and the target it points at; MapHintViewersTest adds a stage catalogue, a chest and the map
 * points whose unlock state the viewers explain. Stars have to be stored before a point is made,
 * and a listener has to exist before its viewer. The last tests check the rules in MapHintRules as
 * plain functions, without any engine objects.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/DailyTaskInfo.h"
#include "adventure/GlobalMapPanelControl.h"
#include "adventure/HintControl.h"
#include "adventure/HintViewer.h"
#include "adventure/MapChestsManager.h"
#include "adventure/MapHintRules.h"
#include "adventure/StagePointHintViewer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "presentation/AlphaTweening.h"
#include "presentation/TweensPlayer.h"
#include "screens/MenuManager.h"
#include "screens/MenuPanels.h"
#include "screens/UIMenuManager.h"
#include "tests/adventure/DailyQuestsTestSupport.h"
#include "tests/support/StageRows.h"

namespace tarnvale {
namespace {

// The bubble fades in over 0.2 s; two arrows, one below it and one on its left.
class HintsTest : public test::DailyQuestsFixture {
protected:
    // Builds from the inside out: the panel, tween, label and arrows exist before HintControl is
    // added, because its settings carry references to all of them. The base SetUp runs first,
    // since everything here needs the runtime it prepares.
    void SetUp() override {
        DailyQuestsFixture::SetUp();
        SetDay("2026-03-10");
        bubble_ = &engine::GameObject::Create("Bubble");
        panel_ = &bubble_->AddComponent<ui::Panel>();
        panel_->SetAlpha(0.0f);
        TweensPlayer::Settings tween;
        // Counts on top of the show delay: with a delay of half a second the bubble is fully in
        // after about 0.7 s, so the 0.9 s waits in the tests cover both parts.
        tween.tweenDuration = 0.2f;
        TweensPlayer& player = bubble_->AddComponent<TweensPlayer>(tween);
        AlphaTweening& alpha = player.AddParameter<AlphaTweening>();
        alpha.SetTarget(bubble_);
        alpha.SetFrom(0.0f);
        alpha.SetTo(1.0f);
        HintControl::Settings settings;
        settings.root = engine::Ref<engine::Transform>(&bubble_->GetTransform());
        settings.showTween = engine::Ref<TweensPlayer>(&player);
        message_ = &Child("Message").AddComponent<ui::Label>();
        settings.message = engine::Ref<ui::Label>(message_);
        // The order matters: tests read arrows_[0] as the bottom arrow and arrows_[1] as the left
        // one.
        for (auto [type, x, y] : {std::tuple{ArrowData::ArrowType::Bottom, 0.0f, -50.0f},
                                  std::tuple{ArrowData::ArrowType::Left, -80.0f, 0.0f}}) {
            engine::GameObject& arrow = Child("Arrow");
            arrow.GetTransform().SetLocalPosition({x, y, 0});
            ArrowData data;
            data.type = type;
            data.arrow = engine::Ref<ui::Widget>(&arrow.AddComponent<ui::Widget>());
            // The arrow's own transform doubles as its tip, so a test can read the tip's place
            // straight from the widget.
            data.point = engine::Ref<engine::Transform>(&arrow.GetTransform());
            settings.arrows.push_back(data);
            // Plain pointers into the bubble's children; like panel_ and message_, they must not
            // be read once a test has destroyed the bubble.
            arrows_.push_back(data.arrow.Get());
        }
        bubble_->AddComponent<HintControl>(settings);
        target_ = &engine::GameObject::Create("Target");
        // Away from the origin on purpose of the check: a bubble that was never moved would leave
        // its arrow tip at (0, -50) and fail the comparison with (300, 200).
        target_->GetTransform().SetPosition({300, 200, 0});
    }

    // Parents the new object to the bubble so that it moves along with it; bubble_ must be set
    // before the first call.
    engine::GameObject& Child(const char* name) { return engine::GameObject::Create(name, &bubble_->GetTransform()); }

    // A compact daily-task view showing a quest, and its viewer pointing below.
    DailyQuestHintViewer& MakeTaskViewer(DailyTaskInfo*& info) {
        // The listener goes on before the viewer, because a viewer looks for it while being added:
        // the test with the bare object finds the complaint in the log without a Step in between.
        // The new view is handed back through info and its listener through listener_, which a
        // second call would overwrite.
        engine::GameObject& object = engine::GameObject::Create("TaskInfo");
        info = &object.AddComponent<DailyTaskInfo>();
        listener_ = &object.AddComponent<ui::EventListener>();
        DailyQuestHintViewer::Settings settings;
        settings.hintArrowPosition = ArrowData::ArrowType::Bottom;
        settings.hintPoint = engine::Ref<engine::Transform>(&target_->GetTransform());
        settings.hintMessageKey = "DQ_Hint_Task";
        settings.dailyTaskInfo = engine::Ref<DailyTaskInfo>(info);
        return object.AddComponent<DailyQuestHintViewer>(settings);
    }

    engine::GameObject* bubble_ = nullptr;
    ui::Panel* panel_ = nullptr;
    ui::Label* message_ = nullptr;
    std::vector<ui::Widget*> arrows_;
    engine::GameObject* target_ = nullptr;
    ui::EventListener* listener_ = nullptr;
};

TEST_F(HintsTest, ATapShorterThanHalfASecondShowsNoHint) {
    HintControl::ShowHint("text", ArrowData::ArrowType::Bottom, &target_->GetTransform(), HintControl::kShowDelay);
    // The hide comes at 0.3 s, inside the delay. The further second runs well past the moment the
    // bubble would have appeared, so a request that was merely postponed would be caught, and the
    // alpha of 0 shows that the fade never left a trace.
    RunFor(0.3f);
    HintControl::HideHint();
    RunFor(1.0f);
    EXPECT_FALSE(HintControl::IsVisible());
    EXPECT_FLOAT_EQ(panel_->Alpha(), 0.0f);
}

TEST_F(HintsTest, AHeldFingerShowsTheTextWithItsArrowsTipOnTheControl) {
    HintControl::ShowHint("text", ArrowData::ArrowType::Bottom, &target_->GetTransform(), HintControl::kShowDelay);
    RunFor(0.4f);
    EXPECT_FALSE(HintControl::IsVisible()) << "still waiting out the delay";
    // Brings the total to 0.9 s, past both the delay and the fade, so the alpha values below are
    // final ones.
    RunFor(0.5f);
    EXPECT_TRUE(HintControl::IsVisible());
    EXPECT_EQ(HintControl::Instance() != nullptr, true);
    // The bottom arrow sits at (0, -50) within the bubble, so a bubble moved as a whole has to
    // land at (300, 250) for the tip to reach (300, 200).
    const engine::Vector3 tip = arrows_[0]->GetTransform().Position();
    EXPECT_FLOAT_EQ(tip.x, 300.0f);
    EXPECT_FLOAT_EQ(tip.y, 200.0f);
    // The arrows are told apart by alpha: the requested one is opaque and the other is fully
    // transparent.
    EXPECT_FLOAT_EQ(arrows_[0]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(arrows_[1]->Alpha(), 0.0f);
}

TEST_F(HintsTest, ADestroyedBubbleCountsAsAbsent) {
    engine::Destroy(bubble_);
    // Lets a frame pass so that the destruction has taken effect before the instance is asked for.
    Step();
    EXPECT_EQ(HintControl::Instance(), nullptr);
    // A delay of zero leaves no waiting time behind which a use of the destroyed bubble could
    // hide. Both static calls have to do nothing when there is no instance.
    HintControl::ShowHint("text", ArrowData::ArrowType::Bottom, &target_->GetTransform(), 0.0f);
    HintControl::HideHint();
    EXPECT_FALSE(HintControl::IsVisible());
}

TEST_F(HintsTest, TheTaskHintIsDueOnlyWhileItsViewShowsAndCarriesTheProgress) {
    MakeCatalogue();
    DailyTaskInfo* info = nullptr;
    DailyQuestHintViewer& viewer = MakeTaskViewer(info);
    // Neither a quest nor a shown view yet. Init and ShowTask below supply both, and HideTask at
    // the end shows that the quest alone is not enough.
    EXPECT_FALSE(viewer.NeedShow());
    DailyQuest& quest = Quest("kill_orcs");
    info->Init(quest);
    info->ShowTask(0.0f);
    ASSERT_TRUE(viewer.NeedShow());
    // The kills are recorded after the view was set up and shown, so the 3 in the message has to
    // be read from the statistics when the message is asked for; a text kept since Init would miss
    // it. The quest asks for five orcs, which gives (3/5).
    GameSessionStatistics game = Game(HeroType::Fox, GameResultEnum::Win);
    for (int i = 0; i < 3; ++i) game.EnemyKill("Orc");
    DailyStatisticsManager::StatisticsPerDailyQuest("kill_orcs").AddPlayedGame(game);
    EXPECT_EQ(viewer.Message(), quest.Description() + " (3/5)");

    // From here the hint takes the player's path: the press reaches the viewer through the
    // listener, and the viewer asks HintControl for the bubble. The release takes it down the same
    // way, with 0.5 s allowed for it to go.
    listener_->OnPointerPress(true);
    RunFor(0.9f);
    EXPECT_TRUE(HintControl::IsVisible());
    listener_->OnPointerPress(false);
    RunFor(0.5f);
    EXPECT_FALSE(HintControl::IsVisible());
    info->HideTask();
    EXPECT_FALSE(viewer.NeedShow());
}

TEST_F(HintsTest, ADragOverTheControlHidesTheBubble) {
    MakeCatalogue();
    DailyTaskInfo* info = nullptr;
    MakeTaskViewer(info);
    info->Init(Quest("kill_orcs"));
    info->ShowTask(0.0f);
    listener_->OnPointerPress(true);
    RunFor(0.9f);
    ASSERT_TRUE(HintControl::IsVisible());
    // The finger is never lifted in this test, so the bubble can go away only because of the drag
    // itself.
    listener_->OnPointerDrag({5, 0});
    RunFor(0.5f);
    EXPECT_FALSE(HintControl::IsVisible());
}

TEST_F(HintsTest, AViewerWithoutAListenerIsLoggedAndShowsNothing) {
    DailyQuestHintViewer::Settings settings;
    // The log has to name the object, since a scene may hold many viewers and the message is what
    // leads to the one set up wrongly.
    engine::GameObject::Create("Bare").AddComponent<DailyQuestHintViewer>(settings);
    EXPECT_TRUE(LogCapture().Contains("no event listener on Bare"));
}

TEST_F(HintsTest, TheProgressArgumentIsCurrentAndTargetInParentheses) {
    // The task hint above ends in this very form, current count first and the quest's target
    // second.
    EXPECT_EQ(DailyQuestHintViewer::ProgressText(3, 10), "(3/10)");
}

// The map's points over a stage catalogue: 1-1 open, 1-2 waiting for a star
// of 1-1, episode 1's bonus stage with a chest asking one star of it, and
// episode 2's border asking five stars of episode 1.
enum class Hinted { Stage1, Stage2, Bonus, Chest, Border };

// Each case runs the whole chain from stored stars over the point's state to the text in the
// bubble; the wording comes from the localized texts behind the message keys.
class MapHintViewersTest : public HintsTest {
protected:
    void SetUp() override {
        HintsTest::SetUp();
        // A row left without episode, stage or type means stage 1-1, Normal. For a stage condition
        // the four values are episode, stage, type and stars, so 1-2 wants one star on normal 1-1.
        // For "Episodes" they are stars, previous episode, previous stage and the episodes
        // counted, so 2-1 wants five stars within episode 1, with 1-2 as the stage before it. The
        // table is placed before the manager that reads it is created.
        test::PlaceStageTable(DataDir(), {{.id = "E1_S1_N"},
                                          {.id = "E1_S2_N",
                                           .stage = "2",
                                           .conditionValue1 = "1",
                                           .conditionValue2 = "1",
                                           .conditionValue3 = "Normal",
                                           .conditionValue4 = "1"},
                                          {.id = "E1_S1_B", .type = "Bonus"},
                                          {.id = "E2_S1_N",
                                           .episode = "2",
                                           .condition = "Episodes",
                                           .conditionValue1 = "5",
                                           .conditionValue2 = "1",
                                           .conditionValue3 = "2",
                                           .conditionValue4 = "1"}});
        engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        MapChestsManager::Settings chests;
        // The id is the link to the bonus point, whose settings name the same "map_chest_1". The
        // target is the bonus stage 1-1 from the table, so one star on E1_S1_B opens the chest.
        chests.chests.push_back(Chest{.id = "map_chest_1",
                                      .targetEpisode = 1,
                                      .targetStage = 1,
                                      .targetType = StageType::Bonus,
                                      .amountStars = 1});
        engine::GameObject::Create("MapChests").AddComponent<MapChestsManager>(chests);
    }

    // The point a case holds a finger on, with its listener and viewer as
    // the menu scene lays them out; updated as the map would.
    ui::EventListener& Point(Hinted hinted) {
        engine::GameObject& object = engine::GameObject::Create("Point");
        StagePointControl* point = nullptr;
        // The object under the finger. It is the point itself for stages, but a child for the
        // chest and the bridge, which have their own place to press.
        engine::GameObject* held = &object;
        switch (hinted) {
            case Hinted::Stage1:
            case Hinted::Stage2: {
                StagePointControl::Settings s;
                s.stage = hinted == Hinted::Stage1 ? 1 : 2;
                point = &object.AddComponent<StagePointControl>(s);
                break;
            }
            case Hinted::Bonus:
            case Hinted::Chest: {
                BonusStagePointControl::Settings s;
                s.chestId = "map_chest_1";
                if (hinted == Hinted::Chest) held = &engine::GameObject::Create("Chest", &object.GetTransform());
                point = &object.AddComponent<BonusStagePointControl>(s);
                break;
            }
            case Hinted::Border: {
                BorderStaegPointControl::Settings s;
                s.episode = 2;
                held = &engine::GameObject::Create("BridgeLocked", &object.GetTransform());
                // The locked bridge picture is also the object being held, so the hint is asked
                // for on the very thing that bars the way.
                s.lockedBridge = held;
                point = &object.AddComponent<BorderStaegPointControl>(s);
                break;
            }
        }
        ui::EventListener& listener = held->AddComponent<ui::EventListener>();
        AddViewer(hinted, *held, *point);
        // The added components get a frame to start before the point is updated. Nothing in this
        // fixture updates the point again, so a case has to store its stars before calling Point.
        Step();
        point->UpdateControl();
        return listener;
    }

    // The casts below hold only because Point made exactly that control type for the same Hinted
    // value; a new value needs its branch in both switches.
    void AddViewer(Hinted hinted, engine::GameObject& held, StagePointControl& point) {
        switch (hinted) {
            case Hinted::Stage1:
            case Hinted::Stage2: Attach<LevelHintViewer>(held, point, "MS_Hint_Stage"); break;
            case Hinted::Bonus: Attach<LevelHintViewer>(held, point, "MS_Hint_Bonus_Stage"); break;
            case Hinted::Chest:
                Attach<ChestHintViewer>(held, static_cast<BonusStagePointControl&>(point), "MS_Hint_Chest");
                break;
            case Hinted::Border:
                Attach<BridgeHintViewer>(held, static_cast<BorderStaegPointControl&>(point), "MS_Hint_Bridge");
                break;
        }
    }

    // Fits any viewer whose Settings have these four fields. Each viewer's stagePoint has its own
    // pointer type, so the caller has to pass the point as the derived type for the assignment to
    // compile.
    template <class Viewer, class Point>
    void Attach(engine::GameObject& held, Point& point, const char* key) {
        typename Viewer::Settings settings;
        settings.hintArrowPosition = ArrowData::ArrowType::Bottom;
        settings.hintPoint = engine::Ref<engine::Transform>(&target_->GetTransform());
        settings.hintMessageKey = key;
        settings.stagePoint = &point;
        held.AddComponent<Viewer>(settings);
    }

    // A finger held well past the delay: the text shown, or "" for none.
    std::string Hold(ui::EventListener& listener) {
        // Visibility is asked before the text, because the label may still hold the words of an
        // earlier hint. The finger stays down on return, so a test that holds again has to release
        // first.
        listener.OnPointerPress(true);
        RunFor(0.9f);
        return HintControl::IsVisible() ? message_->Text() : std::string();
    }

    // A viewer without the control it explains: logged, and a held finger
    // shows nothing.
    template <class Viewer>
    void ExpectBareViewerShowsNothing(const char* key, const char* logged) {
        engine::GameObject& object = engine::GameObject::Create("Bare");
        // With a listener in place, the missing control is the one thing this viewer lacks, so the
        // log line and the empty result both come from that.
        ui::EventListener& listener = object.AddComponent<ui::EventListener>();
        typename Viewer::Settings settings;
        settings.hintMessageKey = key;
        object.AddComponent<Viewer>(settings);
        EXPECT_TRUE(LogCapture().Contains(logged));
        EXPECT_EQ(Hold(listener), "") << logged;
        // Ends the press so that the next call in the same test begins with no finger down.
        listener.OnPointerPress(false);
    }
};

struct MapViewerCase {
    const char* name;
    Hinted hinted;
    // Stage ids with their three star flags, stored in this order before the point is made. An
    // empty list is a fresh profile.
    std::vector<std::pair<std::string, std::vector<bool>>> stars;
    // The finished text, numbers filled in; "" stands for no bubble.
    const char* shown;
};

class MapViewerKindsTest : public MapHintViewersTest, public ::testing::WithParamInterface<MapViewerCase> {};

TEST_P(MapViewerKindsTest, AHeldPointShowsItsHintOnlyWhenDue) {
    const MapViewerCase& c = GetParam();
    // Stars come first, then the point: the point works out whether it is open when it is made and
    // updated.
    for (const auto& [stage, stars] : c.stars) Manager().SetStarsForStage(stage, stars);
    ui::EventListener& listener = Point(c.hinted);
    EXPECT_EQ(Hold(listener), c.shown);
}

// The bridge wants five stars. Three on 1-1 leave 5 - 3 = 2 for the text, while three on 1-1 and
// two on 1-2 reach five, so nothing is missing and no hint is due. Stage 2 turns from silent to
// "Stage 2" with a single star on 1-1, and the chest goes the other way: its hint ends once the
// bonus stage has its star.
INSTANTIATE_TEST_SUITE_P(
    Points, MapViewerKindsTest,
    ::testing::Values(
        MapViewerCase{"OpenStageGetsItsNumber", Hinted::Stage1, {}, "Stage 1"},
        MapViewerCase{"LockedStageNone", Hinted::Stage2, {}, ""},
        MapViewerCase{"StageOpenedByAStar", Hinted::Stage2, {{"E1_S1_N", {true, false, false}}}, "Stage 2"},
        MapViewerCase{"BonusStagePlainText", Hinted::Bonus, {}, "Bonus stage: a test for one hero"},
        MapViewerCase{"ClosedChest", Hinted::Chest, {}, "Pass the bonus stage to open the chest"},
        MapViewerCase{"OpenChestNone", Hinted::Chest, {{"E1_S1_B", {true, false, false}}}, ""},
        MapViewerCase{"BridgeMissingTwoStars",
                      Hinted::Border,
                      {{"E1_S1_N", {true, true, true}}},
                      "Collect 2 more stars to cross"},
        MapViewerCase{"BridgeMissingNone",
                      Hinted::Border,
                      {{"E1_S1_N", {true, true, true}}, {"E1_S2_N", {true, true, false}}},
                      ""}),
    [](const ::testing::TestParamInfo<MapViewerCase>& tested) { return std::string(tested.param.name); });

TEST_F(MapHintViewersTest, AQuickTapOnAnOpenPointShowsNoHint) {
    ui::EventListener& listener = Point(Hinted::Stage1);
    listener.OnPointerPress(true);
    RunFor(0.3f);
    listener.OnPointerPress(false);
    RunFor(1.0f);
    EXPECT_FALSE(HintControl::IsVisible());
    EXPECT_FALSE(LogCapture().Contains("the hint shows:")) << "a bubble never shown is not logged";
    // The earlier tap must leave nothing behind that blocks or shortens this hold, and the log
    // line has to appear now that the bubble is really shown.
    EXPECT_EQ(Hold(listener), "Stage 1") << "held, the same point shows it";
    EXPECT_TRUE(LogCapture().Contains("the hint shows: Stage 1"));
}

TEST_F(MapHintViewersTest, AnOpenPointHeldWhileTheMapMovesShowsNothing) {
    // The viewer is made before there is a map, so the map's movement has to be looked up later,
    // at the latest when the finger is held. The other tests here build no map and still get their
    // hints, so a missing map counts as one standing still.
    ui::EventListener& listener = Point(Hinted::Stage1);
    engine::GameObject& object = engine::GameObject::Create("GlobalMap");
    engine::GameObject& pivot = engine::GameObject::Create("Pivot", &object.GetTransform());
    GlobalMapPanelControl::Settings map;
    map.hideAtStart = false;
    map.pivotMap = &pivot.GetTransform();
    GlobalMapPanelControl& control = object.AddComponent<GlobalMapPanelControl>(map);
    // The viewer's settings name no map. The control is therefore placed where the menu keeps it,
    // in a panel set held by the menu's UI.
    MenuPanels::Settings panels;
    panels.globalMapPanel = &control;
    MenuPanels& set = engine::GameObject::Create("Panels").AddComponent<MenuPanels>(panels);
    UIMenuManager::Settings ui;
    // The same set serves both kinds of device, so the test does not depend on which one the
    // runtime reports.
    ui.panelsForPhone = &set;
    ui.panelsForTablet = &set;
    engine::GameObject::Create("MenuUI").AddComponent<UIMenuManager>(ui);
    engine::GameObject::Create("Menu").AddComponent<MenuManager>();
    Step();
    // Lets the map settle first, so that the movement asserted below comes from the new target
    // alone.
    RunFor(0.2f);

    control.SetTargetMapPosition(control.TargetMapPosition() - engine::Vector3(0, 500, 0));
    Step();
    // Guards the next check: on a map already at rest, an empty result would say nothing about
    // movement.
    ASSERT_TRUE(control.IsMoving());
    EXPECT_EQ(Hold(listener), "");
    listener.OnPointerPress(false);
    // Time for the map to cover the 500 units. The assertion after it makes a map that is still
    // under way fail here and not as a puzzling missing hint.
    RunFor(3.0f);
    ASSERT_FALSE(control.IsMoving());
    EXPECT_EQ(Hold(listener), "Stage 1") << "the map stands still again";
}

TEST_F(MapHintViewersTest, AViewerWithoutWhatItExplainsIsLoggedAndShowsNothing) {
    // The two expected log texts differ, so the line left by the first viewer cannot satisfy the
    // check of the second.
    ExpectBareViewerShowsNothing<BridgeHintViewer>("MS_Hint_Bridge", "no stagePoint");
    ExpectBareViewerShowsNothing<DailyQuestHintViewer>("DQ_Hint_Task", "no dailyTaskInfo");
}

// The three values after the name are the inputs; level and bridge are the answers expected from
// the two rules for that same input.
struct MapHintCase {
    const char* name;
    bool unlocked;
    int needStars;
    bool mapStill;
    bool level;
    bool bridge;
};

class MapHintRulesTest : public ::testing::TestWithParam<MapHintCase> {};

TEST_P(MapHintRulesTest, LevelHintsNeedAnOpenPointAndBridgeHintsMissingStarsOnAStillMap) {
    const MapHintCase& c = GetParam();
    EXPECT_EQ(MapHintRules::LevelNeedShow(c.unlocked, c.mapStill), c.level);
    EXPECT_EQ(MapHintRules::BridgeNeedShow(c.unlocked, c.needStars, c.mapStill), c.bridge);
}

// A level hint is expected just for an open point on a still map, a bridge hint just for a locked
// one with stars missing on a still map, so no row expects both. "LockedNeedingNone" is the border
// that has enough stars but stays locked for another reason: a text asking for 0 more stars would
// mislead.
INSTANTIATE_TEST_SUITE_P(Points, MapHintRulesTest,
                         ::testing::Values(MapHintCase{"OpenAndStill", true, 0, true, true, false},
                                           MapHintCase{"OpenWhileMoving", true, 0, false, false, false},
                                           MapHintCase{"LockedNeedingStars", false, 4, true, false, true},
                                           MapHintCase{"LockedNeedingNone", false, 0, true, false, false},
                                           MapHintCase{"LockedWhileMoving", false, 4, false, false, false}),
                         [](const ::testing::TestParamInfo<MapHintCase>& tested) {
                             // GoogleTest builds the test's name from this text, so the names have
                             // to be unique within the suite and made of letters, digits and
                             // underscores.
                             return std::string(tested.param.name);
                         });

TEST(MapHintTextTest, ABonusPointsTextIsPlainAndANormalOneGetsItsNumber) {
    // The bonus text comes back untouched even though it holds a placeholder and a number is
    // passed; only the normal stage has {0} replaced.
    EXPECT_EQ(MapHintRules::LevelMessage("Stage {0}", true, 7), "Stage {0}");
    EXPECT_EQ(MapHintRules::LevelMessage("Stage {0}", false, 7), "Stage 7");
    EXPECT_EQ(MapHintRules::BridgeMessage("{0} more stars", 4), "4 more stars");
    // An opened chest has nothing left to explain, so the first argument has to be false, and the
    // second true, for a hint to be due.
    EXPECT_FALSE(MapHintRules::ChestNeedShow(true, true));
    EXPECT_TRUE(MapHintRules::ChestNeedShow(false, true));
    EXPECT_FALSE(MapHintRules::ChestNeedShow(false, false));
}

}  // namespace
}  // namespace tarnvale
