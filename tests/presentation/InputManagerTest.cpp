/*
 * Feeds queued touches and mouse clicks into a small scene and checks which InputManager events
 * come out, and in what order. The fixture writes a short string for each event into seen_, so a
 * test compares plain text such as "Point" or "UI:Shop". Input is queued first and takes effect at
 * the next Step. SetUp leaves the game not started, so a test that wants ordinary routing calls
 * StartGame before it taps.
 */
#include "presentation/InputManager.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/NavGrid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "presentation/GamePlayEffect.h"
#include "presentation/GamePlayEffectsManager.h"
#include "presentation/StartLevelCameraManager.h"
#include "presentation/TouchManager.h"
#include "tests/support/OverheadCamera.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Bit positions, not masks: SetLayer takes them as they are, while the input settings need 1 <<
// layer, which is 256 for the ground and 512 for buildings.
constexpr int kGroundLayer = 8;
constexpr int kBuildingLayer = 9;
constexpr int kUiLayer = 5;
// The middle of a 1920 x 1080 screen. The ray through it meets the ground slab at (0, 0.5, 0), so
// whatever a test puts above the origin lies under this point.
const Vector2 kCentre{960, 540};

class InputManagerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Makes the tracker follow queued touches; the mouse test turns it off. The setting
        // belongs to the class, not to an instance, so SetUp sets it anew.
        TouchManager::SetLikeIPhone(true);
        engine::GameObject::Create("Touches").AddComponent<TouchManager>();
        game_ = &engine::GameObject::Create("Game").AddComponent<GameManager>();

        test::MakeOverheadCamera();
        test::MakeGroundSlab(100, kGroundLayer);

        engine::GameObject& uiRoot = engine::GameObject::Create("UIRoot");
        uiRoot.GetTransform().SetPosition({5000, 0, 0});
        uiRoot.AddComponent<ui::UiRoot>();
        engine::GameObject& uiEye = engine::GameObject::Create("UICamera");
        uiEye.GetTransform().SetParent(&uiRoot.GetTransform(), false);
        // It reads the touches itself: its hit test is what decides a widget took one.
        uiCamera_ = &uiEye.AddComponent<ui::UiCamera>();

        InputManager::Settings input;
        // The ground is in both masks, buildings in the first alone: 768 against 256. The tests
        // expect a point from the ground and an object from a building, so keep these masks in
        // step with the layers used there.
        input.processingMask = (1 << kGroundLayer) | (1 << kBuildingLayer);
        input.navigationMask = 1 << kGroundLayer;
        input.uiMask = 1 << kUiLayer;
        input.uiCamera = engine::Ref<ui::UiCamera>(uiCamera_);
        input_ = &engine::GameObject::Create("Input").AddComponent<InputManager>(input);
        // Has to come before the RunFor below, so that what an override adds is there in the first
        // frame. A derived override is reached because this is SetUp and not a constructor.
        AddLevelManagers();

        subs_.push_back(
            InputManager::OnTouchUI.Subscribe([this](engine::GameObject& o) { seen_.push_back("UI:" + o.Name()); }));
        subs_.push_back(
            InputManager::OnTouchedToPoint.Subscribe([this](const engine::Vector3&) { seen_.push_back("Point"); }));
        subs_.push_back(InputManager::OnTouchedToObject.Subscribe(
            [this](engine::GameObject& o) { seen_.push_back("Object:" + o.Name()); }));
        subs_.push_back(InputManager::OnTouch.Subscribe([this](const Vector2&) { seen_.push_back("Touch"); }));
        subs_.push_back(InputManager::OnMoveEnd.Subscribe([this](const TouchItem&) { seen_.push_back("MoveEnd"); }));
        subs_.push_back(InputManager::OnTouchEnd.Subscribe([this](const TouchItem&) { seen_.push_back("TouchEnd"); }));
        // Let the routing clock fill.
        RunFor(0.2f);
    }
    void TearDown() override {
        // The callbacks capture this fixture and write to seen_, so they are dropped first; an
        // event raised while the scene comes down then finds no listener here.
        subs_.clear();
        SceneFixture::TearDown();
    }

    // What a level's scene holds besides, made before the first frame.
    virtual void AddLevelManagers() {}

    // A sprite with a hit area over the whole screen.
    engine::GameObject& Button(const std::string& name) {
        engine::GameObject& button = engine::GameObject::Create(name);
        button.SetLayer(kUiLayer);
        button.GetTransform().SetParent(&uiCamera_->Root()->GetTransform(), false);
        ui::Sprite::Settings look;
        look.collider = true;
        look.width = 4000;
        look.height = 4000;
        button.AddComponent<ui::Sprite>(look);
        return button;
    }

    // Press and release get a frame each, so one tap is two Steps. Both use finger 0 at the same
    // position, so there is no movement and no MoveEnd is expected.
    void Tap(const Vector2& at = kCentre) {
        engine::Input::QueueTouch({0, at, {0, 0}, TouchPhase::Began});
        Step();
        engine::Input::QueueTouch({0, at, {0, 0}, TouchPhase::Ended});
        Step();
    }

    GameManager* game_ = nullptr;
    ui::UiCamera* uiCamera_ = nullptr;
    InputManager* input_ = nullptr;
    std::vector<std::string> seen_;
    std::vector<engine::Subscription> subs_;
};

