#include "platform/engine/Event.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Static.h"

namespace tarnvale {
namespace {

using engine::Event;
using engine::StaticEvent;
using engine::Subscription;

TEST(EventTest, RaiseCallsSubscribersInOrderAndReportsWhetherAnyoneListened) {
    Event<void(int)> e;
    std::vector<std::string> calls;
    EXPECT_FALSE(e.Raise(1));
    auto a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    auto c = e.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    EXPECT_TRUE(e.Raise(7));
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));
    b.Release();
    calls.clear();
    e.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"a8", "c8"}));
    EXPECT_EQ(e.SubscriberCount(), 2);
}

TEST(EventTest, SubscriberAddedDuringARaiseWaitsForTheNextOne) {
    Event<void()> e;
    int added = 0;
    Subscription late;
    auto first = e.Subscribe([&] {
        if (!late.IsHeld()) late = e.Subscribe([&] { ++added; });
    });
    e.Raise();
    EXPECT_EQ(added, 0);
    e.Raise();
    EXPECT_EQ(added, 1);
}

TEST(EventTest, SubscriberRemovedDuringARaiseIsSkippedIfNotYetReached) {
    Event<void()> e;
    std::vector<std::string> calls;
    Subscription a, b, c;
    a = e.Subscribe([&] {
        calls.push_back("a");
        c.Release();  // not reached yet: skipped
    });
    b = e.Subscribe([&] {
        calls.push_back("b");
        a.Release();  // already called: no effect on this raise
    });
    c = e.Subscribe([&] { calls.push_back("c"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST(EventTest, ClearDuringARaiseStopsIt) {
    Event<void()> e;
    std::vector<std::string> calls;
    auto a = e.Subscribe([&] { calls.push_back("a"); });
    auto b = e.Subscribe([&] {
        calls.push_back("b");
        e.Clear();
    });
    auto c = e.Subscribe([&] { calls.push_back("c"); });
    EXPECT_TRUE(e.Raise());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(e.Raise());
    EXPECT_EQ(e.SubscriberCount(), 0);
}

TEST(EventTest, TokenReleasedAfterClearOrAfterTheEventIsGoneIsInert) {
    Event<void()> e;
    int calls = 0;
    auto old = e.Subscribe([&] { ++calls; });
    e.Clear();
    auto fresh = e.Subscribe([&] { ++calls; });
    old.Release();  // must not remove the new subscriber
    EXPECT_TRUE(e.Raise());
    EXPECT_EQ(calls, 1);

    Subscription orphan;
    {
        auto gone = std::make_unique<Event<void()>>();
        orphan = gone->Subscribe([] {});
    }
    orphan.Release();
    EXPECT_FALSE(orphan.IsHeld());
}

TEST(EventTest, DroppingTheTokenUnsubscribesAndMovesKeepIt) {
    Event<void()> e;
    int calls = 0;
    const int tokens = Subscription::LiveTokens();
    {
        auto t = e.Subscribe([&] { ++calls; });
        Subscription moved = std::move(t);
        EXPECT_FALSE(t.IsHeld());
        EXPECT_EQ(Subscription::LiveTokens(), tokens + 1);
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Subscription::LiveTokens(), tokens);
}

TEST(EventTest, ValueReturningFormGivesTheLastResult) {
    Event<int(int)> e;
    EXPECT_FALSE(e.Raise(1).has_value());
    auto a = e.Subscribe([](int v) { return v + 1; });
    auto b = e.Subscribe([](int v) { return v * 10; });
    EXPECT_EQ(e.Raise(3), 30);
}

TEST(EventTest, NestedRaiseOfTheSameEventSeesTheSameSubscribers) {
    Event<void(int)> e;
    std::vector<int> seen;
    auto a = e.Subscribe([&](int depth) {
        seen.push_back(depth);
        if (depth == 0) e.Raise(1);
    });
    auto b = e.Subscribe([&](int depth) { seen.push_back(10 + depth); });
    e.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 11, 10}));
}

struct Holder {
    static inline StaticEvent<void()> OnThing;
    static inline engine::Static<int> counter{5};
    static inline engine::Static<std::unique_ptr<int>> owned;
};

TEST(EventTest, ResetStaticsClearsEventsAndRestoresStatics) {
    auto t = Holder::OnThing.Subscribe([] {});
    Holder::counter = 9;
    Holder::owned = std::make_unique<int>(3);
    engine::ResetStatics();
    EXPECT_FALSE(Holder::OnThing.Raise());
    EXPECT_EQ(Holder::counter.Get(), 5);
    EXPECT_EQ(Holder::owned.Get(), nullptr);
    t.Release();
}

// An instance event belongs to its object alone: resetting the class-level
// state leaves its subscribers alone.
TEST(EventTest, ResetStaticsLeavesInstanceEventsAlone) {
    Event<void()> own;
    int calls = 0;
    auto t = own.Subscribe([&calls] { ++calls; });
    engine::ResetStatics();
    EXPECT_TRUE(own.Raise());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(own.SubscriberCount(), 1);
}

// A class-level event is handed to code that takes an Event (as the
// raising helper and the profile's list updates do) and behaves the same.
TEST(EventTest, StaticEventServesWhereAnEventIsAsked) {
    static StaticEvent<int(int)> query;
    auto t = query.Subscribe([](int v) { return v * 2; });
    Event<int(int)>& asEvent = query;
    EXPECT_EQ(asEvent.Raise(21), 42);
    EXPECT_EQ(query.SubscriberCount(), 1);
    engine::ResetStatics();
    EXPECT_FALSE(asEvent.Raise(1).has_value());
    EXPECT_FALSE(query.HasSubscribers());
    t.Release();  // inert: the reset got there first
    EXPECT_EQ(query.SubscriberCount(), 0);
}

}  // namespace
}  // namespace tarnvale
