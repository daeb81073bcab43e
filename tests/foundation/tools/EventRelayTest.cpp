#include "foundation/tools/EventRelay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// A person as the relay sees one: its instance event names it as the base.
class RelayBase : public engine::Component {
public:
    engine::Event<void(RelayBase&, int, const std::string&)> OnChanged;
};
class RelayKind final : public RelayBase {};

// What the managers' class-level events look like: the kind first.
engine::StaticEvent<void(RelayKind&, int, const std::string&)> OnKindChanged;

struct Seen {
    RelayKind* kind;
    int value;
    std::string text;
    bool operator==(const Seen&) const = default;
};

class EventRelayTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        listener_ = OnKindChanged.Subscribe([this](RelayKind& kind, int value, const std::string& text) {
            seen_.push_back({&kind, value, text});
        });
    }
    void TearDown() override {
        listener_.Release();
        SceneFixture::TearDown();
    }

    engine::Subscription listener_;
    std::vector<Seen> seen_;
};

TEST_F(EventRelayTest, EachRaiseIsRelayedOnceAsTheHeldKindWithItsArguments) {
    RelayKind& kind = engine::GameObject::Create("Kind").AddComponent<RelayKind>();
    RelayKind& other = engine::GameObject::Create("Other").AddComponent<RelayKind>();
    engine::Subscription relay = kind.OnChanged.Subscribe(EventRelay::To(OnKindChanged, kind));
    EXPECT_TRUE(seen_.empty()) << "subscribing raises nothing";

    kind.OnChanged.Raise(kind, 3, std::string("three"));
    kind.OnChanged.Raise(kind, 4, std::string("four"));
    other.OnChanged.Raise(other, 5, std::string("not relayed"));
    EXPECT_EQ(seen_, (std::vector<Seen>{{&kind, 3, "three"}, {&kind, 4, "four"}}));

    relay.Release();
    kind.OnChanged.Raise(kind, 6, std::string("after release"));
    EXPECT_EQ(seen_.size(), 2u);
}

TEST_F(EventRelayTest, AKindThatHasGoneRelaysNothing) {
    // The event outlives the kind here, so only the held Ref can tell.
    RelayBase& source = engine::GameObject::Create("Source").AddComponent<RelayBase>();
    engine::GameObject& gone = engine::GameObject::Create("Gone");
    RelayKind& kind = gone.AddComponent<RelayKind>();
    engine::Subscription relay = source.OnChanged.Subscribe(EventRelay::To(OnKindChanged, kind));
    source.OnChanged.Raise(source, 1, std::string("before"));
    engine::DestroyNow(&gone);
    source.OnChanged.Raise(source, 2, std::string("after"));
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_.front().value, 1);
}

}  // namespace
}  // namespace tarnvale
