/*
 * Runs the client against a game server process on loopback, after checking handshake and address
 * parsing on their own. The fixture holds the server, a hand-driven clock, a captured log and the
 * client. A test scripts the server with JSON commands, waits for what the client's other threads
 * change, then dispatches the queue itself and compares the journal. MakeClient has to come before
 * ConnectOpen, Pump and the other waits on the client, since they use the client it creates.
 * Waiting and dispatching are separate helpers, which lets a test show that an event stays queued
 * until the main thread asks for it.
 */
#include "net/Client.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/Handshake.h"
#include "net/ServerAddress.h"
#include "platform/engine/Log.h"
#include "platform/engine/Static.h"
#include "records/protocol/BattleRecords.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/HexText.h"
#include "tests/support/ManualWatchdogClock.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;
using platform::WebSocketState;
using test::GameServerProcess;
using test::VarintHex;
using Json = GameServerProcess::Json;
using Clock = std::chrono::steady_clock;

// ---- pure parts -----------------------------------------------------------------

struct HandshakeCase {
    const char* answer;
    // False when the answer does not split into exactly four parts. The two numbers below are then
    // not compared.
    bool parses;
    // What parsing gives, not what the answer holds: three quarters of the server's value,
    // truncated. 60 becomes 45, and 25 becomes 18 (from 18.75).
    int heartbeat;
    // Taken over unscaled: 60 stays 60. A field that is no number reads as 0.
    int connection;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. The added quotes keep the empty answer visible in a failure message.
void PrintTo(const HandshakeCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.answer)); }

class HandshakeParseTest : public ::testing::TestWithParam<HandshakeCase> {};

// Parsing judges the shape alone. "s:x:y:websocket" yields a handshake with two zeros, and
// refusing it is left to IsUsableHeartbeat.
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
                                           HandshakeCase{"sid:60:60", false, 0, 0}, HandshakeCase{"", false, 0, 0},
                                           HandshakeCase{"a:1:2:ws:extra", false, 0, 0}));

// The limits apply to the scaled period. At the upper end 3600 gives 2700 and passes, while 3602
// gives 2701 and fails; 3601 would still truncate to 2700, so it would not show the edge.
TEST(HandshakeHeartbeatTest, OnlyAPeriodThatKeepsTheWatchdogOnIsUsable) {
    // Server values 1, 0 and below give a watchdog period of 0 or less.
    for (const char* answer : {"s:1:60:websocket", "s:0:60:websocket", "s:-4:60:websocket", "s:x:60:websocket",
                               "s::60:websocket", "s:3602:60:websocket"}) {
        const auto handshake = Handshake::LoadFromString(answer);
        // The answer has to parse first, so that the refusal below comes from the period and not
        // from the shape.
        ASSERT_TRUE(handshake) << answer;
        EXPECT_FALSE(Handshake::IsUsableHeartbeat(handshake->HeartbeatTimeout)) << answer;
    }
    // Both edges from the inside: 2 gives 1.5, truncated to 1, the smallest period accepted, and
    // 3600 gives 2700, the largest tried.
    for (const char* answer : {"s:2:60:websocket", "s:60:60:websocket", "s:3600:60:websocket"}) {
        const auto handshake = Handshake::LoadFromString(answer);
        ASSERT_TRUE(handshake) << answer;
        EXPECT_TRUE(Handshake::IsUsableHeartbeat(handshake->HeartbeatTimeout)) << answer;
    }
}

// The path of the configured address is dropped and its query moves to the handshake address. The
// WebSocket address carries neither, only the session id.
TEST(ServerAddressTest, BuildsTheSocketIoAddressesAndKnowsLoopback) {
    const auto plain = ServerAddress::Parse("http://127.0.0.1:8080/ignored/path?k=v");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->HandshakeUrl(), "http://127.0.0.1:8080/socket.io/1/?k=v");
    EXPECT_EQ(plain->WebSocketUrl("abc"), "ws://127.0.0.1:8080/socket.io/1/websocket/abc");
    EXPECT_TRUE(plain->IsLoopback());

    // The scheme is matched without regard to case, and its default port is written out in both
    // addresses.
    const auto secure = ServerAddress::Parse("HTTPS://game.example.com");
    ASSERT_TRUE(secure);
    EXPECT_EQ(secure->HandshakeUrl(), "https://game.example.com:443/socket.io/1/");
    EXPECT_EQ(secure->WebSocketUrl("s"), "wss://game.example.com:443/socket.io/1/websocket/s");
    EXPECT_FALSE(secure->IsLoopback());

    // Loopback is decided on the whole host. "127.0.0.1.example.com" merely begins like the
    // loopback address and is a name that may resolve anywhere, so a prefix match would be wrong.
    EXPECT_TRUE(ServerAddress::Parse("http://[::1]:9/")->IsLoopback());
    EXPECT_TRUE(ServerAddress::Parse("http://localhost")->IsLoopback());
    EXPECT_FALSE(ServerAddress::Parse("http://127.0.0.1.example.com")->IsLoopback());
    EXPECT_FALSE(ServerAddress::Parse("http://10.0.0.1")->IsLoopback());
    // In order: a scheme that is not HTTP, no scheme, no host, a user part, and a port above
    // 65535.
    for (const char* bad : {"ftp://host", "host:80", "http://", "http://user@host", "http://host:99999"}) {
        EXPECT_FALSE(ServerAddress::Parse(bad)) << bad;
    }
    // The session id becomes a path segment of the WebSocket address, so a slash or a question
    // mark in it would change the path or start a query.
    EXPECT_FALSE(Handshake::IsUsableSid("../x"));
    EXPECT_FALSE(Handshake::IsUsableSid("a?b"));
    EXPECT_TRUE(Handshake::IsUsableSid("1234567890"));
}

// ---- against the loopback game server -----------------------------------------------

// A text frame of `size` letters, big enough that a few fill the socket buffers.
std::string Bulk(std::size_t size) { return std::string(size, 'a'); }

