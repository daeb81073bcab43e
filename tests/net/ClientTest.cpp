#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/Client.h"
#include "net/Handshake.h"
#include "net/ServerAddress.h"
#include "platform/engine/Log.h"
#include "platform/engine/Static.h"
#include "records/protocol/BattleRecords.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/HexText.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;
using platform::WebSocketState;
using test::GameServerProcess;
using test::VarintHex;
using Json = GameServerProcess::Json;
using Clock = std::chrono::steady_clock;

// Waits (bounded) for a condition that other threads change; the client's
// events and the main-thread dispatch both notify it.
class Signals {
public:
    void Note() {
        { std::lock_guard lock(mutex_); }
        changed_.notify_all();
    }
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, done);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

// ---- pure parts -----------------------------------------------------------------

struct HandshakeCase {
    const char* answer;
    bool parses;
    int heartbeat;
    int connection;
};

void PrintTo(const HandshakeCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.answer)); }

class HandshakeParseTest : public ::testing::TestWithParam<HandshakeCase> {};

TEST_P(HandshakeParseTest, ReadsFourPartsOnly) {
    const auto& c = GetParam();
    const auto handshake = Handshake::LoadFromString(c.answer);
    ASSERT_EQ(handshake.has_value(), c.parses) << c.answer;
    if (handshake) {
        EXPECT_EQ(handshake->HeartbeatTimeout, c.heartbeat);
        EXPECT_EQ(handshake->ConnectionTimeout, c.connection);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, HandshakeParseTest,
                         ::testing::Values(HandshakeCase{"sid:60:60:websocket", true, 45, 60},
                                           HandshakeCase{"s:25:10:websocket,xhr-polling", true, 18, 10},
                                           HandshakeCase{"s:x:y:websocket", true, 0, 0},
                                           HandshakeCase{"sid:60:60", false, 0, 0},
                                           HandshakeCase{"", false, 0, 0},
                                           HandshakeCase{"a:1:2:ws:extra", false, 0, 0}));

TEST(ServerAddressTest, BuildsTheSocketIoAddressesAndKnowsLoopback) {
    const auto plain = ServerAddress::Parse("http://127.0.0.1:8080/ignored/path?k=v");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->HandshakeUrl(), "http://127.0.0.1:8080/socket.io/1/?k=v");
    EXPECT_EQ(plain->WebSocketUrl("abc"), "ws://127.0.0.1:8080/socket.io/1/websocket/abc");
    EXPECT_TRUE(plain->IsLoopback());

    const auto secure = ServerAddress::Parse("HTTPS://game.example.com");
    ASSERT_TRUE(secure);
    EXPECT_EQ(secure->HandshakeUrl(), "https://game.example.com:443/socket.io/1/");
    EXPECT_EQ(secure->WebSocketUrl("s"), "wss://game.example.com:443/socket.io/1/websocket/s");
    EXPECT_FALSE(secure->IsLoopback());

    EXPECT_TRUE(ServerAddress::Parse("http://[::1]:9/")->IsLoopback());
    EXPECT_TRUE(ServerAddress::Parse("http://localhost")->IsLoopback());
    EXPECT_FALSE(ServerAddress::Parse("http://127.0.0.1.example.com")->IsLoopback());
    EXPECT_FALSE(ServerAddress::Parse("http://10.0.0.1")->IsLoopback());
    for (const char* bad : {"ftp://host", "host:80", "http://", "http://user@host", "http://host:99999"}) {
        EXPECT_FALSE(ServerAddress::Parse(bad)) << bad;
    }
    EXPECT_FALSE(Handshake::IsUsableSid("../x"));
    EXPECT_FALSE(Handshake::IsUsableSid("a?b"));
    EXPECT_TRUE(Handshake::IsUsableSid("1234567890"));
}

