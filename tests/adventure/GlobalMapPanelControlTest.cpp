/*
 * Tests the adventure map together with the clouds and decorations that belong to it. The fixture
 * builds a map whose stage points hang under one pivot, and where needed a stage table and a menu
 * that shows the map. Touches, clicks and stored preferences go in; the target position, the zoom,
 * the selected stage and the menu's static events come out. The map keeps a target that is set at
 * once and a pivot that eases after it, so many tests set something, let frames run and only then
 * compare. Order matters: preferences and the catalogue come before MakeMap, and MakeMap before
 * MakeMenu.
 */
#include "adventure/GlobalMapPanelControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/CloudsPanelControl.h"
#include "adventure/GlobalMapAnimationsControl.h"
#include "adventure/StagePointControl.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "presentation/SpriteAnimationControl.h"
#include "presentation/TouchManager.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/MenuPanels.h"
#include "screens/UIMenuManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/StageRows.h"

namespace tarnvale {
namespace {

using engine::Vector2;
using engine::Vector3;
using test::StageRow;

class GlobalMapTest : public test::PlayersManagerFixture {
protected:
    // The phone-like touch mode is chosen before the touch manager exists, so the manager works
    // with it from its first frame.
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        TouchManager::SetLikeIPhone(true);
        engine::GameObject::Create("Touches").AddComponent<TouchManager>();
    }
    // The handlers write to locals of the test body, which are gone by now, so they must be
    // dropped before the fixture's own teardown can raise an event.
    void TearDown() override {
        subs_.clear();
        PlayersManagerFixture::TearDown();
    }

    // The table is in its place before the manager is made. Tests that need stages call this
    // before MakeMap.
    void Catalogue(const std::vector<StageRow>& rows) {
        test::PlaceStageTable(DataDir(), rows);
        engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    }

    // The map with a pivot and a point per (episode, stage); the menu shows it.
    GlobalMapPanelControl& MakeMap(const std::vector<std::pair<int, int>>& stages = {}) {
        engine::GameObject& object = engine::GameObject::Create("GlobalMap");
        ui::Panel::Settings panel;
        panel.alpha = 0;
        object.AddComponent<ui::Panel>(panel);
        engine::GameObject& pivot = engine::GameObject::Create("Pivot", &object.GetTransform());
        GlobalMapPanelControl::Settings settings;
        // Keeps the map from hiding itself on its first frame; tests that never make a menu still
        // need it running.
        settings.hideAtStart = false;
        settings.pivotMap = &pivot.GetTransform();
        // The points are children of the pivot, so they move and scale with the map. The pair {1,
        // 2} becomes the object Point12 with a child Body, whose button is what a tap on the point
        // clicks.
        for (const auto& [episode, stage] : stages) {
            engine::GameObject& point = engine::GameObject::Create(
                "Point" + std::to_string(episode) + std::to_string(stage), &pivot.GetTransform());
            StagePointControl::Settings s;
            s.episode = episode;
            s.stage = stage;
            s.bodyBtn = &engine::GameObject::Create("Body", &point.GetTransform()).AddComponent<ui::Button>();
            points_.push_back(&point.AddComponent<StagePointControl>(s));
            settings.stagePoints.emplace_back(points_.back());
        }
        settings.settingsBtn =
            &engine::GameObject::Create("Settings", &object.GetTransform()).AddComponent<ui::Button>();
        settings.storeBtn = &engine::GameObject::Create("Store", &object.GetTransform()).AddComponent<ui::Button>();
        settings.multiplayerBtn =
            &engine::GameObject::Create("Multiplayer", &object.GetTransform()).AddComponent<ui::Button>();
        settings.cooperativeBtn =
            &engine::GameObject::Create("Cooperative", &object.GetTransform()).AddComponent<ui::Button>();
        settings.leaderboardBtn =
            &engine::GameObject::Create("Leaderboard", &object.GetTransform()).AddComponent<ui::Button>();
        // Added last, since it takes settings that already refer to the pivot, the points and the
        // buttons.
        map_ = &object.AddComponent<GlobalMapPanelControl>(settings);
        return *map_;
    }

