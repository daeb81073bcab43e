/*
 * Writes and reads the connect frame, whose third field holds both endpoint and query:
 * "1::/chat?x=1" gives "/chat" and "x=1".
 */
#include "net/ConnectMessage.h"

namespace tarnvale {

std::optional<Message::Bytes> ConnectMessage::GetEncoded() const {
    Bytes out{'1', SEPARATOR, SEPARATOR};
    Append(out, endPoint_);
    // Without a query the mark is left out too, so the frame ends after the endpoint.
    if (!query_.empty()) {
        out.push_back(QUERY_SEPARATOR);
        Append(out, query_);
    }
    return out;
}

std::shared_ptr<ConnectMessage> ConnectMessage::Deserialize(ByteView rawData) {
    auto message = std::make_shared<ConnectMessage>();
    message->rawData_ = Bytes(rawData.begin(), rawData.end());
    const auto parts = Split(rawData, SEPARATOR, 3);
    // With fewer parts, endpoint and query stay as constructed.
    if (parts.size() == 3) {
        const auto pieces = Split(parts[2], QUERY_SEPARATOR);
        if (!pieces.empty()) {
            message->endPoint_ = ToText(pieces[0]);
        }
        if (pieces.size() > 1) {
            message->query_ = ToText(pieces[1]);
        }
    }
    return message;
}

}  // namespace tarnvale
