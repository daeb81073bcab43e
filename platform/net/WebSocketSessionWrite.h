#pragma once

// Sending messages and closing, for both kinds of session.

#include "platform/net/WebSocketSessionImpl.h"

namespace tarnvale::platform::websocket_session {

template <bool Tls>
void Session<Tls>::WriteNext() {
    if (finished_ || closeStarted_) {
        DropPending();  // accepted just before the close: too late now
        return;
    }
    auto next = TakeNext();
    if (!next) {
        if (closeRequested_ && !HasQueued()) {
            StartCloseHandshake();
        }
        return;
    }
    current_ = std::move(*next);
    ws_->text(current_.text);
    ws_->async_write(asio::buffer(current_.data),
                     [self = Self()](beast::error_code ec, std::size_t) { self->OnWritten(ec); });
}

template <bool Tls>
void Session<Tls>::OnWritten(beast::error_code ec) {
    WriteDone();
    current_ = Outgoing{};
    if (finished_) {
        DropPending();
        return;
    }
    if (ec) {
        if (closeRequested_) {
            Finish(WebSocketCloseInfo{}, std::nullopt);
        } else {
            Fail("Send to " + Where() + " failed: " + ec.message());
        }
        return;
    }
    onSent.Raise();
    WriteNext();
}

template <bool Tls>
void Session<Tls>::DoClose() {
    if (finished_ || closeRequested_) {
        return;
    }
    closeRequested_ = true;
    if (!upgraded_) {
        // Abandon the connect in progress; its handler finishes.
        resolver_.cancel();
        if (ws_) {
            beast::error_code ignored;
            beast::get_lowest_layer(*ws_).socket().close(ignored);
        }
        return;
    }
    // What was sent before the close still goes out first.
    if (!HasQueued()) {
        StartCloseHandshake();
    } else {
        WriteNext();
    }
}

template <bool Tls>
void Session<Tls>::StartCloseHandshake() {
    if (closeStarted_) {
        return;
    }
    closeStarted_ = true;
    ws_->async_close(websocket::close_code::normal, [self = Self()](beast::error_code ec) {
        if (ec) {
            self->Finish(WebSocketCloseInfo{}, std::nullopt);
            return;
        }
        WebSocketCloseInfo info;
        info.code = self->ws_->reason().code != websocket::close_code::none
                        ? static_cast<int>(self->ws_->reason().code)
                        : static_cast<int>(websocket::close_code::normal);
        info.reason = std::string(self->ws_->reason().reason.c_str());
        info.wasClean = true;
        self->Finish(info, std::nullopt);
    });
}

template <bool Tls>
void Session<Tls>::CutConnection() {
    DropPending();
    if (ws_) {
        // A failed upgrade leaves the stream's own timer running; with
        // both timeouts off it is cancelled, so the thread can end.
        websocket::stream_base::timeout off{};
        off.handshake_timeout = websocket::stream_base::none();
        off.idle_timeout = websocket::stream_base::none();
        off.keep_alive_pings = false;
        ws_->set_option(off);
        beast::error_code ignored;
        auto& socket = beast::get_lowest_layer(*ws_).socket();
        if (socket.is_open()) {
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
    }
}

}  // namespace tarnvale::platform::websocket_session
