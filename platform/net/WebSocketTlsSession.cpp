/*
 * Builds a Session<true> from the moved-in arguments and returns it as a shared SessionBase.
 */
#include "platform/net/WebSocketSessionImpl.h"

namespace tarnvale::platform::websocket_session {

std::shared_ptr<SessionBase> MakeTlsSession(std::string url, ParsedUrl parsed, WebSocketOptions options) {
    return std::make_shared<Session<true>>(std::move(url), std::move(parsed), std::move(options));
}

}  // namespace tarnvale::platform::websocket_session
