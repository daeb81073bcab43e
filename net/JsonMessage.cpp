#include "net/JsonMessage.h"

namespace tarnvale {

std::optional<Message::Bytes> JsonMessage::GetEncoded() const {
    Bytes out = EncodeHead('4', false);
    Append(out, text_);
    return out;
}

std::shared_ptr<JsonMessage> JsonMessage::Deserialize(ByteView rawData) {
    auto message = std::make_shared<JsonMessage>();
    message->rawData_ = Bytes(rawData.begin(), rawData.end());
    const auto parts = Split(rawData, SEPARATOR, 4);
    if (parts.size() == 4) {
        message->id_ = ParseId(parts[1]);
        message->endPoint_ = ToText(parts[2]);
        message->text_ = ToText(parts[3]);
    }
    return message;
}

}  // namespace tarnvale
