/*
 * Runs the heartbeat timer as a due time that Restart moves, Stop clears and an expiry pushes one
 * period ahead. With a self-running clock, a thread in Run sleeps until that time; with another
 * clock, FireIfDue makes the same check when called. Both work on the due time, period and token
 * under mutex_, and changed_ wakes the thread when these change.
 */
#include "net/HeartbeatWatchdog.h"

namespace tarnvale {

namespace {

class SteadyWatchdogClock final : public HeartbeatWatchdog::Clock {
public:
    HeartbeatWatchdog::TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    bool RunsByItself() const override { return true; }
};

}  // namespace

std::shared_ptr<HeartbeatWatchdog::Clock> HeartbeatWatchdog::SteadyClock() {
    static const auto clock = std::make_shared<SteadyWatchdogClock>();
    return clock;
}

HeartbeatWatchdog::HeartbeatWatchdog(Callback onTimeout, std::shared_ptr<Clock> clock)
    : onTimeout_(std::move(onTimeout)), clock_(clock ? std::move(clock) : SteadyClock()) {
    if (clock_->RunsByItself()) {
        thread_ = std::thread([this] { Run(); });
    } else {
        clock_->Attach(*this);
    }
}

HeartbeatWatchdog::~HeartbeatWatchdog() { Dispose(); }

void HeartbeatWatchdog::Restart(std::chrono::milliseconds period, std::uint64_t token) {
    {
        std::lock_guard lock(mutex_);
        if (disposed_) {
            return;
        }
        if (period.count() <= 0) {
            due_.reset();
        } else {
            due_ = clock_->Now() + period;
        }
        period_ = period;
        token_ = token;
    }
    changed_.notify_all();
}

void HeartbeatWatchdog::Stop() {
    {
        std::lock_guard lock(mutex_);
        due_.reset();
        period_ = std::chrono::milliseconds(0);
    }
    changed_.notify_all();
}

void HeartbeatWatchdog::Dispose() {
    {
        std::lock_guard lock(mutex_);
        if (disposed_) {
            return;
        }
        disposed_ = true;
        due_.reset();
    }
    changed_.notify_all();
    // Joined without holding mutex_, since Run must take it again to see disposed_ and leave.
    if (thread_.joinable()) {
        thread_.join();
    } else {
        clock_->Detach(*this);
    }
}

void HeartbeatWatchdog::FireIfDue() {
    std::unique_lock lock(mutex_);
    if (disposed_ || !due_ || clock_->Now() < *due_) {
        return;
    }
    const std::uint64_t token = token_;
    // Counted from now, so missed periods aren't made up: with a 10 s period, a clock jumping from
    // 0 to 35 s fires once and is next due at 45.
    due_ = clock_->Now() + period_;
    lock.unlock();
    if (onTimeout_) {
        onTimeout_(token);
    }
}

void HeartbeatWatchdog::Run() {
    std::unique_lock lock(mutex_);
    while (!disposed_) {
        if (!due_) {
            // Disarmed: sleep until someone arms or disposes it, no polling.
            changed_.wait(lock, [this] { return disposed_ || due_.has_value(); });
            continue;
        }
        const auto due = *due_;
        // True means the wait was cut short: with a 45 s period armed at 0, a Restart at 30 s
        // moves the due time from 45 to 75.
        if (changed_.wait_until(lock, due, [this, due] { return disposed_ || !due_ || *due_ != due; })) {
            continue;  // disposed, stopped or restarted
        }
        const std::uint64_t token = token_;
        due_ = clock_->Now() + period_;
        // Unlocked so the callback may call Restart or Stop, which lock mutex_; the new due time
        // is set beforehand so it can't overwrite theirs.
        lock.unlock();
        if (onTimeout_) {
            onTimeout_(token);
        }
        lock.lock();
    }
}

}  // namespace tarnvale