TEST_F(InputManagerTest, TapOnGroundRoutesAPointThenTheTouch) {
    game_->StartGame();
    Tap();
    EXPECT_EQ(seen_, (std::vector<std::string>{"Point", "Touch", "TouchEnd"}));
}

TEST_F(InputManagerTest, TapOnVisibleWidgetRaisesOnlyTheUiEvent) {
    game_->StartGame();
    Button("Shop");
    const int hitTests = uiCamera_->HitTestCount();
    engine::Input::QueueTouch({0, kCentre, {0, 0}, TouchPhase::Began});
    Step();
    // No Point and no Touch: a widget that takes the press holds back both the world event and the
    // plain one.
    EXPECT_EQ(seen_, (std::vector<std::string>{"UI:Shop"}));
    EXPECT_EQ(uiCamera_->HitTestCount() - hitTests, 1) << "one hit test decided the touch";
    engine::Input::QueueTouch({0, kCentre, {0, 0}, TouchPhase::Ended});
    Step();
    EXPECT_EQ(seen_, (std::vector<std::string>{"UI:Shop", "TouchEnd"}));
}

// The UI camera in the settings may be missing: the current one decides then.
TEST_F(InputManagerTest, WithoutAUiCameraSetTheCurrentOneDecides) {
    InputManager::Settings input;
    input.processingMask = (1 << kGroundLayer) | (1 << kBuildingLayer);
    input.navigationMask = 1 << kGroundLayer;
    // Replaces what SetUp passed, on a component that has already run. uiCamera is now empty and
    // uiMask has its default, yet the same events are expected as before.
    input_->Configure(input);
    game_->StartGame();
    Button("Shop");
    Tap();
    EXPECT_EQ(seen_, (std::vector<std::string>{"UI:Shop", "TouchEnd"}));
}

// A held finger is decided afresh at each routing: slid off the button, it
// reaches the ground.
TEST_F(InputManagerTest, AFingerSlidOffAWidgetIsRoutedToTheWorld) {
    game_->StartGame();
    engine::GameObject& shop = Button("Shop");
    shop.GetComponent<ui::Sprite>()->SetDimensions(200, 200);
    engine::Input::QueueTouch({0, kCentre, {0, 0}, TouchPhase::Began});
    Step();
    EXPECT_EQ(seen_, (std::vector<std::string>{"UI:Shop"}));
    seen_.clear();
    // Twelve frames of 1/60 s make 0.2 s, two routing intervals of 0.1 s, so at least one routing
    // falls into the loop wherever the clock stood. The finger is now at x = 1360, clear of the
    // narrowed button.
    for (int frame = 0; frame < 12; ++frame) {
        engine::Input::QueueTouch({0, kCentre + Vector2(400, 0), {0, 0}, TouchPhase::Moved});
        Step();
    }
    EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "UI:Shop"), 0);
    EXPECT_GE(std::count(seen_.begin(), seen_.end(), "Point"), 1);
}

TEST_F(InputManagerTest, TapOnHiddenWidgetFallsThroughToTheWorld) {
    game_->StartGame();
    // The sprite keeps its collider over the whole screen; the alpha of 0 alone lets the touch
    // through to the ground.
    Button("Shop").GetComponent<ui::Sprite>()->SetAlpha(0);
    Tap();
    EXPECT_EQ(seen_, (std::vector<std::string>{"Point", "Touch", "TouchEnd"}));
}

TEST_F(InputManagerTest, TapOnBuildingRoutesTheObject) {
    game_->StartGame();
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    tower.SetLayer(kBuildingLayer);
    // At height 3 over the origin the tower stands between the overhead camera and the ground, so
    // the ray through the screen's centre reaches it first.
    tower.GetTransform().SetPosition({0, 3, 0});
    tower.AddComponent<engine::Collider>();
    Tap();
    EXPECT_EQ(seen_, (std::vector<std::string>{"Object:Tower", "Touch", "TouchEnd"}));
}

