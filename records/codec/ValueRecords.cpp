#include "records/codec/ValueRecords.h"

#include <cstring>
#include <random>
#include <type_traits>

#include "platform/crypto/Crypto.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"

namespace tarnvale {

namespace {

using platform::Crypto;

ProtoError CipherError(std::string message) { return {ProtoErrorCode::Cipher, std::move(message)}; }

// The stored-text key and IV are settings, never constants of the code.
ProtoResult<std::pair<Crypto::Bytes, Crypto::Bytes>> TextCipher() {
    const auto key = engine::Settings::GetString("ciphers.storedTextKey");
    const auto iv = engine::Settings::GetString("ciphers.storedTextIv");
    if (!key || !iv) return CipherError("The stored-text cipher settings are missing");
    auto keyBytes = Crypto::FromHex(*key);
    auto ivBytes = Crypto::FromHex(*iv);
    if (!keyBytes || !ivBytes || keyBytes->size() != 8 || ivBytes->size() != 8) {
        return CipherError("The stored-text cipher settings are not 8-byte hex values");
    }
    return std::pair{std::move(*keyBytes), std::move(*ivBytes)};
}

}  // namespace

ProtoResult<std::string> Cryptography::Encrypt(std::string_view source, bool useHashing, std::string_view secretKey) {
    Crypto::Bytes key;
    if (useHashing) {
        const auto digest = Crypto::Md5(Crypto::AsBytes(secretKey));
        key.assign(digest.begin(), digest.end());
    } else {
        const auto raw = Crypto::AsBytes(secretKey);
        key.assign(raw.begin(), raw.end());
    }
    auto cipher = Crypto::TripleDesEcbEncryptZeroPadded(key, Crypto::AsBytes(source));
    if (!cipher) return CipherError("Triple DES does not take a key of " + std::to_string(key.size()) + " bytes");
    return Crypto::Base64Encode(*cipher);
}

// ---- root ------------------------------------------------------------------------------

ProtoValuesRoot ProtoValuesRoot::SharingWith(const ProtoValuesRoot& source) {
    ProtoValuesRoot root;
    root.storage = source.storage ? source.storage : MakeProto<ProtoStorageMap>();
    return root;
}

ProtoResult<std::string> ProtoValuesRoot::EncryptKey(std::string_view key) {
    const auto suffix = engine::Settings::GetString("ciphers.storageKeySuffix");
    if (!suffix) return CipherError("The storage key suffix setting is missing");
    return Cryptography::Encrypt(key, true, engine::Application::DeviceId() + *suffix);
}

bool ProtoValuesRoot::HasKey(std::string_view key) const {
    auto encrypted = EncryptKey(key);
    return encrypted && storage && storage->Contains(*encrypted);
}

ProtoBytes ProtoValuesRoot::Item(std::string_view key) const {
    auto encrypted = EncryptKey(key);
    if (!encrypted || !storage) return std::nullopt;
    const ProtoBytes* bytes = storage->Find(*encrypted);
    return bytes ? *bytes : std::nullopt;
}

ProtoResult<void> ProtoValuesRoot::SetItem(std::string_view key, ProtoBytes value) {
    auto encrypted = EncryptKey(key);
    if (!encrypted) return encrypted.Error();
    if (!storage) storage = MakeProto<ProtoStorageMap>();
    storage->Set(std::move(*encrypted), std::move(value));
    return {};
}

bool ProtoValuesRoot::TryRemoveKey(std::string_view key) {
    auto encrypted = EncryptKey(key);
    return encrypted && storage && storage->Remove(*encrypted);
}

bool ProtoValuesRoot::TryRemoveAllKey() {
    if (!storage || storage->Empty()) return false;
    storage->Clear();
    return true;
}

// ---- text ------------------------------------------------------------------------------

ProtoStringValue::ProtoStringValue(std::string_view text) {
    auto encrypted = EncryptValue(text);
    if (encrypted) value = std::move(*encrypted);
}

ProtoResult<std::string> ProtoStringValue::Value() const {
    if (!value) return ProtoError{ProtoErrorCode::Argument, "The stored text is absent"};
    return DecryptValue(*value);
}

ProtoResult<std::string> ProtoStringValue::EncryptValue(std::string_view text) {
    auto cipher = TextCipher();
    if (!cipher) return cipher.Error();
    auto utf16 = Crypto::Utf8ToUtf16Le(text);
    if (!utf16) return ProtoError{ProtoErrorCode::Argument, "The text is not valid UTF-8"};
    auto encrypted = Crypto::DesCbcEncrypt(cipher->first, cipher->second, *utf16);
    if (!encrypted) return CipherError("DES refused the stored-text key");
    return Crypto::Base64Encode(*encrypted);
}

ProtoResult<std::string> ProtoStringValue::DecryptValue(std::string_view cipherText) {
    auto cipher = TextCipher();
    if (!cipher) return cipher.Error();
    auto bytes = Crypto::Base64Decode(cipherText);
    if (!bytes) return CipherError("The stored text is not valid Base64");
    auto plain = Crypto::DesCbcDecrypt(cipher->first, cipher->second, *bytes);
    if (!plain) return CipherError("The stored text has a bad length or padding");
    auto text = Crypto::Utf16LeToUtf8(*plain);
    if (!text) return CipherError("The stored text is not valid UTF-16");
    return std::move(*text);
}

// ---- numbers: value = v + r, offset = r, in the record's own arithmetic ------------------

engine::RandomSource& ValueMasks::Source() {
    static engine::RandomSource source(std::random_device{}());
    return source;
}

void ValueMasks::Seed(std::uint32_t seed) { Source().Seed(seed); }

namespace {

// Two's-complement arithmetic without signed overflow: a masked value near
// the type's limits wraps and unwraps exactly.
template <class I>
I WrappingAdd(I a, I b) {
    using U = std::make_unsigned_t<I>;
    return static_cast<I>(static_cast<U>(a) + static_cast<U>(b));
}
template <class I>
I WrappingSub(I a, I b) {
    using U = std::make_unsigned_t<I>;
    return static_cast<I>(static_cast<U>(a) - static_cast<U>(b));
}

}  // namespace

ProtoIntValue::ProtoIntValue(std::int32_t v) : ProtoIntValue(Masked(v, ValueMasks::Source().Range(0, kOffsetBound))) {}

ProtoIntValue ProtoIntValue::Masked(std::int32_t v, std::int32_t offsetArg) {
    ProtoIntValue masked;
    masked.value = WrappingAdd(v, offsetArg);
    masked.offset = offsetArg;
    return masked;
}

std::int32_t ProtoIntValue::Value() const { return WrappingSub(value, offset); }

ProtoLongValue::ProtoLongValue(std::int64_t v)
    : ProtoLongValue(Masked(v, static_cast<std::int64_t>(ValueMasks::Source().Range(0, kOffsetBound)))) {}

ProtoLongValue ProtoLongValue::Masked(std::int64_t v, std::int64_t offsetArg) {
    ProtoLongValue masked;
    masked.value = WrappingAdd(v, offsetArg);
    masked.offset = offsetArg;
    return masked;
}

std::int64_t ProtoLongValue::Value() const { return WrappingSub(value, offset); }

ProtoFloatValue::ProtoFloatValue(float v)
    : ProtoFloatValue(Masked(v, ValueMasks::Source().Range(0.0f, kOffsetBound))) {}

ProtoFloatValue ProtoFloatValue::Masked(float v, float offsetArg) {
    ProtoFloatValue masked;
    masked.value = v + offsetArg;
    masked.offset = offsetArg;
    return masked;
}

float ProtoFloatValue::Value() const { return value - offset; }

ProtoDoubleValue::ProtoDoubleValue(double v)
    : ProtoDoubleValue(Masked(v, static_cast<double>(ValueMasks::Source().Range(0.0f, kOffsetBound)))) {}

ProtoDoubleValue ProtoDoubleValue::Masked(double v, double offsetArg) {
    ProtoDoubleValue masked;
    masked.value = v + offsetArg;
    masked.offset = offsetArg;
    return masked;
}

double ProtoDoubleValue::Value() const { return value - offset; }

// ---- bool: value = v XOR NOT offset ------------------------------------------------------

ProtoBoolValue::ProtoBoolValue(bool v) : ProtoBoolValue(Masked(v, ValueMasks::Source().Range(0, 2) == 1)) {}

ProtoBoolValue ProtoBoolValue::Masked(bool v, bool offsetArg) {
    ProtoBoolValue masked;
    masked.value = v == offsetArg;
    masked.offset = offsetArg;
    return masked;
}

}  // namespace tarnvale
