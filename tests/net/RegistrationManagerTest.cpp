/*
 * Exercises RegistrationManager, which finds event handlers by a key made of name and endpoint,
 * and acknowledgement callbacks by id. A handler stays bound until it is removed, while a callback
 * is unbound by the acknowledgement that runs it. The tests bind lambdas that record their calls,
 * trigger them through InvokeOnEvent or InvokeCallback, and compare the record and the counts.
 * Some lambdas change the bindings while they run, which fixes the order in which the registry may
 * look up, unbind and call.
 */
#include "net/RegistrationManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/DisconnectMessage.h"
#include "net/EventMessage.h"
#include "net/TextMessage.h"
#include "platform/engine/Log.h"
#include "platform/engine/Static.h"
#include "tests/support/LogCaptureTest.h"

namespace tarnvale {
namespace {

using Bytes = MessageBytes;

// Leaving the endpoint empty means the default one, so such a message finds handlers that were
// bound by name alone.
EventMessage Named(const std::string& name, const std::string& endPoint = "") {
    EventMessage message(name);
    message.SetEndPoint(endPoint);
    return message;
}

// GoogleTest builds a new fixture object for each test, so registry and record start out empty.
// The lambdas capture this to reach them, and log_ is inherited from the base class.
class RegistrationManagerTest : public test::LogCaptureTest {
protected:
    RegistrationManager registry_;
    std::vector<std::string> calls_;
};

TEST_F(RegistrationManagerTest, ASecondBindingIsRefusedAndTheFirstKept) {
    EXPECT_TRUE(registry_.AddOnEvent("loginResult", [this](const IMessage&) { calls_.push_back("first"); }));
    EXPECT_FALSE(registry_.AddOnEvent("loginResult", [this](const IMessage&) { calls_.push_back("second"); }));
    // A handler that holds no function is refused as well, and "other" stays unbound, as the last
    // check of this test shows.
    EXPECT_FALSE(registry_.AddOnEvent("other", MessageHandler{}));
    EXPECT_TRUE(registry_.InvokeOnEvent(Named("loginResult")));
    EXPECT_EQ(calls_, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(registry_.InvokeOnEvent(Named("other")));
}

TEST_F(RegistrationManagerTest, EndpointsMakeTheirOwnKeys) {
    // "name::" (an empty endpoint given explicitly) is not the default endpoint.
    EXPECT_TRUE(registry_.AddOnEvent("name", "", [this](const IMessage&) { calls_.push_back("empty"); }));
    EXPECT_FALSE(registry_.InvokeOnEvent(Named("name")));
    EXPECT_TRUE(registry_.AddOnEvent("name", "/chat", [this](const IMessage&) { calls_.push_back("chat"); }));
    EXPECT_TRUE(registry_.InvokeOnEvent(Named("name", "/chat")));
    EXPECT_TRUE(registry_.AddOnEvent("name", [this](const IMessage&) { calls_.push_back("default"); }));
    EXPECT_TRUE(registry_.InvokeOnEvent(Named("name")));
    // "empty" is missing because no message invoked here had the key "name::".
    EXPECT_EQ(calls_, (std::vector<std::string>{"chat", "default"}));
    EXPECT_EQ(RegistrationManager::Key("name", ""), "name::");
    EXPECT_EQ(RegistrationManager::KeyOf(Named("name", "/chat")), "name::/chat");
}

TEST_F(RegistrationManagerTest, HousekeepingMessagesFindHandlersByTheirFixedNames) {
    registry_.AddOnEvent("disconnect", [this](const IMessage&) { calls_.push_back("disconnect"); });
    // The cast is valid because the only message invoked under this name below is a TextMessage.
    registry_.AddOnEvent("message",
                         [this](const IMessage& m) { calls_.push_back(static_cast<const TextMessage&>(m).Text()); });
    EXPECT_TRUE(registry_.InvokeOnEvent(DisconnectMessage()));
    EXPECT_TRUE(registry_.InvokeOnEvent(TextMessage("hi")));
    // The endpoint counts for these kinds too: the handler bound for the default endpoint is not
    // found for "/chat".
    EXPECT_FALSE(registry_.InvokeOnEvent(DisconnectMessage("/chat")));
    EXPECT_EQ(calls_, (std::vector<std::string>{"disconnect", "hi"}));
}

TEST_F(RegistrationManagerTest, RemovingUnbindsEachKeyForm) {
    registry_.AddOnEvent("a", [](const IMessage&) {});
    registry_.AddOnEvent("b", "/e", [](const IMessage&) {});
    registry_.AddOnEvent("c", [](const IMessage&) {});
    registry_.RemoveOnEvent("a");
    registry_.RemoveOnEvent("b", "/e");
    // This form takes the key from the message itself, and with the default endpoint that is the
    // key "c" was bound under.
    registry_.RemoveOnEvent(Named("c"));
    EXPECT_EQ(registry_.HandlerCount(), 0u);
    EXPECT_FALSE(registry_.InvokeOnEvent(Named("a")));
    // A handler may unbind itself while it runs.
    registry_.AddOnEvent("self", [this](const IMessage&) {
        // The next line still uses the captured this, so the lambda has to stay alive after its
        // own binding is removed.
        registry_.RemoveOnEvent("self");
        calls_.push_back("ran");
    });
    EXPECT_TRUE(registry_.InvokeOnEvent(Named("self")));
    EXPECT_FALSE(registry_.InvokeOnEvent(Named("self")));
    EXPECT_EQ(calls_, (std::vector<std::string>{"ran"}));
}

TEST_F(RegistrationManagerTest, AnAcknowledgementCallbackIsCalledOnceAndThenUnbound) {
    std::vector<Bytes> acks;
    const EventMessage event(
        "ask", Bytes{0x08, 0x01}, "",
        [&acks](const std::optional<Bytes>& data) { acks.push_back(data.value_or(Bytes{0xEE})); }, 0);
    // The event was built with 0 as its last argument and carries id 1, the id that an
    // acknowledgement below has to match.
    ASSERT_EQ(event.Id(), 1);
    registry_.AddCallBack(event);
    EXPECT_EQ(registry_.CallbackCount(), 1u);
    // Neither an unknown id nor a missing one touches the waiting callback, so the count stays at
    // 1.
    registry_.InvokeCallback(2, Bytes{0x03});
    registry_.InvokeCallback(std::nullopt, Bytes{0x04});
    EXPECT_EQ(registry_.CallbackCount(), 1u);
    registry_.InvokeCallback(1, Bytes{0x01});
    EXPECT_EQ(registry_.CallbackCount(), 0u);
    // A second acknowledgement of the id finds nothing.
    registry_.InvokeCallback(1, Bytes{0x02});
    // Only the data of the matching call arrives. 0x03 and 0x04 came without the right id, 0x02
    // came after the callback was unbound, and 0xEE would mean a call without data.
    EXPECT_EQ(acks, (std::vector<Bytes>{{0x01}}));
    EXPECT_TRUE(log_.Contains("No acknowledgement is awaited for id 1"));
    EXPECT_TRUE(log_.Contains("No acknowledgement is awaited for id 2"));

    // Messages without a callback, and other kinds, bind nothing.
    registry_.AddCallBack(EventMessage("plain", Bytes{}, "", nullptr, 0));
    registry_.AddCallBack(TextMessage("x"));
    EXPECT_EQ(registry_.CallbackCount(), 0u);
}

TEST_F(RegistrationManagerTest, ManyAcknowledgedEmitsLeaveNothingBound) {
    int called = 0;
    for (std::int32_t id = 1; id <= 1000; ++id) {
        ASSERT_TRUE(registry_.AddCallBack(id, [&called](const std::optional<Bytes>&) { ++called; }));
    }
    EXPECT_EQ(registry_.CallbackCount(), 1000u);
    // Acknowledging in the reverse order of binding shows that callbacks are matched by id and not
    // by their turn.
    for (std::int32_t id = 1000; id >= 1; --id) {
        // An acknowledgement without data still runs the callback and frees its id.
        registry_.InvokeCallback(id, std::nullopt);
    }
    EXPECT_EQ(called, 1000);
    EXPECT_EQ(registry_.CallbackCount(), 0u);
    // The id is free again for a later emit.
    EXPECT_TRUE(registry_.AddCallBack(7, [](const std::optional<Bytes>&) {}));
}

TEST_F(RegistrationManagerTest, ACallbackMayBindTheNextOneWhileItRuns) {
    std::vector<int> calls;
    registry_.AddCallBack(1, [this, &calls](const std::optional<Bytes>&) {
        calls.push_back(1);
        // Id 1 can be bound again here only if the registry released it before calling. If it were
        // released afterwards, this binding would be refused as taken or removed along with the
        // old one.
        EXPECT_TRUE(registry_.AddCallBack(1, [&calls](const std::optional<Bytes>&) { calls.push_back(2); }));
    });
    registry_.InvokeCallback(1, std::nullopt);
    // This call reaches the callback bound during the first one, which gives 1, 2 and leaves
    // nothing bound.
    registry_.InvokeCallback(1, std::nullopt);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(registry_.CallbackCount(), 0u);
}

TEST_F(RegistrationManagerTest, ATakenAcknowledgementIdIsRefusedWithALogLine) {
    std::vector<std::string> calls;
    EXPECT_TRUE(registry_.AddCallBack(5, [&calls](const std::optional<Bytes>&) { calls.push_back("first"); }));
    // A taken id keeps its first callback. Replacing it would leave the earlier emit without its
    // answer.
    EXPECT_FALSE(registry_.AddCallBack(5, [&calls](const std::optional<Bytes>&) { calls.push_back("second"); }));
    EXPECT_TRUE(log_.Contains("already bound to id 5"));
    registry_.InvokeCallback(5, std::nullopt);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The call above already unbound id 5, so Dispose meets an empty registry here and has to
    // leave both counts at 0.
    registry_.Dispose();
    EXPECT_EQ(registry_.CallbackCount(), 0u);
    EXPECT_EQ(registry_.HandlerCount(), 0u);
}

}  // namespace
}  // namespace tarnvale