// GoogleTest builds a new fixture for each test, so the counters, the journal and the server's
// event counts start from nothing every time.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        // The sink is a raw pointer to a member, so TearDown has to take it back before the
        // fixture is destroyed.
        engine::Log::SetSink(&log_);
        // A fatal failure in SetUp keeps the test body from running, so a server that did not
        // start reports its own error instead of a row of time-outs.
        ASSERT_TRUE(server_.IsRunning()) << server_.StartError();
    }

    void TearDown() override {
        // The client goes first, while the journal its handlers write to and the log sink are
        // still in place. This also runs when no client was made, where resetting the empty
        // pointer does nothing.
        client_.reset();
        subscriptions_.clear();
        engine::Log::SetSink(nullptr);
    }

    // The client's events and unbound messages all go to one journal, in the
    // order the dispatch raised them, and all must come on this thread.
    Client& MakeClient(GameServer settings = {}) {
        // The clock is shared with the client, so a later Advance in the test moves the client's
        // time too.
        client_ = std::make_unique<Client>(server_.BaseUrl(), 3, settings, clock_);
        // Subscribed before the test can call Connect, so the journal misses no event of the first
        // connection.
        subscriptions_.push_back(client_->ConnectionOpened.Subscribe([this](IClient&) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            ++opened_;
            journal_.push_back("[opened]");
        }));
        subscriptions_.push_back(client_->ConnectionClosed.Subscribe([this](IClient&) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            ++closed_;
            journal_.push_back("[closed]");
        }));
        subscriptions_.push_back(client_->HandshakeError.Subscribe([this](IClient&) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            ++handshakeErrors_;
            journal_.push_back("[handshake error]");
        }));
        subscriptions_.push_back(client_->MessageReceived.Subscribe([this](IClient&, const IMessage& message) {
            // Name, bar, endpoint. A message for the default endpoint ends in a bare bar, as in
            // "open|", while one for /chat gives "disconnect|/chat".
            unbound_.push_back(message.EventName() + "|" + message.EndPoint());
            journal_.push_back(unbound_.back());
        }));
        return *client_;
    }

    // Polls (bounded) a condition other threads change, without dispatching.
    static bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
        // Real time, unlike clock_, which moves only when a test advances it. The condition is
        // tested before the deadline, so one that already holds succeeds without a sleep.
        const auto deadline = Clock::now() + timeout;
        while (!done()) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Runs the per-frame dispatch until the condition holds (bounded).
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
        const auto deadline = Clock::now() + timeout;
        while (!done()) {
            if (Clock::now() > deadline) {
                return false;
            }
            // One dispatch may raise several events, and the loop ends as soon as the condition
            // holds, so messages can be left in the queue. Tests that compare the whole journal
            // drain it afterwards.
            client_->DequeuReceivedMessages(20);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Connects and waits until the socket is open and its "open" is queued;
    // nothing is dispatched yet.
    void ConnectOpen() {
        client_->Connect();
        ASSERT_TRUE(WaitUntil([this] { return client_->ReadyState() == WebSocketState::Open; }))
            << "state " << static_cast<int>(client_->ReadyState());
        // The client's state, the server's report and the received queue change at different
        // moments, so each is waited for. Without the last wait, a test that goes on to count
        // received messages could start before "open" is among them.
        ASSERT_TRUE(server_.WaitFor("open", 10s));
        ASSERT_TRUE(WaitReceived(1));
    }

    // The received queue fills on the socket's thread.
    bool WaitReceived(int count) {
        // Counts messages only; opened and closed events in the same queue are not included. The
        // connection's own "open" is one of them, so a test that expects one further message waits
        // for 2.
        return WaitUntil([this, count] { return client_->ReceivedQueueCount() >= count; });
    }
    bool WaitClosedState() {
        return WaitUntil([this] { return client_->ReadyState() == WebSocketState::Closed; }, 30s);
    }

    // The list covers the server's whole run, not the time since the last call. A test that waited
    // for 1001 frames waits for 1002 after one more.
    std::vector<Json> ClientFrames() { return server_.EventsOf("frame"); }

    // Members are destroyed in reverse order, so the log, declared first, outlives the server and
    // the client.
    engine::CaptureLogSink log_;
    GameServerProcess server_;
    // Drives the heartbeat watchdog and the once-a-second count of dropped frames. 45 seconds pass
    // here without any waiting.
    std::shared_ptr<test::ManualWatchdogClock> clock_ = std::make_shared<test::ManualWatchdogClock>();
    std::unique_ptr<Client> client_;
    std::vector<engine::Subscription> subscriptions_;
    const std::thread::id mainThread_ = std::this_thread::get_id();
    // Main thread only, like the events that change them.
    int opened_ = 0;
    int closed_ = 0;
    int handshakeErrors_ = 0;
    // Messages that no AddOn handler was bound to. The journal holds the same lines with the
    // bracketed connection events between them, which shows their order relative to each other.
    std::vector<std::string> unbound_;
    std::vector<std::string> journal_;
};

TEST_F(ClientTest, HandshakeOpensTheSocketAtTheSessionPath) {
    auto& client = MakeClient();
    ConnectOpen();
    const auto handshake = server_.WaitFor("handshake", 1s);
    ASSERT_TRUE(handshake);
    const auto open = server_.WaitFor("open", 1s);
    // The session id is followed from the handshake answer the server reports to the path on which
    // the socket arrives.
    EXPECT_EQ(open->at("path"), "/socket.io/1/websocket/" + handshake->at("sid").get<std::string>());
    EXPECT_EQ(open->at("protocol"), "");
    ASSERT_TRUE(client.HandshakeResult());
    EXPECT_EQ(client.HandshakeResult()->HeartbeatTimeout, 45);
    EXPECT_EQ(client.HandshakeResult()->ConnectionTimeout, 60);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);

    // Open already: no second attempt.
    client.Connect();
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
    // The round trip gives a second handshake request time to show up. Counting at once could miss
    // one that was still on its way.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "ping"}}));
    EXPECT_EQ(server_.EventsOf("handshake").size(), 1u);
    EXPECT_EQ(opened_, 0);  // only the dispatch raises it
    // Open on the socket, but a layer bound now still hears "open" itself.
    EXPECT_FALSE(client.OpenDispatched());
    // 1 and not 2: the return value counts the "open" message, while the opened event raised just
    // before it is not a message.
    EXPECT_EQ(client.DequeuAllReceivedMessages(), 1);
    EXPECT_EQ(journal_, (std::vector<std::string>{"[opened]", "open|"}));
    EXPECT_TRUE(client.OpenDispatched());
    client.Close();
    client.DequeuAllReceivedMessages();
    EXPECT_FALSE(client.OpenDispatched());
}

struct BadHandshake {
    const char* name;
    int status;
    // The server replaces "{sid}" with an id it issues, so the bad part of each such case is what
    // follows the id.
    const char* body;
    int padBytes;
    const char* reason;  // in the log line, when the client names it
};

