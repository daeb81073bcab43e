/*
 * Checks how the client finds its server and keeps its connection, against a settings server, a
 * game server process and a loopback HTTP server. The path is always the same: load the host list,
 * look up the client's own version in it, probe /ping at that address, then open the socket.
 * InitConnect starts an attempt and returns false when it holds one back. Much of
 * NetworkConnection is static state, and the engine moves on only when a test steps frames, so the
 * tests wait with StepUntil for what the servers do meanwhile.
 */
#include "net/NetworkConnection.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/RequestManager.h"
#include "platform/engine/Time.h"
#include "tests/net/OnlineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tarnvale {
namespace {

using test::OnlineFixture;
using Json = test::GameServerProcess::Json;

// ---- the host list as text ----------------------------------------------------------

struct HostListCase {
    const char* label;
    const char* text;
    bool parses;
    const char* address;  // for "1.0.4" when it parses; "" for none
};

void PrintTo(const HostListCase& c, std::ostream* os) { *os << c.label; }

class HostListParseTest : public ::testing::TestWithParam<HostListCase> {};

TEST_P(HostListParseTest, TakesOnlyATableOfHttpAddresses) {
    const auto& c = GetParam();
    const std::string text = c.text;
    const auto hosts = NetworkConnection::ParseHosts(std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_EQ(hosts.has_value(), c.parses);
    // A refused list has no table to search, and the check above has already compared the outcome.
    if (!hosts) return;
    const auto found = hosts->find("1.0.4");
    // Here the list has to parse and still give no address for this version, which is not the same
    // as a refused list.
    if (std::string(c.address).empty()) {
        EXPECT_EQ(found, hosts->end());
    } else {
        ASSERT_NE(found, hosts->end());
        EXPECT_EQ(found->second, c.address);
    }
}

// A row with another scheme is left out by itself and the list still parses, while a header
// without rows, a web page or a row of one field refuses the whole list. In EmptyLineEndsTheTable
// the row for 1.0.4 stands after the empty line and is not read. Columns after the second are
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Lists, HostListParseTest,
    ::testing::Values(
        HostListCase{"Plain", "key,address\n1.0.4,http://127.0.0.1:9000\n", true, "http://127.0.0.1:9000"},
        HostListCase{"SecureWithMoreColumns", "key,address,note\n1.0.3,http://old:1\n1.0.4,https://game.test:443,x\n",
                     true, "https://game.test:443"},
        HostListCase{"EmptyLineEndsTheTable", "key,address\n1.0.3,http://a:1\n\n1.0.4,http://b:2\n", true, ""},
        HostListCase{"OtherSchemeLeftOut", "key,address\n1.0.4,ftp://127.0.0.1:21\n", true, ""},
        HostListCase{"ScriptAddressLeftOut", "key,address\n1.0.4,javascript:alert(1)\n", true, ""},
        HostListCase{"HeaderOnly", "key,address\n", false, ""}, HostListCase{"Nothing", "", false, ""},
        HostListCase{"SignInPage", "<html>\n<body>Sign in</body>\n</html>\n", false, ""},
        HostListCase{"RowOfOneField", "key,address\n1.0.4\n", false, ""}),
    [](const auto& p) { return std::string(p.param.label); });

// ---- against the peers ----------------------------------------------------------------

class NetworkConnectionTest : public OnlineFixture {
protected:
    // Counts from the game server's own record of requests, which can trail behind what the client
    // has already sent.
    std::size_t Pings() const {
        std::size_t n = 0;
        for (const Json& http : game_.EventsOf("http")) n += http["path"] == "/ping" ? 1 : 0;
        return n;
    }
};

TEST_F(NetworkConnectionTest, NothingPingsBeforeTheHostListThenTheNextCallConnects) {
    // The list is held back so that several InitConnect calls fall into the time while it loads.
    ASSERT_TRUE(settings_->SetMode(test::SettingsServerProcess::kSlow, 800));
    StartOnline();
    ASSERT_TRUE(connection_->IsLoadingHosts());
    int refused = 0;
    ASSERT_TRUE(StepUntil([&] {
        refused += connection_->InitConnect() ? 0 : 1;
        return !connection_->IsLoadingHosts();
    }));
    // Shows that calls really came during loading; without a refusal, the zero pings below would
    // prove nothing.
    EXPECT_GT(refused, 0);
    EXPECT_EQ(Pings(), 0u);
    EXPECT_EQ(NetworkConnection::ReadyState(), platform::WebSocketState::Closed);
    ASSERT_TRUE(NetworkConnection::HostExist());
    EXPECT_EQ(connection_->Url(), game_.BaseUrl());
    EXPECT_EQ(connection_->PingUrl(), game_.BaseUrl() + "/ping");

    // The request layer asks every frame: the next call probes and connects.
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::ReadyState() == platform::WebSocketState::Open; }));
    EXPECT_EQ(Pings(), 1u);
    EXPECT_TRUE(NetworkConnection::IsServerAvaliable());
    EXPECT_TRUE(NetworkConnection::IsConnected());
    EXPECT_EQ(connection_->ConnectAttempts(), 1);
}

