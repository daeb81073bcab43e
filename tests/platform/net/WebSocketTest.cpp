#include "platform/net/WebSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/RedactedUrl.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/HexText.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::platform {
namespace {

using namespace std::chrono_literals;
using test::FromHex;
using test::GameServerProcess;
using test::ToHex;
using Json = GameServerProcess::Json;
using Bytes = WebSocket::Bytes;

// Everything a socket raised, with the thread it was raised on.
class Recorder {
public:
    struct Message {
        Bytes data;
        bool isText;
    };

    void Attach(WebSocket& socket) {
        socket.SetOnOpen([this] { Add([this] { ++opens_; }); });
        socket.SetOnMessage([this](const Bytes& data, bool isText) {
            Add([&] { messages_.push_back({data, isText}); });
        });
        socket.SetOnError([this](const std::string& text) { Add([&] { errors_.push_back(text); }); });
        socket.SetOnClose([this](const WebSocketCloseInfo& info) { Add([&] { closes_.push_back(info); }); });
    }

    bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, done);
    }
    bool WaitOpen() {
        return WaitUntil([this] { return opens_ > 0 || !closes_.empty(); }) && opens_ > 0;
    }
    bool WaitClosed() {
        return WaitUntil([this] { return !closes_.empty(); });
    }
    bool WaitMessages(std::size_t n) {
        return WaitUntil([this, n] { return messages_.size() >= n; });
    }

    int Opens() const {
        std::lock_guard l(mutex_);
        return opens_;
    }
    std::vector<Message> Messages() const {
        std::lock_guard l(mutex_);
        return messages_;
    }
    std::vector<std::string> Errors() const {
        std::lock_guard l(mutex_);
        return errors_;
    }
    std::vector<WebSocketCloseInfo> Closes() const {
        std::lock_guard l(mutex_);
        return closes_;
    }
    std::set<std::thread::id> Threads() const {
        std::lock_guard l(mutex_);
        return threads_;
    }

private:
    template <class F>
    void Add(F&& change) {
        {
            std::lock_guard lock(mutex_);
            threads_.insert(std::this_thread::get_id());
            change();
        }
        changed_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int opens_ = 0;
    std::vector<Message> messages_;
    std::vector<std::string> errors_;
    std::vector<WebSocketCloseInfo> closes_;
    std::set<std::thread::id> threads_;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class WebSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.IsRunning()) << server_.StartError();
        ASSERT_TRUE(server_.AllowSid("s1"));
    }

    // An open socket to the loopback server, with the recorder attached.
    std::shared_ptr<WebSocket> OpenSocket(Recorder& recorder) {
        auto socket = WebSocket::Create(server_.WebSocketUrl("s1"));
        recorder.Attach(*socket);
        socket->ConnectAsync();
        EXPECT_TRUE(recorder.WaitOpen()) << (recorder.Errors().empty() ? "" : recorder.Errors().front());
        EXPECT_TRUE(server_.WaitFor("open", 10s).has_value());
        return socket;
    }

    GameServerProcess server_;
};

TEST_F(WebSocketTest, ExchangesBinaryAndTextMessagesWithTheServer) {
    Recorder recorder;
    auto socket = OpenSocket(recorder);
    EXPECT_EQ(socket->ReadyState(), WebSocketState::Open);

    // The event frame of name "abc", args 08 01, priority 1; ':' and '+' inside.
    const Bytes frame = FromHex("353a3a3a0a03616263120208011801");
    ASSERT_TRUE(socket->Send(frame));
    ASSERT_TRUE(socket->SendText("3:::hi"));
    ASSERT_TRUE(server_.WaitForCount("frame", 2, 10s));
    const auto frames = server_.EventsOf("frame");
    EXPECT_TRUE(frames[0].at("binary").get<bool>());
    EXPECT_EQ(frames[0].at("hex"), ToHex(frame));
    EXPECT_EQ(frames[0].at("envelope").at("name"), "abc");
    EXPECT_EQ(frames[0].at("envelope").at("argsHex"), "0801");
    EXPECT_EQ(frames[0].at("envelope").at("priority"), 1);
    EXPECT_FALSE(frames[1].at("binary").get<bool>());
    EXPECT_EQ(frames[1].at("text"), "3:::hi");

    ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", "x"}, {"argsHex", "2b3a"}, {"priority", 2}}));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "text"}, {"data", "hello"}, {"asText", true}}));
    ASSERT_TRUE(recorder.WaitMessages(2));
    const auto messages = recorder.Messages();
    EXPECT_FALSE(messages[0].isText);
    EXPECT_EQ(ToHex(messages[0].data), "353a3a3a0a017812022b3a1802");
    EXPECT_TRUE(messages[1].isText);
    EXPECT_EQ(std::string(messages[1].data.begin(), messages[1].data.end()), "3:::hello");

    // Every event came on one thread, the socket's own.
    const auto threads = recorder.Threads();
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_TRUE(recorder.Errors().empty());
}

