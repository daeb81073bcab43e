/*
 * Explicitly instantiates StartRead and OnRead of Session<true> in this translation unit.
 */
#include "platform/net/WebSocketSessionRead.h"

namespace tarnvale::platform::websocket_session {

template void Session<true>::StartRead();
template void Session<true>::OnRead(beast::error_code);

}  // namespace tarnvale::platform::websocket_session
