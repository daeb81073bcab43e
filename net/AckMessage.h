#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "net/EventMessage.h"

namespace tarnvale {

// "6::" [endpoint] ":" id "+" envelope, as the server acknowledges an event.
class AckMessage final : public Message {
public:
    AckMessage() = default;

    MessageTypes Type() const override { return MessageTypes::Ack; }
    std::optional<Bytes> GetEncoded() const override;
    std::optional<Bytes> GetData() const override { return EventMessage::EnvelopeArgs(data_); }

    const AckCallBack& CallBack() const { return callBack_; }

    // The acknowledgements' own id counter, apart from the events'.
    static std::int32_t GetAckID();

    // A broken envelope is logged to `complaints` when given, else straight to the log.
    static std::shared_ptr<AckMessage> Deserialize(ByteView rawData, MessageDecoder::Complaints* complaints = nullptr);

private:
    AckCallBack callBack_;

    static inline std::mutex ackLock_;
    static inline engine::Static<std::int32_t> ackId_{0};
};

}  // namespace tarnvale
