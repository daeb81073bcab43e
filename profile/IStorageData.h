#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "profile/StorageRecords.h"

namespace tarnvale {

using StorageBytes = std::vector<std::uint8_t>;

// Typed key-value access to a stored profile. Keys are compared exactly.
// A Get with a default stores that default when the key is missing, so it
// becomes part of the profile at the next Flush.
class IStorageData {
public:
    virtual ~IStorageData() = default;

    virtual bool IsCurrentFileNameEqual(std::string_view fileName) const = 0;
    virtual void DestroyFile() = 0;
    virtual void Flush() = 0;
    virtual void FlushAndCloneTo(std::string_view destinationFileName) = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    // Records are the one kind of "any type" value: they are kept as their
    // encoding and decoded again on the way out.
    template <StorableRecord T>
    bool SetObject(std::string_view key, const T& value) {
        auto bytes = StorageRecords::Encode(value);
        if (!bytes) {
            return false;
        }
        return SetEncodedObject(key, StorageRecords::TypeName<T>(), std::move(*bytes));
    }

    virtual void SetBytes(std::string_view key, std::span<const std::uint8_t> value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetDouble(std::string_view key, double value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetVector2(std::string_view key, engine::Vector2 value) = 0;
    virtual void SetVector3(std::string_view key, engine::Vector3 value) = 0;
    virtual void SetVector4(std::string_view key, engine::Vector4 value) = 0;
    virtual void SetQuaternion(std::string_view key, engine::Quaternion value) = 0;
    virtual void SetColor(std::string_view key, engine::Color value) = 0;

    // Absent when the key is missing or holds something that does not decode as T.
    template <StorableRecord T>
    std::optional<T> GetObject(std::string_view key) {
        auto bytes = GetEncodedObject(key, StorageRecords::TypeName<T>());
        if (!bytes) {
            return std::nullopt;
        }
        return StorageRecords::Decode<T>(*bytes);
    }
    template <StorableRecord T>
    T GetObject(std::string_view key, const T& defaultValue) {
        if (!HasKey(key)) {
            SetObject(key, defaultValue);
            return defaultValue;
        }
        auto value = GetObject<T>(key);
        return value ? std::move(*value) : defaultValue;
    }

    // Absent when the key is missing (the text store) or holds no bytes.
    virtual std::optional<StorageBytes> GetBytes(std::string_view key) = 0;
    virtual StorageBytes GetBytes(std::string_view key, std::span<const std::uint8_t> defaultValue) = 0;
    // The text store gives absent for a missing key, the record store "".
    virtual std::optional<std::string> GetString(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual std::int32_t GetInt(std::string_view key) = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
    virtual std::int64_t GetLong(std::string_view key) = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) = 0;
    virtual float GetFloat(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual double GetDouble(std::string_view key) = 0;
    virtual double GetDouble(std::string_view key, double defaultValue) = 0;
    virtual bool GetBool(std::string_view key) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual engine::Vector2 GetVector2(std::string_view key) = 0;
    virtual engine::Vector2 GetVector2(std::string_view key, engine::Vector2 defaultValue) = 0;
    virtual engine::Vector3 GetVector3(std::string_view key) = 0;
    virtual engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue) = 0;
    virtual engine::Vector4 GetVector4(std::string_view key) = 0;
    virtual engine::Vector4 GetVector4(std::string_view key, engine::Vector4 defaultValue) = 0;
    virtual engine::Quaternion GetQuaternion(std::string_view key) = 0;
    virtual engine::Quaternion GetQuaternion(std::string_view key, engine::Quaternion defaultValue) = 0;
    virtual engine::Color GetColor(std::string_view key) = 0;
    virtual engine::Color GetColor(std::string_view key, engine::Color defaultValue) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

protected:
    // The record behind SetObject / GetObject: its type name and encoding.
    virtual bool SetEncodedObject(std::string_view key, std::string_view typeName, StorageBytes bytes) = 0;
    virtual std::optional<StorageBytes> GetEncodedObject(std::string_view key, std::string_view typeName) = 0;
};

}  // namespace tarnvale
