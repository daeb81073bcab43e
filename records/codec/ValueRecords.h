#pragma once

// The stored-value records of the record-file storage: the root map from
// enciphered key to value bytes, and the eleven value records, each hiding its
// value (numbers carry a random offset, booleans a random bit, texts are
// enciphered).

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "records/codec/ProtoStorageMap.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/GeometryRecords.h"

namespace tarnvale {

class Cryptography {
public:
    // Two-key Triple DES, ECB, zero padding, Base64. With useHashing the key is
    // the MD5 of secretKey's UTF-8 bytes, otherwise those bytes themselves.
    static ProtoResult<std::string> Encrypt(std::string_view source, bool useHashing, std::string_view secretKey);
};

// The masks' own random source. A profile write draws its masks here, never
// from the gameplay source, so saving leaves combat randomness as it was.
// Seeded from the system at first use; tests that want known masks seed it.
class ValueMasks {
public:
    static engine::RandomSource& Source();
    static void Seed(std::uint32_t seed);
};

struct ProtoValuesRoot final {
    static constexpr int kTypeKey = 0;
    ProtoRef<ProtoStorageMap> storage = MakeProto<ProtoStorageMap>();

    ProtoValuesRoot() = default;
    // Shares the source's map: a change through either root shows in both.
    static ProtoValuesRoot SharingWith(const ProtoValuesRoot& source);

    // The key under the device's own cipher: the secret is the device's unique
    // identifier followed by a fixed suffix from the settings.
    static ProtoResult<std::string> EncryptKey(std::string_view key);

    bool HasKey(std::string_view key) const;
    // None when the map holds no bytes for the key (or the key cannot be enciphered).
    ProtoBytes Item(std::string_view key) const;
    ProtoResult<void> SetItem(std::string_view key, ProtoBytes value);
    bool TryRemoveKey(std::string_view key);
    bool TryRemoveAllKey();

    static constexpr auto Fields() { return std::tuple{&ProtoValuesRoot::storage}; }
};

// A text enciphered with DES-CBC over its UTF-16LE bytes, as Base64.
struct ProtoStringValue final {
    static constexpr int kTypeKey = 1;
    ProtoText value;

    ProtoStringValue() = default;
    // Leaves the value absent when the text cannot be enciphered (no cipher settings).
    explicit ProtoStringValue(std::string_view text);
    ProtoResult<std::string> Value() const;

    static ProtoResult<std::string> EncryptValue(std::string_view text);
    static ProtoResult<std::string> DecryptValue(std::string_view cipherText);

    static constexpr auto Fields() { return std::tuple{&ProtoStringValue::value}; }
};

struct ProtoIntValue final {
    static constexpr int kTypeKey = 2;
    static constexpr std::int32_t kOffsetBound = 100000;
    std::int32_t value = 0;
    std::int32_t offset = 0;

    ProtoIntValue() = default;
    explicit ProtoIntValue(std::int32_t v);
    // Masks v with the given offset (the constructor draws one).
    static ProtoIntValue Masked(std::int32_t v, std::int32_t offsetArg);
    std::int32_t Value() const;

    static constexpr auto Fields() {
        using S = ProtoIntValue;
        return std::tuple{&S::value, &S::offset};
    }
};

struct ProtoLongValue final {
    static constexpr int kTypeKey = 3;
    static constexpr std::int32_t kOffsetBound = 100000;
    std::int64_t value = 0;
    std::int64_t offset = 0;

    ProtoLongValue() = default;
    explicit ProtoLongValue(std::int64_t v);
    static ProtoLongValue Masked(std::int64_t v, std::int64_t offsetArg);
    std::int64_t Value() const;

    static constexpr auto Fields() {
        using S = ProtoLongValue;
        return std::tuple{&S::value, &S::offset};
    }
};

struct ProtoFloatValue final {
    static constexpr int kTypeKey = 4;
    static constexpr float kOffsetBound = 1000.0f;
    float value = 0;
    float offset = 0;

    ProtoFloatValue() = default;
    explicit ProtoFloatValue(float v);
    static ProtoFloatValue Masked(float v, float offsetArg);
    float Value() const;

    static constexpr auto Fields() {
        using S = ProtoFloatValue;
        return std::tuple{&S::value, &S::offset};
    }
};

struct ProtoDoubleValue final {
    static constexpr int kTypeKey = 5;
    static constexpr float kOffsetBound = 1000.0f;
    double value = 0;
    double offset = 0;

    ProtoDoubleValue() = default;
    explicit ProtoDoubleValue(double v);
    static ProtoDoubleValue Masked(double v, double offsetArg);
    double Value() const;

    static constexpr auto Fields() {
        using S = ProtoDoubleValue;
        return std::tuple{&S::value, &S::offset};
    }
};

struct ProtoBoolValue final {
    static constexpr int kTypeKey = 6;
    bool value = false;
    bool offset = false;

    ProtoBoolValue() = default;
    explicit ProtoBoolValue(bool v);
    static ProtoBoolValue Masked(bool v, bool offsetArg);
    bool Value() const { return value == offset; }

    static constexpr auto Fields() {
        using S = ProtoBoolValue;
        return std::tuple{&S::value, &S::offset};
    }
};

// The geometry values are not masked; the parameterless forms hold all zeros.
struct ProtoVector2Value final {
    static constexpr int kTypeKey = 7;
    ProtoRef<ProtoVector2> value = MakeProto<ProtoVector2>(0.0f, 0.0f);
    ProtoVector2Value() = default;
    explicit ProtoVector2Value(const engine::Vector2& v) : value(MakeProto<ProtoVector2>(v)) {}
    static constexpr auto Fields() { return std::tuple{&ProtoVector2Value::value}; }
};

struct ProtoVector3Value final {
    static constexpr int kTypeKey = 8;
    ProtoRef<ProtoVector3> value = MakeProto<ProtoVector3>(0.0f, 0.0f, 0.0f);
    ProtoVector3Value() = default;
    explicit ProtoVector3Value(const engine::Vector3& v) : value(MakeProto<ProtoVector3>(v)) {}
    static constexpr auto Fields() { return std::tuple{&ProtoVector3Value::value}; }
};

struct ProtoVector4Value final {
    static constexpr int kTypeKey = 9;
    ProtoRef<ProtoVector4> value = MakeProto<ProtoVector4>(0.0f, 0.0f, 0.0f, 0.0f);
    ProtoVector4Value() = default;
    explicit ProtoVector4Value(const engine::Vector4& v) : value(MakeProto<ProtoVector4>(v)) {}
    static constexpr auto Fields() { return std::tuple{&ProtoVector4Value::value}; }
};

struct ProtoQuaternionValue final {
    static constexpr int kTypeKey = 10;
    ProtoRef<ProtoQuaternion> value = MakeProto<ProtoQuaternion>(0.0f, 0.0f, 0.0f, 0.0f);
    ProtoQuaternionValue() = default;
    explicit ProtoQuaternionValue(const engine::Quaternion& q) : value(MakeProto<ProtoQuaternion>(q)) {}
    static constexpr auto Fields() { return std::tuple{&ProtoQuaternionValue::value}; }
};

struct ProtoColorValue final {
    static constexpr int kTypeKey = 11;
    ProtoRef<ProtoColor> value = MakeProto<ProtoColor>(0.0f, 0.0f, 0.0f, 0.0f);
    ProtoColorValue() = default;
    explicit ProtoColorValue(const engine::Color& c) : value(MakeProto<ProtoColor>(ProtoColor::FromEngine(c))) {}
    static constexpr auto Fields() { return std::tuple{&ProtoColorValue::value}; }
};

}  // namespace tarnvale
