// Decodes arbitrary bytes as one record type of the codec: the first byte
// picks the type key, the rest is the record. A record that decodes must
// encode again, and its encoding must be stable (decoding it and encoding
// again gives the same bytes); a failed read into an existing record, fresh
// or already holding values, must leave it as it was.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "records/Records.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/records/RecordTypeList.h"

namespace {

using namespace tarnvale;
using fuzz::Fail;

template <class T>
std::string Name() {
    return std::string(codec::TypeName<T>());
}

// The stored values' own readers (unmasking, deciphering) run on what came in.
template <class T>
void ReadStoredValue(const T& record) {
    if constexpr (requires { record.Value(); }) {
        (void)record.Value();
    }
    if constexpr (std::is_same_v<T, ProtoValuesRoot>) {
        (void)record.HasKey("Level");
        (void)record.Item("Level");
    }
}

template <class T>
ProtoByteArray MustEncode(const T& record, const char* what) {
    auto bytes = ProtoLoader::Serialize(record);
    if (!bytes) Fail(Name<T>() + ": " + what + " does not encode: " + bytes.Error().message);
    return std::move(*bytes);
}

template <class T>
void Check(std::span<const std::uint8_t> bytes) {
    auto decoded = ProtoLoader::Deserialize<T>(bytes);
    if (decoded) {
        if constexpr (codec::ProtoRecord<T>) ReadStoredValue(*decoded);
        const ProtoByteArray first = MustEncode(*decoded, "a decoded record");
        auto again = ProtoLoader::Deserialize<T>(first);
        if (!again) Fail(Name<T>() + ": its own encoding does not decode: " + again.Error().message);
        if (MustEncode(*again, "a re-decoded record") != first) Fail(Name<T>() + ": the encoding is not stable");
    }

    if constexpr (codec::ProtoRecord<T> && std::is_default_constructible_v<T>) {
        T target{};
        const auto before = ProtoLoader::Serialize(target);
        const auto status = ProtoLoader::DeserializeInto(bytes, target);
        if (before) {
            const auto after = ProtoLoader::Serialize(target);
            if (!status && (!after || *after != *before)) Fail(Name<T>() + ": a failed read changed the record");
            // Read into a fresh record, it is what a new record from the same bytes holds.
            if (status && decoded && (!after || *after != MustEncode(*decoded, "a decoded record"))) {
                Fail(Name<T>() + ": reading into a fresh record differs from decoding");
            }
        }
    }
}

// A record decoded from the first half, then the second half read into it:
// merging into what a record already holds (shared nested records, arrays,
// the map) fails without a trace too.
template <class T>
void CheckMerge(std::span<const std::uint8_t> bytes) {
    if constexpr (codec::ProtoRecord<T>) {
        const std::size_t half = bytes.size() / 2;
        auto target = ProtoLoader::Deserialize<T>(bytes.first(half));
        if (!target) return;
        const ProtoByteArray before = MustEncode(*target, "a decoded record");
        const auto status = ProtoLoader::DeserializeInto(bytes.subspan(half), *target);
        if (!status && MustEncode(*target, "a record after a failed read") != before) {
            Fail(Name<T>() + ": a failed read changed the record it merged into");
        }
        if (status) (void)MustEncode(*target, "a merged record");
    }
}

template <std::size_t... I>
void Dispatch(std::size_t key, std::span<const std::uint8_t> bytes, std::index_sequence<I...>) {
    (void)((key == I && (Check<std::tuple_element_t<I, test::AllRecordTypes>>(bytes),
                         CheckMerge<std::tuple_element_t<I, test::AllRecordTypes>>(bytes), true)) ||
           ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The stored values read the cipher settings and the device id.
    static fuzz::FuzzRuntime runtime("records");
    if (size == 0) return 0;
    const std::size_t key = data[0] % test::kRecordTypeCount;
    Dispatch(key, fuzz::Bytes(data + 1, size - 1), std::make_index_sequence<test::kRecordTypeCount>{});
    return 0;
}