// ---- against the loopback game server -----------------------------------------------

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::Log::SetSink(&log_);
        ASSERT_TRUE(server_.IsRunning()) << server_.StartError();
    }

    void TearDown() override {
        client_.reset();
        engine::Log::SetSink(nullptr);
    }

    Client& MakeClient(GameServer settings = {}) {
        client_ = std::make_unique<Client>(server_.BaseUrl(), 3, settings);
        subscriptions_.push_back(client_->ConnectionOpened.Subscribe([this](Client&) {
            ++opened_;
            signals_.Note();
        }));
        subscriptions_.push_back(client_->ConnectionClosed.Subscribe([this](Client&) {
            ++closed_;
            signals_.Note();
        }));
        subscriptions_.push_back(client_->HandshakeError.Subscribe([this](Client&) {
            ++handshakeErrors_;
            signals_.Note();
        }));
        subscriptions_.push_back(client_->MessageReceived.Subscribe([this](Client&, const IMessage& message) {
            unbound_.push_back(message.EventName() + "|" + message.EndPoint());
        }));
        return *client_;
    }

    // Connects and waits until the socket is open and its "open" is queued.
    void ConnectOpen() {
        client_->Connect();
        ASSERT_TRUE(signals_.WaitFor([this] { return opened_ > 0 || closed_ > 0; }));
        ASSERT_EQ(opened_.load(), 1);
        ASSERT_TRUE(server_.WaitFor("open", 10s));
        ASSERT_TRUE(WaitReceived(1));
    }

    // The received queue fills on the socket's thread.
    bool WaitReceived(int count) {
        const auto deadline = Clock::now() + 10s;
        while (client_->ReceivedQueueCount() < count) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    std::vector<Json> ClientFrames() { return server_.EventsOf("frame"); }

    engine::CaptureLogSink log_;
    GameServerProcess server_;
    std::unique_ptr<Client> client_;
    std::vector<engine::Subscription> subscriptions_;
    Signals signals_;
    std::atomic<int> opened_{0};
    std::atomic<int> closed_{0};
    std::atomic<int> handshakeErrors_{0};
    std::vector<std::string> unbound_;  // main thread
};

TEST_F(ClientTest, HandshakeOpensTheSocketAtTheSessionPath) {
    auto& client = MakeClient();
    ConnectOpen();
    const auto handshake = server_.WaitFor("handshake", 1s);
    ASSERT_TRUE(handshake);
    const auto open = server_.WaitFor("open", 1s);
    EXPECT_EQ(open->at("path"), "/socket.io/1/websocket/" + handshake->at("sid").get<std::string>());
    EXPECT_EQ(open->at("protocol"), "");
    ASSERT_TRUE(client.HandshakeResult());
    EXPECT_EQ(client.HandshakeResult()->HeartbeatTimeout, 45);
    EXPECT_EQ(client.HandshakeResult()->ConnectionTimeout, 60);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);

    // Open already: no second handshake.
    client.Connect();
    EXPECT_EQ(server_.EventsOf("handshake").size(), 1u);
    EXPECT_EQ(handshakeErrors_.load(), 0);
}

struct BadHandshake {
    const char* name;
    int status;
    const char* body;
};

void PrintTo(const BadHandshake& c, std::ostream* os) { *os << c.name; }

class ClientBadHandshakeTest : public ClientTest, public ::testing::WithParamInterface<BadHandshake> {};

