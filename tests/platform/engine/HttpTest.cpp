/*
 * Drives HttpClient, and the Http facade over it, against small servers on the loopback address. A
 * typical test registers a reply, calls Get with a callback that writes to locals, then pumps
 * until the result shows up, since callbacks run only inside Pump. Where a test must prove that
 * nothing is delivered without a Pump, it waits without pumping instead. Held replies keep a
 * transfer open at a known byte, so progress, cancelling and refusals can be checked without
 * guessing at timing.
 */
#include "platform/engine/Http.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::engine {
namespace {

using namespace std::chrono_literals;
using tarnvale::test::LoopbackHttpServer;

// An upper bound for a failing run, since the loops below return as soon as their condition holds.
constexpr auto kWaitLimit = 10s;
// Room for every body these tests send.
constexpr std::size_t kLimit = 4 << 20;

// Pumps like the frame loop does until the condition holds or time runs out.
template <typename Condition>
bool PumpUntil(HttpClient& client, Condition condition, std::chrono::milliseconds limit = kWaitLimit) {
    // The condition is tested before the first Pump and again after each one, so the loop stops
    // right after the Pump that fulfilled it. Tests that check what a single Pump delivers rely on
    // that.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        client.Pump();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Never pumps, so it suits conditions changed by the server or the worker thread. Waiting here for
// a callback would run into the limit.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = kWaitLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A port bound on 127.0.0.1 that never listens, so connecting is refused.
class RefusingPort {
public:
    // Binding with port 0 lets the system pick a free port, and getsockname then reads which one
    // it was. The socket stays open for the object's lifetime, so no other program can take the
    // port and start answering on it.
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~RefusingPort() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // Stays 0 if the socket, the bind or the lookup failed, so callers check it before building a
    // URL.
    std::uint16_t Port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

#ifdef TARNVALE_OPENSSL_PATH
constexpr const char* kOpenssl = TARNVALE_OPENSSL_PATH;
#else
// A bare name is looked up through PATH, both by the shell that makes the certificate and by
// posix_spawnp.
constexpr const char* kOpenssl = "openssl";
#endif

// `openssl s_server` with a fresh self-signed certificate on 127.0.0.1, a
// peer whose certificate no trust store vouches for.
class SelfSignedTlsServer {
public:
    // Each early return leaves the port at 0, which the test using this class turns into a skip.
    // Success means the server runs and has named its port.
    SelfSignedTlsServer() {
        if (*kOpenssl == '\0') {
            return;
        }
        // The paths are in single quotes so that a space in the temporary directory does not split
        // them into two arguments.
        const std::string make =
            "'" + std::string(kOpenssl) + "' req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout '" +
            (dir_ / "key.pem").string() + "' -out '" + (dir_ / "cert.pem").string() + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) {
            return;
        }
        int out[2];
        // Close-on-exec keeps both original pipe ends out of the child. The copy made on
        // descriptor 1 below does not carry the flag, so it is the one end the child keeps.
        if (::pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string cert = (dir_ / "cert.pem").string();
        const std::string key = (dir_ / "key.pem").string();
        // Port 0 again leaves the choice to the system, which is why the output has to be read.
        // With -naccept 1 the server ends by itself after one connection, so an instance serves a
        // single request.
        const char* argv[] = {"openssl", "s_server",  "-accept", "127.0.0.1:0", "-cert", cert.c_str(),
                              "-key",    key.c_str(), "-www",    "-naccept",    "1",     nullptr};
        // A failed spawn returns an error number. Setting the pid back to -1 skips the reading
        // loop and keeps the destructor from signalling a process that was never started.
        if (posix_spawnp(&pid_, kOpenssl, &actions, nullptr, const_cast<char* const*>(argv), environ) != 0) {
            pid_ = -1;
        }
        // The parent then closes its own write end, leaving the child with the only one. If the
        // child exits early, read returns 0 and the loop ends instead of waiting for the deadline.
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // Its first lines say where it listens: "ACCEPT 127.0.0.1:43781".
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (pid_ > 0 && port_ == 0 && std::chrono::steady_clock::now() < deadline) {
            pollfd p{out[0], POLLIN, 0};
            // Waits at most 100 ms at a time so that the deadline is looked at again even if the
            // server prints nothing.
            if (::poll(&p, 1, 100) <= 0) {
                continue;
            }
            char buffer[256];
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
            if (const auto at = text.find("ACCEPT 127.0.0.1:");
                at != std::string::npos && text.find('\n', at) != std::string::npos) {
                port_ = static_cast<std::uint16_t>(std::atoi(text.c_str() + at + 17));
            }
        }
        ::close(out[0]);
    }
    // The server may already have ended after its one connection. Its pid stays reserved until
    // waitpid collects it, so the signal cannot hit another process. The certificate directory is
    // a member and is removed only after this body has run.
    ~SelfSignedTlsServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    std::uint16_t Port() const { return port_; }

private:
    test::TempDirectory dir_{"tls"};
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink(&log_);
        ASSERT_TRUE(server_.IsListening());
    }
    // A failed ASSERT leaves a test early, possibly with its local client still set as the current
    // one. Clearing it here keeps the next test from using a destroyed client.
    void TearDown() override {
        Http::SetCurrent(nullptr);
        Log::SetSink(nullptr);
    }

    CaptureLogSink log_;
    LoopbackHttpServer server_;
};

// RTLD_NOLOAD makes dlopen return a handle only if the library is already in the process, so
// asking does not load it. A handle still adds a reference, which dlclose gives back.
bool CurlIsLoaded() {
    void* handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) ::dlclose(handle);
    return handle != nullptr;
}

// Most runs make no request: a client alone must not bring libcurl in.
TEST_F(HttpTest, LibcurlIsLoadedByTheFirstRequestNotByTheClient) {
    // Loading is process-wide, so the check means something only before the first request of the
    // whole run.
    if (CurlIsLoaded()) GTEST_SKIP() << "an earlier test in this process made a request";
    server_.Handle("/first", {.status = 200, .body = "ok"});
    HttpClient client;
    EXPECT_FALSE(CurlIsLoaded());
    std::optional<HttpResponse> result;
    client.Get(server_.Url("/first"), kLimit, [&](const HttpResponse& r) { result = r; });
    // Checked before any Pump, so it is the call to Get itself that must have loaded the library.
    EXPECT_TRUE(CurlIsLoaded());
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "ok");
}

