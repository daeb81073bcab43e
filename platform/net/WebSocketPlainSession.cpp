/*
 * Creates the session without TLS behind a SessionBase pointer; it must be shared, since Start
 * calls shared_from_this.
 */
#include "platform/net/WebSocketSessionImpl.h"

namespace tarnvale::platform::websocket_session {

std::shared_ptr<SessionBase> MakePlainSession(std::string url, ParsedUrl parsed, WebSocketOptions options) {
    return std::make_shared<Session<false>>(std::move(url), std::move(parsed), std::move(options));
}

}  // namespace tarnvale::platform::websocket_session
