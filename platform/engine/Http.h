#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace tarnvale::engine {

struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;  // empty = success
    // The server said how long the body is; without a length the body ends
    // where the connection closed, so a clean close may have cut it.
    bool lengthAnnounced = false;
};

// A running GET. Progress (0..1) moves on the worker thread and reaches 1
// once the result is ready for the next Pump; IsDone turns true on the main
// thread, when the result is delivered.
class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    float Progress() const { return progress_.load(std::memory_order_relaxed); }
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    const std::string& Url() const { return url_; }

private:
    friend class HttpClient;
    friend class Http;

    std::string url_;
    std::atomic<float> progress_{0.0f};
    std::atomic<bool> done_{false};
};

// GET over libcurl on one worker thread that runs every transfer at once.
// Results wait in a queue until Pump() hands them to their callbacks on the
// main thread, always in a Pump after the Get that started them. Destroying
// the client aborts what is in flight, and no callback runs after that.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t kMaxOutstanding = 256;  // queued + running
    static constexpr std::size_t kMaxRunning = 8;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A body past `maxBodyBytes` (announced or received) fails the transfer
    // with a log line and an error text; the body is then empty.
    std::shared_ptr<HttpRequest> Get(std::string url, std::size_t maxBodyBytes, Callback done);
    // Main thread: delivers the results that were ready when it was called.
    void Pump();

    // Apply to requests started afterwards.
    void SetConnectTimeout(std::chrono::milliseconds timeout);
    void SetTimeout(std::chrono::milliseconds timeout);  // the whole transfer
    std::chrono::milliseconds ConnectTimeout() const;
    std::chrono::milliseconds Timeout() const;

    // Requests whose callbacks have not been delivered yet.
    std::size_t Outstanding() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Static facade over the current client (installed by the runtime).
class Http {
public:
    static void SetCurrent(HttpClient* client);
    static HttpClient* Current();
    // With no client installed the request is logged and dropped: it reports
    // done at once and its callback never runs.
    static std::shared_ptr<HttpRequest> Get(std::string url, std::size_t maxBodyBytes, HttpClient::Callback done);
    // One GET on the calling thread, which it blocks for at most `timeout`
    // (connecting included). An answer of more than `maxBodyBytes` stops the
    // transfer with an error (logged), so a server can't make it read without
    // end. `cancelled`, when given, is asked several times a second and ends
    // the transfer with an error once it answers true. Needs no installed
    // client; the same schemes, certificate checks and error texts as Get.
    static HttpResponse GetBlocking(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBodyBytes,
                                    const std::function<bool()>& cancelled = {});
};

}  // namespace tarnvale::engine
