/*
 * Checks the touch tracker from queued input to events, slots and scene queries. Tests queue
 * finger or mouse input, run one frame and then read the static TouchManager, whose handlers and
 * getters share the same per-slot records. The first part covers gestures, event order, slot rules
 * and the choice between fingers and mouse. The second adds an overhead camera and a ground slab
 * to ask what a touch hits and how a drag turns a body. Queued input counts for the next frame, so
 * a frame with nothing queued is one without touches.
 */
#include "presentation/TouchManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/ScreenText.h"
#include "platform/engine/Time.h"
#include "tests/support/OverheadCamera.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::TouchPhase;
using engine::Vector2;

class TouchManagerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Makes the tracker follow queued fingers even when the tests run on a desktop, where it
        // would otherwise listen to the mouse.
        TouchManager::SetLikeIPhone(true);
        engine::GameObject::Create("Touches").AddComponent<TouchManager>();
    }
    void TearDown() override {
        // The events are static and the handlers capture this fixture, so they are dropped before
        // the scene goes.
        subs_.clear();
        SceneFixture::TearDown();
    }

    // Queues one touch and runs the frame that consumes it. The touch's own delta stays zero even
    // for Moved, so the distances and gestures expected in these tests come from the change of
    // position between frames.
    void Frame(TouchPhase phase, const Vector2& at, int finger = 0) {
        engine::Input::QueueTouch({finger, at, {0, 0}, phase});
        Step();
    }

    // Down at a point, one moved frame per step, up where it stopped.
    void Drag(const std::vector<Vector2>& steps, Vector2 at = {300, 300}) {
        Frame(TouchPhase::Began, at);
        for (const Vector2& d : steps) {
            at += d;
            Frame(TouchPhase::Moved, at);
        }
        // The finger lifts where the last move left it, so the final frame adds no distance. A
        // drag with four steps takes six frames: one down, four moves, one up.
        Frame(TouchPhase::Ended, at);
    }

    std::vector<std::string> Record() {
        // Builds a handler that appends its event's name to seen_, so one list holds the order
        // across all events. The names are string literals, so keeping the bare pointer is fine.
        // TouchBeganEvent is left out, which means a press adds no entry under a name of its own.
        auto add = [this](const char* name) { return [this, name](const TouchItem&) { seen_.push_back(name); }; };
        subs_.push_back(TouchManager::TapEvent.Subscribe(add("Tap")));
        subs_.push_back(TouchManager::SwipeEvent.Subscribe(add("Swipe")));
        subs_.push_back(TouchManager::SwipeUpEvent.Subscribe(add("SwipeUp")));
        subs_.push_back(TouchManager::SwipeDownEvent.Subscribe(add("SwipeDown")));
        subs_.push_back(TouchManager::SwipeLeftEvent.Subscribe(add("SwipeLeft")));
        subs_.push_back(TouchManager::SwipeRightEvent.Subscribe(add("SwipeRight")));
        subs_.push_back(TouchManager::TouchEndedEvent.Subscribe(add("Ended")));
        subs_.push_back(TouchManager::TouchMoveEvent.Subscribe(add("Move")));
        return {};
    }

    std::vector<std::string> seen_;
    std::vector<engine::Subscription> subs_;
};

// n must not be negative: the cast would turn it into an enormous length.
std::vector<Vector2> Repeat(int n, Vector2 d) { return std::vector<Vector2>(static_cast<std::size_t>(n), d); }

struct GestureCase {
    const char* name;
    std::vector<Vector2> steps;
    TouchGesture expected;
};

class TouchGestureTest : public TouchManagerTest, public ::testing::WithParamInterface<GestureCase> {};

// The gesture is read from the working item after the finger has lifted, still in the frame that
// reported the end.
TEST_P(TouchGestureTest, EndedTouchCarriesItsGesture) {
    Drag(GetParam().steps);
    EXPECT_EQ(TouchManager::WorkingItem().gesture, GetParam().expected);
    EXPECT_EQ(TouchManager::WorkingItem().phase, TouchPhaseEnum::ENDED);
}

// Three steps of 22 make 66, so the last step sets the path length: 22 gives 88 and 23 gives 89,
// one on each side of the limit.
std::vector<Vector2> FourSamples(float last) {
    auto s = Repeat(3, {22, 0});
    s.push_back({last, 0});
    return s;
}