TEST_F(NetworkConnectionTest, AListWithoutThisVersionAsksForANewerClientAndIsNotLoadedAgain) {
    // The list is well formed, but its only row is for 1.0.3, so the client's own version has no
    // address.
    WriteHosts("version,address\n1.0.3," + game_.BaseUrl() + "\n");
    StartOnline();
    ASSERT_TRUE(StepUntil([&] { return !connection_->IsLoadingHosts(); }));
    EXPECT_TRUE(NetworkConnection::NeedUpdateClient());
    // Thirty frames give a second load or a probe time to show up. A list that lacks this version
    // counts as a final answer, unlike an empty table, which is asked for again.
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(connection_->InitConnect());
        Step();
    }
    EXPECT_FALSE(connection_->IsLoadingHosts());
    EXPECT_EQ(settings_->TableRequests().size(), 1u);
    EXPECT_EQ(Pings(), 0u);
    EXPECT_EQ(NetworkConnection::WorkClient(), nullptr);
}

TEST_F(NetworkConnectionTest, WithoutASettingsServerNothingLoadsAndTheReasonIsLoggedOnce) {
    engine::Settings::Override(LoadFromWWWManager::kAddressSetting, "");
    StartOnline();
    Step(30);
    EXPECT_FALSE(connection_->IsLoadingHosts());
    EXPECT_TRUE(NetworkConnection::Hosts().empty());
    EXPECT_TRUE(settings_->TableRequests().empty());
    // The lines are counted, because a search for the text would also pass if the reason were
    // logged in every one of the thirty frames.
    int lines = 0;
    for (const auto& line : LogCapture().Lines()) {
        lines += line.text.find("no settings server address") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

struct RefusedDownloadCase {
    const char* label;
    const char* mode;
};

void PrintTo(const RefusedDownloadCase& c, std::ostream* os) { *os << c.label; }

class RefusedHostListTest : public OnlineFixture, public ::testing::WithParamInterface<RefusedDownloadCase> {};

TEST_P(RefusedHostListTest, LeavesTheTableEmptyAndLoadsAgainLater) {
    ASSERT_TRUE(settings_->SetMode(GetParam().mode));
    StartOnline();
    ASSERT_TRUE(StepUntil([&] { return !connection_->IsLoadingHosts(); }));
    EXPECT_TRUE(NetworkConnection::Hosts().empty());
    // An empty table after a failed download must not be mistaken for a list that lacks this
    // version, or the player would be told to update for a mere network error.
    EXPECT_FALSE(NetworkConnection::NeedUpdateClient());
    EXPECT_NE(LogText().find("NetworkConnection LoadHostsData()"), std::string::npos) << LogText();

    // An empty table is asked for again, and a good answer is taken then.
    ASSERT_TRUE(settings_->SetMode(test::SettingsServerProcess::kOk));
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::HostExist(); }));
    // One refused load and one good one.
    EXPECT_EQ(settings_->TableRequests().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedHostListTest,
                         ::testing::Values(RefusedDownloadCase{"NotFound", test::SettingsServerProcess::kNotFound},
                                           RefusedDownloadCase{"SignInPage", test::SettingsServerProcess::kHtml},
                                           RefusedDownloadCase{"Garbage", test::SettingsServerProcess::kGarbage},
                                           RefusedDownloadCase{"Dropped", test::SettingsServerProcess::kDrop}),
                         [](const auto& p) { return std::string(p.param.label); });

// A host list served without a length, so a clean close ends its body
// wherever the server stopped.
class CutHostListTest : public OnlineFixture {
protected:
    // Ends in the middle of the port, yet has a header and a row of two fields with an http
    // address. Only the missing line break at the end shows that it is cut.
    static constexpr const char* kCutInsideAnAddress = "version,address\n1.0.4,http://127.0.0.1:43";

