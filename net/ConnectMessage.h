/*
 * Holds a connect frame's endpoint and query; encoding builds the bytes from these fields, while
 * Deserialize fills them and keeps a copy of the received bytes.
 */
#pragma once

#include <memory>
#include <string>

#include "net/Message.h"

namespace tarnvale {

// "1::" [endpoint] ["?" query]
class ConnectMessage final : public Message {
public:
    static constexpr std::uint8_t QUERY_SEPARATOR = '?';

    ConnectMessage() = default;
    // endPoint_ is inherited, so it is assigned in the body; an initializer list cannot name it.
    explicit ConnectMessage(std::string endPoint) { endPoint_ = std::move(endPoint); }

    MessageTypes Type() const override { return MessageTypes::Connect; }
    std::string EventName() const override { return "connect"; }
    std::optional<Bytes> GetEncoded() const override;

    const std::string& Query() const { return query_; }
    void SetQuery(std::string query) { query_ = std::move(query); }

    static std::shared_ptr<ConnectMessage> Deserialize(ByteView rawData);

private:
    std::string query_;
};

}  // namespace tarnvale
