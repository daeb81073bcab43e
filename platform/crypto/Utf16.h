#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale::platform {

// UTF-8 <-> UTF-16 code units, the one copy of the rules. Stored texts go to the
// cipher as UTF-16 and must refuse bad input; file and screen texts must never
// fail, so the caller picks what a malformed sequence does.
class Utf16 {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr char32_t kReplacement = 0xFFFD;

    enum class Malformed {
        Refuse,   // the whole conversion gives nothing
        Replace,  // each bad sequence becomes U+FFFD; never gives nothing
    };
    enum class ByteOrder { Little, Big };

    static std::optional<std::u16string> FromUtf8(std::string_view utf8, Malformed policy);
    static std::optional<std::string> ToUtf8(std::u16string_view units, Malformed policy);

    // The same over code-unit bytes, without a byte-order mark. An odd last
    // byte is malformed.
    static std::optional<Bytes> Utf8ToBytes(std::string_view utf8, ByteOrder order, Malformed policy);
    static std::optional<std::string> BytesToUtf8(std::span<const std::uint8_t> bytes, ByteOrder order,
                                                  Malformed policy);

    // Surrogates and values past U+10FFFF are written as U+FFFD.
    static void AppendUtf8(std::string& out, char32_t codePoint);
};

}  // namespace tarnvale::platform