    void SetUp() override {
        OnlineFixture::SetUp();
        ASSERT_TRUE(hostsServer_.IsListening());
        // Set after the fixture's own SetUp and before StartOnline, which begins loading from this
        // address.
        engine::Settings::Override(LoadFromWWWManager::kAddressSetting, hostsServer_.Url(""));
    }
    // Can be called again during a test to change what the next request for the list receives.
    void ServeHosts(std::string body) {
        test::LoopbackHttpServer::Reply reply;
        reply.body = std::move(body);
        reply.contentLength = test::LoopbackHttpServer::kNoLength;
        hostsServer_.Handle("/get-settings", reply);
    }
    // Takes the version from the request manager's constant, so the row always matches the running
    // client. The closing line break is needed, as a list without one is refused.
    std::string WholeList() const {
        return "version,address\n" + std::string(RequestManager::REQUEST_MANAGER_VERSION) + "," + game_.BaseUrl() +
               "\n";
    }
    int HostListRequests() const { return hostsServer_.RequestCount("/get-settings"); }

    test::LoopbackHttpServer hostsServer_;
};

TEST_F(CutHostListTest, AListCutInsideAnAddressIsRefusedAndAskedForAgain) {
    ServeHosts(kCutInsideAnAddress);
    StartOnline();
    // The request count is part of the condition because not loading is also true before the load
    // has begun.
    ASSERT_TRUE(StepUntil([&] { return HostListRequests() >= 1 && !connection_->IsLoadingHosts(); }));
    EXPECT_TRUE(NetworkConnection::Hosts().empty());
    EXPECT_TRUE(LogCapture().Contains("is no whole host list (it does not end with a line break")) << LogText();

    // Nothing was taken, so the list is asked for again, and the whole one connects.
    ServeHosts(WholeList());
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::ReadyState() == platform::WebSocketState::Open; }));
    EXPECT_EQ(HostListRequests(), 2);
    EXPECT_EQ(connection_->Url(), game_.BaseUrl());
}

TEST_F(CutHostListTest, WhenTheProbesOnItsAddressFailTheListIsAskedForAgainAndACutOneLeavesTheKeptAddress) {
    ServeHosts(WholeList());
    // Set before the start, so the first probe already fails while the list itself loads well.
    ASSERT_TRUE(game_.Run(Json{{"cmd", "ping"}, {"status", 500}}));
    StartOnline();
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::HostExist(); }));
    EXPECT_EQ(HostListRequests(), 1);

    // A round of failed probes asks for the list again; this time it comes cut.
    ServeHosts(kCutInsideAnAddress);
    ASSERT_TRUE(StepUntil([&] { return HostListRequests() >= 2 && !connection_->IsLoadingHosts(); }));
    // The cut list is refused without touching the table from the first load, so the client keeps
    // an address to try.
    EXPECT_EQ(connection_->Url(), game_.BaseUrl());
    EXPECT_TRUE(LogCapture().Contains("is no whole host list")) << LogText();

    // The kept address serves once the server answers its probe again.
    ASSERT_TRUE(game_.Run(Json{{"cmd", "ping"}, {"status", 200}}));
    // The next probe may have to sit out a pause of more than five seconds, hence the explicit
    // limit.
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::ReadyState() == platform::WebSocketState::Open; },
                          std::chrono::seconds(30)));
    EXPECT_EQ(connection_->Url(), game_.BaseUrl());
}