TEST_F(WebSocketTest, MessagesKeepTheirOrderBothWays) {
    Recorder recorder;
    auto socket = OpenSocket(recorder);
    constexpr int kCount = 500;
    for (int i = 0; i < kCount; ++i) {
        const std::string text = "3:::" + std::to_string(i);
        ASSERT_TRUE(socket->Send(Bytes(text.begin(), text.end())));
    }
    ASSERT_TRUE(server_.WaitForCount("frame", kCount, 20s));
    const auto frames = server_.EventsOf("frame");
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(frames[i].at("text"), "3:::" + std::to_string(i));
    }

    ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeat"}, {"repeat", kCount}}));
    ASSERT_TRUE(recorder.WaitMessages(kCount));
    for (const auto& message : recorder.Messages()) {
        ASSERT_EQ(ToHex(message.data), "323a3a");
    }
}

TEST_F(WebSocketTest, ARefusedPortIsReportedAsAnError) {
    Recorder recorder;
    auto socket = WebSocket::Create("ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/socket.io/1/websocket/s1");
    recorder.Attach(*socket);
    EXPECT_EQ(socket->ReadyState(), WebSocketState::Connecting);
    EXPECT_FALSE(socket->Send(Bytes{1, 2, 3}));
    socket->ConnectAsync();
    ASSERT_TRUE(recorder.WaitClosed());
    EXPECT_EQ(recorder.Opens(), 0);
    ASSERT_EQ(recorder.Errors().size(), 1u);
    EXPECT_NE(recorder.Errors()[0].find("refused"), std::string::npos) << recorder.Errors()[0];
    EXPECT_FALSE(recorder.Closes()[0].wasClean);
    EXPECT_EQ(socket->ReadyState(), WebSocketState::Closed);
}

TEST_F(WebSocketTest, TheServerDroppingTheConnectionIsReported) {
    Recorder recorder;
    auto socket = OpenSocket(recorder);
    ASSERT_TRUE(server_.Run(Json{{"cmd", "drop"}}));
    ASSERT_TRUE(recorder.WaitClosed());
    EXPECT_EQ(recorder.Errors().size(), 1u);
    EXPECT_FALSE(recorder.Closes()[0].wasClean);
    EXPECT_EQ(recorder.Closes()[0].code, 1006);
    EXPECT_EQ(socket->ReadyState(), WebSocketState::Closed);
    EXPECT_FALSE(socket->Send(Bytes{1}));
}

TEST_F(WebSocketTest, AServerCloseIsCleanAndCarriesItsCode) {
    Recorder recorder;
    auto socket = OpenSocket(recorder);
    ASSERT_TRUE(server_.Run(Json{{"cmd", "close"}, {"code", 4001}, {"reason", "bye"}}));
    ASSERT_TRUE(recorder.WaitClosed());
    EXPECT_TRUE(recorder.Errors().empty());
    EXPECT_TRUE(recorder.Closes()[0].wasClean);
    EXPECT_EQ(recorder.Closes()[0].code, 4001);
    EXPECT_EQ(recorder.Closes()[0].reason, "bye");
    EXPECT_EQ(socket->ReadyState(), WebSocketState::Closed);
}

TEST_F(WebSocketTest, CloseSendsWhatWasQueuedThenWaitsForTheClose) {
    Recorder recorder;
    auto socket = OpenSocket(recorder);
    ASSERT_TRUE(socket->SendText("3:::last"));
    socket->Close();
    EXPECT_EQ(socket->ReadyState(), WebSocketState::Closed);
    EXPECT_FALSE(socket->SendText("3:::late"));
    auto closed = server_.WaitFor("close", 10s);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(closed->at("code"), 1000);
    const auto frames = server_.EventsOf("frame");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].at("text"), "3:::last");
    ASSERT_TRUE(recorder.WaitClosed());
    EXPECT_TRUE(recorder.Closes()[0].wasClean);
    EXPECT_TRUE(recorder.Errors().empty());
}