// Two measures decide the result: the path length and the number of samples. With four samples the
// path must exceed 88 pixels to be a swipe, while five samples of 9 are enough with just 45. Steps
// of 8 don't build up samples: eleven of them (88) remain a tap, and twelve (96) are too long for
// a tap but still no swipe.
INSTANTIATE_TEST_SUITE_P(
    Gestures, TouchGestureTest,
    ::testing::Values(GestureCase{"StillTouchIsTap", {}, TouchGesture::Dot},
                      GestureCase{"FourSamples88pxIsTap", FourSamples(22), TouchGesture::Dot},
                      GestureCase{"FourSamples89pxIsSwipe", FourSamples(23), TouchGesture::Swipe},
                      GestureCase{"ThreeSamples89pxIsOther", {{29, 0}, {30, 0}, {30, 0}}, TouchGesture::Other},
                      GestureCase{"FiveSamplesShortPathIsSwipe", Repeat(5, {9, 0}), TouchGesture::Swipe},
                      GestureCase{"SmallSteps88pxIsTap", Repeat(11, {8, 0}), TouchGesture::Dot},
                      GestureCase{"SmallSteps96pxIsOther", Repeat(12, {8, 0}), TouchGesture::Other}),
    [](const auto& c) { return std::string(c.param.name); });

struct SwipeCase {
    const char* name;
    Vector2 step;
    const char* direction;
};

class SwipeDirectionTest : public TouchManagerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeDirectionTest, DirectionThenSwipeThenEnded) {
    // An earlier complete swipe, made before anything is recorded, so the recorded touch begins in
    // a slot that already holds a finished gesture.
    Drag(Repeat(4, GetParam().step));
    Record();
    seen_.clear();
    // A fresh touch, recorded from its end.
    Frame(TouchPhase::Began, {500, 500});
    Vector2 at{500, 500};
    for (int i = 0; i < 4; ++i) {
        at += GetParam().step;
        Frame(TouchPhase::Moved, at);
    }
    // Each step is longer than five pixels and so raised a Move. Clearing here leaves just the
    // events of the lifting frame, whose order is the point of the test: direction, then swipe,
    // then end.
    seen_.clear();
    Frame(TouchPhase::Ended, at);
    EXPECT_EQ(seen_, (std::vector<std::string>{GetParam().direction, "Swipe", "Ended"}));
}

// The even diagonals pin the tie: when x and y travel equally far, the vertical direction wins.
// Each of their steps is about 28 pixels long, so four of them reach 113, enough for a swipe.
INSTANTIATE_TEST_SUITE_P(Swipes, SwipeDirectionTest,
                         ::testing::Values(SwipeCase{"Up", {0, 30}, "SwipeUp"},
                                           SwipeCase{"Down", {0, -30}, "SwipeDown"},
                                           SwipeCase{"Left", {-30, 0}, "SwipeLeft"},
                                           SwipeCase{"Right", {30, 0}, "SwipeRight"},
                                           SwipeCase{"EvenDiagonalIsVertical", {20, 20}, "SwipeUp"},
                                           SwipeCase{"EvenDiagonalDownIsVertical", {-20, -20}, "SwipeDown"}),
                         [](const auto& c) { return std::string(c.param.name); });

struct MoveCase {
    const char* name;
    Vector2 step;
    bool raises;
};

class MoveEventTest : public TouchManagerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveEventTest, OnlyMovesLongerThanFivePixelsAreReported) {
    Record();
    Frame(TouchPhase::Began, {100, 100});
    Frame(TouchPhase::Moved, Vector2(100, 100) + GetParam().step);
    // The sole event that can be recorded here is a Move, as the finger isn't lifted and Record
    // doesn't listen for the press.
    EXPECT_EQ(seen_.size(), GetParam().raises ? 1u : 0u);
    const TouchItem item = TouchManager::GetTouchItem(0);
    // The distances grow either way.
    EXPECT_FLOAT_EQ(item.distanceX, std::abs(GetParam().step.x));
    EXPECT_FLOAT_EQ(item.distanceY, std::abs(GetParam().step.y));
}

