#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarnvale::platform {

// The four ready states, with the numbers the socket.io client reports.
enum class WebSocketState : int { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

struct WebSocketOptions {
    // One PEM certificate (a CA, or a server's own self-signed one) trusted on
    // top of the system store. Empty: the system store alone.
    std::string extraTrustedCertificatePem;
    // Bounds the whole opening: name lookup, TCP connect, TLS and the upgrade.
    std::chrono::milliseconds connectTimeout{15000};
    // Bounds the closing handshake; a peer that doesn't answer is cut off.
    std::chrono::milliseconds closeTimeout{5000};
    // Bounds what waits to be written. A Send is refused once this many
    // messages wait (the one being written included), or at least this many
    // bytes wait behind the one being written; the socket then fails (error
    // and close events), since a peer that stopped reading is as good as
    // gone. A large message under way never counts against the small ones
    // behind it, and what waits never passes the bound by more than one.
    std::size_t maxQueuedMessages = 1024;
    std::size_t maxQueuedBytes = 1024 * 1024;
};

struct WebSocketCloseInfo {
    int code = 1006;  // 1006: the connection ended without a close frame
    std::string reason;
    bool wasClean = false;
};

// A WebSocket client for ws:// and wss:// addresses, without sub-protocols.
// Every socket runs on a thread of its own; the open, message, error and close
// events are raised on that thread, in that order of life: at most one open,
// any number of messages (and sent notices), then (after a failure) one error
// and one close.
// wss:// certificates are checked against the system trust store and the
// address's host name (or IP address). Error texts name the host and port,
// never the path or query (they carry session ids).
class WebSocket {
public:
    using Bytes = std::vector<std::uint8_t>;
    using OpenHandler = std::function<void()>;
    using MessageHandler = std::function<void(const Bytes& data, bool isText)>;
    using ErrorHandler = std::function<void(const std::string& message)>;
    using CloseHandler = std::function<void(const WebSocketCloseInfo& info)>;
    using SentHandler = std::function<void()>;

    // Never fails here: a bad address is reported by the error event once
    // ConnectAsync runs.
    static std::shared_ptr<WebSocket> Create(std::string url, WebSocketOptions options = {});

    virtual ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    virtual const std::string& Url() const = 0;
    // Connecting from creation until the socket opens or fails.
    virtual WebSocketState ReadyState() const = 0;

    // An empty handler detaches. A setter never waits for the socket's
    // thread (so it may be called from a handler, or under a lock that a
    // handler takes); a raise already under way may still reach the old
    // handler, so a handler must not capture anything that dies before the
    // socket does. Handlers must not throw.
    virtual void SetOnOpen(OpenHandler handler) = 0;
    virtual void SetOnMessage(MessageHandler handler) = 0;
    virtual void SetOnError(ErrorHandler handler) = 0;
    virtual void SetOnClose(CloseHandler handler) = 0;
    // Raised on the socket's thread each time a message has been written out,
    // so a sender can hand over the next one.
    virtual void SetOnSent(SentHandler handler) = 0;

    // Starts the socket's thread and the connection; later calls do nothing.
    virtual void ConnectAsync() = 0;

    // Each call is one WebSocket message, sent in call order. False (and
    // nothing sent) unless the socket is Open, or when its queue is full
    // (see WebSocketOptions), which also fails the socket.
    [[nodiscard]] virtual bool Send(Bytes data) = 0;
    [[nodiscard]] virtual bool SendText(std::string text) = 0;
    // What Send accepted and the network has not taken yet, the message
    // being written included: messages and their bytes. Any thread.
    virtual std::size_t QueuedMessages() const = 0;
    virtual std::size_t QueuedBytes() const = 0;

    // Starts the closing handshake (or abandons a connect in progress).
    virtual void CloseAsync() = 0;
    // As CloseAsync, then waits until the socket is Closed (bounded by the
    // close timeout). On the socket's own thread it only starts the close.
    virtual void Close() = 0;

protected:
    WebSocket() = default;
};

}  // namespace tarnvale::platform