TEST_F(HttpTest, ResultArrivesOnTheMainThreadInALaterPump) {
    server_.Handle("/hosts.csv", {.status = 200, .body = "version;address\n1.0.4;http://host:1\n"});
    HttpClient client;
    std::optional<HttpResponse> result;
    std::thread::id callbackThread;
    // Turns false only after Get has returned, so a callback run from within Get would fail the
    // expectation inside it.
    bool insideGet = true;
    auto request = client.Get(server_.Url("/hosts.csv?time=1&filename=x"), kLimit, [&](const HttpResponse& response) {
        EXPECT_FALSE(insideGet);
        callbackThread = std::this_thread::get_id();
        result = response;
    });
    insideGet = false;
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(request->IsDone());

    // Finished on the worker, but nothing is delivered until a Pump.
    ASSERT_TRUE(WaitUntil([&] { return server_.FinishedConnections() == 1 && request->Progress() == 1.0f; }));
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(request->IsDone());

    // One Pump must be enough, because the wait above already saw the transfer finish.
    client.Pump();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "version;address\n1.0.4;http://host:1\n");
    EXPECT_EQ(result->error, "");
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(server_.RequestCount("/hosts.csv"), 1);
    EXPECT_EQ(client.Outstanding(), 0u);

    // Delivered once only.
    result.reset();
    client.Pump();
    EXPECT_FALSE(result.has_value());
}

// The field ok says whether the error text should be empty. The status and the body are expected
// unchanged in either case.
struct StatusCase {
    int status;
    const char* body;
    bool ok;
    // GoogleTest finds this by argument-dependent lookup and prints it for a failing case instead
    // of the raw bytes.
    friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << "status " << c.status; }
};

class HttpStatusTest : public HttpTest, public ::testing::WithParamInterface<StatusCase> {};

