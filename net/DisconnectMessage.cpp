/*
 * Turns a disconnect frame into a message and back, with the endpoint as its one variable part.
 */
#include "net/DisconnectMessage.h"

namespace tarnvale {

std::optional<Message::Bytes> DisconnectMessage::GetEncoded() const {
    Bytes out{'0', SEPARATOR, SEPARATOR};
    Append(out, endPoint_);
    return out;
}

std::shared_ptr<DisconnectMessage> DisconnectMessage::Deserialize(ByteView rawData) {
    auto message = std::make_shared<DisconnectMessage>();
    message->rawData_ = Bytes(rawData.begin(), rawData.end());
    const auto parts = Split(rawData, SEPARATOR, 3);
    // A short frame or an empty endpoint, as in "0::", leaves endPoint_ as constructed.
    if (parts.size() == 3 && !parts[2].empty()) {
        message->endPoint_ = ToText(parts[2]);
    }
    return message;
}

}  // namespace tarnvale
