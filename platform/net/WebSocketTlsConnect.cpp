/*
 * Instantiates the connecting steps of Session<true>, from Begin and MakeTlsContext to OnTls, so
 * that their code is emitted in this translation unit.
 */
#include "platform/net/WebSocketSessionConnect.h"

namespace tarnvale::platform::websocket_session {

template void Session<true>::Begin();
template bool Session<true>::MakeTlsContext(std::string&);
template void Session<true>::OnResolved(beast::error_code, tcp::resolver::results_type);
template void Session<true>::OnConnected(beast::error_code);
template void Session<true>::OnTls(beast::error_code);

}  // namespace tarnvale::platform::websocket_session
