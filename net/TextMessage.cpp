#include "net/TextMessage.h"

namespace tarnvale {

std::optional<Message::Bytes> TextMessage::GetEncoded() const {
    Bytes out = EncodeHead('3', false);
    Append(out, text_);
    return out;
}

std::shared_ptr<TextMessage> TextMessage::Deserialize(ByteView rawData) {
    auto message = std::make_shared<TextMessage>();
    if (const auto body = message->ReadFourPartFrame(rawData)) {
        message->text_ = ToText(*body);
    } else {
        // Too few parts: the whole frame is the text ("3:::" reads as "3:::").
        message->text_ = ToText(rawData);
    }
    return message;
}

}  // namespace tarnvale
