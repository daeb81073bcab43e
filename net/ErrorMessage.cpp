/*
 * Parses a received error frame, keeping the raw bytes even when the frame doesn't split into its
 * four parts.
 */
#include "net/ErrorMessage.h"

namespace tarnvale {

std::shared_ptr<ErrorMessage> ErrorMessage::Deserialize(ByteView rawData) {
    auto message = std::make_shared<ErrorMessage>();
    message->rawData_ = Bytes(rawData.begin(), rawData.end());
    const auto parts = Split(rawData, SEPARATOR, 4);
    if (parts.size() == 4) {
        message->endPoint_ = ToText(parts[2]);
        message->data_ = Bytes(parts[3].begin(), parts[3].end());
        // Without a '+' reason and advice stay absent, yet the text remains in data_.
        const auto pieces = Split(parts[3], REASON_SEPARATOR);
        if (pieces.size() >= 2) {
            message->reason_ = ToText(pieces[0]);
            message->advice_ = ToText(pieces[1]);
        }
    }
    return message;
}

}  // namespace tarnvale
