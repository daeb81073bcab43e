/*
 * Checks how the UI camera turns screen points into hits on widgets, and presses, moves and
 * releases into events on the pressed object. Some tests call Press, Move and Release directly;
 * others queue engine input and run a frame with Step, which covers the way from touch to button.
 * The fixture builds a root with a camera under it, Hit places widgets with colliders, and Journal
 * writes an object's events as strings so that their order can be compared. Some tests also count
 * hit tests, since a touch is to cost one per frame.
 */
#include "platform/ui/UiCamera.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// A 1024 x 768 screen: one UI unit per pixel, the root's origin at (512, 384).
class UiCameraTest : public test::SceneFixture {
protected:
    // The screen size is set before the root and camera are made, so both start out with the size
    // that Screen relies on.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Application::SetScreenSize(1024, 768);
        root_ = &engine::GameObject::Create("UIRoot");
        root_->AddComponent<ui::UiRoot>();
        camera_ = &engine::GameObject::Create("Camera", &root_->GetTransform()).AddComponent<ui::UiCamera>();
    }
    void TearDown() override {
        // The subscriptions end while the listeners they belong to still exist; the base fixture's
        // teardown comes afterwards.
        tokens_.clear();
        SceneFixture::TearDown();
    }
    // Makes a widget with a collider of the default size, 100 x 100 units centred on at, which is
    // relative to parent, or to the root when none is given.
    ui::Widget& Hit(const char* name, engine::Vector2 at, int depth = 0, engine::Transform* parent = nullptr) {
        engine::GameObject& o = engine::GameObject::Create(name, parent ? parent : &root_->GetTransform());
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        ui::Widget::Settings s;
        s.collider = true;
        s.depth = depth;
        return o.AddComponent<ui::Widget>(s);
    }
    // Root units to pixels: the centre (0, 0) becomes (512, 384), and (100, 50) becomes (612,
    // 434).
    static engine::Vector2 Screen(float x, float y) { return {x + 512, y + 384}; }
    // The lambdas write to journal_ through this, and tokens_ holds their subscriptions until
    // TearDown.
    void Journal(engine::GameObject& object) {
        auto& l = ui::EventListener::Get(object);
        tokens_.push_back(l.OnPress().Subscribe([this](engine::GameObject& o, bool down) {
            journal_.push_back(o.Name() + (down ? " press" : " release"));
        }));
        tokens_.push_back(
            l.OnClick().Subscribe([this](engine::GameObject& o) { journal_.push_back(o.Name() + " click"); }));
        tokens_.push_back(
            l.OnDragStart().Subscribe([this](engine::GameObject& o) { journal_.push_back(o.Name() + " drag start"); }));
        tokens_.push_back(l.OnDrag().Subscribe([this](engine::GameObject& o, engine::Vector2 d) {
            // Deltas are cut to whole numbers, so that an entry such as "List drag 0,30" compares
            // exactly.
            journal_.push_back(o.Name() + " drag " + std::to_string(static_cast<int>(d.x)) + "," +
                               std::to_string(static_cast<int>(d.y)));
        }));
        tokens_.push_back(
            l.OnDragEnd().Subscribe([this](engine::GameObject& o) { journal_.push_back(o.Name() + " drag end"); }));
    }
    engine::GameObject* root_ = nullptr;
    ui::UiCamera* camera_ = nullptr;
    std::vector<std::string> journal_;
    std::vector<engine::Subscription> tokens_;
};

TEST_F(UiCameraTest, FindsTheTopmostWidgetWithAHitArea) {
    // Low covers x from -50 to 50 and High from -20 to 80, so 0 lies in both, -45 in Low alone and
    // 300 in neither.
    ui::Widget& low = Hit("Low", {0, 0}, 1);
    ui::Widget& high = Hit("High", {30, 0}, 5);
    EXPECT_EQ(camera_->WidgetAt(Screen(0, 0)), &high);   // both cover it: the deeper wins
    EXPECT_EQ(camera_->WidgetAt(Screen(-45, 0)), &low);  // only the low one
    EXPECT_EQ(camera_->WidgetAt(Screen(300, 0)), nullptr);
    // Without its collider, High no longer covers Low; once Low is inactive too, the point hits
    // nothing.
    high.SetColliderEnabled(false);
    EXPECT_EQ(camera_->WidgetAt(Screen(0, 0)), &low);
    low.GetGameObject().SetActive(false);
    EXPECT_EQ(camera_->WidgetAt(Screen(0, 0)), nullptr);
}

