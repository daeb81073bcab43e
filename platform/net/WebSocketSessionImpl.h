#pragma once

// The WebSocket client's session on its own I/O thread, shared by the plain
// and the TLS kind. Only platform/net includes this.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "platform/engine/AsciiText.h"
#include "platform/net/RedactedUrl.h"
#include "platform/net/WebSocket.h"

namespace tarnvale::platform::websocket_session {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = boost::asio::ssl;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using Clock = std::chrono::steady_clock;

struct ParsedUrl {
    bool ok = false;
    bool tls = false;
    std::string host;  // without brackets
    std::string port;
    std::string target;      // path and query
    std::string hostHeader;  // as the Host header wants it
};

ParsedUrl ParseUrl(const std::string& url);

// One attachable handler. The slot is swapped under a lock and called
// through a copy, so a setter never waits for a running handler.
template <class... Args>
class EventSlot {
public:
    using Fn = std::function<void(Args...)>;

    void Set(Fn fn) {
        auto next = fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr;
        std::lock_guard lock(mutex_);
        fn_ = std::move(next);
    }

    void Raise(Args... args) const {
        std::shared_ptr<const Fn> fn;
        {
            std::lock_guard lock(mutex_);
            fn = fn_;
        }
        if (fn) {
            (*fn)(args...);
        }
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Fn> fn_;
};

class SessionBase : public std::enable_shared_from_this<SessionBase> {
public:
    virtual ~SessionBase() = default;

    WebSocketState State() const { return state_.load(); }

    void Start() {
        bool expected = false;
        if (!started_.compare_exchange_strong(expected, true)) {
            return;
        }
        work_.emplace(asio::make_work_guard(ioc_));
        auto self = shared_from_this();
        asio::post(ioc_, [self] { self->Begin(); });
        thread_ = std::thread([self] {
            self->threadId_.store(std::this_thread::get_id());
            self->ioc_.run();
        });
    }

    bool Send(WebSocket::Bytes data, bool text) {
        if (state_.load() != WebSocketState::Open) {
            return false;
        }
        std::size_t waitingMessages = 0;
        std::size_t waitingBytes = 0;
        bool accepted = false;
        bool kick = false;
        {
            std::lock_guard lock(queueMutex_);
            waitingMessages = pending_.size() + (writing_ ? 1 : 0);
            // The first in line (being written, or next) never counts
            // against what waits behind it, however large it is.
            waitingBytes = pendingBytes_;
            if (!writing_ && !pending_.empty()) {
                waitingBytes -= pending_.front().data.size();
            }
            if (waitingMessages < options_.maxQueuedMessages && waitingBytes < options_.maxQueuedBytes) {
                pendingBytes_ += data.size();
                pending_.push_back({std::move(data), text});
                accepted = true;
                kick = !writing_ && !kickPosted_;
                kickPosted_ = kickPosted_ || kick;
            }
        }
        if (!accepted) {
            ReportFullQueue(waitingMessages, waitingBytes);
            return false;
        }
        if (kick) {
            std::weak_ptr<SessionBase> weak = shared_from_this();
            asio::post(ioc_, [weak] {
                if (auto self = weak.lock()) {
                    self->WriteNext();
                }
            });
        }
        return true;
    }

    void CloseAsync() {
        bool expected = false;
        if (started_.compare_exchange_strong(expected, true)) {
            // Never connected: nothing to tear down and no thread to tell.
            SetClosedState();
            return;
        }
        auto state = state_.load();
        while (state == WebSocketState::Connecting || state == WebSocketState::Open) {
            if (state_.compare_exchange_weak(state, WebSocketState::Closing)) {
                std::weak_ptr<SessionBase> weak = shared_from_this();
                asio::post(ioc_, [weak] {
                    if (auto self = weak.lock()) {
                        self->DoClose();
                    }
                });
                return;
            }
        }
    }

    void Close() {
        CloseAsync();
        if (OnOwnThread()) {
            return;
        }
        WaitClosed(options_.closeTimeout + std::chrono::seconds(1));
    }

