#include "net/AckMessage.h"

#include <limits>

#include "foundation/tools/Console.h"
#include "records/codec/ProtoLoader.h"
#include "records/protocol/ProtoPairNameArgs.h"

namespace tarnvale {

std::int32_t AckMessage::GetAckID() {
    std::lock_guard lock(ackLock_);
    std::int32_t& value = ackId_.Get();
    value = value == std::numeric_limits<std::int32_t>::max() ? 0 : value + 1;
    return value;
}

std::optional<Message::Bytes> AckMessage::GetEncoded() const {
    Bytes out = EncodeHead('6', static_cast<bool>(callBack_));
    if (data_) {
        out.insert(out.end(), data_->begin(), data_->end());
    }
    return out;
}

std::shared_ptr<AckMessage> AckMessage::Deserialize(ByteView rawData, MessageDecoder::Complaints* complaints) {
    auto message = std::make_shared<AckMessage>();
    message->rawData_ = Bytes(rawData.begin(), rawData.end());
    const auto parts = Split(rawData, SEPARATOR, 4);
    if (parts.size() != 4) {
        return message;
    }
    message->endPoint_ = ToText(parts[2]);
    // Only the first '+' ends the id: the envelope after it may hold '+'
    // bytes of its own, which a split at every '+' would cut off.
    const auto pieces = Split(parts[3], ID_SEPARATOR, 2);
    if (pieces.size() < 2) {
        return message;
    }
    const auto id = ParseId(pieces[0]);
    if (!id) {
        return message;
    }
    message->id_ = id;
    message->data_ = Bytes(pieces[1].begin(), pieces[1].end());
    if (!pieces[1].empty()) {
        auto envelope = ProtoLoader::Deserialize<ProtoPairNameArgs>(pieces[1]);
        if (envelope) {
            message->priority_ = envelope->priority;
        } else {
            // The same report as an event's broken envelope: one text to look for.
            MessageDecoder::Complaints::Write(
                complaints, "EventMessage::Deserialize( rawData ) Exception: " + envelope.Error().message);
        }
    }
    return message;
}

}  // namespace tarnvale
