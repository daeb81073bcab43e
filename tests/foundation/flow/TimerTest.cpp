/*
 * Runs timers frame by frame on a controlled clock and checks when they tick, pause, resume and go
 * away. The fixture makes one manager and lets it start; tests then take timers from it, subscribe
 * to their events and advance with Step. Speed, pause state and the pause event belong to the
 * manager's class, not to one object, so several tests check what is left of them once a scene or
 * a manager ends.
 */
#include "foundation/flow/Timer.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/GameClock.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// A scene with a timer manager, run on frames of a chosen length.
class TimerFixture : public SceneFixture {
protected:
    // A sixty-fourth of a second is an exact binary fraction, so frame times add up without
    // rounding: 64 frames make exactly 1 s.
    explicit TimerFixture(float frameStep = 1.0f / 64.0f) : frameStep_(frameStep) {}

    void Configure(engine::RuntimeOptions& options) override { options.frameStep = frameStep_; }

    void SetUp() override {
        SceneFixture::SetUp();
        // A plain pointer is kept, so Manager() must not be called once a test has destroyed this
        // object and stepped.
        manager_ = &engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        Step();  // the manager's start: speed 1, following the game's pauses
    }

    TimerManager& Manager() { return *manager_; }
    Timer& NewTimer(bool realTime = false) { return Manager().GetTimer(engine::GameObject::Create("Owner"), realTime); }
    float FrameStep() const { return frameStep_; }

private:
    float frameStep_;
    TimerManager* manager_ = nullptr;
};

class TimerTest : public TimerFixture {};

// Frames of whole seconds, so counts of seconds are exact.
class TimerSecondFramesTest : public TimerFixture {
protected:
    TimerSecondFramesTest() : TimerFixture(1.0f) {}
};

struct SpeedCase {
    const char* name;
    bool realTime;
    float realSecondsToFire;
};

class TimerSpeedTest : public TimerFixture, public ::testing::WithParamInterface<SpeedCase> {};

