/*
 * Turns the connected stream into an open WebSocket: StartUpgrade sends the HTTP upgrade, and
 * OnUpgraded starts the read loop and raises the open event.
 */
#pragma once

// The WebSocket upgrade, for both kinds of session.

#include "platform/net/WebSocketSessionImpl.h"

namespace tarnvale::platform::websocket_session {

template <bool Tls>
void Session<Tls>::StartUpgrade() {
    // The websocket stream keeps its own timeouts from here on, so the TCP stream's timer is
    // switched off first.
    beast::get_lowest_layer(*ws_).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = Remaining();
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_->set_option(timeouts);
    ws_->set_option(websocket::stream_base::decorator(
        [](websocket::request_type& request) { request.set(beast::http::field::user_agent, "Tarnvale"); }));
    ws_->async_handshake(parsed_.hostHeader, parsed_.target,
                         [self = Self()](beast::error_code ec) { self->OnUpgraded(ec); });
}

template <bool Tls>
void Session<Tls>::OnUpgraded(beast::error_code ec) {
    if (ec) {
        if (closeRequested_) {
            Finish(WebSocketCloseInfo{}, std::nullopt);
        } else {
            Fail("WebSocket upgrade at " + RedactedUrl(url_) + " failed: " + ec.message());
        }
        return;
    }
    upgraded_ = true;
    websocket::stream_base::timeout timeouts{};
    // Beast applies handshake_timeout to the closing handshake too, so the close limit replaces
    // what was left of the opening's.
    timeouts.handshake_timeout = options_.closeTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_->set_option(timeouts);
    // Reading starts before the open event, yet no message can come ahead of it: OnRead needs this
    // thread, which is busy until onOpen returns.
    StartRead();
    // A close asked for during the upgrade wins: its posted step follows.
    if (MarkOpen()) {
        onOpen.Raise();
    }
}

}  // namespace tarnvale::platform::websocket_session