TEST_F(WebSocketTest, CloseAbandonsAConnectInProgressAndCloseBeforeConnectDoesNothing) {
    auto never = WebSocket::Create(server_.WebSocketUrl("s1"));
    never->Close();
    EXPECT_EQ(never->ReadyState(), WebSocketState::Closed);
    never->ConnectAsync();  // too late: stays closed, opens nothing
    EXPECT_EQ(never->ReadyState(), WebSocketState::Closed);

    Recorder recorder;
    auto socket = WebSocket::Create(server_.WebSocketUrl("s1"));
    recorder.Attach(*socket);
    socket->ConnectAsync();
    socket->Close();
    EXPECT_EQ(socket->ReadyState(), WebSocketState::Closed);
    ASSERT_TRUE(recorder.WaitClosed());
    EXPECT_TRUE(recorder.Errors().empty());
}

TEST_F(WebSocketTest, BadAddressesAndRefusedUpgradesAreErrors) {
    struct Case {
        std::string url;
        std::string fragment;
    };
    const std::vector<Case> cases{
        {"http://127.0.0.1:1/x", "Invalid WebSocket address"},
        {"ws://127.0.0.1:99999/x", "Invalid WebSocket address"},
        {"ws://user@127.0.0.1:1/x", "Invalid WebSocket address"},
        {"ws:///x", "Invalid WebSocket address"},
        {server_.WebSocketUrl("unknown-sid"), "upgrade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Recorder recorder;
        auto socket = WebSocket::Create(c.url);
        recorder.Attach(*socket);
        socket->ConnectAsync();
        ASSERT_TRUE(recorder.WaitClosed());
        ASSERT_EQ(recorder.Errors().size(), 1u);
        EXPECT_NE(recorder.Errors()[0].find(c.fragment), std::string::npos) << recorder.Errors()[0];
        // The path carries the session id: error texts never show it.
        EXPECT_EQ(recorder.Errors()[0].find("/x"), std::string::npos) << recorder.Errors()[0];
        EXPECT_EQ(recorder.Errors()[0].find("unknown-sid"), std::string::npos) << recorder.Errors()[0];
        EXPECT_EQ(recorder.Errors()[0].find("/socket.io/"), std::string::npos) << recorder.Errors()[0];
        EXPECT_EQ(recorder.Opens(), 0);
        EXPECT_EQ(socket->ReadyState(), WebSocketState::Closed);
    }
}

TEST_F(WebSocketTest, EachWrittenMessageIsReportedAndNothingStaysQueued) {
    Recorder recorder;
    auto socket = OpenSocket(recorder);
    std::mutex m;
    std::condition_variable cv;
    int sent = 0;
    socket->SetOnSent([&] {
        std::lock_guard l(m);
        ++sent;
        cv.notify_all();
    });
    constexpr int kCount = 50;
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(socket->SendText("3:::" + std::string(1000, 'q')));
    }
    EXPECT_LE(socket->QueuedMessages(), static_cast<std::size_t>(kCount));
    ASSERT_TRUE(server_.WaitForCount("frame", kCount, 10s));
    {
        std::unique_lock l(m);
        ASSERT_TRUE(cv.wait_for(l, 10s, [&] { return sent == kCount; }));
    }
    EXPECT_EQ(socket->QueuedMessages(), 0u);
    EXPECT_EQ(socket->QueuedBytes(), 0u);
    socket->SetOnSent(nullptr);
}

struct QueueBound {
    const char* name;
    std::size_t maxMessages;
    std::size_t maxBytes;
};

class WebSocketQueueBoundTest : public WebSocketTest, public ::testing::WithParamInterface<QueueBound> {};