TEST_F(UiCameraTest, AWidgetScaledToNothingTakesNoHitAnywhere) {
    ui::Widget& under = Hit("Under", {200, 0});
    engine::GameObject& holder = engine::GameObject::Create("Holder", &root_->GetTransform());
    ui::Widget& shrunk = Hit("Shrunk", {0, 0}, 5, &holder.GetTransform());
    // A zero scale on an axis flattens the widget, and its transform cannot be inverted to find
    // where in it a point lies. Depth 5 puts Shrunk in front of Under, so if it matched every
    // point, the check at 200 would return it instead of Under.
    for (const engine::Vector3 scale : {engine::Vector3(0, 0, 1), engine::Vector3(1, 0, 1)}) {
        holder.GetTransform().SetLocalScale(scale);
        EXPECT_EQ(camera_->WidgetAt(Screen(0, 0)), nullptr) << "not even at its centre";
        EXPECT_EQ(camera_->WidgetAt(Screen(200, 0)), &under) << "nor over what lies elsewhere";
    }
    holder.GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(camera_->WidgetAt(Screen(0, 0)), &shrunk) << "grown again, it takes its taps";
}

TEST_F(UiCameraTest, PanelDepthComesBeforeWidgetDepth) {
    engine::GameObject& front = engine::GameObject::Create("Front", &root_->GetTransform());
    ui::Panel::Settings ps;
    ps.depth = 10;
    front.AddComponent<ui::Panel>(ps);
    ui::Widget& inFront = Hit("InFront", {0, 0}, 0, &front.GetTransform());
    // Depth 50 does not help this widget: it lies outside the panel of depth 10, and panel depths
    // are compared first.
    Hit("DeepButBehind", {0, 0}, 50);
    EXPECT_EQ(camera_->WidgetAt(Screen(0, 0)), &inFront);
}

TEST_F(UiCameraTest, WidgetOutsideItsClippingRegionTakesNoHit) {
    engine::GameObject& list = engine::GameObject::Create("List", &root_->GetTransform());
    ui::Panel::Settings ps;
    ps.clipping = ui::Panel::Clipping::SoftClip;
    // The region reaches from -50 to 50 in height, so the entry takes hits from -50 to -20. The
    // point at -30 is in that strip, while -90 is on the widget but clipped away.
    ps.clipRegion = {0, 0, 200, 100};
    list.AddComponent<ui::Panel>(ps);
    Hit("Entry", {0, -70}, 0, &list.GetTransform());  // -120..-20: half inside
    EXPECT_NE(camera_->WidgetAt(Screen(0, -30)), nullptr);
    EXPECT_EQ(camera_->WidgetAt(Screen(0, -90)), nullptr);
}

TEST_F(UiCameraTest, PressAndReleaseOnTheSameObjectClicks) {
    Journal(Hit("Ok", {100, 50}).GetGameObject());
    camera_->Press(0, Screen(100, 50));
    // Released 5 and 2 pixels away from the press, which is too little for a drag and still on the
    // same widget.
    camera_->Release(0, Screen(105, 52));
    EXPECT_EQ(journal_, (std::vector<std::string>{"Ok press", "Ok release", "Ok click"}));
}

TEST_F(UiCameraTest, ReleaseElsewhereDoesNotClick) {
    Journal(Hit("Ok", {100, 50}).GetGameObject());
    Hit("Other", {-200, 0});
    // No Move comes in between, so Release itself has to notice the jump. It reports the way from
    // (100, 50) to (-200, 0) as one delta, ends the drag and then sends the release to the object
    // that was pressed.
    camera_->Press(0, Screen(100, 50));
    camera_->Release(0, Screen(-200, 0));
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"Ok press", "Ok drag start", "Ok drag -300,-50", "Ok drag end", "Ok release"}));
}

TEST_F(UiCameraTest, DragPastTheThresholdDeliversStartDeltasAndEndButNoClick) {
    Journal(Hit("List", {0, 0}).GetGameObject());
    camera_->Press(1, Screen(0, 0));
    camera_->Move(1, Screen(0, 5));  // within the threshold: nothing yet
    // The first delta covers the whole way since the press, 30 and not 25, because the small move
    // before it was not reported. The next one is 45 - 30 = 15.
    camera_->Move(1, Screen(0, 30));
    camera_->Move(1, Screen(0, 45));
    EXPECT_TRUE(camera_->IsDragging(1));
    // Releasing where the last move ended adds no further delta.
    camera_->Release(1, Screen(0, 45));
    EXPECT_EQ(journal_, (std::vector<std::string>{"List press", "List drag start", "List drag 0,30", "List drag 0,15",
                                                  "List drag end", "List release"}));
    EXPECT_EQ(camera_->PressedObject(1), nullptr);
}