void PrintTo(const BadHandshake& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only GetParam. TestWithParam would bring in a second testing::Test base
// beside the one from ClientTest and make the fixture ambiguous.
class ClientBadHandshakeTest : public ClientTest, public ::testing::WithParamInterface<BadHandshake> {};

TEST_P(ClientBadHandshakeTest, RaisesHandshakeErrorAndOpensNoSocket) {
    const auto& c = GetParam();
    // Set before the client exists, so its first request already gets this answer.
    ASSERT_TRUE(
        server_.Run(Json{{"cmd", "handshake"}, {"status", c.status}, {"body", c.body}, {"padBytes", c.padBytes}}));
    auto& client = MakeClient();
    client.Connect();
    EXPECT_EQ(handshakeErrors_, 0);  // never inside Connect
    ASSERT_TRUE(Pump([this] { return handshakeErrors_ > 0; }));
    EXPECT_EQ(handshakeErrors_, 1);
    EXPECT_TRUE(log_.Contains("Client::Connect() Error initializing handshake with " + server_.BaseUrl()));
    if (*c.reason != '\0') {
        EXPECT_TRUE(log_.Contains(c.reason)) << c.reason;
    }
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    ASSERT_TRUE(server_.WaitFor("handshake", 5s));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "ping"}}));  // a round trip: anything the client did is reported by now
    // Neither an opened socket nor a refused one: after a bad handshake the client does not even
    // try the WebSocket address.
    EXPECT_TRUE(server_.EventsOf("open").empty());
    EXPECT_TRUE(server_.EventsOf("upgrade-refused").empty());
    EXPECT_EQ(journal_, (std::vector<std::string>{"[handshake error]"}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClientBadHandshakeTest,
    ::testing::Values(
        BadHandshake{"ThreeParts", 200, "{sid}:60:60", 0, ""},
        BadHandshake{"EmptyBody", 200, "", 0, "Did not receive handshake string from server"},
        BadHandshake{"ServerError", 500, "{sid}:60:60:websocket", 0, ""},
        BadHandshake{"PathInSid", 200, "../x:60:60:websocket", 0, ""},
        // 0.75 x 1 truncates to 0: the watchdog would be off.
        BadHandshake{"HeartbeatOne", 200, "{sid}:1:60:websocket", 0, "Unusable heartbeat timeout"},
        BadHandshake{"HeartbeatZero", 200, "{sid}:0:60:websocket", 0, "Unusable heartbeat timeout"},
        BadHandshake{"HeartbeatNegative", 200, "{sid}:-30:60:websocket", 0, "Unusable heartbeat timeout"},
        BadHandshake{"HeartbeatUnreadable", 200, "{sid}:soon:60:websocket", 0, "Unusable heartbeat timeout"},
        BadHandshake{"HeartbeatOfHours", 200, "{sid}:86400:60:websocket", 0, "Unusable heartbeat timeout"},
        // Four parts still, but a megabyte long: never read whole.
        BadHandshake{"OversizedAnswer", 200, "{sid}:60:60:websocket", 1024 * 1024, "larger than 16384 bytes"}),
    [](const auto& param) { return std::string(param.param.name); });

// Pins the limit from both sides: an answer of exactly 4096 bytes opens the connection, and one of
// 4097 bytes is refused.
TEST_F(ClientTest, AnAnswerIsReadUpToTheLimitAndNotAByteMore) {
    const std::string sid = "fixedsid0123456789";
    const std::string body = sid + ":60:60:websocket";
    // The id is fixed because the padding is worked out from the body's length. The server did not
    // issue it and has to be told to accept it, or the upgrade would be refused.
    ASSERT_TRUE(server_.AllowSid(sid));
    GameServer settings;
    settings.handshakeMaxBytes = 4096;
    // The server sends the body, ",", then the padding.
    const int padToLimit = 4096 - static_cast<int>(body.size()) - 1;
    // The body has 34 bytes, so with the comma and 4061 bytes of padding the answer is 4096 long.
    // The padding joins the fourth part, which keeps the answer at four parts.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshake"}, {"body", body}, {"padBytes", padToLimit}}));
    auto& client = MakeClient(settings);
    client.Connect();
    // Waits for either outcome, so the wrong one ends the wait at once and shows in the counts
    // instead of as a time-out.
    ASSERT_TRUE(Pump([this] { return handshakeErrors_ > 0 || opened_ > 0; }));
    EXPECT_EQ(opened_, 1);

    client.Disconnect();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshake"}, {"body", body}, {"padBytes", padToLimit + 1}}));
    client.Connect();
    ASSERT_TRUE(Pump([this] { return handshakeErrors_ > 0 || opened_ > 1; }));
    EXPECT_EQ(handshakeErrors_, 1);
    EXPECT_EQ(opened_, 1);
    EXPECT_TRUE(log_.Contains("larger than 4096 bytes"));
}

TEST_F(ClientTest, HandshakeThatNeverComesTimesOut) {
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshakeDelay"}, {"ms", 8000}}));
    GameServer settings;
    settings.handshakeTimeout = 300ms;
    auto& client = MakeClient(settings);
    client.Connect();
    // The wait outlasts the server's delay of 8 s. A client that ignored its 300 ms limit would
    // get its answer in that time and open, and the missing error would fail the test.
    ASSERT_TRUE(Pump([this] { return handshakeErrors_ > 0; }, 15s));
    EXPECT_EQ(handshakeErrors_, 1);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
}

TEST_F(ClientTest, ConnectDoesNotHoldTheCallerAndDisposeCancelsTheAttempt) {
    // An answer that never comes within the test, and a time-out longer still:
    // only a cancelled request lets Dispose return.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshakeDelay"}, {"ms", 600000}}));
    GameServer settings;
    settings.handshakeTimeout = std::chrono::hours(1);
    auto& client = MakeClient(settings);
    client.Connect();
    // Back here while the request waits at the server.
    ASSERT_TRUE(server_.WaitFor("handshake", 10s));
    // The server has reported the request but holds its answer back, so the attempt is known to be
    // under way here and not merely about to start.
    EXPECT_EQ(client.ReadyState(), WebSocketState::Connecting);
    client.Connect();  // one attempt at a time
    ASSERT_TRUE(server_.Run(Json{{"cmd", "ping"}}));
    EXPECT_EQ(server_.EventsOf("handshake").size(), 1u);

    client.Dispose();
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    EXPECT_EQ(client.DequeuAllReceivedMessages(), 0);
    EXPECT_TRUE(journal_.empty());  // Dispose raises nothing
    // An attempt ended by Dispose counts as cancelled, not failed, so the log must not carry the
    // error line of a bad handshake.
    EXPECT_FALSE(log_.Contains("Error initializing handshake"));
}

TEST_F(ClientTest, CloseAbandonsAnAttemptAndTheNextConnectOpens) {
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshakeDelay"}, {"ms", 600000}}));
    GameServer settings;
    settings.handshakeTimeout = std::chrono::hours(1);
    auto& client = MakeClient(settings);
    client.Connect();
    ASSERT_TRUE(server_.WaitFor("handshake", 10s));
    // Close gives up the attempt but leaves the client usable. After Dispose the Connect below
    // would do nothing.
    client.Close();
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);

    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshakeDelay"}, {"ms", 0}}));
    client.Connect();
    EXPECT_EQ(client.ReadyState(), WebSocketState::Connecting);
    ASSERT_TRUE(Pump([this] { return opened_ > 0 || handshakeErrors_ > 0; }));
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
    ASSERT_TRUE(server_.WaitFor("open", 10s));
    // The second Connect made a request of its own and did not pick up the one that was given up.
    EXPECT_EQ(server_.EventsOf("handshake").size(), 2u);
    // The abandoned attempt reports nothing; the close comes first.
    client.DequeuAllReceivedMessages();
    EXPECT_EQ(journal_, (std::vector<std::string>{"[closed]", "[opened]", "open|"}));
}

