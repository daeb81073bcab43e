#pragma once

#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

#include "net/HeartbeatWatchdog.h"

namespace tarnvale::test {

// A heartbeat clock that stands still until the test moves it. Moving it
// checks every watchdog on it at once, on the test's thread, so whatever a
// watchdog does when it fires is done when Advance returns: heartbeat tests
// neither wait on the real clock nor depend on how loaded the machine is.
// Advance must not be called from a watchdog's callback.
class ManualWatchdogClock final : public HeartbeatWatchdog::Clock {
public:
    HeartbeatWatchdog::TimePoint Now() const override {
        std::lock_guard lock(timeMutex_);
        return now_;
    }
    bool RunsByItself() const override { return false; }

    void Attach(HeartbeatWatchdog& watchdog) override {
        std::lock_guard lock(watchdogsMutex_);
        watchdogs_.push_back(&watchdog);
    }
    void Detach(HeartbeatWatchdog& watchdog) override {
        std::lock_guard lock(watchdogsMutex_);
        std::erase(watchdogs_, &watchdog);
    }

    void Advance(std::chrono::milliseconds step) {
        {
            std::lock_guard lock(timeMutex_);
            now_ += step;
        }
        // Held while they fire, so none is detached (and destroyed) meanwhile.
        std::lock_guard lock(watchdogsMutex_);
        for (HeartbeatWatchdog* watchdog : watchdogs_) {
            watchdog->FireIfDue();
        }
    }

    int WatchdogCount() const {
        std::lock_guard lock(watchdogsMutex_);
        return static_cast<int>(watchdogs_.size());
    }

private:
    mutable std::mutex timeMutex_;
    HeartbeatWatchdog::TimePoint now_{};  // guarded by timeMutex_
    mutable std::mutex watchdogsMutex_;
    std::vector<HeartbeatWatchdog*> watchdogs_;  // guarded by watchdogsMutex_
};

}  // namespace tarnvale::test