// The limit applies to the length of the step and excludes five itself: (3, 4) is exactly 5 and
// stays silent, (4, 4) is about 5.66 and is reported.
INSTANTIATE_TEST_SUITE_P(Moves, MoveEventTest,
                         ::testing::Values(MoveCase{"ExactlyFive", {3, 4}, false}, MoveCase{"JustOver", {4, 4}, true},
                                           MoveCase{"Still", {0, 0}, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TouchManagerTest, SlotIsReadOnlyWhileItCountsThisFrame) {
    Frame(TouchPhase::Began, {10, 20});
    EXPECT_TRUE(TouchManager::GetTouchItem(0).valid);
    Frame(TouchPhase::Ended, {10, 20});
    EXPECT_EQ(TouchManager::GetTouchItem(0).phase, TouchPhaseEnum::ENDED);
    Step();  // no touch at all
    EXPECT_EQ(TouchManager::TouchCount(), 0);
    EXPECT_TRUE(TouchManager::GetTouchItem(0).Equals(TouchItem::zero()));
    // Filled with something other than zero, so the check shows that a failed query overwrites the
    // output and doesn't leave it alone.
    Vector2 pos{1, 1};
    EXPECT_FALSE(TouchManager::GetTouchPos(0, pos));
    EXPECT_EQ(pos, Vector2(0, 0));
}

// Slots belong to fingers, but a slot can be read only while its index is below this frame's
// number of touches. With one touch left, living in slot 1, neither slot answers: slot 0 holds a
// lifted finger and index 1 is out of the count.
TEST_F(TouchManagerTest, LiftedFirstFingerDoesNotShowThroughTheSecond) {
    engine::Input::QueueTouch({0, {10, 10}, {0, 0}, TouchPhase::Began});
    engine::Input::QueueTouch({1, {50, 50}, {0, 0}, TouchPhase::Began});
    Step();
    engine::Input::QueueTouch({0, {10, 10}, {0, 0}, TouchPhase::Ended});
    engine::Input::QueueTouch({1, {50, 50}, {0, 0}, TouchPhase::Stationary});
    Step();
    // Only finger 1 is left: one touch this frame, and it lives in slot 1.
    engine::Input::QueueTouch({1, {60, 50}, {0, 0}, TouchPhase::Moved});
    Step();
    EXPECT_EQ(TouchManager::TouchCount(), 1);
    EXPECT_TRUE(TouchManager::GetTouchItem(0).Equals(TouchItem::zero()));
    // Set to BEGAN beforehand so that the CANCELED written by the failed query is visible.
    TouchPhaseEnum phase = TouchPhaseEnum::BEGAN;
    EXPECT_FALSE(TouchManager::GetTouchPhase(0, phase));
    EXPECT_EQ(phase, TouchPhaseEnum::CANCELED);
    // Slot 1 is tracked, but one touch this frame counts only index 0.
    EXPECT_TRUE(TouchManager::GetTouchItem(1).Equals(TouchItem::zero()));
    engine::Input::QueueTouch({1, {70, 50}, {0, 0}, TouchPhase::Ended});
    Step();
    engine::Input::QueueTouch({0, {20, 20}, {0, 0}, TouchPhase::Began});
    engine::Input::QueueTouch({1, {80, 80}, {0, 0}, TouchPhase::Began});
    // Two touches in one frame bring index 1 back into the count, and its start position must be
    // that of the new press, not the one from the earlier touch.
    Step();
    EXPECT_EQ(TouchManager::GetTouchItem(1).startPosition, Vector2(80, 80)) << "two touches count both slots";
}

// The third finger takes over the record of the first, so its press replaces the earlier start
// position. It is the one touch queued in its frame, which is why index 0 can be read at the end.
TEST_F(TouchManagerTest, ThirdFingerSharesTheFirstSlot) {
    engine::Input::QueueTouch({0, {10, 10}, {0, 0}, TouchPhase::Began});
    engine::Input::QueueTouch({1, {50, 50}, {0, 0}, TouchPhase::Began});
    Step();
    engine::Input::QueueTouch({2, {90, 90}, {0, 0}, TouchPhase::Began});
    Step();
    EXPECT_EQ(TouchManager::WorkingItem().startPosition, Vector2(90, 90));
    // Finger 2 was seen as touch index 0 this frame and landed in slot 0.
    EXPECT_EQ(TouchManager::GetTouchItem(0).startPosition, Vector2(90, 90));
}

// Blocking silences the handlers and nothing else. The drag of 4 * 30 = 120 pixels must still be
// recognised as a swipe and be readable through both getters.
TEST_F(TouchManagerTest, BlockedEventsStillTrackAndRecognise) {
    Record();
    TouchManager::SetBlockEvents(true);
    Drag(Repeat(4, {0, 30}));
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(TouchManager::WorkingItem().gesture, TouchGesture::Swipe);
    EXPECT_EQ(TouchManager::GetTouchItem(0).gesture, TouchGesture::Swipe);
}

// With the mouse the tap comes with the press, ahead of Began, unlike a finger's tap, which is
// known once it lifts. The two held frames each raise a Move although the pointer stays put, so
// the five-pixel limit doesn't apply here.
TEST_F(TouchManagerTest, MouseClickTapsOnPressMovesWhileHeldEndsOnRelease) {
    // Switched after SetUp has already created the tracker, so the choice of path has to follow
    // the flag at run time.
    TouchManager::SetLikeIPhone(false);
    std::vector<std::string> order;
    subs_.push_back(TouchManager::TapEvent.Subscribe([&](const TouchItem&) { order.push_back("Tap"); }));
    subs_.push_back(TouchManager::TouchBeganEvent.Subscribe([&](const TouchItem&) { order.push_back("Began"); }));
    subs_.push_back(TouchManager::TouchMoveEvent.Subscribe([&](const TouchItem&) { order.push_back("Move"); }));
    subs_.push_back(TouchManager::TouchEndedEvent.Subscribe([&](const TouchItem&) { order.push_back("Ended"); }));
    engine::Input::QueueMousePosition({40, 40});
    engine::Input::QueueMouseButton(0, true);
    Step();
    Step();
    Step();
    engine::Input::QueueMouseButton(0, false);
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"Tap", "Began", "Move", "Move", "Ended"}));
}