TEST_P(ClientBadHandshakeTest, RaisesHandshakeErrorAndOpensNoSocket) {
    const auto& c = GetParam();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshake"}, {"status", c.status}, {"body", c.body}}));
    auto& client = MakeClient();
    client.Connect();
    EXPECT_EQ(handshakeErrors_.load(), 1);
    EXPECT_TRUE(log_.Contains("Client::Connect() Error initializing handshake with " + server_.BaseUrl()));
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    ASSERT_TRUE(server_.WaitFor("handshake", 5s));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "ping"}}));  // a round trip: anything the client did is reported by now
    EXPECT_TRUE(server_.EventsOf("open").empty());
    EXPECT_TRUE(server_.EventsOf("upgrade-refused").empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ClientBadHandshakeTest,
                         ::testing::Values(BadHandshake{"ThreeParts", 200, "{sid}:60:60"},
                                           BadHandshake{"EmptyBody", 200, ""},
                                           BadHandshake{"ServerError", 500, "{sid}:60:60:websocket"},
                                           BadHandshake{"PathInSid", 200, "../x:60:60:websocket"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClientTest, HandshakeThatNeverComesTimesOut) {
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshakeDelay"}, {"ms", 8000}}));
    GameServer settings;
    settings.handshakeTimeout = 300ms;
    auto& client = MakeClient(settings);
    const auto start = Clock::now();
    client.Connect();
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_EQ(handshakeErrors_.load(), 1);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
}

TEST_F(ClientTest, UnencryptedRemoteServerIsRefusedUnlessAllowed) {
    client_ = std::make_unique<Client>("http://game.example.com:8080", 3, GameServer{});
    subscriptions_.push_back(client_->HandshakeError.Subscribe([this](Client&) { ++handshakeErrors_; }));
    client_->Connect();
    EXPECT_EQ(handshakeErrors_.load(), 1);
    EXPECT_TRUE(log_.Contains("Refused an unencrypted connection"));
    EXPECT_TRUE(log_.Contains("Client::Connect() Error initializing handshake with http://game.example.com:8080"));
}

TEST_F(ClientTest, EmittedEventsLeaveInOrderWithTheirPriorityInTheEnvelope) {
    auto& client = MakeClient();
    ConnectOpen();
    client.Emit("x", OutProtoEnemyIsDead(7), 1);
    client.Emit("y", OutProtoEnemyIsDead(8), 0);
    client.Emit("z", OutProtoEnemyIsDead(9), 2);
    ASSERT_TRUE(server_.WaitForCount("frame", 3, 10s));
    const auto frames = ClientFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[0].at("binary").get<bool>());
    // "5:::" + envelope {1: "x", 2: 08 07, 3: 1}
    EXPECT_EQ(frames[0].at("hex"), "353a3a3a0a0178120208071801");
    EXPECT_EQ(frames[0].at("envelope"), (Json{{"name", "x"}, {"argsHex", "0807"}, {"priority", 1}}));
    EXPECT_EQ(frames[1].at("envelope"), (Json{{"name", "y"}, {"argsHex", "0808"}, {"priority", 0}}));
    EXPECT_EQ(frames[2].at("envelope"), (Json{{"name", "z"}, {"argsHex", "0809"}, {"priority", 2}}));
}

TEST_F(ClientTest, ReservedNamesSendNothingAndMessageSendsText) {
    auto& client = MakeClient();
    ConnectOpen();
    for (const char* name : {"Open", "close", "RECONNECT", "connect", "Disconnect", "error", "retry"}) {
        log_.Clear();
        client.Emit(name, OutProtoEnemyIsDead(1), 0);
        EXPECT_TRUE(log_.Contains("Client::Emit<T>() Event name is reserved by socket.io, and cannot be used by "
                                  "clients or servers with this message type"))
            << name;
    }
    EXPECT_EQ(client.SendingQueueCount(), 0);
    client.Emit("message", "hi", 0);
    client.Emit("MESSAGE", std::string("again"), 0);
    ASSERT_TRUE(server_.WaitForCount("frame", 2, 10s));
    const auto frames = ClientFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].at("text"), "3:::hi");
    EXPECT_EQ(frames[1].at("text"), "3:::again");
}

