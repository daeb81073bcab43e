#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/IMessage.h"

namespace tarnvale {

// The base of every message kind; on its own it is the unknown kind.
class Message : public IMessage {
public:
    static constexpr std::uint8_t SEPARATOR = ':';
    static constexpr std::uint8_t ID_SEPARATOR = '+';

    using Bytes = MessageBytes;
    using ByteView = std::span<const std::uint8_t>;

    MessageTypes Type() const override { return MessageTypes::Unknown; }
    const std::optional<Bytes>& RawData() const override { return rawData_; }
    std::optional<std::int32_t> Id() const override { return id_; }
    std::string EventName() const override { return eventName_; }
    virtual void SetEventName(std::string eventName) { eventName_ = std::move(eventName); }
    const std::string& EndPoint() const override { return endPoint_; }
    void SetEndPoint(std::string endPoint) override { endPoint_ = std::move(endPoint); }
    std::optional<Bytes> GetData() const override { return std::nullopt; }
    std::optional<Bytes> GetEncoded() const override { return std::nullopt; }
    std::int32_t Priority() const override { return priority_; }

    // Event and ack: the envelope bytes; error: the frame's fourth part.
    const std::optional<Bytes>& Data() const { return data_; }

    // Cuts `bytes` at `separator`. With a limit N > 0, after N-1 parts the
    // rest (separators included) is the last part. The rest after the last
    // separator taken is a part only when it is not empty.
    static std::vector<ByteView> Split(ByteView bytes, std::uint8_t separator, int limit = 0);
    // A signed 32-bit decimal, or absent ("", "12+", out of range).
    static std::optional<std::int32_t> ParseId(ByteView part);
    static std::string ToText(ByteView part) { return std::string(part.begin(), part.end()); }

protected:
    Message() = default;

    // The frame's head "<kind>:<id>[+]:<endpoint>:" shared by the four-part kinds.
    Bytes EncodeHead(char kind, bool wantsAck) const;
    // Keeps the frame as raw data; for a "<kind>:<id>:<endpoint>:<body>" frame
    // also takes its id and endpoint and gives the body (which may be empty).
    std::optional<ByteView> ReadFourPartFrame(ByteView rawData);
    static void Append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

    std::int32_t priority_ = 0;
    std::optional<Bytes> rawData_;
    std::optional<std::int32_t> id_;
    std::string endPoint_;
    std::optional<Bytes> data_;
    std::string eventName_;
};

}  // namespace tarnvale
