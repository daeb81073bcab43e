/*
 * Cuts frames into parts and builds the heads that message kinds put in front of their bodies; the
 * parts are views, valid only while the caller's bytes live.
 */
#include "net/Message.h"

#include "platform/engine/AsciiText.h"

namespace tarnvale {

std::vector<Message::ByteView> Message::Split(ByteView bytes, std::uint8_t separator, int limit) {
    std::vector<ByteView> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // With limit 4, "5:7::a:b" stops after "5", "7" and an empty part and leaves "a:b" whole,
        // so a body may contain the separator.
        if (limit > 0 && parts.size() == static_cast<std::size_t>(limit - 1)) {
            break;
        }
        if (bytes[i] == separator) {
            parts.push_back(bytes.subspan(start, i - start));
            start = i + 1;
        }
    }
    if (start < bytes.size()) {
        parts.push_back(bytes.subspan(start));
    }
    return parts;
}

std::optional<std::int32_t> Message::ParseId(ByteView part) {
    if (part.empty()) {
        return std::nullopt;
    }
    return engine::AsciiText::ParseWhole<std::int32_t>(
        std::string_view(reinterpret_cast<const char*>(part.data()), part.size()));
}

Message::Bytes Message::EncodeHead(char kind, bool wantsAck) const {
    Bytes out;
    out.push_back(static_cast<std::uint8_t>(kind));
    out.push_back(SEPARATOR);
    // The ack mark needs an id to follow: kind '5' with id 7 gives "5:7+::", without an id "5:::".
    if (id_) {
        Append(out, std::to_string(*id_));
        if (wantsAck) {
            out.push_back(ID_SEPARATOR);
        }
    }
    out.push_back(SEPARATOR);
    Append(out, endPoint_);
    out.push_back(SEPARATOR);
    return out;
}

std::optional<Message::ByteView> Message::ReadFourPartFrame(ByteView rawData) {
    // Copied before the split is checked, so a malformed frame keeps its raw data too.
    rawData_ = Bytes(rawData.begin(), rawData.end());
    const auto parts = Split(rawData, SEPARATOR, 4);
    if (parts.size() != 4) {
        return std::nullopt;
    }
    id_ = ParseId(parts[1]);
    endPoint_ = ToText(parts[2]);
    return parts[3];
}

}  // namespace tarnvale