TEST_F(ClientTest, UnencryptedRemoteServerIsRefusedUnlessAllowed) {
    // Built by hand because MakeClient uses the address of the loopback server, for which an
    // unencrypted connection is accepted.
    client_ = std::make_unique<Client>("http://game.example.com:8080/path?token=secret", 3, GameServer{}, clock_);
    subscriptions_.push_back(client_->HandshakeError.Subscribe([this](IClient&) { ++handshakeErrors_; }));
    client_->Connect();
    EXPECT_EQ(handshakeErrors_, 0);
    // One drain without any wait is enough only because the refusal is already queued when Connect
    // returns. It is still raised by the dispatch, like the other errors.
    client_->DequeuAllReceivedMessages();
    EXPECT_EQ(handshakeErrors_, 1);
    EXPECT_TRUE(log_.Contains("Refused an unencrypted connection"));
    EXPECT_TRUE(log_.Contains("Client::Connect() Error initializing handshake with http://game.example.com:8080"));
    // The address is logged without its path and query, since a query may carry a token.
    EXPECT_FALSE(log_.Contains("secret"));
}

TEST_F(ClientTest, EmittedEventsLeaveInOrderWithTheirPriorityInTheEnvelope) {
    auto& client = MakeClient();
    ConnectOpen();
    // The priorities 1, 0, 2 are deliberately out of order. They travel in the envelope for the
    // receiver and do not reorder sending, so x, y and z must arrive as emitted.
    client.Emit("x", OutProtoEnemyIsDead(7), 1);
    client.Emit("y", OutProtoEnemyIsDead(8), 0);
    client.Emit("z", OutProtoEnemyIsDead(9), 2);
    ASSERT_TRUE(server_.WaitForCount("frame", 3, 10s));
    const auto frames = ClientFrames();
    ASSERT_EQ(frames.size(), 3u);
    // The envelope is protobuf, whose bytes need not be valid UTF-8 as a WebSocket text frame must
    // be, so an event goes out as a binary frame.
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
        // Cleared for each name, or the line written for the first would satisfy the check for the
        // others.
        log_.Clear();
        client.Emit(name, OutProtoEnemyIsDead(1), 0);
        EXPECT_TRUE(
            log_.Contains("Client::Emit<T>() Event name is reserved by socket.io, and cannot be used by "
                          "clients or servers with this message type"))
            << name;
    }
    EXPECT_EQ(client.SendingQueueCount(), 0);
    // "message" is not reserved. In any letter case it sends its argument as a "3:::" text frame
    // in place of an event envelope, from a literal as well as from a std::string.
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
    // Frames emitted without a connection are held, not dropped, as long as the queue's limits
    // allow.
    ASSERT_EQ(client.SendingQueueCount(), 1000);
    ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeatOnOpen"}, {"on", true}}));
    ConnectOpen();
    ASSERT_TRUE(server_.WaitFor("frame", 10s, [](const Json& f) { return f.at("text") == "2::"; }));
    // The 1000 queued events and one heartbeat answer.
    ASSERT_TRUE(server_.WaitForCount("frame", 1001, 20s));
    // Later heartbeats are answered the same way.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeat"}}));
    ASSERT_TRUE(server_.WaitForCount("frame", 1002, 10s));
    int beats = 0;
    int next = 0;
    for (const auto& frame : ClientFrames()) {
        // Answers may fall anywhere among the events, so they are counted apart and do not disturb
        // the check of the order.
        if (frame.at("text") == "2::") {
            ++beats;
            continue;
        }
        ASSERT_EQ(frame.at("envelope").at("name"), "queued");
        ++next;
        // The payloads were numbered from 1, so next is raised before it is compared. The 300th
        // event must hold 08, the tag of field 1, then ac 02, the varint of 300. A lost, doubled
        // or swapped frame breaks the sequence at once.
        ASSERT_EQ(frame.at("envelope").at("argsHex"), "08" + VarintHex(next));
    }
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(next, 1000);
    EXPECT_EQ(client.SendingQueueCount(), 0);
    EXPECT_EQ(client.SendingQueueBytes(), 0u);
}

TEST_F(ClientTest, DefaultEndpointDisconnectClosesAndIsStillDispatched) {
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "disconnect"}, {"endpoint", "/chat"}}));
    // "open" and the disconnect for /chat. A disconnect that names an endpoint is handed on as a
    // message and leaves the socket open.
    ASSERT_TRUE(WaitReceived(2));
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);

    ASSERT_TRUE(server_.Run(Json{{"cmd", "disconnect"}}));
    ASSERT_TRUE(WaitClosedState());
    ASSERT_TRUE(server_.WaitFor("close", 10s));
    EXPECT_EQ(closed_, 0);  // waits for the dispatch, behind the messages

    // "open" and the two disconnects. The close raised after them is not part of the count.
    EXPECT_EQ(client.DequeuAllReceivedMessages(), 3);
    // "open" is unbound here, so it too reaches MessageReceived.
    EXPECT_EQ(unbound_, (std::vector<std::string>{"open|", "disconnect|/chat", "disconnect|"}));
    EXPECT_EQ(journal_, (std::vector<std::string>{"[opened]", "open|", "disconnect|/chat", "disconnect|", "[closed]"}));
}