TEST_P(WebSocketQueueBoundTest, APeerThatStopsReadingFailsTheSocketAtTheBound) {
    const auto& c = GetParam();
    ASSERT_TRUE(server_.Run(Json{{"cmd", "frameDetail"}, {"maxBytes", 8}}));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "pauseReading"}, {"on", true}}));
    WebSocketOptions options;
    options.maxQueuedMessages = c.maxMessages;
    options.maxQueuedBytes = c.maxBytes;
    Recorder recorder;
    auto socket = WebSocket::Create(server_.WebSocketUrl("s1"), options);
    recorder.Attach(*socket);
    socket->ConnectAsync();
    ASSERT_TRUE(recorder.WaitOpen());
    // Far more than the socket buffers hold: the queue grows until refused.
    const Bytes message(64 * 1024, 0x33);
    bool refused = false;
    for (int i = 0; i < 4000 && !refused; ++i) {
        refused = !socket->Send(message);
        EXPECT_LE(socket->QueuedMessages(), c.maxMessages);
        // The bound, the one in line before it, and the one that found room.
        EXPECT_LT(socket->QueuedBytes(), c.maxBytes + 2 * message.size());
    }
    ASSERT_TRUE(refused);
    ASSERT_TRUE(recorder.WaitClosed());
    ASSERT_EQ(recorder.Errors().size(), 1u);
    EXPECT_NE(recorder.Errors()[0].find("Outgoing queue to 127.0.0.1:" + std::to_string(server_.Port()) + " is full"),
              std::string::npos)
        << recorder.Errors()[0];
    EXPECT_FALSE(recorder.Closes()[0].wasClean);
    EXPECT_EQ(socket->ReadyState(), WebSocketState::Closed);
    EXPECT_FALSE(socket->Send(message));
    // What waited is let go with the connection (the write under way once it
    // has been called off).
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (socket->QueuedMessages() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(socket->QueuedMessages(), 0u);
    EXPECT_EQ(socket->QueuedBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bounds, WebSocketQueueBoundTest,
                         ::testing::Values(QueueBound{"ByCount", 16, 1024 * 1024 * 1024},
                                           QueueBound{"ByBytes", 100000, 256 * 1024}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WebSocketTest, ALargeMessageUnderWayDoesNotCountAgainstTheOnesBehindIt) {
    ASSERT_TRUE(server_.Run(Json{{"cmd", "frameDetail"}, {"maxBytes", 8}}));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "pauseReading"}, {"on", true}}));
    WebSocketOptions options;
    options.maxQueuedBytes = 256 * 1024;
    Recorder recorder;
    auto socket = WebSocket::Create(server_.WebSocketUrl("s1"), options);
    recorder.Attach(*socket);
    socket->ConnectAsync();
    ASSERT_TRUE(recorder.WaitOpen());
    // More than the socket buffers hold, so it stays under way.
    ASSERT_TRUE(socket->Send(Bytes(8 * 1024 * 1024, 0x33)));
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(socket->SendText("2::")) << i;  // as a heartbeat answer would
    }
    ASSERT_TRUE(socket->Send(Bytes(300 * 1024, 0x33)));
    EXPECT_EQ(socket->QueuedMessages(), 22u);
    // Now more than the bound waits behind the first.
    EXPECT_FALSE(socket->SendText("2::"));
    ASSERT_TRUE(recorder.WaitClosed());
    ASSERT_EQ(recorder.Errors().size(), 1u);
    EXPECT_NE(recorder.Errors()[0].find("is full: 22 messages, " + std::to_string(20 * 3 + 300 * 1024) + " bytes"),
              std::string::npos)
        << recorder.Errors()[0];
}

struct Redaction {
    const char* name;
    const char* url;
    const char* shown;
};

class RedactedUrlTest : public ::testing::TestWithParam<Redaction> {};

