/*
 * Exercises ReceivedQueue, which holds messages with a level and a byte size together with
 * connection signals and hands them out one entry at a time. Tests push entries, then let Drain
 * turn the queue into a list of names that can be compared in one step. Signals divide the stream,
 * and levels reorder messages only between two of them. The last test replaces Drain with its own
 * loop, taking entries while another thread pushes.
 */
#include "net/ReceivedQueue.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/EventMessage.h"

namespace tarnvale {
namespace {

using Signal = ReceivedQueue::Signal;

// A name is enough here, because the tests identify a message by its EventName.
std::shared_ptr<IMessage> Named(const std::string& name) { return std::make_shared<EventMessage>(name); }

// What the dispatch would see, in order: message names and "[event]"s.
std::vector<std::string> Drain(ReceivedQueue& queue) {
    std::vector<std::string> seen;
    ReceivedQueue::Entry entry;
    while (queue.TryTake(entry)) {
        // The same entry is reused for each take and its signal is tested first, so TryTake has to
        // clear the signal when it hands out a message. Otherwise the message after "[opened]"
        // would be listed as another signal.
        if (entry.signal) {
            switch (*entry.signal) {
                case Signal::Opened: seen.push_back("[opened]"); break;
                case Signal::Closed: seen.push_back("[closed]"); break;
                case Signal::HandshakeError: seen.push_back("[handshake error]"); break;
            }
        } else {
            seen.push_back(entry.message->EventName());
        }
    }
    return seen;
}

TEST(ReceivedQueueTest, MessagesLeaveByPriorityBetweenTwoEvents) {
    // Three levels, at most 100 messages and a byte bound of 1 MiB, both far above what is queued
    // here.
    ReceivedQueue queue(3, 100, 1 << 20);
    queue.PushSignal(Signal::Opened);
    ASSERT_TRUE(queue.Push(Named("low"), 0, 10));
    ASSERT_TRUE(queue.Push(Named("high"), 2, 10));
    ASSERT_TRUE(queue.Push(Named("middle"), 1, 10));
    ASSERT_TRUE(queue.Push(Named("high2"), 2, 10));
    // Four messages of 10 bytes each; the signal adds to neither Count nor Bytes.
    EXPECT_EQ(queue.Count(), 4);
    EXPECT_EQ(queue.Bytes(), 40u);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"[opened]", "high", "high2", "middle", "low"}));
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.Bytes(), 0u);
}

TEST(ReceivedQueueTest, AnEventIsNeitherOvertakenNorOvertakes) {
    ReceivedQueue queue(3, 100, 1 << 20);
    ASSERT_TRUE(queue.Push(Named("old low"), 0, 1));
    queue.PushSignal(Signal::Closed);
    queue.PushSignal(Signal::Opened);
    // Of the next connection, urgent as it may be.
    ASSERT_TRUE(queue.Push(Named("new high"), 2, 1));
    // PushAlways puts the message behind the last signal like Push does, so "open" still leaves
    // before the next "[closed]".
    queue.PushAlways(Named("open"), 0);
    queue.PushSignal(Signal::Closed);
    queue.PushSignal(Signal::HandshakeError);
    // By level alone "new high" would come first, but the two signals pushed before it keep it
    // behind "old low".
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"old low", "[closed]", "[opened]", "new high", "open", "[closed]",
                                                      "[handshake error]"}));
}

TEST(ReceivedQueueTest, ItRefusesPastEitherBoundButEventsAndOpenStillGoIn) {
    ReceivedQueue byCount(3, 2, 1 << 20);
    EXPECT_TRUE(byCount.Push(Named("a"), 0, 1));
    EXPECT_TRUE(byCount.Push(Named("b"), 0, 1));
    EXPECT_FALSE(byCount.Push(Named("c"), 0, 1));
    EXPECT_EQ(byCount.Count(), 2);

    ReceivedQueue byBytes(3, 100, 100);
    EXPECT_TRUE(byBytes.Push(Named("a"), 0, 60));
    EXPECT_TRUE(byBytes.Push(Named("b"), 0, 60));  // below the bound when it came
    // The bytes already held decide, not the size of the newcomer: b was let in at 60 and raised
    // the total to 120, so now even one byte is refused.
    EXPECT_FALSE(byBytes.Push(Named("c"), 0, 1));
    EXPECT_EQ(byBytes.Bytes(), 120u);

    byBytes.PushSignal(Signal::Opened);
    byBytes.PushAlways(Named("open"), 0);
    // a, b and "open" make three: a message that bypasses the bounds is still counted.
    EXPECT_EQ(byBytes.Count(), 3);
    EXPECT_EQ(Drain(byBytes), (std::vector<std::string>{"a", "b", "[opened]", "open"}));
    // Room again once drained.
    EXPECT_TRUE(byBytes.Push(Named("d"), 0, 60));
}

TEST(ReceivedQueueTest, ALevelOutsideTheRangeIsRefused) {
    ReceivedQueue queue(3, 100, 1 << 20);
    // A bad level gives false, the same answer as a full queue, and IsValidPriority tells the two
    // cases apart.
    EXPECT_FALSE(queue.Push(Named("x"), 3, 1));
    EXPECT_FALSE(queue.Push(Named("y"), -1, 1));
    EXPECT_FALSE(queue.IsValidPriority(3));
    EXPECT_EQ(queue.Count(), 0);
    ReceivedQueue::Entry entry;
    EXPECT_FALSE(queue.TryTake(entry));
}

TEST(ReceivedQueueTest, ClearForgetsMessagesAndEvents) {
    ReceivedQueue queue(3, 100, 1 << 20);
    ASSERT_TRUE(queue.Push(Named("a"), 1, 5));
    queue.PushSignal(Signal::Closed);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.Bytes(), 0u);
    // Count and Bytes leave signals out, so only draining shows that the signal is gone too.
    EXPECT_TRUE(Drain(queue).empty());
}

TEST(ReceivedQueueTest, OneProducerThreadKeepsItsOrderWhileTheConsumerTakes) {
    // Both bounds exceed the 20000 one-byte messages, so no push is refused however far the
    // consumer falls behind.
    ReceivedQueue queue(3, 1000000, std::size_t{1} << 30);
    constexpr int kCount = 20000;
    std::thread producer([&queue] {
        for (int i = 0; i < kCount; ++i) {
            // A failing ASSERT leaves only this lambda, which ends the producer; the consumer loop
            // then runs until its deadline.
            ASSERT_TRUE(queue.Push(Named(std::to_string(i)), 0, 1));
            if (i % 1000 == 999) {
                queue.PushSignal(Signal::Closed);
            }
        }
    });
    std::vector<std::string> seen;
    ReceivedQueue::Entry entry;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // 20000 messages and 20 signals make 20020 entries. The deadline turns a lost entry into a
    // failed size check instead of an endless loop.
    while (seen.size() < kCount + kCount / 1000 && std::chrono::steady_clock::now() < deadline) {
        if (queue.TryTake(entry)) {
            seen.push_back(entry.signal ? "[closed]" : entry.message->EventName());
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kCount + kCount / 1000));
    int next = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each block is 1000 messages and one signal, so signals sit at index 1000, 2001 and so
        // on. The counter advances on messages only: index 1001 must hold message "1000".
        if ((i + 1) % 1001 == 0) {
            ASSERT_EQ(seen[i], "[closed]") << i;
        } else {
            ASSERT_EQ(seen[i], std::to_string(next++)) << i;
        }
    }
}

}  // namespace
}  // namespace tarnvale