// Two speed steps go from 1 through 1.5 to 2. A game-time timer then covers 2.5 s in 1.25 real
// seconds, while a real-time timer ignores the speed and needs the full 2.5.
TEST_P(TimerSpeedTest, ATimeOutAtSpeedTwoFiresAfterItsTimeInItsOwnClock) {
    const SpeedCase c = GetParam();
    TimerManager::NextTimeSpeed();
    TimerManager::NextTimeSpeed();
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    Timer& timer = NewTimer(c.realTime);
    float firedAt = -1.0f;
    int fired = 0;
    engine::Subscription token = timer.OnTimeOutTick.Subscribe([&](Timer&) {
        if (fired++ == 0) firedAt = engine::Time::RealTimeSinceStart();
    });
    const float startedAt = engine::Time::RealTimeSinceStart();
    timer.StartTimer(2.5f);

    // The limit of 400 frames, 6.25 s at this step, ends the loop if the timer never fires; the
    // slower case needs about 160.
    for (int frame = 0; frame < 400 && fired == 0; ++frame) Step();

    ASSERT_EQ(fired, 1);
    const float took = firedAt - startedAt;
    EXPECT_GE(took, c.realSecondsToFire - 1e-4f);
    EXPECT_LE(took, c.realSecondsToFire + FrameStep() + 1e-4f) << "within the frame that crosses the time-out";
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimerSpeedTest,
                         ::testing::Values(SpeedCase{"GameTime", false, 1.25f}, SpeedCase{"RealTime", true, 2.5f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& param) {
                             return std::string(param.param.name);
                         });

// One 1.3 s frame on a 1 s time-out.
class TimerLongFrameTest : public TimerFixture {
protected:
    TimerLongFrameTest() : TimerFixture(1.3f) {}
};

TEST_F(TimerLongFrameTest, ProgressOneAndRemainingZeroComeBeforeTheTickAndTheOvershootCarries) {
    Timer& timer = NewTimer();
    std::vector<std::string> order;
    engine::Subscription progress =
        timer.OnTimeOutTickProgress.Subscribe([&](float p) { order.push_back("progress " + std::to_string(p)); });
    engine::Subscription remaining =
        timer.OnTimeOutTickRemainingTime.Subscribe([&](float r) { order.push_back("remaining " + std::to_string(r)); });
    float accumulatorAtTick = -1.0f;
    engine::Subscription tick = timer.OnTimeOutTick.Subscribe([&](Timer& t) {
        order.emplace_back("tick");
        accumulatorAtTick = t.TimeOutAccumulator();
    });
    timer.StartTimer(1.0f);

    Step();

    EXPECT_EQ(order, (std::vector<std::string>{"progress " + std::to_string(1.0f), "remaining " + std::to_string(0.0f),
                                               "tick"}));
    EXPECT_NEAR(accumulatorAtTick, 0.3f, 1e-5f);
}

// The last frame goes from 59 to 61 s and never stands on 60, so the minute tick has to come from
// crossing the minute. The 59 single frames and this double one give 60 second ticks.
TEST_F(TimerSecondFramesTest, FiftyNineSecondsThenTwoGiveOneMinuteTick) {
    Timer& timer = NewTimer();
    int minuteTicks = 0;
    int secondTicks = 0;
    engine::Subscription minutes = timer.OnMinuteTick.Subscribe([&] { ++minuteTicks; });
    engine::Subscription seconds = timer.OnSecondTick.Subscribe([&] { ++secondTicks; });
    timer.StartTimer();
    Step(59);
    ASSERT_EQ(timer.Seconds(), 59);
    ASSERT_EQ(minuteTicks, 0);

    engine::Time::SetTimeScale(2.0f);  // two seconds in the next frame
    Step();

    EXPECT_EQ(minuteTicks, 1);
    EXPECT_EQ(timer.Minutes(), 1);
    EXPECT_EQ(timer.Seconds(), 1);
    EXPECT_EQ(secondTicks, 60) << "one second tick per frame, however many seconds it held";
}

TEST_F(TimerSecondFramesTest, ThreeSecondsInOneFrameRaiseOneSecondTick) {
    Timer& timer = NewTimer();
    int secondTicks = 0;
    engine::Subscription seconds = timer.OnSecondTick.Subscribe([&] { ++secondTicks; });
    timer.StartTimer();
    engine::Time::SetTimeScale(3.0f);

    Step();

    EXPECT_EQ(timer.Seconds(), 3);
    EXPECT_EQ(secondTicks, 1);
}

class TimerSuspensionTest : public TimerFixture {
protected:
    TimerSuspensionTest() : TimerFixture(5.0f) {}
};

// The 5 s frame adds just 1 s to a real-time timer, whereas the game-time timer in the test above
// takes a 3 s frame in full.
TEST_F(TimerSuspensionTest, ARealTimeFrameAfterALongSuspensionCountsOneSecond) {
    Timer& timer = NewTimer(true);
    timer.StartTimer(10.0f);

    Step();

    EXPECT_FLOAT_EQ(timer.TimeOutAccumulator(), 1.0f);
    EXPECT_EQ(timer.Seconds(), 1);
}

// The pause count goes 1, 2, 1, 0, stays at 0 on the extra resume, then goes to 1 again. Were it
// to reach -1, the last pause would bring it only to 0 and the timer would run on.
TEST_F(TimerTest, TwoPausesNeedTwoResumes) {
    Timer& timer = NewTimer();
    timer.StartTimer();
    timer.Pause();
    timer.Pause();
    timer.Resume();
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_FALSE(timer.IsWork());
    timer.Resume();
    timer.Resume();  // never below zero
    EXPECT_TRUE(timer.IsWork());
    timer.Pause();
    EXPECT_TRUE(timer.IsPaused()) << "one pause after extra resumes still pauses";
}

TEST_F(TimerTest, AGamePauseStopsEveryTimerAndLeavesTheSpeedAlone) {
    GameManager& game = engine::GameObject::Create("Game").AddComponent<GameManager>();
    Timer& first = NewTimer();
    Timer& second = NewTimer(true);
    first.StartTimer();
    second.StartTimer();
    TimerManager::NextTimeSpeed();
    const float speed = engine::Time::TimeScale();

    game.Pause();
    const float before = first.TimeOutAccumulator();
    // A time-out of 100 s is far beyond the frames run here, so no tick can take anything off the
    // accumulators being compared.
    first.SetTimeOut(100.0f);
    second.SetTimeOut(100.0f);
    Step(10);

    EXPECT_TRUE(first.IsPaused());
    EXPECT_TRUE(second.IsPaused());
    EXPECT_FLOAT_EQ(first.TimeOutAccumulator(), before);
    EXPECT_FLOAT_EQ(second.TimeOutAccumulator(), 0.0f) << "paused real time is never counted";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), speed);

    game.Resume();
    Step();
    EXPECT_TRUE(first.IsWork());
    EXPECT_GT(first.TimeOutAccumulator(), 0.0f);
    // Had the ten paused frames been counted too, this would be 11/64 s, about 0.17, instead of
    // 1/64.
    EXPECT_NEAR(second.TimeOutAccumulator(), FrameStep(), 1e-4f) << "only the frame after the resume";
}

