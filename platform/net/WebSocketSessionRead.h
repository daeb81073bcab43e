/*
 * Keeps one read pending from the upgrade until the session ends. The first read error stops the
 * loop and decides how the session finishes: clean close, requested close or failure.
 */
#pragma once

// Receiving messages, for both kinds of session.

#include "platform/net/WebSocketSessionImpl.h"

namespace tarnvale::platform::websocket_session {

template <bool Tls>
void Session<Tls>::StartRead() {
    ws_->async_read(readBuffer_, [self = Self()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
}

template <bool Tls>
void Session<Tls>::OnRead(beast::error_code ec) {
    // Finish closes the socket, which completes the pending read; the close event is already out
    // by then.
    if (finished_) {
        return;
    }
    if (!ec) {
        const auto data = readBuffer_.cdata();
        const auto* first = static_cast<const std::uint8_t*>(data.data());
        WebSocket::Bytes bytes(first, first + data.size());
        readBuffer_.consume(readBuffer_.size());
        const bool text = ws_->got_text();
        // The buffer and the text flag describe the finished message, so both are taken before
        // this. The next OnRead can't overtake the handler below, as one thread runs both.
        StartRead();
        onMessage.Raise(bytes, text);
        return;
    }
    if (ec == websocket::error::closed) {
        WebSocketCloseInfo info;
        info.code = ws_->reason().code;
        info.reason = std::string(ws_->reason().reason.c_str());
        info.wasClean = true;
        Finish(info, std::nullopt);
        return;
    }
    if (closeRequested_) {
        Finish(WebSocketCloseInfo{}, std::nullopt);
        return;
    }
    Fail("Connection to " + Where() + " lost: " + ec.message());
}

}  // namespace tarnvale::platform::websocket_session