    // The menu in the map's state, with the map as its panel set's map.
    void MakeMenu() {
        // Needs map_ from MakeMap. The same panel set serves phone and tablet, so the menu finds
        // this map in either layout.
        engine::GameObject& set = engine::GameObject::Create("Panels");
        MenuPanels::Settings panels;
        panels.globalMapPanel = map_;
        MenuPanels& made = set.AddComponent<MenuPanels>(panels);
        UIMenuManager::Settings ui;
        ui.panelsForPhone = &made;
        ui.panelsForTablet = &made;
        engine::GameObject::Create("MenuUI").AddComponent<UIMenuManager>(ui);
        menu_ = &engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        Step();
        // Lets the menu's opening run out, so that clicks in the tests meet a menu that has
        // settled on the map.
        RunFor(0.2f);
    }

    // The object that is really moved, as opposed to the target the map holds. Valid only after
    // MakeMap.
    engine::Transform& Pivot() { return *map_->GetGameObject().GetTransform().Find("Pivot"); }

    // Only queues the touch; the next Step delivers it. Two fingers queued before one Step
    // therefore move in the same frame, which a pinch needs.
    static void Finger(int id, Vector2 at, engine::TouchPhase phase) {
        engine::Input::QueueTouch({id, at, {0, 0}, phase});
    }