TEST_F(NetworkConnectionTest, FiveFailedHandshakesBackToBackThenAPauseOfMoreThanFiveSeconds) {
    ASSERT_TRUE(game_.Run(Json{{"cmd", "handshake"}, {"status", 500}, {"body", "no"}}));
    // With false the request layer does not ask for attempts by itself, so each attempt here comes
    // from an InitConnect call in this test.
    StartOnline(false);
    ASSERT_TRUE(StepUntil([&] { return NetworkConnection::HostExist(); }));
    // An attempt has a probe and then a handshake. It is over when nothing is in progress and the
    // client's socket is closed; the null check is needed because a client exists only after a
    // probe has succeeded.
    const auto attemptOver = [&] {
        const Client* client = NetworkConnection::WorkClient();
        return !connection_->IsConnectProcessing() && client != nullptr &&
               client->ReadyState() == platform::WebSocketState::Closed;
    };
    for (int attempt = 1; attempt <= 5; ++attempt) {
        ASSERT_TRUE(connection_->InitConnect()) << "attempt " << attempt << " was held back";
        ASSERT_TRUE(StepUntil(attemptOver)) << "attempt " << attempt;
        ASSERT_EQ(connection_->ConnectAttempts(), attempt);
    }
    // The server's record can lag behind the client, so the test waits until all five handshakes
    // are in it.
    ASSERT_TRUE(StepUntil([&] { return game_.EventsOf("handshake").size() >= 5; }));
    const float fifth = connection_->LastTryConnectTime();
    // Held back while no more than five seconds have passed since the fifth.
    int refused = 0;
    // The bound is inclusive because an attempt is allowed only once more than five seconds have
    // passed. The call after the loop is then made in the first frame past that point and has to
    // be accepted.
    while (engine::Time::RealTimeSinceStart() - fifth <= 5.0f) {
        ASSERT_FALSE(connection_->InitConnect()) << "at " << engine::Time::RealTimeSinceStart() - fifth;
        ++refused;
        Step();
    }
    // More than 200 refusals within five seconds mean frames of 25 ms or less on average, so the
    // pause was tested closely and not jumped over.
    EXPECT_GT(refused, 200);
    ASSERT_TRUE(connection_->InitConnect());
    ASSERT_TRUE(StepUntil(attemptOver));
    EXPECT_GT(connection_->LastTryConnectTime() - fifth, 5.0f);
    // The pause starts a new round, so the sixth attempt is number 1 again.
    EXPECT_EQ(connection_->ConnectAttempts(), 1);
    // The peer's record of the sixth can trail the client's view of its end.
    EXPECT_TRUE(StepUntil([&] { return game_.EventsOf("handshake").size() >= 6; }));
    EXPECT_EQ(game_.EventsOf("handshake").size(), 6u);
}

TEST_F(NetworkConnectionTest, FailingProbesComeFiveBackToBackThenOneInEachPauseAndMakeNoClient) {
    ASSERT_TRUE(game_.Run(Json{{"cmd", "ping"}, {"status", 500}}));
    StartOnline();  // the request layer asks for an attempt every frame
    ASSERT_TRUE(StepUntil([&] { return NetworkConnection::HostExist(); }));

    // The virtual time of each probe the server logged. After every frame the
    // test waits until the log holds each probe started so far, so a probe is
    // stamped with the frame that sent it.
    std::vector<float> probes;
    std::size_t started = 0;
    bool probing = connection_->IsConnectProcessing();
    const float begin = engine::Time::RealTimeSinceStart();
    while (engine::Time::RealTimeSinceStart() - begin < 60.0f) {
        Step();
        const bool nowProbing = connection_->IsConnectProcessing();
        // Counts the change from idle to probing, so a probe that lasts several frames counts
        // once.
        if (nowProbing && !probing) ++started;
        probing = nowProbing;
        // This limit is in real time. The server is a separate process, and engine time stands
        // still while the test sleeps here.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Pings() < started && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GE(Pings(), started) << "a probe the client sent never reached the server";
        while (probes.size() < Pings()) probes.push_back(engine::Time::RealTimeSinceStart());
        // Let the server answer a probe in flight within a few frames.
        if (probing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Without pacing this is hundreds; paced, five and then one per pause of
    // more than five seconds: sixteen at most.
    ASSERT_GE(probes.size(), 10u);
    // Five probes come at once, and each later one needs a pause of more than five seconds. Twelve
    // such pauses would exceed the 60 seconds, so at most eleven fit: 5 + 11 = 16.
    EXPECT_LE(probes.size(), 16u);
    for (std::size_t i = 1; i < probes.size(); ++i) {
        const float gap = probes[i] - probes[i - 1];
        // The index starts at 0, so gaps 1 to 4 lie between the first five probes. From 5 on, each
        // gap ends with a probe that had to wait.
        if (i < 5) {
            EXPECT_LT(gap, 5.0f) << "probe " << i + 1 << " was held back";
        } else {
            EXPECT_GT(gap, 5.0f) << "probe " << i + 1 << " came too soon";
        }
    }
    EXPECT_GE(connection_->ConnectAttempts(), 1);
    EXPECT_LE(connection_->ConnectAttempts(), 5);
    EXPECT_FALSE(NetworkConnection::IsServerAvaliable());
    // A client is made only after a probe has succeeded, so there is none here and the server saw
    // no handshake.
    EXPECT_EQ(NetworkConnection::WorkClient(), nullptr);
    EXPECT_TRUE(game_.EventsOf("handshake").empty());
    EXPECT_NE(LogText().find("doesn't pinging."), std::string::npos);

    // The server comes back: the next probe, after the pause, connects, and
    // the count starts over with it.
    ASSERT_TRUE(game_.Run(Json{{"cmd", "ping"}, {"status", 200}}));
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::ReadyState() == platform::WebSocketState::Open; }));
    EXPECT_TRUE(StepUntil([&] { return Pings() > probes.size(); }));
    // One successful probe is enough to connect, so exactly one is added to those recorded.
    EXPECT_EQ(Pings(), probes.size() + 1);
    EXPECT_EQ(connection_->ConnectAttempts(), 1);
    EXPECT_TRUE(NetworkConnection::IsServerAvaliable());
}

