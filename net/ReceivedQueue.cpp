/*
 * Keeps messages and connection events in a deque of segments, each a set of per-priority queues
 * closed by at most one signal. Pushes go to the last segment and takes come from the first, so
 * priority reorders messages only between two signals. The methods that touch the segments or the
 * totals take the mutex first, and the helpers with Locked in their name expect it to be held
 * already.
 */
#include "net/ReceivedQueue.h"

#include <algorithm>

namespace tarnvale {

ReceivedQueue::ReceivedQueue(int priorityCount, std::size_t maxMessages, std::size_t maxBytes)
    : priorityCount_(std::max(priorityCount, 0)), maxMessages_(maxMessages), maxBytes_(maxBytes) {}

// Only the last segment can lack a signal. Its levels are sized here once, so a priority must be
// range-checked before it is used as an index.
ReceivedQueue::Segment& ReceivedQueue::OpenSegmentLocked() {
    if (segments_.empty() || segments_.back().endsWith) {
        segments_.emplace_back();
        segments_.back().levels.resize(static_cast<std::size_t>(priorityCount_));
    }
    return segments_.back();
}

void ReceivedQueue::PushLocked(std::shared_ptr<IMessage> message, int priority, std::size_t bytes) {
    OpenSegmentLocked().levels[static_cast<std::size_t>(priority)].push_back({std::move(message), bytes});
    ++count_;
    bytes_ += bytes;
}

bool ReceivedQueue::Push(std::shared_ptr<IMessage> message, int priority, std::size_t bytes) {
    if (!IsValidPriority(priority)) {
        return false;
    }
    std::lock_guard lock(mutex_);
    // The totals are tested before the new message is added, so the last one may pass the byte
    // limit: with a limit of 100 and 99 held, a message of 50 enters and leaves 149.
    if (count_ >= maxMessages_ || bytes_ >= maxBytes_) {
        return false;
    }
    PushLocked(std::move(message), priority, bytes);
    return true;
}

void ReceivedQueue::PushAlways(std::shared_ptr<IMessage> message, int priority) {
    if (!IsValidPriority(priority)) {
        return;
    }
    std::lock_guard lock(mutex_);
    // Costs no bytes but still raises the count, so it takes up a place that Push then sees as
    // used.
    PushLocked(std::move(message), priority, 0);
}

void ReceivedQueue::PushSignal(Signal signal) {
    std::lock_guard lock(mutex_);
    // A second signal in a row gets a segment of its own with empty levels, so neither overwrites
    // the other.
    OpenSegmentLocked().endsWith = signal;
}

bool ReceivedQueue::TryTake(Entry& entry) {
    // Reset first, so a false return leaves no message or signal of an earlier call behind.
    entry = Entry{};
    std::lock_guard lock(mutex_);
    if (segments_.empty()) {
        return false;
    }
    Segment& front = segments_.front();
    for (auto level = front.levels.rbegin(); level != front.levels.rend(); ++level) {
        if (!level->empty()) {
            Item item = std::move(level->front());
            level->pop_front();
            --count_;
            // The subtraction is capped at the total, because an unsigned value would wrap around
            // below zero.
            bytes_ -= std::min(bytes_, item.bytes);
            entry.message = std::move(item.message);
            return true;
        }
    }
    if (!front.endsWith) {
        return false;  // the last segment, still open and empty
    }
    // Reached only when every level of the front segment is empty; dropping the segment is what
    // lets the messages after the signal out.
    entry.signal = front.endsWith;
    segments_.pop_front();
    return true;
}

int ReceivedQueue::Count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(count_);
}

std::size_t ReceivedQueue::Bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

void ReceivedQueue::Clear() {
    std::lock_guard lock(mutex_);
    segments_.clear();
    count_ = 0;
    bytes_ = 0;
}

}  // namespace tarnvale
