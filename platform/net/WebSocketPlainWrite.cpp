/*
 * Compiles sending and closing for sockets without TLS, including WriteNext, DoClose and
 * CutConnection, which SessionBase calls as virtuals.
 */
#include "platform/net/WebSocketSessionWrite.h"

namespace tarnvale::platform::websocket_session {

template void Session<false>::WriteNext();
template void Session<false>::OnWritten(beast::error_code);
template void Session<false>::DoClose();
template void Session<false>::StartCloseHandshake();
template void Session<false>::CutConnection();

}  // namespace tarnvale::platform::websocket_session
