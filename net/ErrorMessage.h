/*
 * Models an error frame from the server: Deserialize fills one in, and the getters tell an absent
 * reason or advice from an empty one.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/Message.h"

namespace tarnvale {

// "7::" [endpoint] ":" reason "+" advice; received only.
class ErrorMessage final : public Message {
public:
    static constexpr std::uint8_t REASON_SEPARATOR = '+';

    ErrorMessage() = default;

    MessageTypes Type() const override { return MessageTypes::Error; }
    std::string EventName() const override { return "error"; }

    const std::optional<std::string>& Reason() const { return reason_; }
    const std::optional<std::string>& Advice() const { return advice_; }

    static std::shared_ptr<ErrorMessage> Deserialize(ByteView rawData);

private:
    // Set only together with advice_, when the payload holds at least one '+'.
    std::optional<std::string> reason_;
    std::optional<std::string> advice_;
};

}  // namespace tarnvale