    // The facade is going away: no more events, close, and let the thread end.
    void Shutdown() {
        onOpen.Set(nullptr);
        onMessage.Set(nullptr);
        onError.Set(nullptr);
        onClose.Set(nullptr);
        onSent.Set(nullptr);
        CloseAsync();
        if (!thread_.joinable()) {
            return;
        }
        if (OnOwnThread()) {
            // The thread keeps this session alive until its run ends.
            thread_.detach();
            return;
        }
        if (!WaitClosed(options_.closeTimeout + std::chrono::seconds(1))) {
            std::weak_ptr<SessionBase> weak = shared_from_this();
            asio::post(ioc_, [weak] {
                if (auto self = weak.lock()) {
                    self->Finish(WebSocketCloseInfo{}, std::nullopt);
                }
            });
        }
        thread_.join();
    }

    EventSlot<> onOpen;
    EventSlot<const WebSocket::Bytes&, bool> onMessage;
    EventSlot<const std::string&> onError;
    EventSlot<const WebSocketCloseInfo&> onClose;
    EventSlot<> onSent;

    std::size_t QueuedMessages() const {
        std::lock_guard lock(queueMutex_);
        return pending_.size() + (writing_ ? 1 : 0);
    }
    std::size_t QueuedBytes() const {
        std::lock_guard lock(queueMutex_);
        return pendingBytes_ + writingBytes_;
    }

protected:
    SessionBase(std::string url, ParsedUrl parsed, WebSocketOptions options)
        : url_(std::move(url)), parsed_(std::move(parsed)), options_(std::move(options)), resolver_(ioc_) {}

    // All of these run on the socket's thread.
    virtual void Begin() = 0;
    // Starts writing the next message, or the close handshake once asked for
    // and nothing waits.
    virtual void WriteNext() = 0;
    virtual void DoClose() = 0;
    virtual void CutConnection() = 0;

    bool OnOwnThread() const { return std::this_thread::get_id() == threadId_.load(); }

    bool MarkOpen() {
        auto expected = WebSocketState::Connecting;
        return state_.compare_exchange_strong(expected, WebSocketState::Open);
    }

    void SetClosedState() {
        {
            std::lock_guard lock(stateMutex_);
            state_.store(WebSocketState::Closed);
        }
        stateChanged_.notify_all();
    }

    bool WaitClosed(std::chrono::milliseconds timeout) {
        std::unique_lock lock(stateMutex_);
        return stateChanged_.wait_for(lock, timeout, [this] { return state_.load() == WebSocketState::Closed; });
    }

    // The one way a session ends: state Closed, then the error (if any) and
    // the close event, then the thread is let go.
    void Finish(WebSocketCloseInfo info, std::optional<std::string> error) {
        if (finished_) {
            return;
        }
        finished_ = true;
        resolver_.cancel();
        CutConnection();
        SetClosedState();
        if (error) {
            onError.Raise(*error);
        }
        onClose.Raise(info);
        work_.reset();
    }

    void Fail(std::string error) { Finish(WebSocketCloseInfo{}, std::move(error)); }

    struct Outgoing {
        WebSocket::Bytes data;
        bool text = false;
    };

    // The next message to write, now marked as being written; none when
    // nothing waits or a write is under way.
    std::optional<Outgoing> TakeNext() {
        std::lock_guard lock(queueMutex_);
        kickPosted_ = false;
        if (writing_ || pending_.empty()) {
            return std::nullopt;
        }
        Outgoing next = std::move(pending_.front());
        pending_.pop_front();
        pendingBytes_ -= next.data.size();
        writingBytes_ = next.data.size();
        writing_ = true;
        return next;
    }

    void WriteDone() {
        std::lock_guard lock(queueMutex_);
        writing_ = false;
        writingBytes_ = 0;
    }

    bool HasQueued() const {
        std::lock_guard lock(queueMutex_);
        return writing_ || !pending_.empty();
    }

    // What waits is let go with the connection; a write under way keeps its
    // buffer until it completes.
    void DropPending() {
        std::lock_guard lock(queueMutex_);
        pending_.clear();
        pendingBytes_ = 0;
    }