    GlobalMapPanelControl* map_ = nullptr;
    MenuManager* menu_ = nullptr;
    std::vector<StagePointControl*> points_;
    std::vector<engine::Subscription> subs_;
};

// A dpi of 0 keeps the default screen, and an empty stored value writes no preference. The stored
// text puts a string where the map expects a number.
struct ZoomCase {
    const char* name;
    float dpi;
    std::optional<float> stored;
    const char* storedText;
    float zoom, minZoom, maxZoom;
};

class GlobalMapZoomTest : public GlobalMapTest, public ::testing::WithParamInterface<ZoomCase> {
protected:
    // The density is part of the runtime's options, so it is set here and not in the test body,
    // where the runtime is already up.
    void Configure(engine::RuntimeOptions& options) override {
        if (GetParam().dpi > 0) options.application.dpi = GetParam().dpi;
    }
};

TEST_P(GlobalMapZoomTest, TheStoredZoomIsReadClampedIntoTheLayoutsRangeAndStoredAgain) {
    const ZoomCase& c = GetParam();
    if (c.stored) engine::StoredPreferences::SetFloat(GlobalMapPanelControl::kZoomKey, *c.stored);
    if (c.storedText != nullptr) engine::StoredPreferences::SetString(GlobalMapPanelControl::kZoomKey, c.storedText);
    GlobalMapPanelControl& map = MakeMap();
    EXPECT_FLOAT_EQ(map.MinZoom(), c.minZoom);
    EXPECT_FLOAT_EQ(map.MaxZoom(), c.maxZoom);
    EXPECT_FLOAT_EQ(map.Zoom(), c.zoom);
    // The fallback of -1 lies outside both ranges, so a zoom that was never stored fails the
    // check.
    EXPECT_FLOAT_EQ(engine::StoredPreferences::GetFloat(GlobalMapPanelControl::kZoomKey, -1), c.zoom);
}

// A phone is the default screen (1920 x 1080 at a phone's density); 100 dpi makes a tablet.
INSTANTIATE_TEST_SUITE_P(Layouts, GlobalMapZoomTest,
                         ::testing::Values(ZoomCase{"FreshPhone", 0, std::nullopt, nullptr, 1.1f, 1.1f, 2.0f},
                                           ZoomCase{"FreshTablet", 100, std::nullopt, nullptr, 1.0f, 0.8f, 1.5f},
                                           ZoomCase{"PhoneKeepsItsZoom", 0, 1.7f, nullptr, 1.7f, 1.1f, 2.0f},
                                           ZoomCase{"PhoneAboveTheRange", 0, 3.0f, nullptr, 2.0f, 1.1f, 2.0f},
                                           ZoomCase{"TabletBelowTheRange", 100, 0.2f, nullptr, 0.8f, 0.8f, 1.5f},
                                           ZoomCase{"TabletStoredTextReadsOne", 100, std::nullopt, "wide", 1.0f, 0.8f,
                                                    1.5f}),
                         [](const ::testing::TestParamInfo<ZoomCase>& p) { return std::string(p.param.name); });

// The limits are in interface units, where the screen is 768 high: the upper y limit of -384 is
// half of that. In x they are symmetric, in y they lie wholly below zero.
TEST_F(GlobalMapTest, AtTheTopZoomOnAFullHdScreenTheTargetStaysWithinTheMap) {
    GlobalMapPanelControl& map = MakeMap();
    map.SetZoom(2.0f);
    // The limits depend on the zoom, so they are worked out for 2.0 before they are read.
    map.CalculateLimits();
    EXPECT_NEAR(map.MinPos().x, -341.333f, 0.01f);
    EXPECT_NEAR(map.MaxPos().x, 341.333f, 0.01f);
    EXPECT_NEAR(map.MinPos().y, -5516.0f, 0.01f);
    EXPECT_NEAR(map.MaxPos().y, -384.0f, 0.01f);
    // Far outside on both axes, so each is clamped by itself: x to its lower limit and y to its
    // upper one. The second call tries the opposite corner.
    map.SetTargetMapPosition({-1e5f, 1e5f, 7});
    EXPECT_NEAR(map.TargetMapPosition().x, -341.333f, 0.01f);
    EXPECT_NEAR(map.TargetMapPosition().y, -384.0f, 0.01f);
    EXPECT_EQ(map.TargetMapPosition().z, 7) << "z is the argument's";
    map.SetTargetMapPosition({1e5f, -1e5f, 0});
    EXPECT_NEAR(map.TargetMapPosition().x, 341.333f, 0.01f);
    EXPECT_NEAR(map.TargetMapPosition().y, -5516.0f, 0.01f);
}

// Each frame covers a fifth of what is left: of 1000 units the first takes 200. Easing by a share
// never quite arrives, so the exact comparison at the end needs the map to set the pivot onto the
// target once it is close.
TEST_F(GlobalMapTest, ThePivotEasesAFifthAFrameAndStopsExactlyOnTheTarget) {
    GlobalMapPanelControl& map = MakeMap();
    map.Show();
    RunFor(0.3f);
    const Vector3 start = Pivot().LocalPosition();
    // A new map doesn't ease in from elsewhere: the pivot already stands on the target.
    EXPECT_EQ(start, map.TargetMapPosition()) << "placed at once when made";
    EXPECT_FALSE(map.IsMoving());
    // Within the limits, so the target isn't clamped and can be compared exactly at the end.
    const Vector3 target(0, start.y - 1000, start.z);
    map.SetTargetMapPosition(target);
    Step();
    EXPECT_NEAR(Pivot().LocalPosition().y, start.y - 200, 1e-3f);
    EXPECT_TRUE(map.IsMoving());
    RunFor(3.0f);
    EXPECT_EQ(Pivot().LocalPosition(), target);
    EXPECT_FALSE(map.IsMoving());
}

// A drag changes the target directly, without easing, and a pinch changes the zoom by the change
// in finger distance over the screen's height.
TEST_F(GlobalMapTest, ADragMovesTheTargetOneToOneInUiUnitsAndAPinchPastTheTopStopsThere) {
    Catalogue({{.id = "E1_S1_N"}});
    GlobalMapPanelControl& map = MakeMap({{1, 1}});
    MakeMenu();
    const float before = map.TargetMapPosition().y;
    Finger(0, {900, 800}, engine::TouchPhase::Began);
    Step();
    // Fifteen moves of 20 pixels, a frame each, so the way is added up from many small steps as
    // with a real finger.
    for (float y = 780; y >= 500; y -= 20) {
        Finger(0, {900, y}, engine::TouchPhase::Moved);
        Step();
    }
    // 300 pixels on a screen 1080 high are 300 * 768 / 1080, about 213.3 interface units.
    EXPECT_NEAR(map.TargetMapPosition().y, before - 300 * 768.0f / 1080.0f, 0.05f);
    Finger(0, {900, 500}, engine::TouchPhase::Ended);
    Step();
    // Lets the map come to rest before the pinch starts.
    RunFor(2.0f);

    // Fingers spreading by the screen's height zoom in by one; the zoom stops at the top.
    Finger(0, {900, 540}, engine::TouchPhase::Began);
    Finger(1, {1000, 540}, engine::TouchPhase::Began);
    Step();
    // The fingers start 100 pixels apart and gain 60 a frame, ending 1900 apart. That is 1800 /
    // 1080, about 1.67 on top of the starting 1.1, well beyond the limit of 2.0.
    for (int i = 1; i <= 30; ++i) {
        Finger(0, {900 - 30.0f * static_cast<float>(i), 540}, engine::TouchPhase::Moved);
        Finger(1, {1000 + 30.0f * static_cast<float>(i), 540}, engine::TouchPhase::Moved);
        Step();
    }
    EXPECT_FLOAT_EQ(map.Zoom(), 2.0f);
    EXPECT_FLOAT_EQ(engine::StoredPreferences::GetFloat(GlobalMapPanelControl::kZoomKey, -1), 2.0f);
    // Still spread wider than at the start: past the top, so dropped.
    Finger(0, {500, 540}, engine::TouchPhase::Moved);
    // The distance falls from 1900 to 1000 pixels, yet it is still more than the 100 it began
    // with, so the pinch counts as outward and the zoom stays at the top.
    Finger(1, {1500, 540}, engine::TouchPhase::Moved);
    Step();
    EXPECT_FLOAT_EQ(map.Zoom(), 2.0f);
    // Closer than at the start: towards the range, applied.
    Finger(0, {930, 540}, engine::TouchPhase::Moved);
    // Now 40 pixels apart, 60 fewer than at the start, which is worth about -0.056. Counted from
    // the 1.1 the pinch began with, that gives 1.044, clamped to 1.1; counted from 2.0 it would
    // give about 1.94.
    Finger(1, {970, 540}, engine::TouchPhase::Moved);
    Step();
    EXPECT_FLOAT_EQ(map.Zoom(), 1.1f);
}

// The same button is clicked twice, once while the pivot is under way and once at rest. Only the
// second click may select the stage and ask the menu for its start screen.
TEST_F(GlobalMapTest, ATapOnAPointWhileTheMapEasesIsIgnoredAndAfterwardsOpensItsStage) {
    Catalogue({{.id = "E1_S1_N"}, {.id = "E1_S2_N", .stage = "2"}});
    GlobalMapPanelControl& map = MakeMap({{1, 1}, {1, 2}});
    MakeMenu();
    int startStage = 0;
    subs_.push_back(MenuManager::NeedShowStartStage.Subscribe([&startStage] { ++startStage; }));
    // The point must be open, or the ignored tap would prove nothing about the movement.
    ASSERT_TRUE(points_[1]->IsUnlocked());
    // Shifts the target by 500 units, so that one frame later the pivot is certainly still on its
    // way.
    map.SetTargetMapPosition(map.TargetMapPosition() - Vector3(0, 500, 0));
    Step();
    ASSERT_TRUE(map.IsMoving());
    points_[1]->GetGameObject().GetTransform().Find("Body")->GetGameObject().GetComponent<ui::Button>()->Click();
    EXPECT_EQ(startStage, 0);
    RunFor(3.0f);
    ASSERT_FALSE(map.IsMoving());
    points_[1]->GetGameObject().GetTransform().Find("Body")->GetGameObject().GetComponent<ui::Button>()->Click();
    EXPECT_EQ(startStage, 1);
    ASSERT_TRUE(AdventureModeManager::SelectedStage());
    EXPECT_EQ(AdventureModeManager::SelectedStage()->Id(), "E1_S2_N");
}

// A map without points is reported in the log but goes on running: a search for a stage finds
// nothing, and the tutorial routine ends without taking the manual lock, which would otherwise
// keep the player from moving the map.
TEST_F(GlobalMapTest, WithoutStagePointsTheMapLogsAndStillRuns) {
    GlobalMapPanelControl& map = MakeMap();
    Step(3);
    EXPECT_TRUE(LogCapture().Contains("no stage points"));
    EXPECT_EQ(map.GetStagePoint(StageSettings("any")), nullptr);
    map.StartRoutine(map.SecondTutorialAnimation());
    RunFor(1.0f);
    EXPECT_FALSE(map.ManualLock()) << "the tutorial routine needs two points and never locks";
}

// What the player has in chests, and the shop page that the store button must ask for.
struct StoreCase {
    const char* name;
    int chests;
    const char* lastOpenChest;
    ShopType expected;
};

class GlobalMapStoreTest : public GlobalMapTest, public ::testing::WithParamInterface<StoreCase> {};

// Either a chest in stock or one that was opened last is enough for the chest page; with neither,
// the recommended page is asked for.
TEST_P(GlobalMapStoreTest, TheStoreButtonOpensTheChestsWhileThereIsOneToOpen) {
    GlobalMapPanelControl& map = MakeMap();
    MakeMenu();
    if (GetParam().chests > 0) Manager().AddChest("chest_wood", GetParam().chests);
    Manager().SetLastOpenChest(GetParam().lastOpenChest);
    std::vector<ShopType> asked;
    subs_.push_back(MenuManager::NeedShowShop.Subscribe([&asked](ShopType type) { asked.push_back(type); }));
    map.OpenRecommendStore();
    // Comparing the whole list also proves that a click asks exactly once.
    EXPECT_EQ(asked, std::vector<ShopType>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Chests, GlobalMapStoreTest,
                         ::testing::Values(StoreCase{"ChestsHeld", 2, "", ShopType::Chests},
                                           StoreCase{"ALastOpenChest", 0, "chest_wood-gold:5", ShopType::Chests},
                                           StoreCase{"Nothing", 0, "", ShopType::Recommend}),
                         [](const ::testing::TestParamInfo<StoreCase>& p) { return std::string(p.param.name); });

// The counts run on over the clicks: one notice after multiplayer, two after cooperative, while
// the cooperative screen itself is never asked for. The leaderboard must leave the menu's state as
// it was.
TEST_F(GlobalMapTest, WithoutAServerMultiplayerAndCooperativeShowTheServerNoticeAndTheLeaderboardOnlyClicks) {
    GlobalMapPanelControl& map = MakeMap();
    MakeMenu();
    int notices = 0;
    int cooperative = 0;
    subs_.push_back(MenuManager::NeedShowServerDoesntAvaliable.Subscribe([&notices] { ++notices; }));
    subs_.push_back(MenuManager::NeedShowCooperative.Subscribe([&cooperative] { ++cooperative; }));
    const MenuStateEnum before = MenuManager::CurrentState();
    map.OpenLeaderboard();
    EXPECT_EQ(MenuManager::CurrentState(), before);
    map.OpenMultiplayer();
    EXPECT_EQ(notices, 1);
    RunFor(0.3f);
    map.OpenCooperative();
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(cooperative, 0);
}

// Three covers stand for episodes 3 and 5 and for what lies beyond. Episode 3's first stage has no
// condition in its row and is open, so its cover is off. Episode 5's has one and is locked, and
// the last cover stays on in any case.
TEST_F(GlobalMapTest, TheCloudsCoverTheEpisodesWhoseFirstStageIsNotOpen) {
    Catalogue({{.id = "E1_S1_N"},
               {.id = "E3_S1_N", .episode = "3"},
               {.id = "E5_S1_N",
                .episode = "5",
                .conditionValue1 = "1",
                .conditionValue2 = "1",
                .conditionValue3 = "Normal",
                .conditionValue4 = "3"}});
    CloudsPanelControl::Settings s;
    std::vector<engine::GameObject*> covers;
    for (int i = 0; i < 3; ++i) {
        covers.push_back(&engine::GameObject::Create("Cloud" + std::to_string(i)));
        s.clouds.emplace_back(covers.back());
    }
    CloudsPanelControl& clouds = engine::GameObject::Create("Clouds").AddComponent<CloudsPanelControl>(s);
    clouds.Show();
    EXPECT_EQ((std::vector<bool>{covers[0]->ActiveSelf(), covers[1]->ActiveSelf(), covers[2]->ActiveSelf()}),
              (std::vector<bool>{false, true, true}))
        << "3-1 open, 5-1 locked, the last always";
    // Three stars on 1-1 fulfil the condition of 5-1. The covers are worked out again when the
    // player event is raised, after which the second one is off.
    Manager().SetStarsForStage("E1_S1_N", {true, true, true});
    Step();
    (void)PlayersManager::OnCurrentPlayerChanged.Raise();
    EXPECT_FALSE(covers[1]->ActiveSelf()) << "a change of player sets the covers again";
    EXPECT_TRUE(covers[2]->ActiveSelf());
}

// With two pictures on screen and no repeats allowed, the two have to take turns.
TEST_F(GlobalMapTest, OfSeveralVisibleDecorationsTheOneJustPlayedIsNotPickedNext) {
    engine::GameObject::Create("Timers").AddComponent<TimerManager>();
    GlobalMapAnimationsControl::Settings s;
    s.intervalAnimations = 1;
    std::vector<SpriteAnimationControl*> pictures;
    // Two on screen (centres within one unit of the middle), one far off it.
    for (const float x : {0.0f, 0.5f, 40.0f}) {
        engine::GameObject& picture = engine::GameObject::Create("Decoration");
        picture.GetTransform().SetPosition({x, 0, 0});
        ui::Sprite::Settings sprite;
        // No width or height, so only the centre decides whether a picture is on screen.
        sprite.width = 0;
        sprite.height = 0;
        picture.AddComponent<ui::Sprite>(sprite);
        ui::SpriteAnimation::Settings frames;
        // The frames neither loop nor start by themselves, so every recorded start was asked for
        // by the decorations.
        frames.frames = {"a", "b"};
        frames.loop = false;
        frames.playOnStart = false;
        picture.AddComponent<ui::SpriteAnimation>(frames);
        pictures.push_back(&picture.AddComponent<SpriteAnimationControl>());
        s.animations.emplace_back(pictures.back());
    }
    std::vector<SpriteAnimationControl*> played;
    // Subscribed before the decorations exist, so their first pick is recorded as well.
    for (SpriteAnimationControl* picture : pictures) {
        subs_.push_back(
            picture->OnStartAnimation.Subscribe([&played](SpriteAnimationControl& p) { played.push_back(&p); }));
    }
    GlobalMapAnimationsControl& decorations =
        engine::GameObject::Create("Decorations").AddComponent<GlobalMapAnimationsControl>(s);
    // At one pick a second this leaves room for about eight; the check for at least six keeps the
    // loop below from passing on an empty or short list.
    RunFor(8.5f);
    EXPECT_EQ(decorations.LastAnimation(), played.empty() ? nullptr : played.back());
    ASSERT_GE(played.size(), 6u);
    for (std::size_t i = 1; i < played.size(); ++i) {
        EXPECT_NE(played[i], played[i - 1]) << "tick " << i;
        EXPECT_NE(played[i], pictures[2]) << "the one off screen never plays";
    }
}

}  // namespace
}  // namespace tarnvale
