#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "net/HeartbeatWatchdog.h"
#include "net/IMessage.h"
#include "net/PriorityQueue.h"

namespace tarnvale {

// Turns a received frame into a message by its first byte.
class MessageDecoder {
public:
    enum class Action {
        Queue,      // `message` is to be queued at its priority
        Heartbeat,  // "2...": to be answered at once, nothing queued
        Drop,       // noop, unknown kind or empty frame
    };

    struct Result {
        Action action = Action::Drop;
        std::shared_ptr<IMessage> message;
    };

    // The log lines about received frames that make no message. A peer that
    // sends garbage without end must not flood the log: the first line is
    // written whole, the ones after it are counted, and the count is written
    // once a period has passed (on the next line or Flush). A quiet period
    // ends it: the next bad frame is written whole again. Any thread.
    class Complaints {
    public:
        static constexpr std::chrono::seconds kCountPeriod{1};

        explicit Complaints(std::shared_ptr<HeartbeatWatchdog::Clock> clock = HeartbeatWatchdog::SteadyClock());
        Complaints(const Complaints&) = delete;
        Complaints& operator=(const Complaints&) = delete;

        void Report(const std::string& line);
        // Writes the count if one is due; the client calls it every dispatch.
        void Flush();
        // Lines counted and not written yet.
        std::uint64_t Counted() const;

        // To `complaints` when given, else straight to the log.
        static void Write(Complaints* complaints, const std::string& line);

    private:
        void FlushLocked(HeartbeatWatchdog::TimePoint now);

        std::shared_ptr<HeartbeatWatchdog::Clock> clock_;
        mutable std::mutex mutex_;
        std::optional<HeartbeatWatchdog::TimePoint> lineAt_;  // guarded by mutex_
        std::uint64_t counted_ = 0;                           // guarded by mutex_
    };

    // Never throws; an unknown kind or an empty frame is logged (to
    // `complaints` when given) and dropped.
    static Result Decode(std::span<const std::uint8_t> frame, Complaints* complaints = nullptr);

    // Queues at the message's priority. A priority outside the queue's levels
    // (a peer's mistake) is logged and the message dropped: nothing is thrown
    // on the receive thread. False when dropped.
    static bool QueueReceived(PriorityQueue<std::shared_ptr<IMessage>>& queue, std::shared_ptr<IMessage> message);
    // The check QueueReceived makes: true when the message's priority is one
    // of `priorityCount` levels, otherwise logged.
    static bool HasQueueablePriority(const IMessage& message, int priorityCount, Complaints* complaints = nullptr);
};

}  // namespace tarnvale
