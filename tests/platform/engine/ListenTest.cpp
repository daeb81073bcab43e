// A component's subscriptions: kept for its life, or dropped early through
// the handle Listen hands back, and never left behind.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Component;
using engine::GameObject;

class Mortal final : public Component {
public:
    engine::Event<void(Mortal&)> OnDeath;
    // Passes the mortal itself, so one kind of handler can serve many mortals.
    void Die() { OnDeath.Raise(*this); }
};

// Follows every mortal it is shown until that one dies.
class Watcher final : public Component {
public:
    // Static, so it is shared by all watchers and outlives them. A subscription left behind would
    // show up as a Raise that still returns true.
    static inline engine::StaticEvent<void()> OnRoundStarted;
    int deaths = 0;
    int rounds = 0;

    void Watch(Mortal& mortal) {
        // The handler needs the handle that Listen returns only after the handler has been made.
        // Sharing one handle object solves this: the lambda keeps a pointer to it, and the
        // assignment below fills it in. A handle captured by value would stay unset, and the drop
        // would find nothing.
        auto handle = std::make_shared<engine::ListenHandle>();
        *handle = Listen(mortal.OnDeath, [this, handle](Mortal&) {
            ++deaths;
            Drop(*handle);
        });
    }
    // Listens for the next round only; asked twice, it keeps one subscription.
    void WaitForRound() {
        // The handler drops round_ when it fires, so this lets a new subscription through after
        // each round but not a second one before it.
        if (IsListening(round_)) return;
        round_ = Listen(OnRoundStarted, [this] {
            ++rounds;
            Drop(round_);
        });
    }
    // Takes the handle by value: Drop unsets this copy, and the caller's handle stays as it was.
    void DropFromOutside(engine::ListenHandle handle) { Drop(handle); }
    int Held() const { return ListeningCount(); }
    bool Follows(const engine::ListenHandle& handle) const { return IsListening(handle); }
    engine::ListenHandle& RoundHandle() { return round_; }

private:
    engine::ListenHandle round_;
};

using ListenTest = test::SceneFixture;

TEST_F(ListenTest, AThousandWatchedDeathsLeaveNoSubscriptionBehind) {
    Watcher& watcher = GameObject::Create("Watcher").AddComponent<Watcher>();
    // A baseline, so that the checks count only the tokens this test adds.
    const int tokensBefore = engine::Subscription::LiveTokens();
    std::vector<engine::Ref<Mortal>> mortals;
    for (int i = 0; i < 1000; ++i) {
        Mortal& mortal = GameObject::Create("Enemy").AddComponent<Mortal>();
        watcher.Watch(mortal);
        mortals.emplace_back(mortal);
    }
    EXPECT_EQ(watcher.Held(), 1000);
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensBefore + 1000);

    for (auto& mortal : mortals) {
        mortal->Die();
        mortal->Die();  // the second death finds nobody listening
        // Destroy takes effect at the end of the frame, which is why a Step follows the loop. The
        // subscriptions are gone before that, dropped by the first Die.
        engine::Destroy(&mortal->GetGameObject());
    }
    Step();
    EXPECT_EQ(watcher.deaths, 1000);
    EXPECT_EQ(watcher.Held(), 0);
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensBefore);
}

TEST_F(ListenTest, AHandleDropsOnlyItsOwnSubscriptionAndOnlyOnce) {
    Watcher& watcher = GameObject::Create("Watcher").AddComponent<Watcher>();
    watcher.WaitForRound();
    watcher.WaitForRound();
    EXPECT_EQ(watcher.Held(), 1);
    // A copy made while the subscription is live. Drop later unsets the watcher's own handle but
    // cannot reach this one, so it remains set and goes stale.
    engine::ListenHandle copy = watcher.RoundHandle();

    EXPECT_TRUE(Watcher::OnRoundStarted.Raise());
    // Raise returns whether anyone was listening. The first call used up the only subscription.
    EXPECT_FALSE(Watcher::OnRoundStarted.Raise());
    EXPECT_EQ(watcher.rounds, 1);
    EXPECT_FALSE(watcher.RoundHandle().IsSet());

    // A stale copy of the handle drops nothing, not even a newer subscription.
    watcher.WaitForRound();
    EXPECT_TRUE(copy.IsSet());
    EXPECT_FALSE(watcher.Follows(copy));
    watcher.DropFromOutside(copy);
    EXPECT_EQ(watcher.Held(), 1);
    EXPECT_TRUE(Watcher::OnRoundStarted.Raise());
    EXPECT_EQ(watcher.rounds, 2);
}

TEST_F(ListenTest, WhatIsLeftGoesWithTheComponentAndWithAPoolsReuse) {
    engine::Resources::RegisterTemplate(
        "Test/Watcher", engine::Template{"Watcher", true, [](GameObject& root) { root.AddComponent<Watcher>(); }});
    const int tokensBefore = engine::Subscription::LiveTokens();
    auto templ = engine::Resources::LoadTemplate("Test/Watcher");
    ASSERT_NE(templ, nullptr);
    GameObject* first = engine::ObjectPool::Spawn(templ);
    ASSERT_NE(first, nullptr);
    Watcher* watcher = first->GetComponent<Watcher>();
    ASSERT_NE(watcher, nullptr);
    watcher->WaitForRound();
    const engine::ListenHandle before = watcher->RoundHandle();
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensBefore + 1);

    EXPECT_TRUE(engine::ObjectPool::Despawn(first));
    // The component still exists in the pool, yet despawning has already dropped its
    // subscriptions.
    EXPECT_EQ(watcher->Held(), 0);
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensBefore);
    EXPECT_FALSE(Watcher::OnRoundStarted.Raise());

    GameObject* again = engine::ObjectPool::Spawn(templ);
    // The pool hands back the same object, so the watcher pointer is still good. This also makes
    // the next check meaningful: the old handle must not match a new subscription on the very same
    // component.
    ASSERT_EQ(again, first);
    watcher->WaitForRound();
    EXPECT_FALSE(watcher->Follows(before));
    EXPECT_TRUE(watcher->Follows(watcher->RoundHandle()));

    engine::DestroyNow(again);
    // The watcher is gone now, so only the static token count and the static event can still be
    // asked.
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensBefore);
    EXPECT_FALSE(Watcher::OnRoundStarted.Raise());
}

}  // namespace
}  // namespace tarnvale
