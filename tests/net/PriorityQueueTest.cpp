/*
 * Exercises PriorityQueue first on one thread, then with a producer and a consumer thread. The
 * single-threaded tests fill a queue, take from it and compare items and Count along the way,
 * covering order, the empty case, levels outside the range and emptying. The threaded test only
 * collects items while it runs and judges them after both threads have ended. Each test builds its
 * own queue, so the tests share no state.
 */
#include "net/PriorityQueue.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/Errors.h"

namespace tarnvale {
namespace {

TEST(PriorityQueueTest, HigherLevelsLeaveFirstAndEachLevelInArrivalOrder) {
    PriorityQueue<std::string> queue;
    EXPECT_EQ(queue.PriorityCount(), 3);
    queue.Enqueue("a0", 0);
    queue.Enqueue("b2", 2);
    queue.Enqueue("c1", 1);
    queue.Enqueue("d2", 2);
    EXPECT_EQ(queue.Count(), 4);
    // Level 2 empties first, b2 ahead of d2 because it arrived earlier, then level 1, and last
    // level 0, although a0 was queued before all the others.
    EXPECT_EQ(queue.Dequeue(), "b2");
    EXPECT_EQ(queue.Dequeue(), "d2");
    EXPECT_EQ(queue.Dequeue(), "c1");
    EXPECT_EQ(queue.Dequeue(), "a0");
    EXPECT_EQ(queue.Count(), 0);
}

TEST(PriorityQueueTest, AnEmptyQueueGivesTheDefault) {
    PriorityQueue<std::shared_ptr<int>> queue;
    EXPECT_EQ(queue.Dequeue(), nullptr);
    EXPECT_EQ(queue.Count(), 0);
    auto item = std::make_shared<int>(5);
    // A failed take overwrites its argument: the pointer to 5 comes back null.
    EXPECT_FALSE(queue.TryDequeue(item));
    EXPECT_EQ(item, nullptr);
    // Absent items are stored like any other.
    queue.Enqueue(nullptr, 1);
    EXPECT_EQ(queue.Count(), 1);
    // The item is null here just as after the failed take above, so only the return value tells a
    // stored null from an empty queue.
    EXPECT_TRUE(queue.TryDequeue(item));
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(queue.Count(), 0);
}

TEST(PriorityQueueTest, AnOutOfRangeLevelRaisesNamingPriorityAndChangesNothing) {
    PriorityQueue<int> queue;
    queue.Enqueue(1, 0);
    // With the default three levels the range is 0 to 2, so 3 and -1 are the nearest values
    // outside it.
    for (int priority : {3, -1}) {
        SCOPED_TRACE(priority);
        try {
            queue.Enqueue(9, priority);
            FAIL() << "no error";
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "priority");
            EXPECT_NE(std::string(error.what()).find("priority"), std::string::npos);
        }
        // The Try forms raise as well, so a false result does not stand for a bad level.
        EXPECT_THROW((void)queue.TryEnqueue(9, priority), ArgumentOutOfRangeError);
        int item = 0;
        EXPECT_THROW((void)queue.TryDequeue(item, priority), ArgumentOutOfRangeError);
        EXPECT_EQ(queue.Count(), 1);
    }
    EXPECT_EQ(queue.Dequeue(), 1);
    // The second take gives the default 0, so none of the refused 9s was stored.
    EXPECT_EQ(queue.Dequeue(), 0);
}

TEST(PriorityQueueTest, TryDequeueAtALevelTakesOnlyThatLevel) {
    PriorityQueue<int> queue(5);
    EXPECT_EQ(queue.PriorityCount(), 5);
    queue.Enqueue(40, 4);
    queue.Enqueue(10, 1);
    queue.Enqueue(11, 1);
    int item = -1;
    // Items wait at levels 1 and 4, but a take at level 0 does not fall back to them.
    EXPECT_FALSE(queue.TryDequeue(item, 0));
    EXPECT_EQ(item, 0);
    EXPECT_TRUE(queue.TryDequeue(item, 1));
    EXPECT_EQ(item, 10);
    EXPECT_EQ(queue.Count(), 2);
    // Without a level the highest filled one is served, so 40 leaves ahead of the older 11.
    EXPECT_TRUE(queue.TryDequeue(item));
    EXPECT_EQ(item, 40);
}

TEST(PriorityQueueTest, ClearAndDisposeLeaveTheQueueUsable) {
    PriorityQueue<int> queue;
    queue.Enqueue(1, 2);
    queue.Enqueue(2, 0);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.Dequeue(), 0);
    queue.Enqueue(3, 1);
    queue.Dispose();
    EXPECT_EQ(queue.Count(), 0);
    queue.Enqueue(4, 1);
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue.Dequeue(), 4);
}

TEST(PriorityQueueTest, AQueueWithoutLevelsRefusesEverything) {
    // With no levels even 0 is out of range for Enqueue, while a take simply finds nothing and
    // gives the default.
    PriorityQueue<int> queue(0);
    EXPECT_EQ(queue.PriorityCount(), 0);
    EXPECT_THROW(queue.Enqueue(1, 0), ArgumentOutOfRangeError);
    EXPECT_EQ(queue.Dequeue(), 0);
}

// One producer and one consumer on their own threads, as the client's
// queues are used: nothing lost, nothing taken twice, order kept per level.
TEST(PriorityQueueTest, OneProducerAndOneConsumerLoseAndDuplicateNothing) {
    constexpr int kItems = 100000;
    PriorityQueue<int> queue;
    std::thread producer([&queue] {
        for (int i = 0; i < kItems; ++i) {
            // Level 0 gets 0, 3, 6 and so on, level 1 gets 1, 4, 7. Values rise within a level,
            // which the order check below relies on.
            queue.Enqueue(i, i % 3);
        }
    });
    std::vector<int> taken;
    taken.reserve(kItems);
    std::thread consumer([&queue, &taken] {
        // Bounded: gives up after a long stretch without items.
        int idle = 0;
        while (static_cast<int>(taken.size()) < kItems && idle < 5000000) {
            int item = 0;
            if (queue.TryDequeue(item)) {
                taken.push_back(item);
                idle = 0;
            } else {
                ++idle;
                std::this_thread::yield();
            }
        }
    });
    // The joins come before any assertion: a failing ASSERT returns from the test, and destroying
    // a thread that is still joinable terminates the process. They also make it valid to read the
    // vector the consumer wrote without a lock.
    producer.join();
    consumer.join();
    ASSERT_EQ(static_cast<int>(taken.size()), kItems);
    EXPECT_EQ(queue.Count(), 0);
    std::vector<int> seen(kItems, 0);
    std::vector<int> lastPerLevel(3, -1);
    for (int item : taken) {
        // The range is checked first because the item is used as an index right after.
        ASSERT_GE(item, 0);
        ASSERT_LT(item, kItems);
        ++seen[item];
        // Order between levels depends on timing, since 0 may be taken before 2 has arrived, so
        // only items of one level are compared.
        ASSERT_GT(item, lastPerLevel[item % 3]) << "order broken within level " << item % 3;
        lastPerLevel[item % 3] = item;
    }
    for (int i = 0; i < kItems; ++i) {
        ASSERT_EQ(seen[i], 1) << "item " << i;
    }
}

}  // namespace
}  // namespace tarnvale
