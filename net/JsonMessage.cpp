/*
 * Encodes and decodes JSON frames, keeping the payload as text that is parsed only when an object
 * is asked for.
 */
#include "net/JsonMessage.h"

namespace tarnvale {

std::optional<Message::Bytes> JsonMessage::GetEncoded() const {
    Bytes out = EncodeHead('4', false);
    Append(out, text_);
    return out;
}

void JsonMessage::SerializeObject(const nlohmann::json& value) { text_ = value.dump(); }

// The last argument turns off parse exceptions; DeserializeObject checks is_discarded() instead.
nlohmann::json JsonMessage::ParseText() const { return nlohmann::json::parse(text_, nullptr, false); }

std::shared_ptr<JsonMessage> JsonMessage::Deserialize(ByteView rawData) {
    auto message = std::make_shared<JsonMessage>();
    if (const auto body = message->ReadFourPartFrame(rawData)) {
        message->text_ = ToText(*body);
    }
    return message;
}

}  // namespace tarnvale
