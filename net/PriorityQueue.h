#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/tools/Errors.h"

namespace tarnvale {

// A thread-safe queue with a fixed number of levels: the highest non-empty
// level is taken first, arrival order within a level. Producers and one
// consumer may run on different threads.
template <class T>
class PriorityQueue {
public:
    static constexpr int DEFAULT_QUEUES_COUNT = 3;

    PriorityQueue() : PriorityQueue(DEFAULT_QUEUES_COUNT) {}
    explicit PriorityQueue(int priorityCount) : queues_(priorityCount > 0 ? priorityCount : 0) {}
    PriorityQueue(const PriorityQueue&) = delete;
    PriorityQueue& operator=(const PriorityQueue&) = delete;

    // Fixed at construction, so it is read without the lock.
    int PriorityCount() const { return static_cast<int>(queues_.size()); }
    bool IsValidPriority(int priority) const { return priority >= 0 && priority < PriorityCount(); }

    int Count() const {
        std::lock_guard lock(locker_);
        return count_;
    }

    // Raises ArgumentOutOfRangeError("priority") outside 0..PriorityCount-1;
    // nothing changes then.
    void Enqueue(T item, int priority) {
        CheckPriority(priority);
        std::lock_guard lock(locker_);
        auto& level = queues_[static_cast<std::size_t>(priority)];
        if (!level) {
            level = std::make_unique<std::deque<T>>();
        }
        level->push_back(std::move(item));
        ++count_;
    }

    [[nodiscard]] bool TryEnqueue(T item, int priority) {
        Enqueue(std::move(item), priority);
        return true;
    }

    // T's default when every level is empty.
    T Dequeue() {
        T item{};
        // An empty queue leaves `item` at its default, which is the answer.
        (void)TryDequeue(item);
        return item;
    }

    [[nodiscard]] bool TryDequeue(T& item) {
        // The lock is taken per level: an item added above the scan is found
        // by the next call.
        for (int priority = PriorityCount() - 1; priority >= 0; --priority) {
            std::lock_guard lock(locker_);
            if (TakeLocked(item, priority)) {
                return true;
            }
        }
        item = T{};
        return false;
    }

    // From one level only; an out-of-range level raises as Enqueue does.
    [[nodiscard]] bool TryDequeue(T& item, int priority) {
        CheckPriority(priority);
        std::lock_guard lock(locker_);
        if (TakeLocked(item, priority)) {
            return true;
        }
        item = T{};
        return false;
    }

    void Clear() {
        std::lock_guard lock(locker_);
        for (auto& level : queues_) {
            if (level) {
                level->clear();
            }
        }
        count_ = 0;
    }

    // The same as Clear: the queue stays usable.
    void Dispose() { Clear(); }

private:
    void CheckPriority(int priority) const {
        if (!IsValidPriority(priority)) {
            throw ArgumentOutOfRangeError("priority");
        }
    }

    bool TakeLocked(T& item, int priority) {
        auto& level = queues_[static_cast<std::size_t>(priority)];
        if (!level || level->empty()) {
            return false;
        }
        item = std::move(level->front());
        level->pop_front();
        --count_;
        return true;
    }

    mutable std::mutex locker_;
    std::vector<std::unique_ptr<std::deque<T>>> queues_;
    int count_ = 0;
};

}  // namespace tarnvale