    // A peer that stopped reading: the socket fails once, on its own thread.
    void ReportFullQueue(std::size_t messages, std::size_t bytes) {
        if (fullReported_.exchange(true)) {
            return;
        }
        std::string text = "Outgoing queue to " + parsed_.host + ":" + parsed_.port +
                           " is full: " + std::to_string(messages) + " messages, " + std::to_string(bytes) +
                           " bytes wait to be written";
        std::weak_ptr<SessionBase> weak = shared_from_this();
        asio::post(ioc_, [weak, text = std::move(text)]() mutable {
            if (auto self = weak.lock()) {
                self->Fail(std::move(text));
            }
        });
    }

    std::string url_;
    ParsedUrl parsed_;
    WebSocketOptions options_;
    asio::io_context ioc_;
    tcp::resolver resolver_;
    Clock::time_point deadline_{};
    bool finished_ = false;
    bool closeRequested_ = false;

private:
    std::atomic<WebSocketState> state_{WebSocketState::Connecting};
    // What Send accepted, in order: any thread adds, the socket's thread takes.
    mutable std::mutex queueMutex_;
    std::deque<Outgoing> pending_;  // guarded by queueMutex_
    std::size_t pendingBytes_ = 0;  // guarded by queueMutex_
    std::size_t writingBytes_ = 0;  // guarded by queueMutex_
    bool writing_ = false;          // guarded by queueMutex_
    bool kickPosted_ = false;       // guarded by queueMutex_: a WriteNext is on its way
    std::atomic<bool> fullReported_{false};
    std::mutex stateMutex_;
    std::condition_variable stateChanged_;
    std::atomic<bool> started_{false};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
    std::thread thread_;
    std::atomic<std::thread::id> threadId_{};
};

template <bool Tls>
class Session final : public SessionBase {
public:
    // TLS is asio's own stream over Beast's TCP stream: its close goes through
    // the documented teardown hooks of websocket/ssl.hpp, which every
    // compiler we build with accepts.
    using Next = std::conditional_t<Tls, ssl::stream<beast::tcp_stream>, beast::tcp_stream>;
    using Stream = websocket::stream<Next>;

    Session(std::string url, ParsedUrl parsed, WebSocketOptions options)
        : SessionBase(std::move(url), std::move(parsed), std::move(options)) {}

private:
    std::shared_ptr<Session> Self() { return std::static_pointer_cast<Session>(shared_from_this()); }

    std::chrono::milliseconds Remaining() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        return std::max(left, std::chrono::milliseconds(1));
    }

    std::string Where() const { return parsed_.host + ":" + parsed_.port; }

    // Each group of steps is defined in its own header and compiled once per
    // kind in a file of its own (WebSocket<Kind><Group>.cpp): Beast's
    // composed operations are the heavy part of the build, and apart they
    // compile in parallel.
    // Resolve, connect, TLS (WebSocketSessionConnect.h).
    void Begin() override;
    bool MakeTlsContext(std::string& problem);
    void OnResolved(beast::error_code ec, tcp::resolver::results_type results);
    void OnConnected(beast::error_code ec);
    void OnTls(beast::error_code ec);
    // The WebSocket upgrade (WebSocketSessionUpgrade.h).
    void StartUpgrade();
    void OnUpgraded(beast::error_code ec);
    // Receiving (WebSocketSessionRead.h).
    void StartRead();
    void OnRead(beast::error_code ec);
    // Sending and closing (WebSocketSessionWrite.h).
    void WriteNext() override;
    void OnWritten(beast::error_code ec);
    void DoClose() override;
    void StartCloseHandshake();
    void CutConnection() override;

    std::unique_ptr<ssl::context> sslContext_;
    std::optional<Stream> ws_;
    beast::flat_buffer readBuffer_;
    Outgoing current_;  // the message being written; its buffer lives until the write completes
    bool upgraded_ = false;
    bool closeStarted_ = false;
};

std::shared_ptr<SessionBase> MakePlainSession(std::string url, ParsedUrl parsed, WebSocketOptions options);
std::shared_ptr<SessionBase> MakeTlsSession(std::string url, ParsedUrl parsed, WebSocketOptions options);

}  // namespace tarnvale::platform::websocket_session
