/*
 * Checks when a HeartbeatWatchdog fires, with which token, and what disarms it. Most tests share a
 * manual clock, so periods of seconds or hours pass by calling Advance and need no real waiting.
 * The last test uses the watchdog's default clock and a real thread, and therefore guards its
 * shared state with a mutex.
 */
#include "net/HeartbeatWatchdog.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ManualWatchdogClock.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;

// Everything runs on the test's thread: the clock fires the watchdog inside
// Advance, so each check sees the firing (or its absence) at once.
class HeartbeatWatchdogTest : public ::testing::Test {
protected:
    // The order of these members matters: watchdog_ is built from clock_ and its callback writes
    // to fired_, so it is declared last and destroyed first.
    std::shared_ptr<test::ManualWatchdogClock> clock_ = std::make_shared<test::ManualWatchdogClock>();
    std::vector<std::uint64_t> fired_;
    HeartbeatWatchdog watchdog_{[this](std::uint64_t token) { fired_.push_back(token); }, clock_};
};

TEST_F(HeartbeatWatchdogTest, FiresAfterThePeriodAndThenEveryPeriod) {
    watchdog_.Restart(45s, 7);
    clock_->Advance(44999ms);
    EXPECT_TRUE(fired_.empty());
    clock_->Advance(1ms);
    EXPECT_EQ(fired_, (std::vector<std::uint64_t>{7}));
    // The next due time is 90 s after the restart. This stops at 89 s, and the second after it
    // brings the second firing with the same token.
    clock_->Advance(44s);
    EXPECT_EQ(fired_.size(), 1u);
    clock_->Advance(1s);
    EXPECT_EQ(fired_, (std::vector<std::uint64_t>{7, 7}));
}

TEST_F(HeartbeatWatchdogTest, ARestartPutsTheDueTimeBackAndCarriesItsToken) {
    watchdog_.Restart(10s, 1);
    for (int i = 0; i < 5; ++i) {
        clock_->Advance(9s);
        // The last restart is at 45 s, which moves the due time to 55 s. Token 2 replaces token 1,
        // which is never reported.
        watchdog_.Restart(10s, 2);
    }
    EXPECT_TRUE(fired_.empty());  // 45 s of clock time, never 10 without a restart
    clock_->Advance(10s);
    EXPECT_EQ(fired_, (std::vector<std::uint64_t>{2}));
}

struct Disarm {
    const char* name;
    void (*apply)(HeartbeatWatchdog&);
};

class HeartbeatWatchdogDisarmTest : public HeartbeatWatchdogTest, public ::testing::WithParamInterface<Disarm> {};

// Each way is applied to a watchdog already armed for 1 s. A zero or negative period disarms it
// instead of firing at once, and a Restart after Dispose has no effect.
TEST_P(HeartbeatWatchdogDisarmTest, NeverFiresOnceDisarmed) {
    watchdog_.Restart(1s, 3);
    GetParam().apply(watchdog_);
    clock_->Advance(std::chrono::hours(24));
    EXPECT_TRUE(fired_.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, HeartbeatWatchdogDisarmTest,
                         ::testing::Values(Disarm{"Stop", [](HeartbeatWatchdog& w) { w.Stop(); }},
                                           Disarm{"ZeroPeriod", [](HeartbeatWatchdog& w) { w.Restart(0s, 4); }},
                                           Disarm{"NegativePeriod", [](HeartbeatWatchdog& w) { w.Restart(-5s, 4); }},
                                           Disarm{"Dispose", [](HeartbeatWatchdog& w) { w.Dispose(); }},
                                           Disarm{"RestartAfterDispose",
                                                  [](HeartbeatWatchdog& w) {
                                                      w.Dispose();
                                                      w.Restart(1s, 5);
                                                  }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(HeartbeatWatchdogTest, TheCallbackMayStopItsOwnWatchdog) {
    HeartbeatWatchdog* self = nullptr;
    int calls = 0;
    HeartbeatWatchdog stopping(
        [&](std::uint64_t) {
            ++calls;
            self->Stop();
        },
        clock_);
    // The callback needs the watchdog's address, which exists only after construction, so self is
    // set before Restart arms it.
    self = &stopping;
    stopping.Restart(1s, 1);
    // With a period of 1 s, both advances pass further due times, so a single call shows that Stop
    // took effect from inside the callback.
    clock_->Advance(5s);
    clock_->Advance(5s);
    EXPECT_EQ(calls, 1);
}

TEST_F(HeartbeatWatchdogTest, AManualClockGivesNoThreadAndLetsGoOnDispose) {
    EXPECT_EQ(clock_->WatchdogCount(), 1);
    {
        HeartbeatWatchdog other([](std::uint64_t) {}, clock_);
        EXPECT_EQ(clock_->WatchdogCount(), 2);
    }
    // The destructor gives up the clock just as an explicit Dispose does.
    EXPECT_EQ(clock_->WatchdogCount(), 1);
    watchdog_.Dispose();
    EXPECT_EQ(clock_->WatchdogCount(), 0);
}

// The steady clock's own thread: a short period fires on it, and Dispose
// joins it. Nothing here depends on how fast the machine is.
TEST(HeartbeatWatchdogSteadyTest, FiresOnItsOwnThreadUntilDisposed) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::uint64_t> fired;
    const auto testThread = std::this_thread::get_id();
    std::thread::id firedOn;
    HeartbeatWatchdog watchdog([&](std::uint64_t token) {
        std::lock_guard lock(mutex);
        fired.push_back(token);
        firedOn = std::this_thread::get_id();
        changed.notify_all();
    });
    watchdog.Restart(1ms, 9);
    {
        // The lock must be released before Dispose: the callback takes the same mutex, so joining
        // its thread with the lock held could wait forever.
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return fired.size() >= 2; }));
        EXPECT_NE(firedOn, testThread);
        EXPECT_EQ(fired.front(), 9u);
    }
    watchdog.Dispose();  // joins the thread; the test ends without it
}

}  // namespace
}  // namespace tarnvale
