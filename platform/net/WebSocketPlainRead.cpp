/*
 * Compiles the read loop for sockets without TLS, separately from the other steps.
 */
#include "platform/net/WebSocketSessionRead.h"

namespace tarnvale::platform::websocket_session {

template void Session<false>::StartRead();
template void Session<false>::OnRead(beast::error_code);

}  // namespace tarnvale::platform::websocket_session
