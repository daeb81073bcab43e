/*
 * Drives alpha, height and position tweens through simulated frames and checks the values they
 * write, their finished callbacks and the clock they follow. A test starts a tween with the static
 * Start or adds one with its own Settings, lets time pass with Step or RunFor, then reads the
 * panel, widget or transform that the tween drives. The easing and curve tests run no frames and
 * call Evaluate directly.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/HeightTween.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/Widget.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using ui::AlphaTween;
using ui::Tween;

class TweenTest : public test::SceneFixture {
protected:
    // Stores the new panel in panel_, so a second call replaces the pointer; a test with two
    // panels has to copy it in between.
    engine::GameObject& PanelObject(float alpha) {
        engine::GameObject& object = engine::GameObject::Create("Panel");
        ui::Panel::Settings s;
        s.alpha = alpha;
        panel_ = &object.AddComponent<ui::Panel>(s);
        return object;
    }
    ui::Panel* panel_ = nullptr;
};

TEST_F(TweenTest, ZeroDurationEndsAtItsFirstStep) {
    engine::GameObject& object = PanelObject(1);
    int finished = 0;
    AlphaTween& tween = AlphaTween::Start(object, 0, 0.25f);
    tween.OnFinished().Add([&] { ++finished; });
    EXPECT_FLOAT_EQ(panel_->Alpha(), 1);  // nothing until the frame's tween pass
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_FLOAT_EQ(panel_->Alpha(), 0.25f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.IsPlaying());
    // Further frames must not announce the end again.
    Step(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, NewAlphaTweenReplacesTheRunningOneAndItsCallbacks) {
    engine::GameObject& object = PanelObject(1);
    std::vector<std::string> calls;
    // Start takes the duration, the target value and an optional delay; the starting value is the
    // alpha at the time of the call.
    AlphaTween::Start(object, 1, 0).OnFinished().Add([&] { calls.push_back("first"); });
    RunFor(0.5f);
    const float halfway = panel_->Alpha();
    ASSERT_GT(halfway, 0.4f);
    ASSERT_LT(halfway, 0.6f);

    // The second Start takes the place of the first, drops its callback and heads from about 0.5
    // to 1. Were the first left running, it would go on pulling the alpha towards 0.
    AlphaTween& second = AlphaTween::Start(object, 1, 1);
    second.OnFinished().Add([&] { calls.push_back("second"); });
    EXPECT_EQ(object.GetComponents<AlphaTween>().size(), 1u);
    EXPECT_FLOAT_EQ(second.From(), halfway);  // from wherever the alpha stood
    Step();
    EXPECT_GT(panel_->Alpha(), halfway);  // heading up now, not down
    // Long enough for either tween to end, so a callback left over from the first would have shown
    // up in calls.
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(panel_->Alpha(), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(TweenTest, PingPongReturnsToItsStartAfterTwoDurations) {
    engine::GameObject& object = PanelObject(1);
    AlphaTween::Settings s;
    s.from = 1;
    s.to = 0.5f;
    s.duration = 1;
    s.style = Tween::Style::PingPong;
    object.AddComponent<AlphaTween>(s);
    // One duration takes the alpha from 1 to 0.5 and the next takes it back; at 2.5 s it is
    // halfway down again, at 0.75. The tolerance of 0.01 equals 0.02 s of travel.
    RunFor(1.0f);
    EXPECT_NEAR(panel_->Alpha(), 0.5f, 0.01f);
    RunFor(1.0f);
    EXPECT_NEAR(panel_->Alpha(), 1.0f, 0.01f);
    RunFor(0.5f);
    EXPECT_NEAR(panel_->Alpha(), 0.75f, 0.01f);
}

TEST_F(TweenTest, LoopStartsOverAtTheBeginning) {
    engine::GameObject& object = PanelObject(1);
    AlphaTween::Settings s;
    s.from = 0;
    s.to = 1;
    s.duration = 1;
    s.style = Tween::Style::Loop;
    AlphaTween& tween = object.AddComponent<AlphaTween>(s);
    // A quarter into the second pass: the value has jumped from 1 back to 0 and is climbing again,
    // without a change of direction.
    RunFor(1.25f);
    EXPECT_NEAR(panel_->Alpha(), 0.25f, 0.02f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsForward());
}

TEST_F(TweenTest, DelayHoldsTheValueUntilItHasPassed) {
    engine::GameObject& object = PanelObject(1);
    int finished = 0;
    // Delay 0.5 s plus duration 0.5 s: untouched at 0.45 s, under way at 0.75 s and finished at
    // 1.05 s.
    AlphaTween::Start(object, 0.5f, 0, 0.5f).OnFinished().Add([&] { ++finished; });
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(panel_->Alpha(), 1);
    RunFor(0.3f);
    EXPECT_LT(panel_->Alpha(), 1);
    EXPECT_GT(panel_->Alpha(), 0);
    EXPECT_EQ(finished, 0);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(panel_->Alpha(), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ReverseRunsBackToTheStartAndFinishesThere) {
    engine::GameObject& object = engine::GameObject::Create("Bar");
    ui::Widget::Settings ws;
    ws.height = 10;
    auto& widget = object.AddComponent<ui::Widget>(ws);
    ui::HeightTween::Settings s;
    s.from = 10;
    s.to = 110;
    s.duration = 0.5f;
    auto& tween = object.AddComponent<ui::HeightTween>(s);
    int finished = 0;
    tween.OnFinished().Add([&] { ++finished; });
    // 0.1 s longer than the duration, so the tween has stopped at 110 before it is reversed.
    RunFor(0.6f);
    EXPECT_EQ(widget.Height(), 110);
    EXPECT_EQ(finished, 1);
    tween.PlayReverse();
    RunFor(0.25f);
    // Half the way back from 110 to 10 is 60. At 200 units a second, the tolerance of 4 allows for
    // 0.02 s of frame rounding.
    EXPECT_NEAR(widget.Height(), 60, 4);
    RunFor(0.35f);
    EXPECT_EQ(widget.Height(), 10);
    // Reaching the start again counts as a finish of its own.
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(tween.Factor(), 0);
}

TEST_F(TweenTest, TweenOfAnInactiveObjectWaitsAndGoesOnWhenActiveAgain) {
    engine::GameObject& object = engine::GameObject::Create("Mover");
    auto& tween = ui::PositionTween::Start(object, 1, {100, 0, 0});
    RunFor(0.5f);
    const float x = object.GetTransform().LocalPosition().x;
    object.SetActive(false);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, x);
    object.SetActive(true);
    // The 0.5 s before the break and the 0.6 s after it together cover the duration of 1 s.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 100);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScaleAndGameTimeOnesFollowIt) {
    engine::GameObject& realObject = PanelObject(1);
    // Saved now because the next PanelObject call overwrites panel_.
    ui::Panel* real = panel_;
    engine::GameObject& gameObject = PanelObject(1);
    ui::Panel* game = panel_;
    AlphaTween::Start(realObject, 0.5f, 0);
    AlphaTween::Start(gameObject, 0.5f, 0).SetUseGameTime(true);
    // A scale of 0 stops game time but not real time, so the default tween ends while the other
    // stays at its starting value.
    engine::Time::SetTimeScale(0);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(real->Alpha(), 0);
    EXPECT_FLOAT_EQ(game->Alpha(), 1);
}

TEST_F(TweenTest, FinishedCallbackOfADestroyedOwnerIsSkipped) {
    engine::GameObject& object = PanelObject(1);
    engine::GameObject& ownerObject = engine::GameObject::Create("Owner");
    auto& owner = ownerObject.AddComponent<ui::Widget>();
    int calls = 0;
    AlphaTween& tween = AlphaTween::Start(object, 0.2f, 0);
    // Bound to owner: with that component gone, this callback is left out. The two amounts tell
    // the callbacks apart, as 10 means that the second ran alone and 11 would mean both.
    tween.OnFinished().Add(owner, [&] { ++calls; });
    tween.OnFinished().Add([&] { calls += 10; });
    engine::Destroy(&ownerObject);
    RunFor(0.3f);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, NegativeDurationIsRefusedAndLogged) {
    engine::GameObject& object = PanelObject(1);
    AlphaTween& tween = AlphaTween::Start(object, 0.5f, 0);
    // The refused value leaves the earlier duration of 0.5 s in force.
    tween.SetDuration(-1);
    EXPECT_FLOAT_EQ(tween.Duration(), 0.5f);
    EXPECT_TRUE(LogCapture().Contains("duration below zero"));
}

struct EasingCase {
    const char* name;
    Tween::Method method;
    float at;
    float expected;
};

class TweenEasingTest : public test::SceneFixture, public ::testing::WithParamInterface<EasingCase> {};

TEST_P(TweenEasingTest, EvaluatesToTheHandWorkedValue) {
    engine::GameObject& object = engine::GameObject::Create("Fader");
    // Gives the tween an alpha to drive. The tween itself does not play, since Evaluate needs no
    // frames.
    object.AddComponent<ui::Widget>();
    AlphaTween::Settings s;
    s.method = GetParam().method;
    s.playOnStart = false;
    auto& tween = object.AddComponent<AlphaTween>(s);
    EXPECT_NEAR(tween.Evaluate(GetParam().at), GetParam().expected, 1e-4f);
}

// The EaseIn values fit 1 - sin((1 - t) * pi / 2) and the EaseOut one sin(t * pi / 2), which at
// 0.5 give 0.29289 and 0.70711. EaseInOut fits t - sin(2 * pi * t) / (2 * pi): at 0.25 that is
// 0.25 - 0.15915 = 0.09085. An input of 1.5 is held at 1.
INSTANTIATE_TEST_SUITE_P(Methods, TweenEasingTest,
                         ::testing::Values(EasingCase{"LinearHalf", Tween::Method::Linear, 0.5f, 0.5f},
                                           EasingCase{"EaseInHalf", Tween::Method::EaseIn, 0.5f, 0.29289f},
                                           EasingCase{"EaseOutHalf", Tween::Method::EaseOut, 0.5f, 0.70711f},
                                           EasingCase{"EaseInOutQuarter", Tween::Method::EaseInOut, 0.25f, 0.09085f},
                                           EasingCase{"EaseInOutHalf", Tween::Method::EaseInOut, 0.5f, 0.5f},
                                           EasingCase{"EaseInEnd", Tween::Method::EaseIn, 1.0f, 1.0f},
                                           EasingCase{"BeyondTheEndIsTheEnd", Tween::Method::Linear, 1.5f, 1.0f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TweenTest, CurvePointsShapeTheValue) {
    engine::GameObject& object = PanelObject(1);
    AlphaTween::Settings s;
    s.playOnStart = false;
    // Points are pairs of time and value. This curve peaks at 1 in the middle and returns to 0, so
    // the value at the end need not be 1; halfway between two of these points it is 0.5.
    s.curve = {{0, 0}, {0.5f, 1}, {1, 0}};
    auto& tween = object.AddComponent<AlphaTween>(s);
    EXPECT_NEAR(tween.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_NEAR(tween.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(tween.Evaluate(0.75f), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace tarnvale
