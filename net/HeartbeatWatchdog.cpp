#include "net/HeartbeatWatchdog.h"

namespace tarnvale {

HeartbeatWatchdog::HeartbeatWatchdog(Callback onTimeout) : onTimeout_(std::move(onTimeout)) {
    thread_ = std::thread([this] { Run(); });
}

HeartbeatWatchdog::~HeartbeatWatchdog() { Dispose(); }

void HeartbeatWatchdog::Restart(std::chrono::milliseconds period, std::uint64_t token) {
    {
        std::lock_guard lock(mutex_);
        if (period.count() <= 0) {
            due_.reset();
        } else {
            due_ = std::chrono::steady_clock::now() + period;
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
        disposed_ = true;
        due_.reset();
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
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
        if (changed_.wait_until(lock, due, [this, due] { return disposed_ || !due_ || *due_ != due; })) {
            continue;  // disposed, stopped or restarted
        }
        const std::uint64_t token = token_;
        due_ = std::chrono::steady_clock::now() + period_;
        lock.unlock();
        if (onTimeout_) {
            onTimeout_(token);
        }
        lock.lock();
    }
}

}  // namespace tarnvale
