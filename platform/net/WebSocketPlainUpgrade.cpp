/*
 * Compiles the upgrade for sockets without TLS, which OnConnected enters directly.
 */
#include "platform/net/WebSocketSessionUpgrade.h"

namespace tarnvale::platform::websocket_session {

template void Session<false>::StartUpgrade();
template void Session<false>::OnUpgraded(beast::error_code);

}  // namespace tarnvale::platform::websocket_session