TEST_F(TouchManagerTest, ReleasedMouseLeavesNoTouchBehind) {
    TouchManager::SetLikeIPhone(false);
    engine::Input::QueueMousePosition({40, 40});
    engine::Input::QueueMouseButton(0, true);
    Step();
    // The pointer moves in the very frame of the release, and the ending record must carry this
    // new position.
    engine::Input::QueueMousePosition({90, 40});
    engine::Input::QueueMouseButton(0, false);
    Step();
    ASSERT_EQ(TouchManager::TouchCount(), 1);
    EXPECT_EQ(TouchManager::GetTouchItem(0).phase, TouchPhaseEnum::ENDED) << "the release frame shows the end";
    EXPECT_EQ(TouchManager::GetTouchItem(0).position, Vector2(90, 40));
    // Several idle frames, since a single one wouldn't show whether the released click comes back
    // later.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(TouchManager::TouchCount(), 0);
        EXPECT_TRUE(TouchManager::GetTouchItem(0).Equals(TouchItem::zero())) << "frame " << frame;
        TouchPhaseEnum phase = TouchPhaseEnum::ENDED;
        EXPECT_FALSE(TouchManager::GetTouchPhase(0, phase));
        EXPECT_EQ(phase, TouchPhaseEnum::CANCELED);
    }
    // The tracked record stays for the next click; only the answer hides it.
    EXPECT_EQ(TouchManager::WorkingItem().phase, TouchPhaseEnum::ENDED);
}

// Which path a device's tracker takes: its own fingers on the phones (or
// when asked to play one), the mouse everywhere else.
struct TouchPathCase {
    const char* name;
    bool android;
    bool iPhone;
    bool likeIPhone;
    bool touchPath;
};

class TouchPathTest : public test::SceneFixture, public ::testing::WithParamInterface<TouchPathCase> {
protected:
    // Applies the case's device flags to the options the fixture runs with, so the tracker sees
    // the simulated device. SetLikeIPhone is separate and is set later, in SetUp.
    void Configure(engine::RuntimeOptions& options) override {
        options.application.android = GetParam().android;
        options.application.iPhone = GetParam().iPhone;
    }
    void SetUp() override {
        SceneFixture::SetUp();
        TouchManager::SetLikeIPhone(GetParam().likeIPhone);
        engine::GameObject::Create("Touches").AddComponent<TouchManager>();
    }
};

