#include "profile/TextCryptography.h"

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Settings.h"

namespace tarnvale {

namespace {

using platform::Crypto;

constexpr const char* kKeySetting = "profileStorage.desKey";
constexpr const char* kIvSetting = "profileStorage.desIv";

// Read on every call: the settings may be overridden per data folder, and a
// cipher call is cheap next to the read of a setting.
std::optional<Crypto::Bytes> SettingBytes(const char* path) {
    auto hex = engine::Settings::GetString(path);
    if (!hex) {
        Console::Error("TextCryptography", "setting", path, "is missing");
        return std::nullopt;
    }
    auto bytes = Crypto::FromHex(*hex);
    if (!bytes || bytes->size() != 8) {
        Console::Error("TextCryptography", "setting", path, "is not 16 hexadecimal digits");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> TextCryptography::EncryptToBytes(std::span<const std::uint8_t> bytes) {
    const auto key = SettingBytes(kKeySetting);
    const auto iv = SettingBytes(kIvSetting);
    if (!key || !iv) {
        return std::nullopt;
    }
    return Crypto::DesCbcEncrypt(*key, *iv, bytes);
}

std::optional<std::vector<std::uint8_t>> TextCryptography::DecryptToBytes(std::span<const std::uint8_t> bytes) {
    const auto key = SettingBytes(kKeySetting);
    const auto iv = SettingBytes(kIvSetting);
    if (!key || !iv) {
        return std::nullopt;
    }
    return Crypto::DesCbcDecrypt(*key, *iv, bytes);
}

std::optional<std::string> TextCryptography::Encrypt(std::string_view text) {
    // Saving never fails over one bad character: it becomes U+FFFD.
    const auto utf16 = TextFormat::Utf8ToUtf16Le(text);
    return Encrypt(std::span<const std::uint8_t>(utf16));
}

std::optional<std::string> TextCryptography::Encrypt(std::span<const std::uint8_t> bytes) {
    const auto cipher = EncryptToBytes(bytes);
    if (!cipher) {
        return std::nullopt;
    }
    return Crypto::Base64Encode(*cipher);
}

std::optional<std::string> TextCryptography::Decrypt(std::string_view base64Text) {
    const auto cipher = Crypto::Base64Decode(base64Text);
    if (!cipher) {
        return std::nullopt;
    }
    return Decrypt(std::span<const std::uint8_t>(*cipher));
}

std::optional<std::string> TextCryptography::Decrypt(std::span<const std::uint8_t> cipherBytes) {
    const auto plain = DecryptToBytes(cipherBytes);
    if (!plain) {
        return std::nullopt;
    }
    // Strict here: text that is not whole UTF-16 is a sign of a wrong key.
    return Crypto::Utf16LeToUtf8(*plain);
}

}  // namespace tarnvale
