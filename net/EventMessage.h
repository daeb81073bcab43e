#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "net/Message.h"
#include "net/MessageDecoder.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// The handler of an acknowledgement: the acknowledged event's record bytes.
using AckCallBack = std::function<void(const std::optional<MessageBytes>& data)>;

// "5:" [id ["+"]] ":" [endpoint] ":" envelope. Every game event travels as
// one of these, its name and priority inside the envelope.
class EventMessage final : public Message {
public:
    // An empty message, for the decoder.
    EventMessage() = default;
    // Only a name, as the client's own "open" message.
    explicit EventMessage(std::string eventName) { eventName_ = std::move(eventName); }
    // For sending: wraps `args` (an encoded record) in the envelope. With a
    // callback the message takes the next acknowledgement id.
    EventMessage(const std::string& eventName, MessageBytes args, std::string endPoint, AckCallBack callBack,
                 std::int32_t priority);

    MessageTypes Type() const override { return MessageTypes::Event; }
    std::optional<Bytes> GetEncoded() const override;
    std::optional<Bytes> GetData() const override { return EnvelopeArgs(data_); }

    const AckCallBack& CallBack() const { return callBack_; }

    // The next acknowledgement id: 1 first, and 0 after the largest.
    static std::int32_t GetAckID();

    // A broken envelope is logged to `complaints` when given, else straight to the log.
    static std::shared_ptr<EventMessage> Deserialize(ByteView rawData,
                                                     MessageDecoder::Complaints* complaints = nullptr);

    // Envelope helpers shared with acknowledgements. Absent when `data` is
    // absent, empty or not an envelope.
    static std::optional<Bytes> EnvelopeArgs(const std::optional<Bytes>& data);
    static std::optional<Bytes> EncodeEnvelope(const std::string& eventName, Bytes args, std::int32_t priority);

private:
    AckCallBack callBack_;

    static inline std::mutex ackLock_;
    static inline engine::Static<std::int32_t> ackId_{0};
};

}  // namespace tarnvale
