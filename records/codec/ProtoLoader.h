#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/codec/ProtoCodec.h"
#include "records/codec/ProtoTypes.h"

namespace tarnvale {

// The type key of a record or enumeration, -1 for a type the codec does not know.
template <class T>
constexpr int ProtoTypeKey() {
    if constexpr (codec::ProtoRecord<T>) {
        return T::kTypeKey;
    } else if constexpr (codec::ProtoEnum<T>) {
        return ProtoEnumTraits<T>::kTypeKey;
    } else {
        return -1;
    }
}

// The codec's entry point. Every call has its own buffer and stream and there is
// no mutable shared state, so the main thread and the socket's receive thread
// may use it at once. Failures come back as errors, never logged here.
class ProtoLoader {
public:
    template <class T>
    static constexpr bool IsSupport() {
        return ProtoTypeKey<T>() >= 0;
    }

    template <class T>
    static ProtoResult<ProtoByteArray> Serialize(const T& obj) {
        static_assert(IsSupport<T>(), "not a record type of the codec");
        if constexpr (codec::ProtoEnum<T>) {
            return codec::EncodeEnum(obj);
        } else {
            return codec::Encode(obj);
        }
    }

    // A new record holding the constructor's values plus what the bytes set.
    template <class T>
    static ProtoResult<T> Deserialize(std::span<const std::uint8_t> bytes) {
        static_assert(IsSupport<T>(), "not a record type of the codec");
        if constexpr (codec::ProtoEnum<T>) {
            return codec::DecodeEnum<T>(bytes);
        } else if constexpr (!codec::ReaderCreates<T>()) {
            return NoConstructor<T>();
        } else {
            ProtoResult<T> record(std::in_place);
            if (auto status = codec::ReadAll(bytes, *record); !status) record = status.Error();
            return record;
        }
    }

    // Reads the bytes into an existing record: fields present overwrite, nested
    // records merge, arrays append. On failure the record is left as it was.
    template <class T>
    static ProtoResult<void> DeserializeInto(std::span<const std::uint8_t> bytes, T& target) {
        static_assert(codec::ProtoRecord<T>, "not a record type of the codec");
        T scratch = codec::CloneRecord(target);
        auto status = codec::ReadAll(bytes, scratch);
        if (!status) return status;
        // The same input from the same state cannot fail the second time; reading
        // into the real target keeps its nested objects (and whoever shares them).
        return codec::ReadAll(bytes, target);
    }

    // Writes the record to path + fileName (no separator added), creating the
    // folder. The file is replaced whole: a short record over a longer file
    // leaves only the new bytes.
    template <class T>
    static ProtoResult<void> SaveObjectToPath(const std::string& path, const std::string& fileName,
                                              const T& serializableObject) {
        auto bytes = Serialize(serializableObject);
        if (!bytes) return bytes.Error();
        return WriteFile(path, fileName, *bytes);
    }

    // None (and no error) when there is no such file.
    template <class T>
    static ProtoResult<std::optional<T>> LoadObjectFromPath(const std::string& path) {
        auto bytes = ReadFile(path);
        if (!bytes) return bytes.Error();
        if (!bytes->has_value()) return std::optional<T>{};
        auto record = Deserialize<T>(**bytes);
        if (!record) return record.Error();
        return std::optional<T>{std::move(*record)};
    }

    // None (and no error) when there is no such resource.
    template <class T>
    static ProtoResult<std::optional<T>> LoadObjectFromResources(std::string_view resourcePath) {
        auto bytes = ReadResource(resourcePath);
        if (!bytes.has_value()) return std::optional<T>{};
        auto record = Deserialize<T>(*bytes);
        if (!record) return record.Error();
        return std::optional<T>{std::move(*record)};
    }

private:
    template <class T>
    static ProtoError NoConstructor() {
        return {ProtoErrorCode::NoParameterlessConstructor,
                "No parameterless constructor found for " + std::string(codec::TypeName<T>())};
    }

    static ProtoResult<void> WriteFile(const std::string& path, const std::string& fileName,
                                       const ProtoByteArray& bytes);
    static ProtoResult<std::optional<ProtoByteArray>> ReadFile(const std::string& path);
    static std::optional<ProtoByteArray> ReadResource(std::string_view resourcePath);
};

}  // namespace tarnvale
