#pragma once

#include "net/Message.h"

namespace tarnvale {

// Never sent; received noop frames are dropped before a message is made.
class NoopMessage final : public Message {
public:
    NoopMessage() = default;
    MessageTypes Type() const override { return MessageTypes::Noop; }
};

}  // namespace tarnvale