TEST_F(ClientTest, HeartbeatIsAnsweredAtOnceWhileAThousandFramesWait) {
    auto& client = MakeClient();
    // Queued before any socket exists, so they are all waiting when it opens.
    for (int i = 0; i < 1000; ++i) {
        client.Emit("queued", OutProtoEnemyIsDead(i + 1), 0);
    }
    ASSERT_EQ(client.SendingQueueCount(), 1000);
    ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeatOnOpen"}, {"on", true}}));
    ConnectOpen();
    ASSERT_TRUE(server_.WaitFor("frame", 10s, [](const Json& f) { return f.at("text") == "2::"; }));
    ASSERT_TRUE(server_.WaitForCount("frame", 1001, 20s));
    // Later heartbeats are answered the same way.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeat"}}));
    ASSERT_TRUE(server_.WaitForCount("frame", 1002, 10s));
    int beats = 0;
    int next = 0;
    for (const auto& frame : ClientFrames()) {
        if (frame.at("text") == "2::") {
            ++beats;
            continue;
        }
        ASSERT_EQ(frame.at("envelope").at("name"), "queued");
        ++next;
        ASSERT_EQ(frame.at("envelope").at("argsHex"), "08" + VarintHex(next));
    }
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(next, 1000);
    EXPECT_EQ(client.SendingQueueCount(), 0);
}

TEST_F(ClientTest, DefaultEndpointDisconnectClosesAndIsStillDispatched) {
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "disconnect"}, {"endpoint", "/chat"}}));
    ASSERT_TRUE(WaitReceived(2));
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
    EXPECT_EQ(closed_.load(), 0);

    ASSERT_TRUE(server_.Run(Json{{"cmd", "disconnect"}}));
    ASSERT_TRUE(signals_.WaitFor([this] { return closed_ > 0; }));
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    ASSERT_TRUE(server_.WaitFor("close", 10s));

    EXPECT_EQ(client.DequeuAllReceivedMessages(), 3);
    // "open" is unbound here, so it too reaches MessageReceived.
    EXPECT_EQ(unbound_, (std::vector<std::string>{"open|", "disconnect|/chat", "disconnect|"}));
    EXPECT_EQ(closed_.load(), 1);
}

TEST_F(ClientTest, ReceivedEventsAreDispatchedByPriorityAndBadPrioritiesDropped) {
    auto& client = MakeClient();
    std::vector<std::string> order;
    for (const char* name : {"open", "p0", "p1", "p2", "after"}) {
        ASSERT_TRUE(client.AddOn(name, [&order](const IMessage& m) { order.push_back(m.EventName()); }));
    }
    ConnectOpen();
    for (const auto& [name, priority] :
         std::vector<std::pair<std::string, int>>{{"p0", 0}, {"p1", 1}, {"bad", 3}, {"p2", 2}, {"neg", -1}}) {
        ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", name}, {"argsHex", "0801"}, {"priority", priority}}));
    }
    ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", "after"}, {"priority", 1}}));
    ASSERT_TRUE(WaitReceived(5));
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
    EXPECT_TRUE(log_.Contains("Priority out of range"));

    EXPECT_EQ(client.DequeuReceivedMessages(20), 5);
    EXPECT_EQ(order, (std::vector<std::string>{"p2", "p1", "after", "open", "p0"}));
    EXPECT_TRUE(unbound_.empty());
}

TEST_F(ClientTest, OpenWaitsBehindMessagesOfThePreviousConnection) {
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "text"}, {"data", "before"}}));
    ASSERT_TRUE(WaitReceived(2));
    client.Emit("lost", OutProtoEnemyIsDead(1), 0);
    client.Disconnect();
    EXPECT_EQ(closed_.load(), 1);
    EXPECT_EQ(client.SendingQueueCount(), 0);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);

    // A new handshake and socket; the kept messages come first.
    client.Connect();
    ASSERT_TRUE(signals_.WaitFor([this] { return opened_ == 2; }));
    ASSERT_TRUE(WaitReceived(3));
    EXPECT_EQ(server_.EventsOf("handshake").size(), 2u);
    client.DequeuAllReceivedMessages();
    EXPECT_EQ(unbound_, (std::vector<std::string>{"open|", "message|", "open|"}));
}

