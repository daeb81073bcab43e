/*
 * Builds, encodes and decodes named game events. When sending, the constructor wraps name,
 * arguments and priority in an envelope kept in data_, and GetEncoded later puts the frame head
 * before it. When receiving, Deserialize keeps the envelope bytes and reads name and priority from
 * them, while the arguments are decoded from data_ again on each GetData. Ids for acknowledgements
 * come from one counter shared by all messages.
 */
#include "net/EventMessage.h"

#include <limits>

#include "foundation/tools/Console.h"
#include "records/codec/ProtoLoader.h"
#include "records/protocol/ProtoPairNameArgs.h"

namespace tarnvale {

namespace {

// Adds one under the caller's lock; past the largest id (where the sum would
// turn negative) it starts again at 0.
std::int32_t NextId(engine::Static<std::int32_t>& counter) {
    std::int32_t& value = counter.Get();
    // The test comes before the addition because signed overflow is undefined: 2147483647 gives 0,
    // and 0 gives 1.
    value = value == std::numeric_limits<std::int32_t>::max() ? 0 : value + 1;
    return value;
}

}  // namespace

EventMessage::EventMessage(const std::string& eventName, MessageBytes args, std::string endPoint, AckCallBack callBack,
                           std::int32_t priority) {
    endPoint_ = std::move(endPoint);
    callBack_ = std::move(callBack);
    // Only an event that waits for an answer uses up an id.
    if (callBack_) {
        id_ = GetAckID();
    }
    data_ = EncodeEnvelope(eventName, std::move(args), priority);
}

std::int32_t EventMessage::GetAckID() {
    // The counter is static, so messages built on different threads would race for it without the
    // lock.
    std::lock_guard lock(ackLock_);
    return NextId(ackId_);
}

std::optional<Message::Bytes> EventMessage::GetEncoded() const {
    Bytes out = EncodeHead('5', static_cast<bool>(callBack_));
    if (data_) {
        out.insert(out.end(), data_->begin(), data_->end());
    }
    return out;
}

std::optional<Message::Bytes> EventMessage::EncodeEnvelope(const std::string& eventName, Bytes args,
                                                           std::int32_t priority) {
    auto encoded = ProtoLoader::Serialize(ProtoPairNameArgs(eventName, std::move(args), priority));
    if (!encoded) {
        Console::Error("EventMessage::EventMessage() Exception:", encoded.Error().message);
        return std::nullopt;
    }
    return std::move(*encoded);
}

std::optional<Message::Bytes> EventMessage::EnvelopeArgs(const std::optional<Bytes>& data) {
    if (!data || data->empty()) {
        return std::nullopt;
    }
    auto envelope = ProtoLoader::Deserialize<ProtoPairNameArgs>(*data);
    if (!envelope) {
        // Fails silently, unlike Deserialize, which reports the same broken envelope.
        return std::nullopt;
    }
    return envelope->args;
}

std::shared_ptr<EventMessage> EventMessage::Deserialize(ByteView rawData, MessageDecoder::Complaints* complaints) {
    auto message = std::make_shared<EventMessage>();
    const auto body = message->ReadFourPartFrame(rawData);
    if (body && !body->empty()) {
        message->data_ = Bytes(body->begin(), body->end());
        auto envelope = ProtoLoader::Deserialize<ProtoPairNameArgs>(*body);
        if (envelope) {
            // A decoded envelope may still lack a name; it then becomes the empty string.
            message->eventName_ = envelope->name.value_or("");
            message->priority_ = envelope->priority;
        } else {
            // Kept with its data and no name, so it reaches the unbound path.
            MessageDecoder::Complaints::Write(
                complaints, "EventMessage::Deserialize( rawData ) Exception: " + envelope.Error().message);
        }
    }
    return message;
}

}  // namespace tarnvale
