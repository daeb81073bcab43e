/*
 * Checks how a TweensPlayer turns frames into factors: easing, loop and ping-pong wrapping, delay,
 * pause, cycle counting and the final snap to 0 or 1. A recording parameter on the player's object
 * keeps what the player hands out, and the fixture counts OnFinished calls, so a test can compare
 * the last sample, the enabled state and the number of finishes. Tests usually make a player,
 * reset or place its factor, start it and then step frames by hand. Others cover looking up
 * parameters by flags and the rounding of sizes, and the last group uses quarter-second frames for
 * exact arithmetic.
 */
#include "presentation/TweensPlayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widget.h"
#include "presentation/SizeTweening.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Method = TweensPlayer::Method;
using Style = TweensPlayer::Style;
using Type = TweeningParameter::Type;

// Records every sample the player hands it.
class RecordingParameter final : public TweeningParameter {
public:
    // The two arguments of one Sample call, kept in call order; the last entry is what the player
    // left on screen.
    struct Sampled {
        float value;
        bool done;
    };
    // A single supported flag is enough for the player to accept it; the indexer test sets other
    // flags by hand.
    Type SupportTypes() const override { return Type::Alpha; }
    float Sample(float absolutFactor, bool isDone) override {
        samples.push_back({absolutFactor, isDone});
        return absolutFactor;
    }
    std::vector<Sampled> samples;
};

class TweensPlayerTest : public SceneFixture {
protected:
    // Puts the recorder and the player on one object, which is how the player finds its
    // parameters. The settings are, in order: method, style, cycle count, duration and delay. The
    // subscription is stored in the fixture because the count must go on after this method
    // returns.
    TweensPlayer& MakePlayer(const TweensPlayer::Settings& settings) {
        engine::GameObject& object = engine::GameObject::Create("Tweened");
        recorder_ = &object.AddComponent<RecordingParameter>();
        TweensPlayer& player = object.AddComponent<TweensPlayer>(settings);
        subscriptions_.push_back(player.OnFinished.Subscribe([this](TweensPlayer&) { ++finished_; }));
        return player;
    }
    // Steps until the player stops; the frame count it took, or -1 past the bound.
    int FramesUntilStopped(TweensPlayer& player, int bound) {
        // Counting starts at 1 and the check follows the step, so a player that stops during the
        // first frame gives 1. A player that had already stopped before the call gives 1 as well.
        for (int frame = 1; frame <= bound; ++frame) {
            Step();
            if (!player.Enabled()) return frame;
        }
        return -1;
    }

    // The handlers capture this fixture, so they are dropped before the base class takes the scene
    // down.
    void TearDown() override {
        subscriptions_.clear();
        SceneFixture::TearDown();
    }

    // Points to the recorder of the latest MakePlayer call; the object in the scene owns it.
    RecordingParameter* recorder_ = nullptr;
    // Shared by all players made through MakePlayer in one test.
    int finished_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};

struct EaseCase {
    std::string name;
    Method method;
    float atHalf;
};

class TweensPlayerEaseTest : public ::testing::TestWithParam<EaseCase> {};

