#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tarnvale::test {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: a free port, one accept
// thread, one thread per connection, canned replies per path. Every wait is
// bounded and wakes when the server stops; the destructor stops and joins.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        // Waits before the status line is sent.
        std::chrono::milliseconds delay{0};
        // Sends only this many body bytes, then waits for ReleaseHeld() (or
        // the server stopping) before sending the rest.
        std::size_t holdAfterBytes = static_cast<std::size_t>(-1);
        // The Content-Length sent: the body's size unless set (more than the
        // body is a body cut short by a clean close); kNoLength sends none,
        // so the close ends the body.
        std::optional<std::size_t> contentLength = std::nullopt;
    };
    static constexpr std::size_t kNoLength = static_cast<std::size_t>(-1);

    static constexpr int kMaxConnections = 64;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool IsListening() const { return listenFd_ >= 0; }
    std::uint16_t Port() const { return port_; }
    std::string Url(std::string_view path) const;

    // Path without the query string; unknown paths get 404.
    void Handle(const std::string& path, Reply reply);
    void ReleaseHeld();

    // Requests that reached a handler or the 404, by path.
    int RequestCount(const std::string& path) const;
    // Every request's path with its query, in arrival order.
    std::vector<std::string> Targets() const;
    // Connections that got through their reply or were cut by the client.
    int FinishedConnections() const;
    // True once a held reply has noticed its peer went away.
    bool SawClientDisconnect() const;

private:
    void AcceptLoop();
    void Serve(int fd);
    bool SendAll(int fd, std::string_view data);
    bool WaitFor(std::chrono::milliseconds timeout);  // false when stopping

    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    int wakeFds_[2] = {-1, -1};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    bool released_ = false;
    bool sawDisconnect_ = false;
    int finished_ = 0;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> counts_;
    std::vector<std::string> targets_;
    std::vector<std::thread> connections_;
    std::thread acceptThread_;
};

}  // namespace tarnvale::test