TEST_F(UiCameraTest, EngineTouchesReachTheButtonUnderTheFinger) {
    ui::Widget& hit = Hit("Play", {0, 0});
    ui::Sprite::Settings ss;
    ss.spriteName = "button_normal";
    hit.GetGameObject().AddComponent<ui::Sprite>(ss);
    // No target is set, so the button drives the sprite on its own object.
    ui::Button::Settings bs;
    bs.pressedSprite = "button_pressed";
    auto& button = hit.GetGameObject().AddComponent<ui::Button>(bs);
    int clicks = 0;
    tokens_.push_back(button.OnClick().Subscribe([&] { ++clicks; }));
    // Finger id, position, delta and phase. Queued input takes effect during Step, so the button's
    // state is read after it.
    engine::Input::QueueTouch({0, Screen(0, 0), {0, 0}, engine::TouchPhase::Began});
    Step();
    EXPECT_EQ(button.GetState(), ui::Button::State::Pressed);
    EXPECT_EQ(button.Target()->SpriteName(), "button_pressed");
    // The lift in the next frame brings the click and puts back the sprite name the button began
    // with.
    engine::Input::QueueTouch({0, Screen(0, 0), {0, 0}, engine::TouchPhase::Ended});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetState(), ui::Button::State::Normal);
    EXPECT_EQ(button.Target()->SpriteName(), "button_normal");
}

// What the camera keeps of each frame's input for the game's router: the
// object of the visible widget a touch met, from the one hit test that
// touch gets in the frame (the press, the hold and the lift alike).
struct TookCase {
    const char* name;
    // 0 hides the widget, though its hit area still takes presses.
    float alpha;
    bool onTheWidget;
    bool mouse;
    // Whether WidgetTookTouch should name the widget: true when it is both visible and under the
    // touch.
    bool took;
};

class UiCameraTookTest : public UiCameraTest, public ::testing::WithParamInterface<TookCase> {
protected:
    // Feeds one frame of input. For the mouse, a Stationary phase queues the position alone, so
    // the button stays down from the frame before.
    void Frame(const engine::Vector2& at, engine::TouchPhase phase) {
        if (GetParam().mouse) {
            engine::Input::QueueMousePosition(at);
            if (phase == engine::TouchPhase::Began) engine::Input::QueueMouseButton(0, true);
            if (phase == engine::TouchPhase::Ended) engine::Input::QueueMouseButton(0, false);
        } else {
            engine::Input::QueueTouch({kFinger, at, {0, 0}, phase});
        }
        Step();
    }
    static constexpr int kFinger = 3;
};

TEST_P(UiCameraTookTest, EachTouchIsHitTestedOncePerFrameAndRemembered) {
    const TookCase& c = GetParam();
    ui::Widget& widget = Hit("Panel", {0, 0});
    widget.SetAlpha(c.alpha);
    engine::GameObject* const took = c.took ? &widget.GetGameObject() : nullptr;
    const int finger = c.mouse ? ui::UiCamera::kMouse : kFinger;
    const engine::Vector2 at = c.onTheWidget ? Screen(0, 0) : Screen(300, 0);
    // Hit tests are counted as a difference from here, so earlier ones do not matter.
    const int before = camera_->HitTestCount();

    // Press, hold and lift take one frame apiece, and the count grows by one in each: 1, 2, 3.
    Frame(at, engine::TouchPhase::Began);
    EXPECT_EQ(camera_->HitTestCount() - before, 1);
    EXPECT_EQ(camera_->WidgetTookTouch(finger), took);
    // A hidden hit area still takes the press; it only leaves the touch to the game.
    EXPECT_EQ(camera_->PressedObject(finger), c.onTheWidget ? &widget.GetGameObject() : nullptr);

    Frame(at, engine::TouchPhase::Stationary);
    EXPECT_EQ(camera_->HitTestCount() - before, 2);
    EXPECT_EQ(camera_->WidgetTookTouch(finger), took);

    Frame(at, engine::TouchPhase::Ended);
    EXPECT_EQ(camera_->HitTestCount() - before, 3) << "the click check used the frame's test";
    EXPECT_EQ(camera_->WidgetTookTouch(finger), took);

    Step();
    EXPECT_EQ(camera_->HitTestCount() - before, 3) << "no touch, no test";
    EXPECT_EQ(camera_->WidgetTookTouch(finger), nullptr) << "what a frame met is not kept into the next";
}