TEST_F(ClientTest, ReceivedEventsAreDispatchedByPriorityAndBadPrioritiesDropped) {
    auto& client = MakeClient();
    std::vector<std::string> order;
    // "bad" and "neg" get no handler, so if either came through it would land in unbound_, which
    // has to stay empty.
    for (const char* name : {"open", "p0", "p1", "p2", "after"}) {
        ASSERT_TRUE(client.AddOn(name, [&order](const IMessage& m) { order.push_back(m.EventName()); }));
    }
    ConnectOpen();
    for (const auto& [name, priority] :
         std::vector<std::pair<std::string, int>>{{"p0", 0}, {"p1", 1}, {"bad", 3}, {"p2", 2}, {"neg", -1}}) {
        ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", name}, {"argsHex", "0801"}, {"priority", priority}}));
    }
    ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", "after"}, {"priority", 1}}));
    // "open", p0, p1, p2 and "after". The events with priorities 3 and -1 do not enter the queue,
    // and dropping them does not cost the connection.
    ASSERT_TRUE(WaitReceived(5));
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
    EXPECT_TRUE(log_.Contains("Priority out of range"));

    EXPECT_EQ(client.DequeuReceivedMessages(20), 5);
    // Higher priority first, and order of arrival within one priority: p2 at 2, then p1 and
    // "after" at 1, then "open" and p0 at 0.
    EXPECT_EQ(order, (std::vector<std::string>{"p2", "p1", "after", "open", "p0"}));
    EXPECT_TRUE(unbound_.empty());
    EXPECT_EQ(opened_, 1);
}

TEST_F(ClientTest, TwentyThousandGarbageFramesGiveOneLineAndThenOneCountPerSecond) {
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "raw"}, {"hex", "ff013a00"}, {"repeat", 19990}}));
    // These parse but have a priority out of range. With the 19990 above they make 20000 frames
    // that give no message.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", "bad"}, {"priority", 9}, {"repeat", 10}}));
    // Frames come in order: once this one is queued every garbage frame was read.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", "after"}}));
    // "open" and "after" only: no garbage frame takes a place in the queue.
    ASSERT_TRUE(WaitReceived(2));
    const auto linesAbout = [this](const std::string& fragment) {
        int n = 0;
        for (const auto& line : log_.Lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    };
    EXPECT_EQ(linesAbout("Unknown message received"), 1);
    // The limit is shared by both kinds of bad frame. The one full line went to the first garbage
    // frame, so the bad priorities appear only in the count.
    EXPECT_EQ(linesAbout("Priority out of range"), 0);
    EXPECT_EQ(linesAbout("made no message"), 0);

    // The dispatch writes the count once the second is over, and only then.
    EXPECT_EQ(client.DequeuReceivedMessages(20), 2);
    EXPECT_EQ(linesAbout("made no message"), 0);
    clock_->Advance(1s);
    client.DequeuReceivedMessages(20);
    // The second dispatch falls in the same second of the manual clock and must not write the
    // count again.
    client.DequeuReceivedMessages(20);
    // 20000 bad frames less the first, which had a line of its own.
    EXPECT_EQ(linesAbout("Client::WebSocketMessageReceived() 19999 more received frames made no message"), 1);
    EXPECT_EQ(linesAbout("made no message"), 1);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
}

TEST_F(ClientTest, EventsKeepTheirPlaceAmongTheMessagesOfEachConnection) {
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "text"}, {"data", "before"}}));
    ASSERT_TRUE(WaitReceived(2));
    client.Emit("lost", OutProtoEnemyIsDead(1), 0);
    client.Disconnect();
    EXPECT_EQ(closed_, 0);
    // The close empties the send queue, so no frame of the old connection is carried over to the
    // next one.
    EXPECT_EQ(client.SendingQueueCount(), 0);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);

    // A new handshake and socket; a high-priority event of the new connection
    // still waits behind the old connection's messages and close.
    client.Connect();
    ASSERT_TRUE(WaitUntil([&client] { return client.ReadyState() == WebSocketState::Open; }));
    // "open" and "message" of the old connection, still waiting, and the new connection's "open".
    ASSERT_TRUE(WaitReceived(3));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", "urgent"}, {"priority", 2}}));
    ASSERT_TRUE(WaitReceived(4));
    EXPECT_EQ(server_.EventsOf("handshake").size(), 2u);
    EXPECT_EQ(client.DequeuAllReceivedMessages(), 4);
    EXPECT_EQ(unbound_, (std::vector<std::string>{"open|", "message|", "urgent|", "open|"}));
    // Priority sorts only between two connection events. "urgent" at 2 overtakes the "open" of its
    // own connection, but not the messages that came before the close.
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"[opened]", "open|", "message|", "[closed]", "[opened]", "urgent|", "open|"}));
}

TEST_F(ClientTest, AcknowledgementCallsTheEmittersCallbackOnce) {
    auto& client = MakeClient();
    ConnectOpen();
    std::vector<std::string> acked;
    client.Emit(
        "asks", OutProtoEnemyIsDead(3),
        [&acked](const std::optional<MessageBytes>& data) {
            // The optional tells an acknowledgement with data from one without. The bytes 6f 6b
            // sent below read "ok".
            acked.push_back(data ? std::string(data->begin(), data->end()) : "none");
        },
        0);
    EXPECT_EQ(client.AwaitedAcknowledgementCount(), 1u);
    ASSERT_TRUE(server_.WaitForCount("frame", 1, 10s));
    const auto frame = ClientFrames().front();
    const std::string id = frame.at("id");
    ASSERT_FALSE(id.empty());
    // The plus sign is socket.io's mark for an acknowledgement that may carry data. std::stoi
    // below stops at it, so an id of "12+" is sent back as 12.
    EXPECT_EQ(id.back(), '+');
    // Acknowledged twice by a confused server: the second finds nothing.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(server_.Run(Json{{"cmd", "ack"}, {"id", std::stoi(id)}, {"name", "asks"}, {"argsHex", "6f6b"}}));
    }
    // "open" and both acknowledgements. The repeated one is queued like any message and finds its
    // callback gone only when it is dispatched.
    ASSERT_TRUE(WaitReceived(3));
    client.DequeuAllReceivedMessages();
    EXPECT_EQ(acked, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(client.AwaitedAcknowledgementCount(), 0u);
    EXPECT_TRUE(log_.Contains("No acknowledgement is awaited for id " + std::to_string(std::stoi(id))));

    // Many acknowledged emits leave nothing behind.
    for (int i = 0; i < 50; ++i) {
        client.Emit(
            "asks", OutProtoEnemyIsDead(i), [](const std::optional<MessageBytes>&) {}, 0);
    }
    EXPECT_EQ(client.AwaitedAcknowledgementCount(), 50u);
    // The first emit and the 50 new ones. Their ids can be read only from the frames that reached
    // the server.
    ASSERT_TRUE(server_.WaitForCount("frame", 51, 10s));
    std::string acks;
    for (const auto& f : ClientFrames()) {
        const std::string frameId = f.value("id", "");
        // Leaves out the first id, which was acknowledged above.
        if (frameId != id && !frameId.empty()) {
            acks += Json{{"cmd", "ack"}, {"id", std::stoi(frameId)}, {"name", "asks"}}.dump() + "\n";
        }
    }
    ASSERT_TRUE(server_.SendLines(acks));
    ASSERT_TRUE(Pump([&client] { return client.AwaitedAcknowledgementCount() == 0; }));
}

