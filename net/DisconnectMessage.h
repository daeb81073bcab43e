/*
 * Models a disconnect frame that carries just an endpoint, which encoding appends to a fixed
 * prefix.
 */
#pragma once

#include <memory>
#include <string>

#include "net/Message.h"

namespace tarnvale {

// "0::" [endpoint]
class DisconnectMessage final : public Message {
public:
    DisconnectMessage() = default;
    explicit DisconnectMessage(std::string endPoint) { endPoint_ = std::move(endPoint); }

    MessageTypes Type() const override { return MessageTypes::Disconnect; }
    std::string EventName() const override { return "disconnect"; }
    std::optional<Bytes> GetEncoded() const override;

    // Malformed input still yields a message, so a non-null result does not prove the frame was
    // well formed.
    static std::shared_ptr<DisconnectMessage> Deserialize(ByteView rawData);
};

}  // namespace tarnvale
