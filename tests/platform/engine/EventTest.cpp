/*
 * Checks Event, the Subscription tokens it hands out, and the class-level StaticEvent and Static
 * that ResetStatics returns to their start. A handler stays subscribed only while its token is
 * held, so the tests keep tokens in variables even where they never use them again. Handlers write
 * to a vector or a counter, which is compared after Raise. Some handlers change the event while it
 * is being raised, and these cases fix what a running raise does with subscribers that come, go or
 * are cleared.
 */
#include "platform/engine/Event.h"

#include <memory>
#include <ostream>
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
    // Taking out the middle one must keep the other two in their order.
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
        // Without the check the second raise would assign a new token and so release the waiting
        // handler before it was reached. The count would then stay 0.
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
    // Declared ahead of the handlers, because the first one refers to c before c is subscribed.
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
    // True although the event is empty by now: a and b had been called before the rest was
    // dropped.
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
    // Joins the emptied event, where it may take the place that the old one had. A token that knew
    // only its position would remove the wrong handler.
    auto fresh = e.Subscribe([&] { ++calls; });
    old.Release();  // must not remove the new subscriber
    EXPECT_TRUE(e.Raise());
    EXPECT_EQ(calls, 1);

    Subscription orphan;
    {
        auto gone = std::make_unique<Event<void()>>();
        orphan = gone->Subscribe([] {});
    }
    // The event died at the end of the block, so the token has to notice that and not reach into
    // it.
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
        // The emptied token still runs its destructor at the end of the block, and it must not
        // unsubscribe the handler that now belongs to moved.
        EXPECT_FALSE(t.IsHeld());
        EXPECT_EQ(Subscription::LiveTokens(), tokens + 1);
        e.Raise();
    }
    // The token went with the block, so this raise reaches nobody and calls stays 1.
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Subscription::LiveTokens(), tokens);
}

TEST(EventTest, ValueReturningFormGivesTheLastResult) {
    Event<int(int)> e;
    // With nobody listening there is no result, which the empty optional tells apart from a
    // returned 0.
    EXPECT_FALSE(e.Raise(1).has_value());
    auto a = e.Subscribe([](int v) { return v + 1; });
    auto b = e.Subscribe([](int v) { return v * 10; });
    // Each handler gets the argument as it was raised, not the result before it: a gives 4, b
    // gives 3 * 10 = 30, and the last one counts.
    EXPECT_EQ(e.Raise(3), 30);
}

TEST(EventTest, NestedRaiseOfTheSameEventSeesTheSameSubscribers) {
    Event<void(int)> e;
    std::vector<int> seen;
    // The inner raise runs to its end inside this handler. It logs 1 and 11 before the outer raise
    // goes on to b, which logs 10. The depth test keeps the recursion to one level.
    auto a = e.Subscribe([&](int depth) {
        seen.push_back(depth);
        if (depth == 0) e.Raise(1);
    });
    auto b = e.Subscribe([&](int depth) { seen.push_back(10 + depth); });
    e.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 11, 10}));
}

struct ReleaseCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*released)(int index);  // which of the 40 subscriptions go, in order
    bool lastFirst;               // released from the last back
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class EventReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