TEST_F(ClientTest, SilentServerIsClosedByTheHeartbeatWatchdog) {
    // A server heartbeat timeout of 60 s gives a watchdog of 45 s.
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_EQ(client.HandshakeResult()->HeartbeatTimeout, 45);
    // One second short of the limit. The next second reaches exactly 45 s, and the watchdog fires
    // at the limit, not after it.
    clock_->Advance(44s);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
    clock_->Advance(1s);
    // The watchdog fired inside Advance: closed already.
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    EXPECT_TRUE(log_.Contains("Client::OnHeartbeatTimerCallback() Heartbeat timeout"));
    EXPECT_TRUE(server_.WaitFor("close", 10s));
    ASSERT_TRUE(Pump([this] { return closed_ > 0; }));
    EXPECT_EQ(journal_, (std::vector<std::string>{"[opened]", "open|", "[closed]"}));
}

TEST_F(ClientTest, TheShortestUsableHeartbeatStillClosesASilentServer) {
    // Server value 2: a watchdog of 1 s, the least a handshake may give.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshake"}, {"body", "{sid}:2:60:websocket"}}));
    auto& client = MakeClient();
    ConnectOpen();
    // 0.75 x 2 is 1.5, truncated to 1. A server value of 1 would give 0 and be refused at the
    // handshake.
    ASSERT_EQ(client.HandshakeResult()->HeartbeatTimeout, 1);
    clock_->Advance(999ms);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
    clock_->Advance(1ms);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    EXPECT_TRUE(log_.Contains("Heartbeat timeout"));
}

TEST_F(ClientTest, AnsweredHeartbeatsKeepTheWatchdogQuiet) {
    auto& client = MakeClient();
    ConnectOpen();
    // A beat every 30 s for 3 minutes: each answer restarts the 45 s watchdog.
    for (int i = 0; i < 6; ++i) {
        clock_->Advance(30s);
        // The answer has to be seen before the clock moves again. Otherwise two steps could pass
        // without a restart, and 60 s of silence would set off the 45 s watchdog.
        ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeat"}}));
        // The watchdog restarts before the answer leaves.
        ASSERT_TRUE(server_.WaitForCount("frame", static_cast<std::size_t>(i + 1), 5s));
        ASSERT_EQ(client.ReadyState(), WebSocketState::Open) << "beat " << i;
    }
    // Counted from the last beat, not from the connection: 180 s have already passed in all.
    clock_->Advance(44s);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
    EXPECT_FALSE(log_.Contains("Heartbeat timeout"));
    // Silence from here on closes it.
    clock_->Advance(1s);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    EXPECT_TRUE(log_.Contains("Heartbeat timeout"));
}

struct ServerEnd {
    const char* name;
    // The server command that ends the connection: "close" for an orderly end, "drop" for a
    // connection that is cut.
    const char* cmd;
};

void PrintTo(const ServerEnd& c, std::ostream* os) { *os << c.name; }

class ClientServerEndTest : public ClientTest, public ::testing::WithParamInterface<ServerEnd> {};

TEST_P(ClientServerEndTest, ServerSideEndClosesTheClientAndAllowsANewConnection) {
    auto& client = MakeClient();
    ConnectOpen();
    ASSERT_TRUE(server_.Run(Json{{"cmd", GetParam().cmd}}));
    ASSERT_TRUE(WaitClosedState());
    // The handshake's result goes with its connection, so the next Connect has to obtain a new
    // one.
    EXPECT_FALSE(client.HandshakeResult());
    EXPECT_EQ(closed_, 0);
    ASSERT_TRUE(Pump([this] { return closed_ > 0; }));
    // Pump stops at the first close. Draining the rest would bring out a second one, if it had
    // been queued.
    client.DequeuAllReceivedMessages();
    EXPECT_EQ(closed_, 1);  // one close, even when an error came first

    client.Connect();
    ASSERT_TRUE(Pump([this] { return opened_ == 2; }));
    client.Emit("again", OutProtoEnemyIsDead(5), 0);
    ASSERT_TRUE(server_.WaitFor("frame", 10s, [](const Json& f) {
        // The check for the key comes first because at() throws on a missing one, and a frame
        // without an envelope must simply not match.
        return f.contains("envelope") && f.at("envelope").value("name", "") == "again";
    }));
}