TEST_F(InputManagerTest, HeldFingerRoutesEveryTenthOfASecond) {
    game_->StartGame();
    engine::Input::QueueTouch({0, kCentre, {0, 0}, TouchPhase::Began});
    Step();
    // One second more of holding: the touch of the first frame, then one every 0.1 s.
    for (int frame = 0; frame < 60; ++frame) {
        engine::Input::QueueTouch({0, kCentre, {0, 0}, TouchPhase::Stationary});
        Step();
    }
    // The press gives one point and the 60 held frames span ten intervals, so 11 is the most. Ten
    // is accepted too, because frame times add up with rounding and the last interval may end just
    // after the loop.
    const auto points = std::count(seen_.begin(), seen_.end(), "Point");
    EXPECT_GE(points, 10);
    EXPECT_LE(points, 11);
    EXPECT_EQ(points, std::count(seen_.begin(), seen_.end(), "Touch"));
}

TEST_F(InputManagerTest, AReleasedMouseClickIsOverOnceItHasEnded) {
    TouchManager::SetLikeIPhone(false);
    game_->StartGame();
    engine::Input::QueueMousePosition(kCentre);
    engine::Input::QueueMouseButton(0, true);
    Step();  // frame 1: the press
    Step(8);
    engine::Input::QueueMouseButton(0, false);
    Step();  // frame 10: the release
    ASSERT_FALSE(seen_.empty()) << "the held click was routed";
    EXPECT_EQ(seen_.back(), "TouchEnd");
    EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "TouchEnd"), 1);
    seen_.clear();
    // The click lasted ten frames, about 0.17 s, and so does this wait. Both are longer than the
    // routing interval of 0.1 s, so a click that was still remembered would show up here as a new
    // event.
    Step(10);  // frames 11 to 20: the mouse is up
    EXPECT_TRUE(seen_.empty()) << "a released click sends nobody back to its point";
}

struct GateCase {
    const char* name;
    bool start;
    bool lock;
    bool routes;
};

class InputGateTest : public InputManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InputGateTest, InputFlowsOnlyWhilePlayingAndUnlocked) {
    if (GetParam().start) game_->StartGame();
    input_->SetLockInput(GetParam().lock);
    Tap();
    // Looks for any event at all: in the blocked cases not even TouchEnd may arrive.
    EXPECT_EQ(!seen_.empty(), GetParam().routes);
}

INSTANTIATE_TEST_SUITE_P(Gate, InputGateTest,
                         ::testing::Values(GateCase{"Playing", true, false, true},
                                           GateCase{"NotStarted", false, false, false},
                                           GateCase{"Locked", true, true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

// The block follows Pause and Resume at once: no Step is taken between a call and its check.
TEST_F(InputManagerTest, PauseAndGameOverSilenceTheTracker) {
    game_->StartGame();
    EXPECT_FALSE(TouchManager::BlockEvents());
    game_->Pause();
    EXPECT_TRUE(TouchManager::BlockEvents());
    game_->Resume();
    EXPECT_FALSE(TouchManager::BlockEvents());
}

TEST_F(InputManagerTest, FlickRaisesMoveEndBeforeTouchEnd) {
    game_->StartGame();
    // The finger starts at x = 100 and lifts at 100 + 96 + 1 = 197. It travels 97 px where 5 % of
    // 1920 is 96, and the extra pixel keeps the result off the limit itself.
    engine::Input::QueueTouch({0, {100, 100}, {0, 0}, TouchPhase::Began});
    Step();
    seen_.clear();
    // Over 5 % of the screen's width in the last frame.
    engine::Input::QueueTouch({0, {100 + 0.05f * 1920 + 1, 100}, {0, 0}, TouchPhase::Ended});
    Step();
    ASSERT_GE(seen_.size(), 2u);
    EXPECT_EQ(seen_[0], "MoveEnd");
    EXPECT_EQ(seen_[1], "TouchEnd");
}

// The fly-over comes with the level's scene, so the router knows it from its start.
class InputManagerFlightTest : public InputManagerTest {
protected:
    void AddLevelManagers() override {
        engine::GameObject& rig = engine::GameObject::Create("Rig");
        engine::GameObject& a = engine::GameObject::Create("A");
        engine::GameObject& b = engine::GameObject::Create("B");
        b.GetTransform().SetPosition({100, 0, 0});
        StartLevelCameraManager::Settings flight;
        flight.isWork = true;
        flight.cameraTransform = engine::Ref<engine::GameObject>(&rig);
        flight.movePoints = {engine::Ref<engine::GameObject>(&a), engine::Ref<engine::GameObject>(&b)};
        fly_ = &engine::GameObject::Create("Flight").AddComponent<StartLevelCameraManager>(flight);
    }
    StartLevelCameraManager* fly_ = nullptr;
};

// StartGame is not called here. By the gate test a tap then raises nothing, so the one Touch
// counted below is due to the flight.
TEST_F(InputManagerFlightTest, DuringTheFlightATouchOnlyEndsIt) {
    Step();
    ASSERT_TRUE(fly_->IsCameraMoving());
    Tap();
    EXPECT_FALSE(fly_->IsCameraMoving());
    // Not even the menu's state stops the touch that ends the flight; no world event.
    EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "Touch"), 1);
    EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "Point"), 0);
}

