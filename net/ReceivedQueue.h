#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "net/IMessage.h"

namespace tarnvale {

// The client's received queue: the messages waiting for the main thread's
// dispatch, and the client's connection events, which are raised there too.
// Messages leave by priority (the highest level first, arrival order within a
// level), as the client's priority queue orders them. An event keeps its place
// in time: it comes after every message that arrived before it and before
// every message that arrived after it, so the close of one connection is seen
// before anything of the next. Bounded: a message is refused once the queue
// holds its maximum of messages or bytes. Any thread adds; one thread takes.
class ReceivedQueue {
public:
    enum class Signal { Opened, Closed, HandshakeError };

    struct Entry {
        std::shared_ptr<IMessage> message;  // when it is a message
        std::optional<Signal> signal;       // when it is an event
    };

    ReceivedQueue(int priorityCount, std::size_t maxMessages, std::size_t maxBytes);
    ReceivedQueue(const ReceivedQueue&) = delete;
    ReceivedQueue& operator=(const ReceivedQueue&) = delete;

    int PriorityCount() const { return priorityCount_; }
    bool IsValidPriority(int priority) const { return priority >= 0 && priority < priorityCount_; }

    // False, and nothing queued, at a level outside the range or when the queue
    // already holds its maximum. `bytes` is what the message costs (its frame).
    [[nodiscard]] bool Push(std::shared_ptr<IMessage> message, int priority, std::size_t bytes);
    // Past the bound: for the client's own "open", one per connection.
    void PushAlways(std::shared_ptr<IMessage> message, int priority);
    // Never refused: a connection attempt makes two at most.
    void PushSignal(Signal signal);

    // The next message or event; false when none waits.
    [[nodiscard]] bool TryTake(Entry& entry);

    // Messages waiting, and their bytes; events aren't counted.
    int Count() const;
    std::size_t Bytes() const;
    std::size_t MaxMessages() const { return maxMessages_; }
    std::size_t MaxBytes() const { return maxBytes_; }

    void Clear();

private:
    struct Item {
        std::shared_ptr<IMessage> message;
        std::size_t bytes = 0;
    };
    // The messages between two events, and the event that ends them.
    struct Segment {
        std::vector<std::deque<Item>> levels;
        std::optional<Signal> endsWith;
    };

    Segment& OpenSegmentLocked();
    void PushLocked(std::shared_ptr<IMessage> message, int priority, std::size_t bytes);

    const int priorityCount_;
    const std::size_t maxMessages_;
    const std::size_t maxBytes_;
    mutable std::mutex mutex_;
    std::deque<Segment> segments_;  // guarded by mutex_
    std::size_t count_ = 0;         // guarded by mutex_
    std::size_t bytes_ = 0;         // guarded by mutex_
};

}  // namespace tarnvale
