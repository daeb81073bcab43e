// Feeds arbitrary text to the reader of the socket.io handshake answer
// ("sid:heartbeat:close:transports") and to the check the client makes before
// it puts the session id into the socket's path.
#include <cstddef>
#include <cstdint>

#include "net/Handshake.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnvale;
    const auto text = fuzz::Text(fuzz::Bytes(data, size));
    const auto handshake = Handshake::LoadFromString(text);
    if (handshake) {
        (void)handshake->HadError();
        (void)handshake->HeartbeatInterval();
        (void)Handshake::IsUsableSid(handshake->SID);
    }
    (void)Handshake::IsUsableSid(text);
    return 0;
}