INSTANTIATE_TEST_SUITE_P(Ends, ClientServerEndTest,
                         ::testing::Values(ServerEnd{"CleanClose", "close"}, ServerEnd{"DroppedTcp", "drop"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClientTest, DisposeWhileTrafficFlowsEndsEveryThread) {
    auto& client = MakeClient();
    ConnectOpen();
    // Sent without waiting for its end. Waiting would leave nothing in flight for Dispose to
    // interrupt.
    ASSERT_TRUE(server_.Send(Json{{"cmd", "event"}, {"name", "flood"}, {"priority", 1}, {"repeat", 5000}}));
    for (int i = 0; i < 2000; ++i) {
        client.Emit("out", OutProtoEnemyIsDead(i + 1), 0);
    }
    // A hundred messages have arrived, which shows that the flood is running when Dispose is
    // called. Nothing is dispatched, so the queue can only grow.
    ASSERT_TRUE(WaitReceived(100));
    client.Dispose();
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    EXPECT_EQ(client.SendingQueueCount(), 0);
    EXPECT_EQ(client.ReceivedQueueCount(), 0);
    EXPECT_EQ(client.DequeuAllReceivedMessages(), 0);
    EXPECT_EQ(closed_, 0);  // Dispose raises nothing
    client.Connect();       // a disposed client stays down
    EXPECT_EQ(client.ReadyState(), WebSocketState::Closed);
    ASSERT_TRUE(server_.Run(Json{{"cmd", "ping"}}));
    EXPECT_EQ(server_.EventsOf("handshake").size(), 1u);
    // Destroying a client that was already disposed has to return as well. TearDown then finds no
    // client left.
    client_.reset();
}

// ---- bounded under a misbehaving peer ----------------------------------------------

struct Flood {
    const char* name;
    // Reaching either bound closes the connection. Each case sets one of them low and leaves the
    // other out of reach, so it is known which one acted.
    std::size_t maxMessages;
    std::size_t maxBytes;
};

class ClientFloodTest : public ClientTest, public ::testing::WithParamInterface<Flood> {};

TEST_P(ClientFloodTest, AFloodingServerIsDisconnectedAndTheQueueStaysBounded) {
    const auto& c = GetParam();
    GameServer settings;
    settings.receivedQueueMaxMessages = c.maxMessages;
    settings.receivedQueueMaxBytes = c.maxBytes;
    auto& client = MakeClient(settings);
    ConnectOpen();
    // Nobody dispatches while 100,000 events pour in.
    ASSERT_TRUE(server_.Send(Json{{"cmd", "event"}, {"name", "flood"}, {"argsHex", "0801"}, {"repeat", 100000}}));
    ASSERT_TRUE(WaitClosedState());
    EXPECT_TRUE(log_.Contains("Client::WebSocketMessageReceived() The received queue is full"));
    ASSERT_TRUE(server_.WaitFor("close", 10s));
    // The frames still on the wire after the close change nothing.
    ASSERT_TRUE(server_.WaitFor("done", 30s, [](const Json& e) { return e.value("cmd", "") == "event"; }));
    // The round trip lets late frames reach the closed client before the queue is measured. They
    // must not add to it.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "ping"}}));
    const int held = client.ReceivedQueueCount();
    const std::size_t heldBytes = client.ReceivedQueueBytes();
    EXPECT_LE(static_cast<std::size_t>(held), c.maxMessages);
    EXPECT_LT(heldBytes, c.maxBytes + 64);  // the bound, and one small frame at most
    // More than "open" alone: the connection was closed because of the flood, not before it began.
    EXPECT_GT(held, 1);

    // What came before the close is all still dispatched, then the close.
    EXPECT_EQ(client.DequeuAllReceivedMessages(), held);
    // The byte count must return to zero along with the messages. If it drifted, later connections
    // would reach the bound too early.
    EXPECT_EQ(client.ReceivedQueueBytes(), 0u);
    ASSERT_FALSE(journal_.empty());
    EXPECT_EQ(journal_.back(), "[closed]");
    EXPECT_EQ(static_cast<int>(unbound_.size()), held);  // "open" and the floods: nothing bound
}

// 8 KiB over 20000 messages is less than half a byte each, so the bytes run out first there. In
// the other case 500 small events come nowhere near 16 MiB.
INSTANTIATE_TEST_SUITE_P(Bounds, ClientFloodTest,
                         ::testing::Values(Flood{"ByCount", 500, 16 * 1024 * 1024}, Flood{"ByBytes", 20000, 8 * 1024}),
                         [](const auto& param) { return std::string(param.param.name); });

// A peer that stops reading: the backlog stays in the client's send queue and
// the socket holds only what is in flight.
class ClientSlowPeerTest : public ClientTest {
protected:
    // 400 frames of 64 KiB make 25 MiB.
    static constexpr int kFrames = 400;
    static constexpr std::size_t kFrameText = 64 * 1024;

    void SetUp() override {
        // The base comes first, since the command below needs the running server.
        ClientTest::SetUp();
        // Frames are reported by their head only; 64 KiB of hex each would
        // be a lot to read back.
        ASSERT_TRUE(server_.Run(Json{{"cmd", "frameDetail"}, {"maxBytes", 16}}));
    }

    GameServer Roomy() {
        GameServer settings;
        // Well above the 25 MiB of the backlog, so a full send queue does not close the connection
        // in tests that look at something else.
        settings.sendQueueMaxBytes = 64 * 1024 * 1024;
        return settings;
    }

    // Far more than the socket buffers of both ends hold.
    void FillBacklog() {
        // Reading stops before the first frame is sent. Otherwise the server could take in part of
        // the backlog.
        ASSERT_TRUE(server_.Run(Json{{"cmd", "pauseReading"}, {"on", true}}));
        for (int i = 0; i < kFrames; ++i) {
            client_->SendText(Bulk(kFrameText), 0);
        }
    }

    // The send queue once the writer has stalled on the full socket: read
    // while the writer still moves frames out, the count is too high.
    int StalledSendingQueueCount() {
        // Takes a reading every 200 ms until two in a row agree. Readings of 400, 380, 371 and 371
        // return 371 after three pauses. After 10 s the latest reading is returned even if the
        // count still moves.
        int count = client_->SendingQueueCount();
        for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
            std::this_thread::sleep_for(200ms);
            const int now = client_->SendingQueueCount();
            if (now == count) break;
            count = now;
        }
        return count;
    }
};

TEST_F(ClientSlowPeerTest, TheHeartbeatAnswerGoesOutAheadOfTheBacklog) {
    auto& client = MakeClient(Roomy());
    ConnectOpen();
    FillBacklog();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeat"}}));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "text"}, {"data", "after"}}));
    // "after" came in behind the heartbeat, so the answer is on the socket now.
    ASSERT_TRUE(WaitReceived(2));
    // Read while the server is still paused. Of the 400 frames, those no longer waiting are the
    // only ones that can be ahead of the heartbeat answer.
    const int waiting = client.SendingQueueCount();
    ASSERT_GT(waiting, 0) << "the backlog left the send queue";
    EXPECT_GT(client.SendingQueueBytes(), 0u);

    ASSERT_TRUE(server_.Run(Json{{"cmd", "pauseReading"}, {"on", false}}));
    ASSERT_TRUE(server_.WaitForCount("frame", kFrames + 1, 60s));
    const auto frames = ClientFrames();
    int answerAt = -1;
    int bulk = 0;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        // These are the bytes of "2::". The report is cut to the first 16 bytes of a frame, which
        // holds this short answer whole.
        if (frames[static_cast<std::size_t>(i)].at("hex") == "323a3a") {
            answerAt = i;
        } else {
            ++bulk;
            // The text and its "3:::" prefix. The length reported is that of the full frame,
            // although its content is cut.
            EXPECT_EQ(frames[static_cast<std::size_t>(i)].at("length"), kFrameText + 4);
        }
    }
    EXPECT_EQ(bulk, kFrames);
    ASSERT_GE(answerAt, 0);
    // At most the frames that had left the send queue went before it.
    EXPECT_LE(answerAt, kFrames - waiting);
    EXPECT_EQ(client.ReadyState(), WebSocketState::Open);
}

