/*
 * Instantiates the writing and closing steps of Session<true>, from WriteNext to CutConnection, in
 * this translation unit.
 */
#include "platform/net/WebSocketSessionWrite.h"

namespace tarnvale::platform::websocket_session {

template void Session<true>::WriteNext();
template void Session<true>::OnWritten(beast::error_code);
template void Session<true>::DoClose();
template void Session<true>::StartCloseHandshake();
template void Session<true>::CutConnection();

}  // namespace tarnvale::platform::websocket_session
