/*
 * Holds one text message, built from a string to send or by Deserialize() from a received frame.
 * GetEncoded() produces the frame, and EventName() gives the same "message" for every instance.
 */
#pragma once

#include <memory>
#include <string>

#include "net/Message.h"

namespace tarnvale {

// "3:" [id] ":" [endpoint] ":" text
class TextMessage final : public Message {
public:
    TextMessage() = default;
    explicit TextMessage(std::string text) : text_(std::move(text)) {}

    MessageTypes Type() const override { return MessageTypes::Text; }
    std::string EventName() const override { return "message"; }
    std::optional<Bytes> GetEncoded() const override;

    const std::string& Text() const { return text_; }

    static std::shared_ptr<TextMessage> Deserialize(ByteView rawData);

private:
    std::string text_;
};

}  // namespace tarnvale
