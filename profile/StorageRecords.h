#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/tools/Console.h"
#include "records/codec/ProtoLoader.h"

namespace tarnvale {

// A value that the stores keep through SetObject / GetObject: any type the
// record codec knows.
template <class T>
concept StorableRecord = ProtoLoader::IsSupport<T>();

// The stores' bridge to the record codec: the codec reports errors, the
// stores log them and carry on.
struct StorageRecords {
    // "tarnvale.ProtoReason": the name a record goes by in a profile file.
    template <StorableRecord T>
    static std::string TypeName() {
        std::string name(codec::TypeName<T>());
        for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
            name.replace(at, 2, ".");
        }
        return name;
    }

    template <StorableRecord T>
    static std::optional<std::vector<std::uint8_t>> Encode(const T& value) {
        auto bytes = ProtoLoader::Serialize(value);
        if (!bytes) {
            Console::Error("IStorageData", "SetObject()", TypeName<T>(), bytes.Error().message);
            return std::nullopt;
        }
        return std::move(*bytes);
    }

    template <StorableRecord T>
    static std::optional<T> Decode(std::span<const std::uint8_t> bytes) {
        auto value = ProtoLoader::Deserialize<T>(bytes);
        if (!value) {
            Console::Error("IStorageData", "GetObject()", TypeName<T>(), value.Error().message);
            return std::nullopt;
        }
        return std::move(*value);
    }
};

}  // namespace tarnvale
