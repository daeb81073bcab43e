/*
 * Sends clip events to a model by name and checks which event its AnimationCallback component
 * raises in answer. The parameterised test subscribes a recorder to every member listed in kEvents
 * before it sends, so a name relayed to the wrong one shows up as a wrong entry and a double raise
 * as an extra one. A second suite covers a relay without subscribers and a message that the
 * component does not answer.
 */
#include "units/AnimationCallback.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// Each event's name, as the relay's event members are reached by pointer.
struct RelayedEvent {
    std::string name;
    // A member pointer is bound to no object; the test applies it to its own relay with the .*
    // operator.
    engine::Event<void()> AnimationCallback::*event;
};

// An event left out of this table is not subscribed to, so raising it by mistake would go
// unnoticed. The names must match ClipCase::raised letter for letter.
const std::vector<RelayedEvent> kEvents{
    {"OnCustomOneCall", &AnimationCallback::OnCustomOneCall},
    {"OnCustomTwoCall", &AnimationCallback::OnCustomTwoCall},
    {"OnCustomThreeCall", &AnimationCallback::OnCustomThreeCall},
    {"OnIdleStarted", &AnimationCallback::OnIdleStarted},
    {"OnIdleEnded", &AnimationCallback::OnIdleEnded},
    {"OnWalkStarted", &AnimationCallback::OnWalkStarted},
    {"OnWalkEnded", &AnimationCallback::OnWalkEnded},
    {"OnStunStarted", &AnimationCallback::OnStunStarted},
    {"OnStunEnded", &AnimationCallback::OnStunEnded},
    {"OnDeadStarted", &AnimationCallback::OnDeadStarted},
    {"OnDeadEnded", &AnimationCallback::OnDeadEnded},
    {"OnAttacStarted", &AnimationCallback::OnAttacStarted},
    {"OnAttacFxRunned", &AnimationCallback::OnAttacFxRunned},
    {"OnAttacHitted", &AnimationCallback::OnAttacHitted},
    {"OnAttacHitRunned", &AnimationCallback::OnAttacHitRunned},
    {"OnAttacEnded", &AnimationCallback::OnAttacEnded},
};

// clipEvent is the message sent to the model and raised the kEvents name expected back:
// AnimAttackRunHit must give OnAttacHitRunned.
struct ClipCase {
    std::string clipEvent;
    std::string raised;
};

class AnimationCallbackTest : public test::SceneFixture, public ::testing::WithParamInterface<ClipCase> {};

// A clip event reaches the model's relay by name and raises exactly its own event.
TEST_P(AnimationCallbackTest, AClipEventRaisesOnlyItsOwnEvent) {
    engine::GameObject& model = engine::GameObject::Create("Model");
    auto& relay = model.AddComponent<AnimationCallback>();
    std::vector<std::string> raised;
    // Keeps the subscriptions until the test ends. Declared after raised, it is destroyed before
    // the list that the callbacks refer to.
    std::vector<engine::Subscription> subscriptions;
    for (const RelayedEvent& e : kEvents) {
        subscriptions.push_back((relay.*e.event).Subscribe([&raised, name = e.name] { raised.push_back(name); }));
    }
    EXPECT_TRUE(model.SendMessage(GetParam().clipEvent));
    // Comparing the whole list fails on a missing, a repeated and a foreign event alike.
    EXPECT_EQ(raised, (std::vector<std::string>{GetParam().raised}));
}

INSTANTIATE_TEST_SUITE_P(
    Relays, AnimationCallbackTest,
    ::testing::Values(ClipCase{"AnimCustomOne", "OnCustomOneCall"}, ClipCase{"AnimCustomTwo", "OnCustomTwoCall"},
                      ClipCase{"AnimCustomThree", "OnCustomThreeCall"}, ClipCase{"AnimIdleBegin", "OnIdleStarted"},
                      ClipCase{"AnimIdleEnd", "OnIdleEnded"}, ClipCase{"AnimWalkBegin", "OnWalkStarted"},
                      ClipCase{"AnimWalkEnd", "OnWalkEnded"}, ClipCase{"AnimStunBegin", "OnStunStarted"},
                      ClipCase{"AnimStunEnd", "OnStunEnded"}, ClipCase{"AnimDeadBegin", "OnDeadStarted"},
                      ClipCase{"AnimDeadEnd", "OnDeadEnded"}, ClipCase{"AnimAttackBegin", "OnAttacStarted"},
                      ClipCase{"AnimAttackFxRun", "OnAttacFxRunned"}, ClipCase{"AnimAttackHit", "OnAttacHitted"},
                      ClipCase{"AnimAttackRunHit", "OnAttacHitRunned"}, ClipCase{"AnimAttackEnd", "OnAttacEnded"}),
    [](const ::testing::TestParamInfo<ClipCase>& tp) { return tp.param.clipEvent; });

class AnimationCallbackRelayTest : public test::SceneFixture {};

TEST_F(AnimationCallbackRelayTest, AnEventNobodyListensToDoesNothing) {
    engine::GameObject& model = engine::GameObject::Create("Model");
    auto& relay = model.AddComponent<AnimationCallback>();
    EXPECT_TRUE(model.SendMessage("AnimAttackHit")) << "the relay answers";
    EXPECT_FALSE(relay.OnAttacHitted.HasSubscribers());
    // The name begins with the relayed AnimCustomOne, so this also shows that a matching prefix is
    // not enough.
    EXPECT_FALSE(model.SendMessage("AnimCustomOneSound")) << "not a relay of this component";
}

}  // namespace
}  // namespace tarnvale
