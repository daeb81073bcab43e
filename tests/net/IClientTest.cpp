/*
 * Tests the parts of the client that need no connection: the binding of server events by
 * RequestManager, and the rules IClient::Emit applies before anything is sent. RecordingClient
 * stands below both and stores what reaches it. Emit hands a game event on to EmitEncoded and a
 * text message to SendText, so the tests read the outcome from the recorded lists.
 */
#include "net/IClient.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "net/RequestManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// A client with no socket behind it: it keeps the bound handlers and what
// would have been sent, so the request layer and the interface's own emit
// rules are seen without a server.
class RecordingClient final : public IClient {
public:
    struct Emitted {
        std::string eventName;
        MessageBytes args;
        std::string endPoint;
        bool withCallBack = false;
        int priority = 0;
    };

    platform::WebSocketState ReadyState() const override { return platform::WebSocketState::Closed; }
    bool OpenDispatched() const override { return false; }
    void Connect() override {}
    void Disconnect() override {}
    void Dispose() override {}
    // Counts the call even when the name is already bound. In that case emplace keeps the first
    // handler and the result is false, so comparing bindCalls with the size of the map reveals
    // duplicate names.
    bool AddOn(const std::string& eventName, MessageHandler handler) override {
        ++bindCalls;
        return handlers.emplace(eventName, std::move(handler)).second;
    }
    bool AddOn(const std::string& eventName, const std::string& endPoint, MessageHandler handler) override {
        // Handlers with and without an endpoint share one map: open on /game is stored as
        // /game#open, apart from plain open.
        return AddOn(endPoint + "#" + eventName, std::move(handler));
    }
    void RemoveOn(const std::string& eventName) override { handlers.erase(eventName); }
    void RemoveOn(const std::string& eventName, const std::string& endPoint) override {
        handlers.erase(endPoint + "#" + eventName);
    }
    void RemoveOn(const IMessage& message) override { handlers.erase(message.EventName()); }
    void SendText(const std::string& text, int /*priority*/) override { texts.push_back(text); }
    void Send(const IMessage& message, int /*priority*/) override {
        // A message that yields no encoded frame leaves no trace in frames.
        if (auto frame = message.GetEncoded()) frames.emplace_back(frame->begin(), frame->end());
    }

    std::map<std::string, MessageHandler> handlers;
    int bindCalls = 0;
    std::vector<Emitted> emitted;
    std::vector<std::string> texts;
    std::vector<std::string> frames;

protected:
    void EmitEncoded(const std::string& eventName, MessageBytes args, std::string endPoint, AckCallBack callBack,
                     int priority) override {
        // Only the presence of the callback is kept. The callback itself is dropped when this
        // returns, so no acknowledgement can come from this client.
        emitted.push_back({eventName, std::move(args), std::move(endPoint), static_cast<bool>(callBack), priority});
    }
};

class IClientTest : public test::SceneFixture {
protected:
    RecordingClient client_;
};

TEST_F(IClientTest, TheRequestLayerBindsEveryServerEventOnceThroughTheInterface) {
    RequestManager::InitServerRequests(client_);
    EXPECT_EQ(client_.handlers.size(), 41u);
    // Equal counts of calls and handlers mean that no name was bound twice.
    EXPECT_EQ(client_.bindCalls, 41);
    EXPECT_TRUE(client_.handlers.contains("open"));
    EXPECT_TRUE(client_.handlers.contains("needDestroyPerson"));
    // The same client again: its handlers are bound for life.
    RequestManager::InitServerRequests(client_);
    EXPECT_EQ(client_.bindCalls, 41);

    // A bound handler decodes its record and raises the layer's event.
    std::optional<std::int32_t> destroyed;
    // The optional starts empty, so a handler that raises nothing fails the check below instead of
    // passing on a leftover number.
    auto subscription = RequestManager::OnNeedDestroyPersonOnMap.Subscribe(
        [&](const InProtoNeedDestroyPersonOnMap& record) { destroyed = record.personId; });
    auto bytes = ProtoLoader::Serialize(InProtoNeedDestroyPersonOnMap{6});
    ASSERT_TRUE(bytes);
    // The handler is called directly, as a client would on receiving the event. The record must be
    // decoded and the subscriber called by the time it returns, since the check follows at once.
    client_.handlers.at("needDestroyPerson")(EventMessage("needDestroyPerson", std::move(*bytes), "", {}, 0));
    EXPECT_EQ(destroyed, 6);
}