TEST_F(ClientTest, AcknowledgementCallsTheEmittersCallback) {
    auto& client = MakeClient();
    ConnectOpen();
    std::vector<std::string> acked;
    client.Emit("asks", OutProtoEnemyIsDead(3), [&acked](const std::optional<MessageBytes>& data) {
        acked.push_back(data ? std::string(data->begin(), data->end()) : "none");
    }, 0);
    ASSERT_TRUE(server_.WaitForCount("frame", 1, 10s));
    const auto frame = ClientFrames().front();
    const std::string id = frame.at("id");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(id.back(), '+');
    ASSERT_TRUE(server_.Run(Json{{"cmd", "ack"}, {"id", std::stoi(id)}, {"name", "asks"}, {"argsHex", "6f6b"}}));
    ASSERT_TRUE(WaitReceived(2));
    client.DequeuAllReceivedMessages();
    EXPECT_EQ(acked, (std::vector<std::string>{"ok"}));
}

TEST_F(ClientTest, SilentServerIsClosedByTheHeartbeatWatchdog) {
    // A heartbeat timeout of 2 s gives a watchdog of 1 s.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshake"}, {"body", "{sid}:2:60:websocket"}}));
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_EQ(client.HandshakeResult()->HeartbeatTimeout, 1);
    ASSERT_TRUE(signals_.WaitFor([this] { return closed_ > 0; }, 15s));
    EXPECT_TRUE(log_.Contains("Client::OnHeartbeatTimerCallback() Heartbeat timeout"));
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    EXPECT_TRUE(server_.WaitFor("close", 10s));
}

TEST_F(ClientTest, AnsweredHeartbeatsKeepTheWatchdogQuiet) {
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshake"}, {"body", "{sid}:2:60:websocket"}}));
    auto& client = MakeClient();
    ConnectOpen();
    // Beats every ~400 ms for ~2.4 s: well past the 1 s watchdog.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeat"}}));
        ASSERT_TRUE(server_.WaitForCount("frame", static_cast<std::size_t>(i + 1), 5s));
        EXPECT_FALSE(signals_.WaitFor([this] { return closed_ > 0; }, 400ms));
    }
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
    EXPECT_FALSE(log_.Contains("Heartbeat timeout"));
}

struct ServerEnd {
    const char* name;
    const char* cmd;
};

void PrintTo(const ServerEnd& c, std::ostream* os) { *os << c.name; }

class ClientServerEndTest : public ClientTest, public ::testing::WithParamInterface<ServerEnd> {};

TEST_P(ClientServerEndTest, ServerSideEndClosesTheClientAndAllowsANewConnection) {
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_TRUE(server_.Run(Json{{"cmd", GetParam().cmd}}));
    ASSERT_TRUE(signals_.WaitFor([this] { return closed_ > 0; }));
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    EXPECT_FALSE(client.HandshakeResult());
    EXPECT_EQ(closed_.load(), 1);  // one close, even when an error came first

    client.Connect();
    ASSERT_TRUE(signals_.WaitFor([this] { return opened_ == 2; }));
    client.Emit("again", OutProtoEnemyIsDead(5), 0);
    ASSERT_TRUE(server_.WaitFor("frame", 10s, [](const Json& f) {
        return f.contains("envelope") && f.at("envelope").value("name", "") == "again";
    }));
}

INSTANTIATE_TEST_SUITE_P(Ends, ClientServerEndTest,
                         ::testing::Values(ServerEnd{"CleanClose", "close"}, ServerEnd{"DroppedTcp", "drop"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClientTest, DisposeWhileTrafficFlowsEndsEveryThread) {
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_TRUE(server_.Send(Json{{"cmd", "event"}, {"name", "flood"}, {"priority", 1}, {"repeat", 5000}}));
    for (int i = 0; i < 2000; ++i) {
        client.Emit("out", OutProtoEnemyIsDead(i + 1), 0);
    }
    ASSERT_TRUE(WaitReceived(100));
    client.Dispose();
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    EXPECT_EQ(client.SendingQueueCount(), 0);
    EXPECT_EQ(client.ReceivedQueueCount(), 0);
    EXPECT_EQ(closed_.load(), 0);  // Dispose raises nothing
    client.Connect();              // a disposed client stays down
    EXPECT_EQ(server_.EventsOf("handshake").size(), 1u);
    client_.reset();
}

}  // namespace
}  // namespace tarnvale