// The hidden widget is the case where the two answers part: PressedObject names it, while
// WidgetTookTouch gives null.
INSTANTIATE_TEST_SUITE_P(Touches, UiCameraTookTest,
                         ::testing::Values(TookCase{"AShownWidgetUnderAFinger", 1, true, false, true},
                                           TookCase{"AHiddenWidgetUnderAFinger", 0, true, false, false},
                                           TookCase{"NothingUnderAFinger", 1, false, false, false},
                                           TookCase{"AShownWidgetUnderTheMouse", 1, true, true, true},
                                           TookCase{"NothingUnderTheMouse", 1, false, true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(UiCameraTest, APressAndItsClickTakeOneHitTestPerFrame) {
    Journal(Hit("Ok", {0, 0}).GetGameObject());
    const int before = camera_->HitTestCount();
    engine::Input::QueueTouch({0, Screen(0, 0), {0, 0}, engine::TouchPhase::Began});
    Step();
    // The lift needs a hit test to see whether the finger is still on the pressed object. It
    // shares the one made for its frame, so two frames make two tests, click included.
    engine::Input::QueueTouch({0, Screen(0, 0), {0, 0}, engine::TouchPhase::Ended});
    Step();
    EXPECT_EQ(journal_, (std::vector<std::string>{"Ok press", "Ok release", "Ok click"}));
    EXPECT_EQ(camera_->HitTestCount() - before, 2);
}

TEST_F(UiCameraTest, ACameraThatReadsNoInputRemembersNothing) {
    Hit("Ok", {0, 0});
    ui::UiCamera::Settings quiet;
    quiet.readsInput = false;
    // The camera is already enabled from SetUp, so it is switched off for the change and comes
    // back with input reading turned off.
    camera_->SetEnabled(false);
    camera_->Configure(quiet);
    camera_->SetEnabled(true);
    engine::Input::QueueTouch({0, Screen(0, 0), {0, 0}, engine::TouchPhase::Began});
    Step();
    EXPECT_EQ(camera_->WidgetTookTouch(0), nullptr);
    EXPECT_EQ(camera_->PressedObject(0), nullptr);
}

TEST_F(UiCameraTest, DisabledButtonIgnoresTapsAndShowsItsDisabledSprite) {
    ui::Widget& hit = Hit("Buy", {0, 0});
    ui::Sprite::Settings ss;
    ss.spriteName = "button_normal";
    hit.GetGameObject().AddComponent<ui::Sprite>(ss);
    ui::Button::Settings bs;
    bs.disabledSprite = "button_disabled";
    auto& button = hit.GetGameObject().AddComponent<ui::Button>(bs);
    int clicks = 0;
    tokens_.push_back(button.OnClick().Subscribe([&] { ++clicks; }));
    // Disabling swaps the sprite at once, with no frame in between.
    button.SetIsEnabled(false);
    EXPECT_EQ(button.Target()->SpriteName(), "button_disabled");
    camera_->Press(0, Screen(0, 0));
    camera_->Release(0, Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.GetState(), ui::Button::State::Disabled);
    // The same tap counts once the button is enabled, so the zero above comes from the disabled
    // state and not from a missed hit.
    button.SetIsEnabled(true);
    camera_->Press(0, Screen(0, 0));
    camera_->Release(0, Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiCameraTest, ClickDelegatesCanBeRemovedAndCleared) {
    auto& button = Hit("Go", {0, 0}).GetGameObject().AddComponent<ui::Button>();
    std::vector<int> calls;
    auto first = button.OnClick().Subscribe([&] { calls.push_back(1); });
    auto second = button.OnClick().Subscribe([&] { calls.push_back(2); });
    // Callbacks run in the order of subscription, so the first click adds 1 and 2. After the first
    // token's release a click adds 2 alone, and after Clear it adds nothing.
    button.Click();
    first.Release();
    button.Click();
    button.OnClick().Clear();
    button.Click();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(UiCameraTest, WorldToScreenUndoesScreenToWorld) {
    // With the root shifted and halved in size, a conversion that left its position or scale out
    // of one direction would show up. The camera hangs below the root and moves with it.
    root_->GetTransform().SetPosition({3, -2, 0});
    root_->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    for (const engine::Vector2 screen : {engine::Vector2(0, 0), engine::Vector2(512, 384), engine::Vector2(1000, 17)}) {
        const engine::Vector2 back = camera_->WorldToScreen(camera_->ScreenToWorld(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
    }
    // The root's own position falls on the middle of the screen, 1024 / 2 = 512. This pins down an
    // absolute value, which a round trip alone cannot do.
    EXPECT_NEAR(camera_->WorldToScreen({3, -2, 0}).x, 512.0f, 1e-3f);
}

}  // namespace
}  // namespace tarnvale