// Many releases in a row, with new subscriptions between and after them:
// whoever is left is called once each, in subscription order, and a
// released handler lets go of what it captured at once.
TEST_P(EventReleaseTest, WhoeverIsLeftIsCalledInSubscriptionOrder) {
    const ReleaseCase& c = GetParam();
    // The patterns in the table rely on this number: 20 starts the second half and 39 is the last
    // index.
    constexpr int kCount = 40;
    Event<void()> e;
    std::vector<int> calls;
    std::vector<Subscription> tokens;
    std::vector<std::weak_ptr<int>> captures;
    for (int i = 0; i < kCount; ++i) {
        // After this iteration the handler holds the only owner. The weak pointer therefore
        // expires exactly when the event destroys the handler, which the check after Release
        // relies on.
        auto held = std::make_shared<int>(i);
        captures.push_back(held);
        tokens.push_back(e.Subscribe([&calls, held] { calls.push_back(*held); }));
    }
    std::vector<int> expected;
    for (int n = 0; n < kCount; ++n) {
        // Only the order of release changes here; i still names the subscription made i-th. With
        // lastFirst, n = 0 gives 39.
        const int i = c.lastFirst ? kCount - 1 - n : n;
        if (!c.released(i)) continue;
        tokens[static_cast<std::size_t>(i)].Release();
        EXPECT_TRUE(captures[static_cast<std::size_t>(i)].expired()) << "subscription " << i;
        // Subscribes a newcomer midway, but only in patterns that release index 20. It comes after
        // the original 40, so its 100 is expected behind all the survivors. EveryOther ends with
        // the odd numbers 1 to 39, then 100 and 200, which makes 22 subscribers.
        if (i == kCount / 2) tokens.push_back(e.Subscribe([&calls] { calls.push_back(100); }));
    }
    for (int i = 0; i < kCount; ++i) {
        if (!c.released(i)) expected.push_back(i);
    }
    if (c.released(kCount / 2)) expected.push_back(100);
    tokens.push_back(e.Subscribe([&calls] { calls.push_back(200); }));
    expected.push_back(200);
    EXPECT_EQ(e.SubscriberCount(), static_cast<int>(expected.size()));
    EXPECT_TRUE(e.Raise());
    EXPECT_EQ(calls, expected);
    calls.clear();
    // Some of these tokens were released before, so this also shows that a second Release does
    // nothing.
    for (auto& token : tokens) token.Release();
    EXPECT_EQ(e.SubscriberCount(), 0);
    EXPECT_FALSE(e.Raise());
    EXPECT_TRUE(calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Patterns, EventReleaseTest,
                         ::testing::Values(ReleaseCase{"None", [](int) { return false; }, false},
                                           ReleaseCase{"All", [](int) { return true; }, false},
                                           ReleaseCase{"AllLastFirst", [](int) { return true; }, true},
                                           ReleaseCase{"FirstHalf", [](int i) { return i < 20; }, false},
                                           ReleaseCase{"SecondHalfLastFirst", [](int i) { return i >= 20; }, true},
                                           ReleaseCase{"EveryOther", [](int i) { return i % 2 == 0; }, false},
                                           ReleaseCase{"AllButTheLast", [](int i) { return i != 39; }, false},
                                           ReleaseCase{"AllButTheFirst", [](int i) { return i != 0; }, true}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& p) { return std::string(p.param.name); });

TEST(EventTest, ReleasesDuringARaiseAndAfterItLeaveTheRightSubscribers) {
    Event<void()> e;
    std::vector<std::string> calls;
    // Sized before any handler is subscribed and never resized, since the handlers reach their
    // tokens through a reference to this vector.
    std::vector<Subscription> tokens(6);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        tokens[i] = e.Subscribe([&calls, &tokens, i] {
            calls.push_back(std::to_string(i));
            if (i == 1) {
                // The loop still reads the captured vector after j = 1 has released this very
                // handler, so the event has to keep the handler alive until it returns.
                for (std::size_t j = 0; j < 4; ++j) tokens[j].Release();  // itself, one before and two after
            }
        });
    }
    EXPECT_TRUE(e.Raise());
    // Number 0 had already been called when it was released, while 2 and 3 were still ahead and
    // are skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "1", "4", "5"}));
    calls.clear();
    tokens[4].Release();
    // Of the six, four went during the raise and one just now.
    EXPECT_EQ(e.SubscriberCount(), 1);
    EXPECT_TRUE(e.Raise());
    EXPECT_EQ(calls, std::vector<std::string>{"5"});
}

// Members with the lifetime of the program, which would carry their state from one test into the
// next without a reset. The 5 is what counter goes back to; owned has no start value and goes back
// to null.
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
    // The reset has already dropped the handler, so the token has nothing left to remove.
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
    // Constructed only when this line is first reached, and ResetStatics must find it all the
    // same. It also outlives the test, so no handler may be left in it at the end.
    static StaticEvent<int(int)> query;
    auto t = query.Subscribe([](int v) { return v * 2; });
    // A reference to the same object, not a copy: the raise below reaches the handler subscribed
    // through query, and the reset is seen through both names.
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
