#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace tarnvale {

// The client's heartbeat timer: fires after `period` without a Restart, and
// then every `period`, on a thread of its own. The callback gets the token of
// the Restart that armed it, so a late firing for an old connection can be
// told apart.
class HeartbeatWatchdog {
public:
    using Callback = std::function<void(std::uint64_t token)>;

    explicit HeartbeatWatchdog(Callback onTimeout);
    ~HeartbeatWatchdog();
    HeartbeatWatchdog(const HeartbeatWatchdog&) = delete;
    HeartbeatWatchdog& operator=(const HeartbeatWatchdog&) = delete;

    // A period of zero or less disarms it.
    void Restart(std::chrono::milliseconds period, std::uint64_t token);
    // Due time and period "never"; safe from the callback itself.
    void Stop();
    // Stops and joins the thread; never from the callback.
    void Dispose();

private:
    void Run();

    Callback onTimeout_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::chrono::steady_clock::time_point> due_;  // guarded by mutex_
    std::chrono::milliseconds period_{0};                       // guarded by mutex_
    std::uint64_t token_ = 0;                                   // guarded by mutex_
    bool disposed_ = false;                                     // guarded by mutex_
    std::thread thread_;
};

}  // namespace tarnvale
