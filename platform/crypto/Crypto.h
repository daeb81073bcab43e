#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale::platform {

// The few cipher primitives the game needs, over Crypto++. Nothing here throws:
// a bad key, bad padding or bad Base64 comes back as an empty result.
class Crypto {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Single DES, CBC mode, PKCS#7 padding. Key and IV are 8 bytes each.
    static std::optional<Bytes> DesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                              std::span<const std::uint8_t> plain);
    static std::optional<Bytes> DesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                              std::span<const std::uint8_t> cipher);

    // Triple DES (EDE; a 16-byte key is two-key K1 K2 K1, 24 bytes three-key) in
    // ECB mode. The input is padded with zero bytes up to a multiple of 8; an
    // exact multiple gets nothing, so an empty input gives an empty output.
    static std::optional<Bytes> TripleDesEcbEncryptZeroPadded(std::span<const std::uint8_t> key,
                                                              std::span<const std::uint8_t> plain);

    static std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data);

    // Standard alphabet, with "=" padding and no line breaks.
    static std::string Base64Encode(std::span<const std::uint8_t> data);
    // Strict: anything but whole groups of the standard alphabet (padding
    // only at the end) is refused.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    // The cipher inputs of stored texts are UTF-16 little-endian, no byte-order
    // mark. Malformed UTF-8 / UTF-16 (broken sequences, lone surrogates) is refused.
    static std::optional<Bytes> Utf8ToUtf16Le(std::string_view text);
    static std::optional<std::string> Utf16LeToUtf8(std::span<const std::uint8_t> bytes);

    // Hex text ("9e6ac4f70d2b8c15") to bytes; odd length or non-hex gives nothing.
    static std::optional<Bytes> FromHex(std::string_view hex);

    static std::span<const std::uint8_t> AsBytes(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace tarnvale::platform