struct TapMarkCase {
    const char* name;
    bool onBuilding;
    bool gameOver;
    int marks;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TapMarkCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TapMarkCase& c, std::ostream* os) { *os << c.name; }

// The effects manager comes with the level's scene, like the fly-over.
class TapMarkTest : public InputManagerTest, public ::testing::WithParamInterface<TapMarkCase> {
protected:
    void AddLevelManagers() override {
        GamePlayEffectsManager::Settings effects;
        effects.effecTap.path = "Effects/Tap";
        effects_ = &engine::GameObject::Create("Effects").AddComponent<GamePlayEffectsManager>(effects);
    }
    GamePlayEffectsManager* effects_ = nullptr;
};

TEST_P(TapMarkTest, GroundTapsAreMarkedWhileTheGameIsOn) {
    const TapMarkCase& c = GetParam();
    GamePlayEffectsManager& manager = *effects_;
    game_->StartGame();
    if (c.gameOver) game_->WinGame();
    if (c.onBuilding) {
        engine::GameObject& tower = engine::GameObject::Create("Tower");
        tower.SetLayer(kBuildingLayer);
        tower.GetTransform().SetPosition({0, 3, 0});
        tower.AddComponent<engine::Collider>();
    }
    Tap();
    // A won game still routes the tap; it only shows no mark.
    EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "Point"), c.onBuilding ? 0 : 1);
    EXPECT_EQ(manager.EffectInstanceCount(), c.marks);
    if (c.marks == 0) return;
    const auto shown = engine::FindActiveComponents<GamePlayEffect>();
    ASSERT_EQ(shown.size(), 1u);
    // Where the ray met the top of the ground slab, under the screen's centre.
    EXPECT_NEAR(glm::distance(shown.front()->GetTransform().Position(), engine::Vector3(0, 0.5f, 0)), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Marks, TapMarkTest,
                         ::testing::Values(TapMarkCase{"OnTheGround", false, false, 1},
                                           TapMarkCase{"OnABuilding", true, false, 0},
                                           TapMarkCase{"AfterAWin", false, true, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

// Follows the lookup while grids come and go. With cells of 1 unit, the 4 x 4 grid covers 50 to 54
// on both axes and misses the origin, while the 10 x 10 grid covers -5 to 5 and holds it.
TEST_F(InputManagerTest, WorldGridIsTheGridUnderTheOriginOnceOneExists) {
    EXPECT_EQ(input_->WorldGrid(), nullptr);
    // A grid away from the origin is not the world's.
    engine::GameObject::Create("Far").AddComponent<nav::NavGrid>().Build(
        nav::GridLayout::Open(4, 4, 1.0f, {50, 0, 50}));
    EXPECT_EQ(input_->WorldGrid(), nullptr);
    nav::NavGrid& level = engine::GameObject::Create("Level").AddComponent<nav::NavGrid>();
    level.Build(nav::GridLayout::Open(10, 10, 1.0f, {-5, 0, -5}));
    // Comes before the equality check, which two null pointers would pass as well.
    ASSERT_NE(input_->WorldGrid(), nullptr);
    EXPECT_EQ(input_->WorldGrid(), level.GetGrid());
    // Rebuilt grids are still found through their owner.
    level.Build(nav::GridLayout::Open(12, 12, 1.0f, {-6, 0, -6}));
    EXPECT_EQ(input_->WorldGrid(), level.GetGrid());
    // The grid at (50, 50) still exists after this, and the lookup must return null rather than
    // fall back on it.
    engine::DestroyNow(&level.GetGameObject());
    EXPECT_EQ(input_->WorldGrid(), nullptr);
}

}  // namespace
}  // namespace tarnvale
