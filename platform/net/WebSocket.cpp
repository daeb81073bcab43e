/*
 * Parses a web socket address and puts a plain or TLS session behind the WebSocket interface. The
 * constructor parses once and picks the session by scheme; later calls are forwarded to it. An
 * address that fails to parse does not stop construction: the result goes to the session without
 * ok having been set.
 */
#include "platform/net/WebSocket.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/net/WebSocketSessionImpl.h"

namespace tarnvale::platform {

namespace websocket_session {

// Sets ok only at the very end, so host, port, target and header count only when it is set.
ParsedUrl ParseUrl(const std::string& url) {
    ParsedUrl parsed;
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        return parsed;
    }
    const std::string scheme = engine::AsciiText::Lower(url.substr(0, schemeEnd));
    if (scheme != "ws" && scheme != "wss") {
        return parsed;
    }
    // Set before the remaining checks, so the choice of session follows the scheme even if a later
    // part is refused.
    parsed.tls = scheme == "wss";
    const std::string rest = url.substr(schemeEnd + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    const std::string authority = rest.substr(0, authorityEnd);
    std::string target = authorityEnd == std::string::npos ? "/" : rest.substr(authorityEnd);
    // User info and fragments are refused outright, not stripped.
    if (authority.empty() || authority.find('@') != std::string::npos || target.find('#') != std::string::npos) {
        return parsed;
    }
    // A request target has to begin with a slash, so "?x=1" becomes "/?x=1".
    if (target.front() == '?') {
        target.insert(target.begin(), '/');
    }

    std::string host;
    std::string portText;
    // Colons inside brackets belong to an IPv6 host, so a port is looked for only after the
    // closing bracket. The host is stored without its brackets.
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos) {
            return parsed;
        }
        host = authority.substr(1, close - 1);
        const std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return parsed;
            }
            portText = after.substr(1);
        }
    } else {
        const auto colon = authority.rfind(':');
        host = authority.substr(0, colon);
        if (colon != std::string::npos) {
            portText = authority.substr(colon + 1);
        }
    }
    if (host.empty()) {
        return parsed;
    }
    const int defaultPort = parsed.tls ? 443 : 80;
    int port = defaultPort;
    // An empty port, as in "host:", falls back to the default; 0 and 65536 are refused.
    if (!portText.empty()) {
        const auto given = engine::AsciiText::ParseWhole<int>(portText);
        if (!given || *given < 1 || *given > 65535) {
            return parsed;
        }
        port = *given;
    }
    parsed.host = host;
    parsed.port = std::to_string(port);
    parsed.target = target;
    const bool v6 = host.find(':') != std::string::npos;
    // The brackets go back on for the header, where the host's colons would otherwise run into the
    // port.
    parsed.hostHeader = v6 ? "[" + host + "]" : host;
    // Only an unusual port is named: under wss, 8443 gives "host:8443" but 443 gives "host".
    if (port != defaultPort) {
        parsed.hostHeader += ":" + parsed.port;
    }
    parsed.ok = true;
    return parsed;
}

}  // namespace websocket_session

namespace {

using namespace websocket_session;

class BeastWebSocket final : public WebSocket {
public:
    BeastWebSocket(std::string url, WebSocketOptions options) : url_(std::move(url)) {
        // Parses the member, because the parameter has already been moved from.
        ParsedUrl parsed = ParseUrl(url_);
        if (parsed.tls) {
            session_ = MakeTlsSession(url_, std::move(parsed), std::move(options));
        } else {
            session_ = MakePlainSession(url_, std::move(parsed), std::move(options));
        }
    }

    // The session is shared and may have other holders, so releasing this pointer alone need not
    // end it; Shutdown is called explicitly.
    ~BeastWebSocket() override { session_->Shutdown(); }

    const std::string& Url() const override { return url_; }
    WebSocketState ReadyState() const override { return session_->State(); }
    void SetOnOpen(OpenHandler handler) override { session_->onOpen.Set(std::move(handler)); }
    void SetOnMessage(MessageHandler handler) override { session_->onMessage.Set(std::move(handler)); }
    void SetOnError(ErrorHandler handler) override { session_->onError.Set(std::move(handler)); }
    void SetOnClose(CloseHandler handler) override { session_->onClose.Set(std::move(handler)); }
    void SetOnSent(SentHandler handler) override { session_->onSent.Set(std::move(handler)); }
    void ConnectAsync() override { session_->Start(); }
    bool Send(Bytes data) override { return session_->Send(std::move(data), false); }
    // The flag marks the message as text; Send passes false for binary data. The characters are
    // copied into a byte buffer.
    bool SendText(std::string text) override { return session_->Send(Bytes(text.begin(), text.end()), true); }
    std::size_t QueuedMessages() const override { return session_->QueuedMessages(); }
    std::size_t QueuedBytes() const override { return session_->QueuedBytes(); }
    void CloseAsync() override { session_->CloseAsync(); }
    void Close() override { session_->Close(); }

private:
    std::string url_;
    std::shared_ptr<SessionBase> session_;
};

}  // namespace

WebSocket::~WebSocket() = default;

// Callers see only the interface. Nothing here starts the session; that waits for ConnectAsync,
// which leaves room to set the handlers first.
std::shared_ptr<WebSocket> WebSocket::Create(std::string url, WebSocketOptions options) {
    return std::make_shared<BeastWebSocket>(std::move(url), std::move(options));
}

}  // namespace tarnvale::platform
