/*
 * Serves canned HTTP replies over loopback sockets so tests can script delays, held bodies and cut
 * connections. The constructor opens the listener and starts the accept thread, which gives each
 * connection a thread running Serve: read the request head, look up the reply by path, send it,
 * close. One mutex guards replies, counters and flags, and the condition variable wakes threads
 * waiting on a delay or a held body. Threads blocked in poll are woken through a pipe instead, so
 * stopping has to signal both.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tarnvale::test {

namespace {

constexpr std::size_t kMaxRequestBytes = 16 * 1024;
constexpr int kReadTimeoutMs = 5000;
constexpr int kHoldCheckMs = 20;
constexpr auto kMaxHold = std::chrono::seconds(30);

const char* ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// Asks without blocking whether the client has gone. A hang-up flag from poll settles it;
// otherwise a one-byte peek returning 0 means end of stream. Peeking leaves any unread bytes in
// the socket.
bool PeerClosed(int fd) {
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    if (::poll(&p, 1, 0) <= 0) {
        return false;
    }
    if ((p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
        return true;
    }
    char byte;
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    if (::pipe2(wakeFds_, O_CLOEXEC) != 0) {
        return;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return;
    }
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // the kernel picks a free port
    socklen_t length = sizeof address;
    // Port 0 lets the kernel choose, so getsockname has to read the chosen port back into
    // `address` before it can be published.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return;
    }
    // Set after every step has succeeded, so a failed setup leaves IsListening() false and the
    // port 0. The thread starts last because it polls listenFd_.
    listenFd_ = fd;
    port_ = ntohs(address.sin_port);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // The flag changes under the mutex so that a thread between testing its condition and
        // going to sleep can't miss the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (wakeFds_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(wakeFds_[1], &byte, 1);
    }
    // The accept thread is joined first because it appends to connections_; after that the vector
    // can be walked without a lock. The descriptors are closed last, once no thread polls them.
    if (acceptThread_.joinable()) {
        acceptThread_.join();
    }
    for (auto& connection : connections_) {
        connection.join();
    }
    if (listenFd_ >= 0) {
        ::close(listenFd_);
    }
    for (const int fd : wakeFds_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackHttpServer::Handle(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

void LoopbackHttpServer::ReleaseHeld() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

std::vector<std::string> LoopbackHttpServer::Targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

int LoopbackHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

int LoopbackHttpServer::FinishedConnections() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

bool LoopbackHttpServer::SawClientDisconnect() const {
    std::lock_guard lock(mutex_);
    return sawDisconnect_;
}

bool LoopbackHttpServer::WaitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value, so running the full time gives true and stopping
    // gives false. A ReleaseHeld() notification doesn't cut a delay short, as the predicate looks
    // at stopping_ alone.
    return !changed_.wait_for(lock, timeout, [this] { return stopping_; });
}

bool LoopbackHttpServer::SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
        // that would end the test process. send may take part of the data, so the loop drops what
        // went out and goes on.
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void LoopbackHttpServer::AcceptLoop() {
    // Bounded: at most kMaxConnections are served, and the loop ends when the
    // server stops.
    while (static_cast<int>(connections_.size()) < kMaxConnections) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // The wake byte is left unread in the pipe, so it stays readable and one write wakes the
        // accept loop and every connection still reading its request.
        if ((fds[1].revents & POLLIN) != 0) {
            return;
        }
        if ((fds[0].revents & POLLIN) == 0) {
            continue;
        }
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        connections_.emplace_back([this, fd] {
            Serve(fd);
            ::close(fd);
            {
                std::lock_guard lock(mutex_);
                ++finished_;
            }
            changed_.notify_all();
        });
    }
}

void LoopbackHttpServer::Serve(int fd) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        // Checked before each read, so the text can pass the limit by up to one 4096-byte buffer
        // before the connection is dropped.
        if (request.size() > kMaxRequestBytes) {
            return;
        }
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, kReadTimeoutMs);
        if (ready <= 0 || (fds[1].revents & POLLIN) != 0) {
            return;
        }
        char buffer[4096];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(got));
    }

    // "GET /path?query HTTP/1.1"
    const auto firstSpace = request.find(' ');
    // With no first space, npos + 1 wraps to 0 and this search is harmless; the check below
    // rejects the request.
    const auto secondSpace = request.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos) {
        return;
    }
    std::string path = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const std::string target = path;
    // For "/a?x=1" the target keeps the whole text while the path becomes "/a", the key for both
    // counts and replies.
    if (const auto query = path.find('?'); query != std::string::npos) {
        path.resize(query);
    }

    Reply reply;
    {
        // The reply is copied under the lock, so Handle() may replace it while this one is being
        // sent.
        std::lock_guard lock(mutex_);
        ++counts_[path];
        targets_.push_back(target);
        if (const auto it = replies_.find(path); it != replies_.end()) {
            reply = it->second;
        } else {
            reply.status = 404;
            reply.body = "not found";
        }
    }

    if (reply.delay.count() > 0 && !WaitFor(reply.delay)) {
        return;
    }

    const std::size_t length = reply.contentLength.value_or(reply.body.size());
    const std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) +
                             "\r\nContent-Type: " + reply.contentType +
                             (length == kNoLength ? "" : "\r\nContent-Length: " + std::to_string(length)) +
                             "\r\nConnection: close\r\n\r\n";
    // With the default hold this is the whole body and the hold below is skipped. A 10-byte body
    // held after 4 sends 4 now and 6 after the release; a hold of 0 sends just the head first.
    const std::size_t first = std::min(reply.holdAfterBytes, reply.body.size());
    if (!SendAll(fd, head) || !SendAll(fd, std::string_view(reply.body).substr(0, first))) {
        return;
    }
    if (first < reply.body.size()) {
        const auto giveUp = std::chrono::steady_clock::now() + kMaxHold;
        while (true) {
            {
                std::unique_lock lock(mutex_);
                // The condition variable can't watch a socket, so the wait ends every 20 ms to
                // look for a departed client. released_ stays set, so replies held after the first
                // release pass straight through.
                if (changed_.wait_for(lock, std::chrono::milliseconds(kHoldCheckMs),
                                      [this] { return stopping_ || released_; })) {
                    // Stopping wins over a release: the rest of the body is not sent.
                    if (stopping_) {
                        return;
                    }
                    break;
                }
            }
            if (PeerClosed(fd)) {
                std::lock_guard lock(mutex_);
                sawDisconnect_ = true;
                return;
            }
            if (std::chrono::steady_clock::now() > giveUp) {
                return;
            }
        }
        if (!SendAll(fd, std::string_view(reply.body).substr(first))) {
            return;
        }
    }
    ::shutdown(fd, SHUT_WR);
}

}  // namespace tarnvale::test