TEST_F(NetworkConnectionTest, FramesGoOnWhileTheServerHoldsTheHandshakeBack) {
    // The delay is far longer than ten frames take, so the handshake is still unanswered when the
    // checks below run.
    ASSERT_TRUE(game_.Run(Json{{"cmd", "handshakeDelay"}, {"ms", 8000}}));
    StartOnline();
    ASSERT_TRUE(StepUntil([&] { return !game_.EventsOf("handshake").empty(); }));
    const int frame = engine::Time::FrameCount();
    Step(10);
    EXPECT_EQ(engine::Time::FrameCount(), frame + 10);
    // Ten frames ran and the answer is still held: nothing waited for it.
    EXPECT_TRUE(game_.EventsOf("open").empty());
    EXPECT_EQ(NetworkConnection::ReadyState(), platform::WebSocketState::Connecting);
    // IsConnected is already true while the socket is only connecting, so it proves neither an
    // open socket nor a login.
    EXPECT_TRUE(NetworkConnection::IsConnected());
    EXPECT_FALSE(RequestManager::IsLoggedIn());
}

TEST_F(NetworkConnectionTest, ABurstIsDispatchedTwentyMessagesPerFrame) {
    StartOnline();
    ASSERT_TRUE(StepUntilOpen());
    // Works off what arrived while connecting, so that the burst starts with an empty queue and
    // gets the whole allowance of each frame.
    ASSERT_TRUE(StepUntilDispatched());
    std::vector<int> perFrame;
    int seen = 0;
    auto subscription = NetworkConnection::OnMessageReceived.Subscribe([&](IClient&, const IMessage& message) {
        // Other messages may arrive in the same frames, so only those with the burst's name are
        // counted.
        if (message.EventName() == "nobodyListens") ++seen;
    });
    ASSERT_TRUE(game_.Run(Json{{"cmd", "event"}, {"name", "nobodyListens"}, {"repeat", 45}}));
    // All 45 have to be in before the first frame, or that frame might find fewer than 20 to
    // dispatch.
    ASSERT_TRUE(WaitReceived(45));
    for (int frame = 0; frame < 4; ++frame) {
        seen = 0;
        Step();
        perFrame.push_back(seen);
    }
    // 45 is dispatched as 20, 20 and 5. The fourth frame shows that nothing is left over or
    // delivered twice.
    EXPECT_EQ(perFrame, (std::vector<int>{20, 20, 5, 0}));
}

TEST_F(NetworkConnectionTest, OneClientPerRunAcrossReconnectsAndNoneAfterQuit) {
    int clients = 0;
    auto subscription = NetworkConnection::OnWorkClientChanged.Subscribe([&](IClient&) { ++clients; });
    StartOnline();
    ASSERT_TRUE(StepUntilOpen());
    Client* first = NetworkConnection::WorkClient();
    ASSERT_TRUE(game_.Run(Json{{"cmd", "drop"}}));
    // The loss has to be seen by the client first; the second open in the server's record is then
    // the reconnect.
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::ReadyState() != platform::WebSocketState::Open; }));
    ASSERT_TRUE(StepUntil([&] { return game_.EventsOf("open").size() >= 2; }));
    // The reconnect uses the same client object, so the change event was raised once for both
    // connections. Subscribers to it get no new call after a lost connection.
    EXPECT_EQ(NetworkConnection::WorkClient(), first);
    EXPECT_EQ(clients, 1);

    // Quitting clears the static state as well, so code that runs later finds no client and no
    // available server.
    Runtime().SendApplicationQuit();
    EXPECT_EQ(NetworkConnection::WorkClient(), nullptr);
    EXPECT_FALSE(NetworkConnection::IsServerAvaliable());
}

}  // namespace
}  // namespace tarnvale
