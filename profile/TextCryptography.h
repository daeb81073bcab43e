#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

// The text cipher of the profile file (and of the configuration cache):
// DES-CBC with PKCS #7 padding over UTF-16LE text, carried as Base64.
// The key and IV come from the settings file ("profileStorage.desKey" and
// "profileStorage.desIv", 16 hex digits each). Every operation is a pure
// function of its input; absent means the input did not decode, or the
// key is not configured (which is logged).
class TextCryptography {
public:
    static std::optional<std::vector<std::uint8_t>> EncryptToBytes(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> DecryptToBytes(std::span<const std::uint8_t> bytes);

    // Text is UTF-8 here; the cipher sees its UTF-16LE code units.
    static std::optional<std::string> Encrypt(std::string_view text);
    static std::optional<std::string> Encrypt(std::span<const std::uint8_t> bytes);
    static std::optional<std::string> Decrypt(std::string_view base64Text);
    static std::optional<std::string> Decrypt(std::span<const std::uint8_t> cipherBytes);
};

}  // namespace tarnvale