TEST_P(TouchPathTest, PhonesFollowFingersAndOtherDevicesTheMouse) {
    std::vector<Vector2> began;
    engine::Subscription sub =
        TouchManager::TouchBeganEvent.Subscribe([&began](const TouchItem& item) { began.push_back(item.position); });
    // A finger and the mouse both go down: the path decides which one is heard.
    engine::Input::QueueTouch({0, {10, 20}, {0, 0}, TouchPhase::Began});
    engine::Input::QueueMousePosition({300, 400});
    engine::Input::QueueMouseButton(0, true);
    Step();
    const Vector2 expected = GetParam().touchPath ? Vector2(10, 20) : Vector2(300, 400);
    // Comparing the whole list also checks that the other source stayed silent: exactly one press
    // is heard, at the place of the chosen device.
    EXPECT_EQ(began, std::vector<Vector2>{expected});
    EXPECT_EQ(TouchManager::GetTouchItem(0).startPosition, expected);
}

// The last case matches a desktop in its device flags and differs in likeIPhone alone, which is
// enough to choose the fingers.
INSTANTIATE_TEST_SUITE_P(Devices, TouchPathTest,
                         ::testing::Values(TouchPathCase{"Desktop", false, false, false, false},
                                           TouchPathCase{"Android", true, false, false, true},
                                           TouchPathCase{"IPhone", false, true, false, true},
                                           TouchPathCase{"DesktopPlayingAPhone", false, false, true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tarnvale

namespace tarnvale {
namespace {

// A camera ten units above the ground looking straight down, so the centre
// of the screen is over the world origin.
class TouchSceneTest : public TouchManagerTest {
protected:
    void SetUp() override {
        // The base sets up the scene and the tracker first; the camera and the ground need a scene
        // to be created in.
        TouchManagerTest::SetUp();
        camera_ = &test::MakeOverheadCamera();
        ground_ = &test::MakeGroundSlab(100);
    }

    engine::Collider& Crate() {
        engine::GameObject& crate = engine::GameObject::Create("Crate");
        // Over the origin, so the crate lies on the ray from the screen centre. Its top is at
        // height 3.5, as the shape cases expect.
        crate.GetTransform().SetPosition({0, 3, 0});
        return crate.AddComponent<engine::Collider>();
    }

    // Down at a point, then, for a move, one frame to where it moved by `delta`.
    void Down(const Vector2& at = kCentre, const Vector2& delta = {0, 0}) {
        engine::Input::QueueTouch({0, at, {0, 0}, TouchPhase::Began});
        Step();
        // Stopping here leaves the press as the current frame's touch. One more frame without
        // input would drop the touch count to zero and leave nothing to ask about.
        if (delta == Vector2(0, 0)) return;
        // Unlike Frame, this fills in the touch's own delta, in agreement with the change of
        // position.
        engine::Input::QueueTouch({0, at + delta, delta, TouchPhase::Moved});
        Step();
    }

    // Half of the 1920 by 1080 screen. Down can use it as a default argument above its declaration
    // because default arguments are resolved once the class is complete.
    static constexpr Vector2 kCentre{960, 540};
    engine::Camera* camera_ = nullptr;
    engine::Collider* ground_ = nullptr;
};

struct ShapeCase {
    const char* name;
    bool crate;        // a crate stands between the camera and the ground
    bool askForCrate;  // else the ground is asked about
    float distance;
    bool touched;
    float worldY;  // of the hit point, when touched
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class TouchedShapeTest : public TouchSceneTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TouchedShapeTest, OnlyTheFirstShapeOnTheRayWithinReachIsTouched) {
    const ShapeCase& c = GetParam();
    engine::Collider* crate = c.crate ? &Crate() : nullptr;
    Down();
    // The crate pointer is null when the case has no crate, so a case that sets askForCrate must
    // set crate too.
    const engine::Collider& asked = c.askForCrate ? *crate : *ground_;
    // Starts at a value no query returns here, so an output left unwritten shows up in both
    // branches.
    Vector2 screen{-1, -1};
    engine::Vector3 world{-1, -1, -1};
    EXPECT_EQ(TouchManager::TouchedShape(0, asked, c.distance, screen, world), c.touched);
    // The short form without outputs must agree with the full one.
    EXPECT_EQ(TouchManager::TouchedShape(0, asked, c.distance), c.touched);
    if (c.touched) {
        EXPECT_EQ(screen, kCentre);
        EXPECT_NEAR(world.y, c.worldY, 1e-3f);
    } else {
        // A miss clears both outputs, including the screen position, although the finger is down
        // at the centre.
        EXPECT_EQ(screen, Vector2(0, 0));
        EXPECT_EQ(world, engine::Vector3(0, 0, 0));
    }
}

// The ground's top is at 0.5, roughly ten units below the camera, so a reach of 9 ends short of
// it. The crate's case and the one behind it use the same scene and differ in which collider is
// asked about, which shows that the nearest hit hides the rest.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TouchedShapeTest,
    ::testing::Values(ShapeCase{"GroundInTheOpen", false, false, engine::Physics::kUnlimited, true, 0.5f},
                      ShapeCase{"GroundBehindACrate", true, false, engine::Physics::kUnlimited, false, 0},
                      ShapeCase{"TheCrateItself", true, true, engine::Physics::kUnlimited, true, 3.5f},
                      ShapeCase{"GroundOutOfReach", false, false, 9.0f, false, 0}),
    [](const ::testing::TestParamInfo<ShapeCase>& p) { return std::string(p.param.name); });

TEST_F(TouchSceneTest, NoTouchThisFrameTouchesNothing) {
    Down();
    Step();  // no touch queued: the count drops to zero
    Vector2 screen{-1, -1};
    engine::Vector3 world{-1, -1, -1};
    EXPECT_FALSE(TouchManager::TouchedShape(0, *ground_, engine::Physics::kUnlimited, screen, world));
    EXPECT_EQ(world, engine::Vector3(0, 0, 0));
    engine::Vector3 axis{1, 1, 1};
    float torque = -1;
    EXPECT_FALSE(TouchManager::RotationAxisTorque(0, axis, torque));
    EXPECT_EQ(axis, engine::Vector3(0, 0, 0));
    EXPECT_EQ(torque, 0.0f);
    EXPECT_FALSE(TouchManager::TouchedScreenElement(0).has_value());
}

// The box extends from its position towards larger x and y. Score at (900, 500) thus spans 900 to
// 1100 and 500 to 540, so a touch at (960, 540) lies on its edge and still counts.
engine::ScreenText& Text(const std::string& name, Vector2 at, int depth) {
    engine::ScreenText::Settings text;
    text.text = name;
    text.position = at;
    text.size = {200, 40};
    text.depth = depth;
    return engine::GameObject::Create(name).AddComponent<engine::ScreenText>(text);
}

TEST_F(TouchSceneTest, ScreenTextsAnswerForTheTouchAndTheTopOneIsReported) {
    engine::ScreenText& score = Text("Score", {900, 500}, 0);
    engine::ScreenText& banner = Text("Banner", {800, 520}, 3);
    // Has the greatest depth but lies away from the touch, so depth must be compared just among
    // the texts under the finger.
    engine::ScreenText& corner = Text("Corner", {0, 0}, 9);
    Down();
    Vector2 at{-1, -1};
    EXPECT_TRUE(TouchManager::TouchedScreenText(0, score, at));
    EXPECT_EQ(at, kCentre);
    EXPECT_TRUE(TouchManager::TouchedScreenText(0, banner));
    EXPECT_FALSE(TouchManager::TouchedScreenText(0, corner, at));
    EXPECT_EQ(at, Vector2(0, 0));
    // Score and Banner both hold the touch; Banner is reported because its depth of 3 beats 0.
    EXPECT_EQ(TouchManager::TouchedScreenElement(0), std::optional<std::string>("Banner"));

    banner.SetEnabled(false);
    Down();
    EXPECT_FALSE(TouchManager::TouchedScreenText(0, banner)) << "a hidden text takes no touch";
    EXPECT_EQ(TouchManager::TouchedScreenElement(0), std::optional<std::string>("Score"));
    camera_->SetEnabled(false);
    // Asked without running a frame in between, so the query must look at the camera's state at
    // the time of the call.
    EXPECT_FALSE(TouchManager::TouchedScreenElement(0).has_value()) << "no camera, no screen layer";
}

struct TurnCase {
    const char* name;
    Vector2 delta;
    engine::Vector3 axisDirection;  // of the normalised axis; zero when none
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class RotationAxisTorqueTest : public TouchSceneTest, public ::testing::WithParamInterface<TurnCase> {};

// Moving the finger right by 100 pixels with a factor of 2 gives a torque of 200 about the
// negative z axis, so a ball seen from above rolls along with the finger.
TEST_P(RotationAxisTorqueTest, AxisCrossesTheRaysAndTorqueIsTheScaledMove) {
    const TurnCase& c = GetParam();
    Down(kCentre, c.delta);
    engine::Vector3 axis;
    float torque = 0;
    ASSERT_TRUE(TouchManager::RotationAxisTorque(0, 2.0f, axis, torque));
    EXPECT_NEAR(torque, glm::length(c.delta) * 2.0f, 1e-4f);
    // Without a move the two rays coincide and their cross product is zero. The query still
    // succeeds, but such an axis can't be normalised, so the case ends here.
    if (c.axisDirection == engine::Vector3(0, 0, 0)) {
        EXPECT_NEAR(glm::length(axis), 0.0f, 1e-6f);
        return;
    }
    ASSERT_GT(glm::length(axis), 1e-4f);
    EXPECT_NEAR(glm::distance(glm::normalize(axis), c.axisDirection), 0.0f, 1e-3f);

    // The body gets axis times torque for its next step.
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    engine::Rigidbody& body = ball.AddComponent<engine::Rigidbody>();
    ASSERT_TRUE(TouchManager::RotateBody(0, 2.0f, body));
    RunFor(engine::Time::PhysicsStep());
    // The expected spin is one physics step of axis times torque, turned from radians into degrees
    // because that is the unit the body reports. No mass or inertia enters the formula, so
    // changing the ball's settings could break the match.
    const engine::Vector3 expected = glm::degrees(axis * torque * engine::Time::PhysicsStep());
    EXPECT_NEAR(glm::distance(body.AngularVelocity(), expected), 0.0f, 1e-3f);
}

// A horizontal move turns about z and a vertical one about x, both lying in the ground plane under
// the downward camera.
INSTANTIATE_TEST_SUITE_P(Moves, RotationAxisTorqueTest,
                         ::testing::Values(TurnCase{"Right", {100, 0}, {0, 0, -1}},
                                           TurnCase{"Left", {-100, 0}, {0, 0, 1}}, TurnCase{"Up", {0, 100}, {1, 0, 0}},
                                           TurnCase{"Still", {0, 0}, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<TurnCase>& p) { return std::string(p.param.name); });

// Handlers may ask for the slot and not use their argument, so the record must be stored and the
// touch counted before the event is raised. The second entry tells this frame's position (y 360)
// from the last one's (y 300), while the start position stays at the press.
TEST_F(TouchManagerTest, ABeganOrMovedTouchIsReadableThroughItsSlotWhileItsEventRuns) {
    std::vector<TouchItem> seen;
    // The items are kept by value because the slot's contents change with the next frame.
    subs_.push_back(TouchManager::TouchBeganEvent.Subscribe(
        [&seen](const TouchItem&) { seen.push_back(TouchManager::GetTouchItem(0)); }));
    subs_.push_back(TouchManager::TouchMoveEvent.Subscribe(
        [&seen](const TouchItem&) { seen.push_back(TouchManager::GetTouchItem(0)); }));
    Frame(TouchPhase::Began, {300, 300});
    Frame(TouchPhase::Moved, {300, 360});
    // Checked with ASSERT because the lines below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].valid);
    EXPECT_EQ(seen[0].position, Vector2(300, 300));
    EXPECT_TRUE(seen[1].valid);
    EXPECT_EQ(seen[1].position, Vector2(300, 360)) << "this frame's record, not the last frame's";
    EXPECT_EQ(seen[1].startPosition, Vector2(300, 300));
}

}  // namespace
}  // namespace tarnvale
