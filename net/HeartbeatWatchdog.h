#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tarnvale {

// The client's heartbeat timer: fires after `period` without a Restart, and
// then every `period`. The callback gets the token of the Restart that armed
// it, so a late firing for an old connection can be told apart.
class HeartbeatWatchdog {
public:
    using Callback = std::function<void(std::uint64_t token)>;
    using TimePoint = std::chrono::steady_clock::time_point;

    // Where the watchdog's time comes from. The steady clock runs by itself:
    // the watchdog waits for due times on a thread of its own. A clock that
    // moves only when told (a test's) gets no thread; it calls FireIfDue on
    // the watchdogs attached to it whenever it moves, on its own caller's thread.
    class Clock {
    public:
        virtual ~Clock() = default;
        virtual TimePoint Now() const = 0;
        virtual bool RunsByItself() const = 0;
        // Only for clocks that don't run by themselves.
        virtual void Attach(HeartbeatWatchdog& /*watchdog*/) {}
        virtual void Detach(HeartbeatWatchdog& /*watchdog*/) {}
    };
    static std::shared_ptr<Clock> SteadyClock();

    explicit HeartbeatWatchdog(Callback onTimeout, std::shared_ptr<Clock> clock = SteadyClock());
    ~HeartbeatWatchdog();
    HeartbeatWatchdog(const HeartbeatWatchdog&) = delete;
    HeartbeatWatchdog& operator=(const HeartbeatWatchdog&) = delete;

    // A period of zero or less disarms it.
    void Restart(std::chrono::milliseconds period, std::uint64_t token);
    // Due time and period "never"; safe from the callback itself.
    void Stop();
    // Stops, detaches from its clock and joins its thread; never from the callback.
    void Dispose();

    // Fires on the calling thread when its clock has reached the due time,
    // and arms the next period. For clocks that don't run by themselves.
    void FireIfDue();

private:
    void Run();

    Callback onTimeout_;
    std::shared_ptr<Clock> clock_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<TimePoint> due_;         // guarded by mutex_
    std::chrono::milliseconds period_{0};  // guarded by mutex_
    std::uint64_t token_ = 0;              // guarded by mutex_
    bool disposed_ = false;                // guarded by mutex_
    std::thread thread_;
};

}  // namespace tarnvale