// ResetTimer drops this timer's own pause count, so it can run before ResumeAll is called.
// ResumeAll then meets a count that is already 0 and must leave it there.
TEST_F(TimerTest, ResetAndStartDuringAPauseLetTheTimerRunAndTheResumeLeavesItAtZero) {
    Timer& timer = NewTimer();
    timer.StartTimer();
    TimerManager::PauseAll();
    timer.ResetTimer();
    timer.StartTimer(1.0f);
    Step();
    EXPECT_TRUE(timer.IsWork());
    EXPECT_GT(timer.TimeOutAccumulator(), 0.0f);

    TimerManager::ResumeAll();
    timer.Pause();
    EXPECT_TRUE(timer.IsPaused()) << "the resume left the counter at 0, so one pause stops it";
}

TEST_F(TimerTest, IgnoredTimeOutsKeepThePreviousOne) {
    Timer& timer = NewTimer();
    timer.SetTimeOut(2.0f, 0.5f);
    // A zero second argument rejects the whole call, so the delay does not become 5 either. A
    // negative delay and a start with 0 are ignored in the same way, and 2 and 0.5 remain.
    timer.SetTimeOut(5.0f, 0.0f);
    timer.SetTimeOut(-1.0f);
    timer.StartTimer(0.0f);
    EXPECT_FLOAT_EQ(timer.TimeOutDelay(), 2.0f);
    EXPECT_FLOAT_EQ(timer.TimeOutAccumulator(), 0.5f);

    timer.StopTimer();
    timer.AddTimeOut(3.0f);
    EXPECT_FLOAT_EQ(timer.TimeOutDelay(), 2.0f) << "only a started timer grows";
    timer.StartTimer();
    // Negative additions are ignored, so the sum is 2 + 1.5 = 3.5, not 0.5.
    timer.AddTimeOut(-3.0f);
    timer.AddTimeOut(1.5f);
    EXPECT_FLOAT_EQ(timer.TimeOutDelay(), 3.5f);
}

// The remaining-time event is raised on each frame, not just at the time-out: three frames cover
// 3/64 s of the 10 s and give three calls. The progress listener is dropped although its token is
// still held.
TEST_F(TimerTest, ResetTickListenersKeepsTheRemainingTimeListeners) {
    Timer& timer = NewTimer();
    int remaining = 0;
    int progress = 0;
    engine::Subscription r = timer.OnTimeOutTickRemainingTime.Subscribe([&](float) { ++remaining; });
    engine::Subscription p = timer.OnTimeOutTickProgress.Subscribe([&](float) { ++progress; });
    timer.ResetTickListeners();
    timer.StartTimer(10.0f);
    Step(3);
    EXPECT_EQ(remaining, 3);
    EXPECT_EQ(progress, 0);
}