// The middle tells the methods apart, since they agree at both ends. EaseIn and EaseOut mirror
// each other there: 0.0858 + 0.9142 = 1. The table is rounded to four places, hence the wider
// tolerance for the middle.
TEST_P(TweensPlayerEaseTest, MapsTheEndsToThemselvesAndTheMiddleAsTuned) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(TweensPlayer::Ease(c.method, 0), 0);
    EXPECT_NEAR(TweensPlayer::Ease(c.method, 1), 1, 1e-6);
    EXPECT_NEAR(TweensPlayer::Ease(c.method, 0.5f), c.atHalf, 1e-4);
    // Outside 0..1 reads as the nearer end.
    EXPECT_FLOAT_EQ(TweensPlayer::Ease(c.method, -3), 0);
    EXPECT_NEAR(TweensPlayer::Ease(c.method, 4), 1, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Methods, TweensPlayerEaseTest,
                         ::testing::Values(EaseCase{"Linear", Method::Linear, 0.5f},
                                           EaseCase{"EaseIn", Method::EaseIn, 0.0858f},
                                           EaseCase{"EaseOut", Method::EaseOut, 0.9142f},
                                           EaseCase{"EaseInOut", Method::EaseInOut, 0.5f}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// Walks from 0.01 to 1 in hundredths and compares neighbours. Equal values pass, so a curve may be
// flat in places but must not fall back, which would make a tween visibly reverse.
TEST(TweensPlayerEase, CurvesRiseMonotonically) {
    for (Method method : {Method::Linear, Method::EaseIn, Method::EaseOut, Method::EaseInOut}) {
        float last = 0;
        for (int i = 1; i <= 100; ++i) {
            const float e = TweensPlayer::Ease(method, static_cast<float>(i) / 100);
            EXPECT_GE(e, last) << static_cast<int>(method) << " at " << i;
            last = e;
        }
    }
}

struct ZeroDurationCase {
    std::string name;
    Style style;
    float delay;
};

class TweensPlayerZeroDurationTest : public TweensPlayerTest, public ::testing::WithParamInterface<ZeroDurationCase> {};

// With no duration the run ends as soon as the delay is over, even for Loop and PingPong with a
// cycle count of 0, which would otherwise run on without end. Without a delay this happens inside
// PlayForward itself.
TEST_P(TweensPlayerZeroDurationTest, EndsAtTheFirstStepPastTheDelay) {
    const ZeroDurationCase& c = GetParam();
    TweensPlayer& player = MakePlayer({Method::Linear, c.style, 0, 0, c.delay});
    Step();  // a frame's time step for the call below
    player.PlayForward();
    const float startedAt = engine::Time::TimeSinceStart();
    if (c.delay == 0) {
        EXPECT_FALSE(player.Enabled());
        EXPECT_EQ(finished_, 1);
    } else {
        EXPECT_TRUE(player.Enabled());
        ASSERT_NE(FramesUntilStopped(player, 600), -1);
        // The two checks together pin the exact frame: the current time has reached the end of the
        // delay, and the time one frame earlier had not.
        EXPECT_GE(engine::Time::TimeSinceStart(), startedAt + c.delay);
        EXPECT_LT(engine::Time::TimeSinceStart() - engine::Time::DeltaTime(), startedAt + c.delay);
        EXPECT_EQ(finished_, 1);
    }
    ASSERT_FALSE(recorder_->samples.empty());
    EXPECT_TRUE(recorder_->samples.back().done);
    const float last = recorder_->samples.back().value;
    // Which end it lands on depends on the style and on where the factor wrapped, so only a clean
    // 0 or 1 is required.
    EXPECT_TRUE(last == 0 || last == 1) << last;
}

INSTANTIATE_TEST_SUITE_P(Styles, TweensPlayerZeroDurationTest,
                         ::testing::Values(ZeroDurationCase{"OnceNoDelay", Style::Once, 0},
                                           ZeroDurationCase{"OnceDelayed", Style::Once, 0.5f},
                                           ZeroDurationCase{"LoopDelayed", Style::Loop, 0.25f},
                                           ZeroDurationCase{"PingPongDelayed", Style::PingPong, 0.25f}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// PlayForward advances the player at once and does not wait for the next frame. Starting at factor
// 1 there is nothing left to play, so one done sample with value 1 is sent, and OnFinished is
// raised before the call returns.
TEST_F(TweensPlayerTest, PlayForwardFromTheEndFinishesInsideTheCall) {
    TweensPlayer& player = MakePlayer({});
    Step();  // a frame's time step for the call below
    player.SetTweenFactor(1);
    player.PlayForward();
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(player.Enabled());
    ASSERT_EQ(recorder_->samples.size(), 1u);
    EXPECT_FLOAT_EQ(recorder_->samples[0].value, 1);
    EXPECT_TRUE(recorder_->samples[0].done);
}

TEST_F(TweensPlayerTest, OnceForwardRunsItsDurationAndLandsOnOne) {
    TweensPlayer& player = MakePlayer({Method::Linear, Style::Once, 0, 0.5f, 0});
    player.ResetForPlaying(TweensPlayer::PlayDirection::Forward);
    player.PlayForward();
    const int frames = FramesUntilStopped(player, 600);
    ASSERT_NE(frames, -1);
    // 0.5 s at a 1/60 s frame: about 30 frames, never fewer.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);
    EXPECT_FLOAT_EQ(player.TweenFactor(), 1);
    EXPECT_EQ(finished_, 1);
}

// A wrap shows as a factor lower than the one before. While the player runs, its own cycle count
// must match the wraps seen from outside; once it has ended, the count is back at 0.
TEST_F(TweensPlayerTest, LoopWithThreeCyclesEndsAtTheThirdWrap) {
    TweensPlayer& player = MakePlayer({Method::Linear, Style::Loop, 3, 0.25f, 0});
    player.ResetForForwardPlaying();
    player.PlayForward();
    int wrapsSeen = 0;
    float last = 0;
    for (int frame = 0; frame < 600 && player.Enabled(); ++frame) {
        Step();
        // The factor of the ending frame has been snapped and the counter reset, so that frame is
        // left out of the comparison.
        if (!player.Enabled()) break;
        if (player.TweenFactor() < last) ++wrapsSeen;
        last = player.TweenFactor();
        EXPECT_EQ(player.CompletedCycles(), wrapsSeen);
    }
    ASSERT_FALSE(player.Enabled());
    EXPECT_EQ(wrapsSeen, 2);  // the third wrap is the frame that ended it
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(player.CompletedCycles(), 0);
    ASSERT_FALSE(recorder_->samples.empty());
    // The wrapped factor is small, so the end snaps to 0.
    EXPECT_FLOAT_EQ(recorder_->samples.back().value, 0);
    EXPECT_TRUE(recorder_->samples.back().done);
}

// Going down, a wrap shows as a rise: the factor drops below 0 and comes back in near 1. At 1/60 s
// a frame, 120 frames are 2 s, or about eight passes of 0.25 s, and the factor has to stay within
// 0 to 1 throughout.
TEST_F(TweensPlayerTest, LoopPlayedInReverseWrapsBelowZero) {
    TweensPlayer& player = MakePlayer({Method::Linear, Style::Loop, 0, 0.25f, 0});
    player.ResetForReversePlaying();
    player.PlayReverse();
    bool wrapped = false;
    float last = player.TweenFactor();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float now = player.TweenFactor();
        EXPECT_GE(now, 0);
        EXPECT_LE(now, 1);
        if (now > last) wrapped = true;
        last = now;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_TRUE(player.Enabled());  // no cycle count: it runs on
    EXPECT_EQ(finished_, 0);
    EXPECT_GT(player.CompletedCycles(), 0);
}

// Each direction counts as a cycle: the first goes up to 1, the second back down to 0, so two
// cycles end where the run began.
TEST_F(TweensPlayerTest, PingPongTurnsAtOneAndEndsOnTheSecondCycleAtZero) {
    TweensPlayer& player = MakePlayer({Method::Linear, Style::PingPong, 2, 0.25f, 0});
    player.ResetForForwardPlaying();
    player.PlayForward();
    ASSERT_NE(FramesUntilStopped(player, 600), -1);
    EXPECT_FLOAT_EQ(recorder_->samples.back().value, 0);
    EXPECT_EQ(finished_, 1);
}

// The sign of the rate carries the direction, and changing the duration must keep it: 2 s in
// reverse gives -1 / 2 = -0.5. A negative duration is stored as 0, where dividing is impossible,
// so the rate takes the fixed size 1000 and still keeps its sign.
TEST_F(TweensPlayerTest, SettingDurationKeepsAReversedPlayerReversed) {
    TweensPlayer& player = MakePlayer({});
    player.ResetForReversePlaying();
    player.SetDuration(2);
    EXPECT_EQ(player.Direction(), TweensPlayer::PlayDirection::Reverse);
    EXPECT_FLOAT_EQ(player.AmountPerDelta(), -0.5f);
    player.SetDuration(-3);
    EXPECT_FLOAT_EQ(player.Duration(), 0);
    EXPECT_FLOAT_EQ(player.AmountPerDelta(), -1000);
}

// Twenty frames at 1/60 s are about 0.33 s, roughly three passes of 0.1 s. That is above 0 and
// below the limit of 5, so the loop is still running when the count is set. Setting the same 5
// keeps the progress; a different 9 starts counting from 0 again.
TEST_F(TweensPlayerTest, CycleCountKeepsTheCounterOnlyWhenUnchanged) {
    TweensPlayer& player = MakePlayer({Method::Linear, Style::Loop, 5, 0.1f, 0});
    player.ResetForForwardPlaying();
    player.PlayForward();
    for (int frame = 0; frame < 20; ++frame) Step();
    const int cycles = player.CompletedCycles();
    ASSERT_GT(cycles, 0);
    player.SetCycleCount(5);
    EXPECT_EQ(player.CompletedCycles(), cycles);
    player.SetCycleCount(9);
    EXPECT_EQ(player.CompletedCycles(), 0);
}

// The pause lasts 60 frames, about 1 s and ten times the delay of 0.1 s. The three frames after it
// are only 0.05 s, so the factor must still be 0. Had the delay been counted from PlayForward, the
// tween would already be moving.
TEST_F(TweensPlayerTest, PausedBeforeTheStartDoesNotFixTheStartTime) {
    TweensPlayer& player = MakePlayer({Method::Linear, Style::Once, 0, 1, 0.1f});
    player.SetIsPaused(true);
    player.PlayForward();
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_TRUE(player.Enabled());
    EXPECT_FLOAT_EQ(player.TweenFactor(), 0);
    player.SetIsPaused(false);
    // The delay counts from here, not from the play call a second ago.
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_FLOAT_EQ(player.TweenFactor(), 0);
}

// A parameter flagged with both Color and Alpha is not found by asking for Color alone; the lookup
// is for equal flags, not for shared ones.
TEST_F(TweensPlayerTest, IndexerComparesFlagsExactly) {
    TweensPlayer& player = MakePlayer({});
    recorder_->SetParameterType(Type::Color | Type::Alpha);
    EXPECT_TRUE(player[Type::Color].empty());
    EXPECT_EQ(player[Type::Color | Type::Alpha].size(), 1u);
}

// No parameter has exactly Width, so a new one is added, and it gets all the flags its kind
// supports, not just the one asked for. The list then holds two, counting the recorder. Asking
// with both flags matches exactly and returns the same object.
TEST_F(TweensPlayerTest, GetOrAddParameterAddsTheKindsSupportedFlags) {
    TweensPlayer& player = MakePlayer({});
    SizeTweening& size = player.GetOrAddParameter<SizeTweening>(Type::Width);
    EXPECT_EQ(size.ParameterType(), Type::Width | Type::Height);
    EXPECT_EQ(player.Parameters().size(), 2u);
    EXPECT_EQ(&player.GetOrAddParameter<SizeTweening>(Type::Width | Type::Height), &size);
}

struct SizeCase {
    std::string name;
    float from;
    float to;
    float factor;
    int expected;
};

class SizeTweeningTest : public SceneFixture, public ::testing::WithParamInterface<SizeCase> {};

// Two neighbouring halves are needed to prove the rule: 12.5 goes down to 12, which rules out
// rounding halves up, and 13.5 goes up to 14, which rules out cutting off the fraction. The factor
// 0.26 gives 12.6 and so 13, as in ordinary rounding.
TEST_P(SizeTweeningTest, RoundsHalvesToEven) {
    const SizeCase& c = GetParam();
    engine::GameObject& object = engine::GameObject::Create("Sized");
    ui::Widget& widget = object.AddComponent<ui::Widget>();
    SizeTweening& size = object.AddComponent<SizeTweening>();
    size.SetSupportTypes();
    size.SetTarget(&widget);
    size.SetFrom({c.from, c.from});
    size.SetTo({c.to, c.to});
    size.Sample(c.factor, false);
    EXPECT_EQ(widget.Width(), c.expected);
    EXPECT_EQ(widget.Height(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Halves, SizeTweeningTest,
                         ::testing::Values(SizeCase{"TwelveAndAHalfDown", 10, 15, 0.5f, 12},
                                           SizeCase{"ThirteenAndAHalfUp", 10, 17, 0.5f, 14},
                                           SizeCase{"AboveHalfUp", 10, 20, 0.26f, 13}, SizeCase{"End", 10, 20, 1, 20}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// Width and height have different ranges here, so taking one for the other would show: at 0.25 the
// height is 40 + 40 * 0.25 = 50 and the width 10 + 20 * 0.25 = 15.
TEST_F(TweensPlayerTest, SizeHeightDoesNotDependOnTheWidthFlag) {
    engine::GameObject& object = engine::GameObject::Create("Sized");
    ui::Widget& widget = object.AddComponent<ui::Widget>();
    SizeTweening& size = object.AddComponent<SizeTweening>();
    size.SetTarget(&widget);
    size.SetFrom({10, 40});
    size.SetTo({30, 80});
    size.SetParameterType(Type::Height);
    size.Sample(0.25f, false);
    const int heightAlone = widget.Height();
    size.SetParameterType(Type::Height | Type::Width);
    size.Sample(0.25f, false);
    EXPECT_EQ(widget.Height(), heightAlone);
    EXPECT_EQ(widget.Height(), 50);
    EXPECT_EQ(widget.Width(), 15);
}

}  // namespace
}  // namespace tarnvale::test

namespace tarnvale::test {
namespace {

// A frame of a quarter second makes the factors exact, so a final half can be reached.
class TweensPlayerQuarterFrameTest : public TweensPlayerTest {
protected:
    void Configure(engine::RuntimeOptions& options) override { options.frameStep = 0.25f; }
};

// The start factor is also where a loop lands after moving by 1 and wrapping, so it chooses the
// value that is then snapped to an end.
struct HalfEndCase {
    std::string name;
    Style style;
    float startFactor;
    float expectedEnd;
};

class TweensPlayerHalfEndTest : public TweensPlayerQuarterFrameTest,
                                public ::testing::WithParamInterface<HalfEndCase> {};

// A cycle count of 1 makes the first wrap or turn the end of the run, and that happens inside
// PlayForward. Exactly one half belongs to the lower end; only a larger value snaps to 1.
TEST_P(TweensPlayerHalfEndTest, AFinalHalfGoesToZero) {
    const HalfEndCase& c = GetParam();
    // One pass per frame: the step moves the factor by exactly 1.
    TweensPlayer& player = MakePlayer({Method::Linear, c.style, 1, 0.25f, 0});
    // PlayForward advances by the current frame's time step, so one frame has to pass first to
    // give it the quarter second.
    Step();
    player.SetTweenFactor(c.startFactor);
    player.PlayForward();
    EXPECT_FALSE(player.Enabled());
    ASSERT_FALSE(recorder_->samples.empty());
    EXPECT_FLOAT_EQ(recorder_->samples.back().value, c.expectedEnd);
    EXPECT_EQ(finished_, 1);
}

// Loop from 0.5 reaches 1.5 and wraps to 0.5, which snaps to 0; from 0.75 it wraps to 0.75 and
// snaps to 1. PingPong turns back at 1 instead: 1.5 becomes 0.5 and 1.75 becomes 0.25, and both
// snap to 0.
INSTANTIATE_TEST_SUITE_P(Ends, TweensPlayerHalfEndTest,
                         ::testing::Values(HalfEndCase{"LoopHalf", Style::Loop, 0.5f, 0},
                                           HalfEndCase{"LoopAboveHalf", Style::Loop, 0.75f, 1},
                                           HalfEndCase{"PingPongHalf", Style::PingPong, 0.5f, 0},
                                           HalfEndCase{"PingPongBelowHalf", Style::PingPong, 0.75f, 0}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace tarnvale::test