// What an emit of each name and payload becomes.
struct EmitCase {
    const char* label;
    const char* eventName;
    bool textPayload;  // else a record
    std::size_t emitted;
    std::size_t texts;
};

// GoogleTest finds this by argument lookup and prints the label in place of the struct's raw
// bytes.
void PrintTo(const EmitCase& c, std::ostream* os) { *os << c.label; }

class IClientEmitTest : public IClientTest, public ::testing::WithParamInterface<EmitCase> {};

TEST_P(IClientEmitTest, ReservedNamesSendNothingAndMessageSendsText) {
    const EmitCase& c = GetParam();
    // The payload's type picks the Emit overload, one for plain text and one for records. Reserved
    // names are tried through both: CLOSE with a record, ReConnect with text.
    if (c.textPayload) {
        client_.Emit(c.eventName, std::string("hello"), 1);
    } else {
        client_.Emit(c.eventName, InProtoNeedDestroyPersonOnMap{3}, 1);
    }
    EXPECT_EQ(client_.emitted.size(), c.emitted);
    EXPECT_EQ(client_.texts.size(), c.texts);
    EXPECT_TRUE(client_.frames.empty());
    // When nothing goes out, the log has to say why. The names match in any case, so CLOSE is held
    // back like close, and Message counts as message and goes out as text.
    if (c.emitted == 0 && c.texts == 0) {
        EXPECT_TRUE(LogCapture().Contains("reserved by socket.io"));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, IClientEmitTest,
                         ::testing::Values(EmitCase{"Open", "open", false, 0, 0},
                                           EmitCase{"CloseInCapitals", "CLOSE", false, 0, 0},
                                           EmitCase{"ReconnectMixedCase", "ReConnect", true, 0, 0},
                                           EmitCase{"MessageText", "Message", true, 0, 1},
                                           EmitCase{"GameEvent", "personDestroyed", false, 1, 0}),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(IClientTest, AnEventCarriesItsEncodedRecordAndASlashInFrontOfItsEndpoint) {
    bool acknowledged = false;
    client_.Emit(
        "personDestroyed", InProtoNeedDestroyPersonOnMap{11}, std::string("game"),
        [&](const std::optional<MessageBytes>&) { acknowledged = true; }, 1);
    client_.Emit("personDestroyed", InProtoNeedDestroyPersonOnMap{12}, 0);
    ASSERT_EQ(client_.emitted.size(), 2u);
    const auto& first = client_.emitted[0];
    EXPECT_EQ(first.eventName, "personDestroyed");
    // The endpoint was given as game, without a slash; Emit adds it. The second emit names no
    // endpoint and gets an empty string, not a lone slash.
    EXPECT_EQ(first.endPoint, "/game");
    EXPECT_TRUE(first.withCallBack);
    EXPECT_EQ(first.priority, 1);
    const auto decoded = ProtoLoader::Deserialize<InProtoNeedDestroyPersonOnMap>(first.args);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->personId, 11);
    EXPECT_EQ(client_.emitted[1].endPoint, "");
    EXPECT_FALSE(client_.emitted[1].withCallBack);
    // Emitting must not run the callback by itself; it waits for an acknowledgement, and none
    // arrives here.
    EXPECT_FALSE(acknowledged);
}

}  // namespace
}  // namespace tarnvale
