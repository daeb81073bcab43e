#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/MessageTypes.h"

namespace tarnvale {

using MessageBytes = std::vector<std::uint8_t>;

// One socket.io message. A received message is built on the socket's receive
// thread and never changed after it is queued for the main thread.
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual MessageTypes Type() const = 0;
    // The whole frame as received; absent on messages built for sending.
    virtual const std::optional<MessageBytes>& RawData() const = 0;
    virtual std::optional<std::int32_t> Id() const = 0;
    // Empty when the message has no name.
    virtual std::string EventName() const = 0;
    // Empty means the default endpoint.
    virtual const std::string& EndPoint() const = 0;
    virtual void SetEndPoint(std::string endPoint) = 0;
    // For events and acks: the envelope's args, the event record's bytes.
    virtual std::optional<MessageBytes> GetData() const = 0;
    // The frame to send; absent for kinds that are never sent.
    virtual std::optional<MessageBytes> GetEncoded() const = 0;
    virtual std::int32_t Priority() const = 0;
};

}  // namespace tarnvale
