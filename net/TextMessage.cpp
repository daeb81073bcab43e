#include "net/TextMessage.h"

namespace tarnvale {

std::optional<Message::Bytes> TextMessage::GetEncoded() const {
    Bytes out = EncodeHead('3', false);
    Append(out, text_);
    return out;
}

std::shared_ptr<TextMessage> TextMessage::Deserialize(ByteView rawData) {
    auto message = std::make_shared<TextMessage>();
    message->rawData_ = Bytes(rawData.begin(), rawData.end());
    const auto parts = Split(rawData, SEPARATOR, 4);
    if (parts.size() == 4) {
        message->id_ = ParseId(parts[1]);
        message->endPoint_ = ToText(parts[2]);
        message->text_ = ToText(parts[3]);
    } else {
        // Too few parts: the whole frame is the text ("3:::" reads as "3:::").
        message->text_ = ToText(rawData);
    }
    return message;
}

}  // namespace tarnvale
