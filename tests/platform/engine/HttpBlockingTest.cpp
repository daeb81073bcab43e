/*
 * Sends blocking GET requests to an HTTP server on the loopback address and checks what comes
 * back. Replies are registered by path before the request goes out, and log lines are caught in
 * the fixture's sink so tests can look for them. The cases cover the body size limit, cancelling
 * from another thread, error texts and running out of time.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Http.h"
#include "platform/engine/Log.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tarnvale::engine {
namespace {

using namespace std::chrono_literals;
using tarnvale::test::LoopbackHttpServer;

class HttpBlockingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink(&log_);
        ASSERT_TRUE(server_.IsListening());
    }
    // Clears the sink because log_ dies with the fixture, and a log line written after that would
    // reach a destroyed object.
    void TearDown() override { Log::SetSink(nullptr); }

    void Serve(const std::string& path, std::string body) {
        LoopbackHttpServer::Reply reply;
        reply.body = std::move(body);
        server_.Handle(path, reply);
    }

    CaptureLogSink log_;
    LoopbackHttpServer server_;
};

struct SizeCase {
    const char* name;
    std::size_t bodyBytes;
    std::size_t maxBodyBytes;
    bool accepted;
};

class HttpBlockingSizeTest : public HttpBlockingTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HttpBlockingSizeTest, TheAnswerIsReadUpToTheLimitOnly) {
    const auto& c = GetParam();
    Serve("/answer", std::string(c.bodyBytes, 'k'));
    const HttpResponse response = Http::GetBlocking(server_.Url("/answer"), 10s, c.maxBodyBytes);
    if (c.accepted) {
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.body.size(), c.bodyBytes);
        EXPECT_EQ(response.status, 200);
        EXPECT_FALSE(log_.Contains("larger than"));
    } else {
        EXPECT_EQ(response.error, "the answer is larger than " + std::to_string(c.maxBodyBytes) + " bytes");
        EXPECT_TRUE(response.body.empty());
        EXPECT_TRUE(log_.Contains("Http: GET stopped: the answer is larger than"));
    }
}

// The limit is inclusive: 16384 bytes pass under a limit of 16384 and 16385 fail. A limit of 0
// means no byte at all, not unlimited.
INSTANTIATE_TEST_SUITE_P(Sizes, HttpBlockingSizeTest,
                         ::testing::Values(SizeCase{"Empty", 0, 16, true}, SizeCase{"AtTheLimit", 16384, 16384, true},
                                           SizeCase{"OneByteOver", 16385, 16384, false},
                                           SizeCase{"FarOver", 8 * 1024 * 1024, 16384, false},
                                           SizeCase{"NothingAllowed", 1, 0, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Only the cancel can end this in time: the reply comes after 60 s and the request may last an
// hour, yet the result must be ready within 30 s.
TEST_F(HttpBlockingTest, ACancelledRequestEndsWhileTheServerIsStillSilent) {
    LoopbackHttpServer::Reply reply;
    reply.body = "late";
    reply.delay = 60s;
    server_.Handle("/slow", reply);
    // Declared before the future, whose destructor waits for the task, so the flag outlives the
    // thread that reads it.
    std::atomic<bool> cancelled{false};
    auto pending = std::async(std::launch::async, [&] {
        return Http::GetBlocking(server_.Url("/slow"), std::chrono::hours(1), 1024, [&] { return cancelled.load(); });
    });
    // Waiting at the server, and still waiting a moment later.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Cancelling before the request has reached the server would not test a transfer in flight, so
    // this waits for the server to count it.
    while (server_.RequestCount("/slow") == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(server_.RequestCount("/slow"), 1);
    EXPECT_EQ(pending.wait_for(0s), std::future_status::timeout);
    cancelled = true;
    ASSERT_EQ(pending.wait_for(30s), std::future_status::ready);
    const HttpResponse response = pending.get();
    EXPECT_EQ(response.error, "the request was cancelled");
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpBlockingTest, ACancelTestThatNeverSaysSoChangesNothing) {
    Serve("/answer", "sid:60:60:websocket");
    int asked = 0;
    const HttpResponse response = Http::GetBlocking(server_.Url("/answer"), 10s, 1024, [&asked] {
        ++asked;
        return false;
    });
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "sid:60:60:websocket");
}

TEST_F(HttpBlockingTest, FailuresKeepTheirErrorTexts) {
    const HttpResponse missing = Http::GetBlocking(server_.Url("/nothing"), 10s, 1024);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "404 Not Found");
    const HttpResponse scheme = Http::GetBlocking("ftp://127.0.0.1/x", 10s, 1024);
    EXPECT_EQ(scheme.error, "unsupported URL (http and https only)");

    LoopbackHttpServer::Reply reply;
    reply.body = "late";
    reply.delay = 30s;
    server_.Handle("/slow", reply);
    // The 200 ms limit runs out long before the 30 s delay. Only a non-empty error is required,
    // not its wording.
    const HttpResponse timedOut = Http::GetBlocking(server_.Url("/slow"), 200ms, 1024);
    EXPECT_FALSE(timedOut.error.empty());
    EXPECT_TRUE(timedOut.body.empty());
}

}  // namespace
}  // namespace tarnvale::engine
