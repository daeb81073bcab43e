/*
 * Explicitly instantiates StartUpgrade and OnUpgraded of Session<true> in this translation unit.
 */
#include "platform/net/WebSocketSessionUpgrade.h"

namespace tarnvale::platform::websocket_session {

template void Session<true>::StartUpgrade();
template void Session<true>::OnUpgraded(beast::error_code);

}  // namespace tarnvale::platform::websocket_session