TEST_P(RedactedUrlTest, KeepsSchemeHostAndPortOnly) {
    EXPECT_EQ(RedactedUrl(GetParam().url), GetParam().shown) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, RedactedUrlTest,
    ::testing::Values(
        Redaction{"SocketPath", "ws://127.0.0.1:8080/socket.io/1/websocket/0f1e2d3c", "ws://127.0.0.1:8080"},
        Redaction{"SecureSocketQuery", "wss://game.example.com/socket.io/1/websocket/abc?x=1",
                  "wss://game.example.com"},
        Redaction{"HandshakeToken", "http://127.0.0.1:9000/socket.io/1/?token=secret", "http://127.0.0.1:9000"},
        Redaction{"UserInfo", "https://name:password@host.example:443/p#frag", "https://host.example:443"},
        Redaction{"Ipv6", "http://[::1]:9/x", "http://[::1]:9"},
        Redaction{"QueryWithoutPath", "https://host.example?key=abc", "https://host.example"},
        Redaction{"Fragment", "https://host.example#code=abc", "https://host.example"},
        Redaction{"NoScheme", "host:80/secret", "(unreadable address)"}, Redaction{"Empty", "", "(unreadable address)"},
        Redaction{"NoHost", "http://", "(unreadable address)"},
        Redaction{"BlankInHost", "ws://bad host/secret", "(unreadable address)"},
        Redaction{"LineBreakInHost", "ws://line\nbreak/secret", "(unreadable address)"},
        Redaction{"BlankInScheme", "s e c://host/secret", "(unreadable address)"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WebSocketTest, ADetachedHandlerHearsNothingMore) {
    Recorder recorder;
    auto socket = OpenSocket(recorder);
    socket->SetOnMessage(nullptr);
    ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeat"}}));
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> got;
    socket->SetOnMessage([&](const Bytes& data, bool) {
        std::lock_guard l(m);
        got.emplace_back(data.begin(), data.end());
        cv.notify_all();
    });
    ASSERT_TRUE(server_.Run(Json{{"cmd", "text"}, {"data", "after"}}));
    {
        std::unique_lock l(m);
        ASSERT_TRUE(cv.wait_for(l, 10s, [&] { return !got.empty() && got.back() == "3:::after"; }));
    }
    // Messages arrive in order, so the heartbeat was read before "after".
    EXPECT_TRUE(recorder.Messages().empty());
    socket->SetOnMessage(nullptr);
}

TEST_F(WebSocketTest, ASocketReleasedFromItsOwnHandlerEndsCleanly) {
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
    auto socket = WebSocket::Create(server_.WebSocketUrl("s1"));
    std::shared_ptr<WebSocket> holder = socket;
    socket->SetOnOpen([&] {
        // The last reference goes on the socket's own thread.
        std::lock_guard l(m);
        holder.reset();
        released = true;
        cv.notify_all();
    });
    socket->ConnectAsync();
    socket.reset();
    std::unique_lock l(m);
    ASSERT_TRUE(cv.wait_for(l, 10s, [&] { return released; }));
    l.unlock();
    auto closed = server_.WaitFor("close", 10s);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(closed->at("code"), 1000);
}

class SecureWebSocketTest : public ::testing::Test {
protected:
    // A wss server whose self-signed certificate is valid for `subjectAltName`.
    void StartServer(const std::string& subjectAltName) {
        certificate_ = test::MakeSelfSignedCertificate(directory_.Path(), subjectAltName);
        ASSERT_FALSE(certificate_.certificatePath.empty()) << "openssl could not make a certificate";
        GameServerProcess::Options options;
        options.extraArgs = {"--tls-cert", certificate_.certificatePath, "--tls-key", certificate_.keyPath};
        server_ = std::make_unique<GameServerProcess>(options);
        ASSERT_TRUE(server_->IsRunning()) << server_->StartError();
        ASSERT_TRUE(server_->AllowSid("s1"));
    }

    // The TLS handshake must fail: no open, and one error naming `reason`.
    void ExpectRefused(const WebSocketOptions& options, const std::string& reason) {
        Recorder recorder;
        auto socket = WebSocket::Create(server_->WebSocketUrl("s1"), options);
        recorder.Attach(*socket);
        socket->ConnectAsync();
        ASSERT_TRUE(recorder.WaitClosed());
        EXPECT_EQ(recorder.Opens(), 0);
        ASSERT_EQ(recorder.Errors().size(), 1u);
        EXPECT_NE(recorder.Errors()[0].find(reason), std::string::npos) << recorder.Errors()[0];
    }

    test::TempDirectory directory_;
    test::SelfSignedCertificate certificate_;
    std::unique_ptr<GameServerProcess> server_;
};

TEST_F(SecureWebSocketTest, ASelfSignedCertificateIsRefusedUnlessTrustedExplicitly) {
    ASSERT_NO_FATAL_FAILURE(StartServer("IP:127.0.0.1"));
    ASSERT_NO_FATAL_FAILURE(ExpectRefused({}, "certificate"));
    EXPECT_FALSE(server_->WaitFor("open", 200ms).has_value());
    {
        Recorder recorder;
        WebSocketOptions options;
        options.extraTrustedCertificatePem = certificate_.certificatePem;
        auto socket = WebSocket::Create(server_->WebSocketUrl("s1"), options);
        recorder.Attach(*socket);
        socket->ConnectAsync();
        ASSERT_TRUE(recorder.WaitOpen()) << (recorder.Errors().empty() ? "" : recorder.Errors()[0]);
        ASSERT_TRUE(socket->Send(FromHex("353a3a3a0a03616263120208011801")));
        auto frame = server_->WaitFor("frame", 10s);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->at("envelope").at("name"), "abc");
        ASSERT_TRUE(server_->Run(Json{{"cmd", "heartbeat"}}));
        ASSERT_TRUE(recorder.WaitMessages(1));
        EXPECT_EQ(ToHex(recorder.Messages()[0].data), "323a3a");
        socket->Close();
        EXPECT_EQ(socket->ReadyState(), WebSocketState::Closed);
    }
}

TEST_F(SecureWebSocketTest, ATrustedCertificateForAnotherHostIsRefused) {
    ASSERT_NO_FATAL_FAILURE(StartServer("DNS:game.example.test"));
    WebSocketOptions options;
    options.extraTrustedCertificatePem = certificate_.certificatePem;
    ASSERT_NO_FATAL_FAILURE(ExpectRefused(options, "mismatch"));
}

}  // namespace
}  // namespace tarnvale::platform