// A failed status does not discard the body: for 404 with "missing" the callback gets the status,
// the body and an error text together.
TEST_P(HttpStatusTest, FailedStatusIsAnError) {
    const auto& param = GetParam();
    server_.Handle("/file", {.status = param.status, .body = param.body});
    HttpClient client;
    std::optional<HttpResponse> result;
    client.Get(server_.Url("/file"), kLimit, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->status, param.status);
    EXPECT_EQ(result->body, param.body);
    EXPECT_EQ(result->error.empty(), param.ok) << result->error;
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
                         ::testing::Values(StatusCase{200, "ok", true}, StatusCase{204, "", true},
                                           StatusCase{404, "missing", false}, StatusCase{500, "boom", false},
                                           StatusCase{503, "", false}));

// No reply is registered for this path, so the server's own 404 is what arrives.
TEST_F(HttpTest, NotFoundCarriesTheStatusText) {
    HttpClient client;
    std::optional<HttpResponse> result;
    client.Get(server_.Url("/nowhere"), kLimit, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->status, 404);
    EXPECT_EQ(result->error, "404 Not Found");
}

TEST_F(HttpTest, RefusedPortGivesAnErrorText) {
    RefusingPort refusing;
    ASSERT_NE(refusing.Port(), 0);
    HttpClient client;
    std::optional<HttpResponse> result;
    auto request = client.Get("http://127.0.0.1:" + std::to_string(refusing.Port()) + "/ping", kLimit,
                              [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_FALSE(result->error.empty());
    // No HTTP answer was received, so there is no status to report and it stays 0.
    EXPECT_EQ(result->status, 0);
    EXPECT_TRUE(result->body.empty());
    EXPECT_TRUE(request->IsDone());
}

TEST_F(HttpTest, UntrustedCertificateIsRefused) {
    SelfSignedTlsServer tls;
    if (tls.Port() == 0) {
        GTEST_SKIP() << "the openssl command line is not available";
    }
    HttpClient client;
    std::optional<HttpResponse> result;
    client.Get("https://127.0.0.1:" + std::to_string(tls.Port()) + "/", kLimit,
               [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_FALSE(result->error.empty());
    // An error alone would also come from a failed connection. The word shows that the certificate
    // was the reason.
    EXPECT_NE(result->error.find("certificate"), std::string::npos) << result->error;
    EXPECT_TRUE(result->body.empty());
}

TEST_F(HttpTest, RefusedUrlIsAnsweredInTheNextPumpNotInsideGet) {
    HttpClient client;
    int calls = 0;
    std::string error;
    auto request = client.Get("file:///etc/passwd", kLimit, [&](const HttpResponse& response) {
        ++calls;
        error = response.error;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(request->IsDone());
    // The refusal needs no network, so it is ready for the very next Pump and no waiting loop is
    // used.
    client.Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(request->IsDone());
}

TEST_F(HttpTest, GetFromACallbackIsDeliveredInALaterPump) {
    server_.Handle("/a", {.body = "A"});
    HttpClient client;
    std::vector<std::string> order;
    client.Get(server_.Url("/a"), kLimit, [&](const HttpResponse& response) {
        order.push_back(response.body);
        // Refused at once, so it is ready immediately: still not in this Pump.
        client.Get("gopher://x", kLimit, [&](const HttpResponse&) { order.push_back("nested"); });
    });
    ASSERT_TRUE(PumpUntil(client, [&] { return !order.empty(); }));
    // The nested request was refused while this Pump was still delivering "A". Finding only "A"
    // shows that a Pump does not pick up results that its own callbacks create.
    ASSERT_EQ(order, std::vector<std::string>{"A"});
    client.Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "nested"}));
}

TEST_F(HttpTest, SlowResponseDoesNotBlockTheLoop) {
    // Holding after 0 bytes means that no part of the body is sent until ReleaseHeld.
    server_.Handle("/slow", {.body = "late body", .holdAfterBytes = 0});
    HttpClient client;
    bool delivered = false;
    auto request = client.Get(server_.Url("/slow"), kLimit, [&](const HttpResponse&) { delivered = true; });
    ASSERT_TRUE(WaitUntil([&] { return server_.RequestCount("/slow") == 1; }));

    // The loop keeps turning while the server holds the body back: a pump
    // that waited for the body would never come back before the release.
    for (int frame = 0; frame < 200; ++frame) {
        client.Pump();
    }
    EXPECT_EQ(server_.FinishedConnections(), 0);  // still held after every turn
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(request->IsDone());

    std::optional<HttpResponse> result;
    server_.Handle("/fast", {.body = "fast"});
    client.Get(server_.Url("/fast"), kLimit, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->body, "fast");
    EXPECT_FALSE(delivered);  // the slow one did not hold the fast one up

    server_.ReleaseHeld();
    ASSERT_TRUE(PumpUntil(client, [&] { return delivered; }));
    EXPECT_TRUE(request->IsDone());
}

TEST_F(HttpTest, ProgressMovesWhileTheBodyArrives) {
    std::string body(1 << 20, 'x');
    // Puts a letter at the start of each 4096-byte block: 'a' at 0, 'b' at 4096, and 'a' again at
    // 106496 after 26 blocks. With a uniform body, blocks arriving in the wrong order would go
    // unnoticed.
    for (std::size_t i = 0; i < body.size(); i += 4096) {
        body[i] = static_cast<char>('a' + (i / 4096) % 26);
    }
    // The server stops after 524288 of 1048576 bytes, so progress can reach 0.5 and then stays
    // below 1 until the release.
    server_.Handle("/big", {.body = body, .holdAfterBytes = body.size() / 2});
    HttpClient client;
    std::optional<HttpResponse> result;
    auto request = client.Get(server_.Url("/big"), kLimit, [&](const HttpResponse& response) { result = response; });
    EXPECT_EQ(request->Progress(), 0.0f);

    ASSERT_TRUE(PumpUntil(client, [&] { return request->Progress() >= 0.5f; }));
    EXPECT_LT(request->Progress(), 1.0f);
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(result.has_value());

    server_.ReleaseHeld();
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(result->error, "");
    EXPECT_EQ(result->body, body);
}

TEST_F(HttpTest, WholeTransferTimeOutIsAnError) {
    server_.Handle("/stuck", {.body = "never", .holdAfterBytes = 0});
    HttpClient client;
    // Set before Get so that the request runs under it. The reply is held and never released, so
    // only this limit can end the transfer.
    client.SetTimeout(300ms);
    EXPECT_EQ(client.Timeout(), 300ms);
    client.SetConnectTimeout(2s);
    EXPECT_EQ(client.ConnectTimeout(), 2s);
    std::optional<HttpResponse> result;
    client.Get(server_.Url("/stuck"), kLimit, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_FALSE(result->error.empty());
    // Leaves out the first letter so that both "Timed out" and "timed out" match.
    EXPECT_NE(result->error.find("imed out"), std::string::npos) << result->error;
}

TEST_F(HttpTest, DestroyingTheClientMidTransferNeitherHangsNorCallsBack) {
    server_.Handle("/held", {.body = std::string(4096, 'h'), .holdAfterBytes = 100});
    bool called = false;
    auto client = std::make_unique<HttpClient>();
    auto request = client->Get(server_.Url("/held"), kLimit, [&](const HttpResponse&) { called = true; });
    // Progress above 0 means that some of the 100 bytes have arrived, so the client is destroyed
    // with a transfer really under way.
    ASSERT_TRUE(WaitUntil([&] { return request->Progress() > 0.0f; }));
    client->Pump();
    // Queued ones are dropped as well.
    for (int i = 0; i < 20; ++i) {
        client->Get(server_.Url("/held"), kLimit, [&](const HttpResponse&) { called = true; });
    }
    // Nothing is ever released: a client that waited for the held transfer
    // would only come back once the server gave up on it, and the server would
    // then not have seen the client go.
    client.reset();
    EXPECT_FALSE(called);
    // The request handle outlives its client and can still be asked. It does not count as done,
    // because its result was never delivered.
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(WaitUntil([&] { return server_.SawClientDisconnect(); }));
}

TEST_F(HttpTest, ManyRequestsAtOnceAllArrive) {
    constexpr int kRequests = 30;  // more than run at once
    for (int i = 0; i < kRequests; ++i) {
        server_.Handle("/r" + std::to_string(i), {.body = "body " + std::to_string(i)});
    }
    HttpClient client;
    // Sized up front so that each callback fills its own slot, whatever order the answers arrive
    // in.
    std::vector<std::string> bodies(kRequests);
    int done = 0;
    for (int i = 0; i < kRequests; ++i) {
        // The index is captured by value because the loop variable has moved on, or is gone, by
        // the time the callback runs.
        client.Get(server_.Url("/r" + std::to_string(i)), kLimit, [&, i](const HttpResponse& response) {
            EXPECT_EQ(response.error, "");
            bodies[static_cast<std::size_t>(i)] = response.body;
            ++done;
        });
    }
    // Exact even if some transfers have already finished, because a request counts as outstanding
    // until a Pump delivers it.
    EXPECT_EQ(client.Outstanding(), static_cast<std::size_t>(kRequests));
    ASSERT_TRUE(PumpUntil(client, [&] { return done == kRequests; }));
    for (int i = 0; i < kRequests; ++i) {
        EXPECT_EQ(bodies[static_cast<std::size_t>(i)], "body " + std::to_string(i));
    }
    EXPECT_EQ(client.Outstanding(), 0u);
}

// The port refuses connections, so accepted requests fail as well, and quickly. The error text is
// what tells them apart from the 3 turned away for load.
TEST_F(HttpTest, RequestsBeyondTheBoundAreRefused) {
    RefusingPort refusing;
    const std::string url = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/";
    HttpClient client;
    std::size_t delivered = 0;
    std::size_t refusedForLoad = 0;
    // Captures by reference, so all the requests add to the same two totals.
    const auto count = [&](const HttpResponse& response) {
        ++delivered;
        EXPECT_FALSE(response.error.empty());
        if (response.error.find("too many") != std::string::npos) {
            ++refusedForLoad;
        }
    };
    for (std::size_t i = 0; i < HttpClient::kMaxOutstanding + 3; ++i) {
        client.Get(url, kLimit, count);
    }
    // Refusals for load are not reported from inside Get either. They wait for a Pump like other
    // results.
    EXPECT_EQ(delivered, 0u);
    // Requests turned away are answered too, so the total is the full bound plus 3.
    ASSERT_TRUE(PumpUntil(client, [&] { return delivered == HttpClient::kMaxOutstanding + 3; }));
    EXPECT_EQ(refusedForLoad, 3u);
    EXPECT_EQ(client.Outstanding(), 0u);

    // Room again once the results are delivered.
    std::optional<HttpResponse> result;
    client.Get(url, kLimit, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->error.find("too many"), std::string::npos);
}

// ---- body limits and short bodies ----

struct LimitCase {
    const char* name;
    std::size_t bodyBytes;
    std::size_t limit;
    bool announced;  // the server sends a Content-Length
    bool ok;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class HttpBodyLimitTest : public HttpTest, public ::testing::WithParamInterface<LimitCase> {};

// Covers a limit broken by the announced length and one broken only by the bytes that arrive. Both
// must give the same error text, an empty body and a log line.
TEST_P(HttpBodyLimitTest, BodyPastTheCallersLimitFailsTheTransfer) {
    const auto& param = GetParam();
    std::string body(param.bodyBytes, 'b');
    // An empty contentLength leaves the server to announce the real size, while kNoLength makes it
    // send no length at all.
    server_.Handle(
        "/body",
        {.body = body, .contentLength = param.announced ? std::nullopt : std::optional(LoopbackHttpServer::kNoLength)});
    HttpClient client;
    std::optional<HttpResponse> result;
    client.Get(server_.Url("/body"), param.limit, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    if (param.ok) {
        EXPECT_EQ(result->error, "");
        EXPECT_EQ(result->body, body);
        EXPECT_FALSE(log_.Contains("GET stopped"));
    } else {
        EXPECT_EQ(result->error, "the body is larger than " + std::to_string(param.limit) + " bytes");
        EXPECT_TRUE(result->body.empty()) << "a refused body is not handed on, not even in part";
        EXPECT_TRUE(log_.Contains("Http: GET stopped: the body is larger than")) << "the refusal is logged";
    }
}

// The limit is inclusive: 1000 bytes pass under 1000 and 1001 fail, each with and without a
// length. A limit of 0 lets an empty body through and refuses a single byte, so it does not mean
// unlimited.
INSTANTIATE_TEST_SUITE_P(Limits, HttpBodyLimitTest,
                         ::testing::Values(LimitCase{"AtTheLimit", 1000, 1000, true, true},
                                           LimitCase{"AtTheLimitWithoutLength", 1000, 1000, false, true},
                                           LimitCase{"OneOverAnnounced", 1001, 1000, true, false},
                                           LimitCase{"OneOverWithoutLength", 1001, 1000, false, false},
                                           LimitCase{"FarOverWithoutLength", 3 << 20, 64 << 10, false, false},
                                           LimitCase{"EmptyBodyUnderAZeroLimit", 0, 0, true, true},
                                           LimitCase{"AnyByteOverAZeroLimit", 1, 0, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The announced length alone refuses the body: the server never gets to
// send a byte of it.
TEST_F(HttpTest, AnnouncedLengthPastTheLimitIsRefusedBeforeTheBody) {
    server_.Handle("/huge", {.body = std::string(1 << 20, 'h'), .holdAfterBytes = 0});
    HttpClient client;
    std::optional<HttpResponse> result;
    client.Get(server_.Url("/huge"), 4096, [&](const HttpResponse& response) { result = response; });
    // The result must arrive while the body is still held. Releasing it before this wait would let
    // a client that counts bytes pass too.
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->error, "the body is larger than 4096 bytes");
    EXPECT_TRUE(result->body.empty());
    server_.ReleaseHeld();
}

// A clean close before the announced length is a failed transfer, not a
// short success.
TEST_F(HttpTest, BodyCutShortOfItsLengthIsAnError) {
    // The body is 16 bytes long against an announced 100, so the connection closes with 84 still
    // missing.
    server_.Handle("/cut", {.body = "key,value\nrow,1\n", .contentLength = 100});
    HttpClient client;
    std::optional<HttpResponse> result;
    client.Get(server_.Url("/cut"), kLimit, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    // The headers arrived whole, so the status is 200 although the transfer failed. Callers have
    // to look at the error and not just the status.
    EXPECT_EQ(result->status, 200);
    EXPECT_FALSE(result->error.empty()) << "a cut body passed as complete";
}

// Without a length the close is the end of the body: that is all HTTP says.
TEST_F(HttpTest, BodyWithoutALengthEndsAtTheClose) {
    server_.Handle("/unsized", {.body = "key,value\nrow,1\n", .contentLength = LoopbackHttpServer::kNoLength});
    HttpClient client;
    std::optional<HttpResponse> result;
    client.Get(server_.Url("/unsized"), kLimit, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->error, "");
    EXPECT_EQ(result->body, "key,value\nrow,1\n");
}

TEST_F(HttpTest, FacadeUsesTheCurrentClient) {
    server_.Handle("/ping", {.body = "pong"});
    // With no current client the facade still returns a request object. It is already done, its
    // callback never runs, and one error is logged.
    auto dropped = Http::Get(server_.Url("/ping"), kLimit, [](const HttpResponse&) { ADD_FAILURE() << "no client"; });
    EXPECT_TRUE(dropped->IsDone());
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);

    HttpClient client;
    Http::SetCurrent(&client);
    EXPECT_EQ(Http::Current(), &client);
    std::optional<HttpResponse> result;
    Http::Get(server_.Url("/ping"), kLimit, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->body, "pong");
    // The client is a local, so it is taken out of the facade before it goes out of scope.
    Http::SetCurrent(nullptr);
    // Only the second call reached the server, which shows that the dropped one was not kept and
    // sent later.
    EXPECT_EQ(server_.RequestCount("/ping"), 1);
}

}  // namespace
}  // namespace tarnvale::engine