// Speeds wrap from 2.5 back to 1. From state 0, five steps end at state 5 mod 4 = 1, which is
// speed 1.5.
TEST_F(TimerTest, FiveSpeedStepsCycleThroughTheFourSpeeds) {
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        TimerManager::NextTimeSpeed();
        speeds.push_back(engine::Time::TimeScale());
    }
    EXPECT_EQ(speeds, (std::vector<float>{1.5f, 2.0f, 2.5f, 1.0f, 1.5f}));
    EXPECT_EQ(TimerManager::TimeState(), 1);
}

TEST_F(TimerTest, ASceneWithATimerManagerStartsAtSpeedOne) {
    TimerManager::NextTimeSpeed();
    TimerManager::NextTimeSpeed();
    engine::SceneManager::Register(
        "Next", [](engine::Scene&) { engine::GameObject::Create("Timers").AddComponent<TimerManager>(); });
    ASSERT_NE(engine::SceneManager::LoadSceneAsync("Next"), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f) << "the speed outlives the switch until the manager starts";

    for (int i = 0; i < engine::SceneManager::kLoadFrames + 2; ++i) Step();

    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(TimerManager::TimeState(), 0);
}

TEST_F(TimerTest, DestroyingTheManagerDestroysItsTimersAndADestroyedTimerLeavesTheList) {
    Timer& lone = NewTimer();
    Timer& kept = NewTimer();
    engine::Ref<Timer> keptRef(&kept);
    // Destroys the timer component, not its object; the list is checked after a step, when the
    // destruction has taken effect.
    engine::Destroy(&lone);
    Step();
    EXPECT_EQ(Manager().TimerCount(), 1);

    TimerManager::PauseAll();
    engine::Destroy(&Manager().GetGameObject());
    Step();

    EXPECT_FALSE(keptRef) << "the manager's timers go with it";
    EXPECT_FALSE(TimerManager::OnPause.HasSubscribers());
}

// ResumeAll is not called here: the end of the manager alone must clear both levels of the pause
// and let the game clock go, or the pause would carry over into the next level.
TEST_F(TimerTest, APauseEndsWithTheManagerHoweverDeepItWas) {
    TimerManager::PauseAll();
    TimerManager::PauseAll();
    ASSERT_TRUE(TimerManager::IsPaused());
    ASSERT_TRUE(GameClock::IsPaused());
    engine::Destroy(&Manager().GetGameObject());
    Step();
    EXPECT_FALSE(TimerManager::IsPaused());
    EXPECT_FALSE(GameClock::IsPaused()) << "the game clock of the next level runs";
    EXPECT_GT(GameClock::FrameStep(), 0.0f);
}

// Timers made and destroyed all through a level leave neither list entries
// nor subscriptions behind; those that stay hold what one timer holds.
TEST_F(TimerTest, TimersThatComeAndGoLeaveNoSubscriptionBehind) {
    const int tokensBefore = engine::Subscription::LiveTokens();
    (void)NewTimer();
    const int perTimer = engine::Subscription::LiveTokens() - tokensBefore;
    ASSERT_GE(perTimer, 1);
    // Each round makes two timers and destroys one, so the first timer and 200 rounds leave 1 +
    // 200 = 201.
    for (int round = 0; round < 200; ++round) {
        Timer& gone = NewTimer();
        (void)NewTimer();
        engine::Destroy(&gone.GetGameObject());
        Step();
    }
    EXPECT_EQ(Manager().TimerCount(), 201);
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensBefore + 201 * perTimer);
}

}  // namespace
}  // namespace tarnvale::test
