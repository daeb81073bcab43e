#include "presentation/TouchManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::TouchPhase;
using engine::Vector2;

class TouchManagerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TouchManager::SetLikeIPhone(true);
        engine::GameObject::Create("Touches").AddComponent<TouchManager>();
    }
    void TearDown() override {
        subs_.clear();
        SceneFixture::TearDown();
    }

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
        Frame(TouchPhase::Ended, at);
    }

    std::vector<std::string> Record() {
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

std::vector<Vector2> Repeat(int n, Vector2 d) { return std::vector<Vector2>(static_cast<std::size_t>(n), d); }

struct GestureCase {
    const char* name;
    std::vector<Vector2> steps;
    TouchGesture expected;
};

class TouchGestureTest : public TouchManagerTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(TouchGestureTest, EndedTouchCarriesItsGesture) {
    Drag(GetParam().steps);
    EXPECT_EQ(TouchManager::WorkingItem().gesture, GetParam().expected);
    EXPECT_EQ(TouchManager::WorkingItem().phase, TouchPhaseEnum::ENDED);
}

std::vector<Vector2> FourSamples(float last) {
    auto s = Repeat(3, {22, 0});
    s.push_back({last, 0});
    return s;
}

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
    seen_.clear();
    Frame(TouchPhase::Ended, at);
    EXPECT_EQ(seen_, (std::vector<std::string>{GetParam().direction, "Swipe", "Ended"}));
}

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
    EXPECT_EQ(seen_.size(), GetParam().raises ? 1u : 0u);
    const TouchItem item = TouchManager::GetTouchItem(0);
    // The distances grow either way.
    EXPECT_FLOAT_EQ(item.distanceX, std::abs(GetParam().step.x));
    EXPECT_FLOAT_EQ(item.distanceY, std::abs(GetParam().step.y));
}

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
    Vector2 pos{1, 1};
    EXPECT_FALSE(TouchManager::GetTouchPos(0, pos));
    EXPECT_EQ(pos, Vector2(0, 0));
}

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
    TouchPhaseEnum phase = TouchPhaseEnum::BEGAN;
    EXPECT_FALSE(TouchManager::GetTouchPhase(0, phase));
    EXPECT_EQ(phase, TouchPhaseEnum::CANCELED);
    EXPECT_EQ(TouchManager::GetTouchItem(1).position, Vector2(60, 50));
}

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

TEST_F(TouchManagerTest, BlockedEventsStillTrackAndRecognise) {
    Record();
    TouchManager::SetBlockEvents(true);
    Drag(Repeat(4, {0, 30}));
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(TouchManager::WorkingItem().gesture, TouchGesture::Swipe);
    EXPECT_EQ(TouchManager::GetTouchItem(0).gesture, TouchGesture::Swipe);
}

TEST_F(TouchManagerTest, MouseClickTapsOnPressMovesWhileHeldEndsOnRelease) {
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

}  // namespace
}  // namespace tarnvale
