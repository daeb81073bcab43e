/*
 * Compiles the connect steps for sockets without TLS, where OnConnected goes straight on to
 * StartUpgrade.
 */
#include "platform/net/WebSocketSessionConnect.h"

namespace tarnvale::platform::websocket_session {

template void Session<false>::Begin();
template void Session<false>::OnResolved(beast::error_code, tcp::resolver::results_type);
template void Session<false>::OnConnected(beast::error_code);

}  // namespace tarnvale::platform::websocket_session