TEST_F(ClientSlowPeerTest, CloseDropsTheFramesNotYetSent) {
    auto& client = MakeClient(Roomy());
    ConnectOpen();
    FillBacklog();
    // The count must have settled. A frame that left the queue between this reading and Disconnect
    // would break the bound checked at the end.
    const int waiting = StalledSendingQueueCount();
    ASSERT_GT(waiting, 0);
    client.Disconnect();
    EXPECT_EQ(client.SendingQueueCount(), 0);
    EXPECT_EQ(client.SendingQueueBytes(), 0u);
    // The server has to read again to get through what is already in the socket buffers. The close
    // comes behind it.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "pauseReading"}, {"on", false}}));
    ASSERT_TRUE(server_.WaitFor("close", 30s));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "ping"}}));
    // Only frames that had left the queue may arrive. With 371 waiting, that is 29 at most.
    EXPECT_LE(static_cast<int>(ClientFrames().size()), kFrames - waiting);
}

TEST_F(ClientSlowPeerTest, HeartbeatAnswersToAPeerThatNeverReadsFillTheSocketAndCloseIt) {
    GameServer settings = Roomy();
    // The socket's own queue, apart from the client's send queue. Heartbeat answers bypass the
    // send queue, so this is the limit they run into.
    settings.socketQueueMaxMessages = 64;
    auto& client = MakeClient(settings);
    ConnectOpen();
    FillBacklog();
    // Each answer goes straight on the socket, which writes nothing more once
    // the socket buffers are full. Until then the answers go out and the
    // backlog moves in between the rounds of beats, so a few rounds fill them.
    for (int round = 0; round < 300 && client.ReadyState() == WebSocketState::Open; ++round) {
        ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeat"}, {"repeat", 1000}}, 60s));
        // The result is ignored: this is a pause of up to 100 ms that ends early once the
        // connection closes.
        WaitUntil([&client] { return client.ReadyState() != WebSocketState::Open; }, 100ms);
    }
    ASSERT_TRUE(WaitClosedState());
    // Matched in two pieces because the port stands between them and differs from run to run.
    EXPECT_TRUE(log_.Contains("Client::WebSocketError() Exception: Outgoing queue to 127.0.0.1:"));
    EXPECT_TRUE(log_.Contains("is full"));
    EXPECT_EQ(client.SendingQueueCount(), 0);
    ASSERT_TRUE(Pump([this] { return closed_ > 0; }));
}

TEST_F(ClientSlowPeerTest, AFullSendQueueClosesTheConnection) {
    GameServer settings;
    // Room for about 16 frames of 64 KiB. The backlog has 400, far more than this and the socket
    // buffers can take together.
    settings.sendQueueMaxBytes = 1024 * 1024;
    auto& client = MakeClient(settings);
    ConnectOpen();
    FillBacklog();
    ASSERT_TRUE(WaitClosedState());
    // With a connection held, an overflow ends the connection. Without one, as in the next test,
    // only the frame is lost.
    EXPECT_TRUE(log_.Contains("Client::Send() The send queue is full"));
    EXPECT_TRUE(log_.Contains(": the connection is closed"));
    // Bounded all along: by the limit, then by the close emptying it.
    EXPECT_LT(client.SendingQueueBytes(), settings.sendQueueMaxBytes + kFrameText + 8);
    ASSERT_TRUE(Pump([this] { return closed_ > 0; }));
    // Lets the closing socket finish its close handshake.
    ASSERT_TRUE(server_.Run(Json{{"cmd", "pauseReading"}, {"on", false}}));
    EXPECT_TRUE(server_.WaitFor("close", 30s));
}

TEST_F(ClientTest, WithoutAConnectionAFullSendQueueRefusesTheFrame) {
    GameServer settings;
    settings.sendQueueMaxMessages = 3;
    auto& client = MakeClient(settings);
    for (int i = 0; i < 5; ++i) {
        client.Emit("waits", OutProtoEnemyIsDead(i + 1), 0);
    }
    // The first three frames are kept and the fourth and fifth are refused. Nothing already
    // waiting is pushed out to make room.
    EXPECT_EQ(client.SendingQueueCount(), 3);
    EXPECT_TRUE(log_.Contains("no connection is held: the frame is dropped"));
    // The ones kept go out once a socket opens.
    ConnectOpen();
    ASSERT_TRUE(server_.WaitForCount("frame", 3, 10s));
    // The payloads were 1 to 5, so a last frame with 3 shows that the oldest ones were kept.
    EXPECT_EQ(ClientFrames().back().at("envelope").at("argsHex"), "0803");
}

// ---- no secrets in the log ---------------------------------------------------------

struct SecretCase {
    const char* name;
    const char* handshakeBody;  // "{sid}" for an id the server issues
    const char* serverCommand;  // what ends the socket once open; empty: never opens
};

class ClientLogSecretTest : public ClientTest, public ::testing::WithParamInterface<SecretCase> {};

TEST_P(ClientLogSecretTest, NoLogLineHoldsTheSessionId) {
    const auto& c = GetParam();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "handshake"}, {"body", c.handshakeBody}}));
    auto& client = MakeClient();
    client.Connect();
    const auto handshake = server_.WaitFor("handshake", 10s);
    ASSERT_TRUE(handshake);
    // The server reports the body it really sent, with "{sid}" already replaced. The id is what
    // comes before the first colon.
    std::string sid = handshake->at("body").get<std::string>();
    sid = sid.substr(0, sid.find(':'));
    // A very short id could turn up in a log line by chance, and an empty one is found in every
    // string, so the search below needs an id of some length.
    ASSERT_GE(sid.size(), 8u);
    // With no command the upgrade itself must fail: the fixed id was not issued by the server, and
    // the client is not waited for to open.
    if (*c.serverCommand != '\0') {
        ASSERT_TRUE(WaitUntil([&client] { return client.ReadyState() == WebSocketState::Open; }));
        ASSERT_TRUE(server_.Run(Json{{"cmd", c.serverCommand}}));
    }
    ASSERT_TRUE(Pump([this] { return closed_ > 0; }, 20s));
    // The failure was logged, with the address but without its path.
    EXPECT_TRUE(log_.Contains("Client::WebSocketError() Exception:") || log_.Contains("Client::WebSocketClosed()"));
    for (const auto& line : log_.Lines()) {
        EXPECT_EQ(line.text.find(sid), std::string::npos) << line.text;
        // The path is searched for on its own, because the session id is its last segment.
        EXPECT_EQ(line.text.find("/socket.io/"), std::string::npos) << line.text;
    }
}

// One connection fails before it opens and the other after, since the two failures are reported at
// different points.
INSTANTIATE_TEST_SUITE_P(Sockets, ClientLogSecretTest,
                         ::testing::Values(SecretCase{"RefusedUpgrade", "knownsid0123456789:60:60:websocket", ""},
                                           SecretCase{"DroppedConnection", "{sid}:60:60:websocket", "drop"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tarnvale
