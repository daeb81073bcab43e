#pragma once

// The one generic writer and reader behind every record. A record describes
// its fields once, in Fields(): a tuple of member pointers whose position is
// the field number (1, 2, ...). Everything below is resolved at compile time
// from the member types, so each record still gets straight-line code.
// Writing uses protobuf-lite's array primitives into one pre-sized buffer;
// reading walks the byte span itself, since a CodedInputStream's limits and
// out-of-line calls cost more than the fields they guard.

#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <google/protobuf/io/coded_stream.h>

#include "platform/engine/AsciiText.h"
#include "records/codec/ProtoStorageMap.h"
#include "records/codec/ProtoTypes.h"

namespace tarnvale {

// Enumerations carried by records specialise this with their type key and
// their members.
template <class E>
struct ProtoEnumTraits;

namespace codec {

namespace pbio = google::protobuf::io;

inline constexpr int kMaxDepth = 100;

template <class T>
concept ProtoRecord = requires {
    T::kTypeKey;
    T::Fields();
};

template <class E>
concept ProtoEnum = std::is_enum_v<E> && requires(std::int32_t v) {
    { ProtoEnumTraits<E>::kTypeKey } -> std::convertible_to<int>;
    { ProtoEnumTraits<E>::IsMember(v) } -> std::same_as<bool>;
};

// "tarnvale::OutProtoChatMessage" for error texts, without a name per record.
template <class T>
constexpr std::string_view TypeName() {
    return engine::AsciiText::TypeName<T>();
}

template <class T>
constexpr bool ReaderCreates() {
    if constexpr (requires { T::kReaderCreates; }) {
        return T::kReaderCreates;
    } else {
        return std::is_default_constructible_v<T>;
    }
}

// ---- member type classification ------------------------------------------------

template <class M>
struct IsRef : std::false_type {};
template <class R>
struct IsRef<std::shared_ptr<R>> : std::true_type {
    using Inner = R;
};
template <class M>
struct IsArray : std::false_type {};
template <class E>
struct IsArray<std::shared_ptr<std::vector<E>>> : std::true_type {
    using Element = E;
};

template <class M>
constexpr bool kIsStorageMap = std::is_same_v<M, ProtoRef<ProtoStorageMap>>;
template <class M>
constexpr bool kIsArrayField = IsArray<M>::value && !kIsStorageMap<M>;
template <class M>
constexpr bool kIsNestedField = IsRef<M>::value && !IsArray<M>::value && !kIsStorageMap<M>;

template <class M>
constexpr std::uint32_t WireTypeOf() {
    if constexpr (std::is_same_v<M, float>) {
        return 5;
    } else if constexpr (std::is_same_v<M, double>) {
        return 1;
    } else if constexpr (std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::int64_t> ||
                         std::is_same_v<M, bool> || std::is_enum_v<M>) {
        return 0;
    } else {
        return 2;
    }
}

template <class M>
constexpr std::uint32_t ElementWireType() {
    if constexpr (kIsArrayField<M>) {
        return WireTypeOf<typename IsArray<M>::Element>();
    } else {
        return WireTypeOf<M>();
    }
}

template <class T>
constexpr std::size_t FieldCount() {
    return std::tuple_size_v<decltype(T::Fields())>;
}

// The member pointer of field I + 1 as a constant, so no build of the tuple
// is left to run time.
template <class T, std::size_t I>
inline constexpr auto kField = std::get<I>(T::Fields());

template <class T, std::size_t I>
using MemberType = std::remove_cvref_t<decltype(std::declval<T&>().*std::get<I>(T::Fields()))>;

template <class T, class F, std::size_t... I>
constexpr void ForEachFieldImpl(F&& f, std::index_sequence<I...>) {
    (f(std::integral_constant<std::size_t, I>{}), ...);
}
template <class T, class F>
constexpr void ForEachField(F&& f) {
    ForEachFieldImpl<T>(f, std::make_index_sequence<FieldCount<T>()>{});
}

template <class M>
constexpr bool IsZeroScalar(const M& v) {
    if constexpr (std::is_enum_v<M>) {
        return static_cast<std::int32_t>(v) == 0;
    } else if constexpr (std::is_same_v<M, float>) {
        // The same as v == 0 (both zeros, no NaN), on the bits: no float compare.
        return (std::bit_cast<std::uint32_t>(v) << 1) == 0;
    } else if constexpr (std::is_same_v<M, double>) {
        return (std::bit_cast<std::uint64_t>(v) << 1) == 0;
    } else {
        return v == M{};
    }
}

// Which scalar fields have a non-zero construction default (-1, 1): those are
// written even when zero, so the zero survives the round trip.
template <class T>
constexpr std::uint64_t ComputeNonZeroDefaults() {
    static_assert(FieldCount<T>() <= 64);
    std::uint64_t mask = 0;
    if constexpr (std::is_default_constructible_v<T>) {
        const T defaults{};
        ForEachField<T>([&](auto ic) {
            constexpr std::size_t I = decltype(ic)::value;
            using M = MemberType<T, I>;
            if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
                if (!IsZeroScalar(defaults.*kField<T, I>)) mask |= std::uint64_t{1} << I;
            }
        });
    }
    return mask;
}
// A record whose defaults can be built at compile time gets its mask as a
// constant; one that holds texts or shared records computes it once.
template <class T>
concept ConstantDefaults = requires {
    typename std::integral_constant<std::uint64_t, ComputeNonZeroDefaults<T>()>;
};
template <class T>
[[gnu::always_inline]] inline std::uint64_t NonZeroDefaults() {
    if constexpr (ConstantDefaults<T>) {
        return ComputeNonZeroDefaults<T>();
    } else {
        static const std::uint64_t mask = ComputeNonZeroDefaults<T>();
        return mask;
    }
}

template <class M>
ProtoError EnumError(M value) {
    return {ProtoErrorCode::Enumeration, "Value " + std::to_string(static_cast<std::int32_t>(value)) +
                                             " is not a member of " + std::string(TypeName<M>())};
}

// ---- writer -----------------------------------------------------------------------
// Two passes, as libprotobuf does: the first adds up the exact size, the second
// writes into one buffer of that size. The first pass keeps the size of every
// nested record, in the order the second pass meets them, so each length prefix
// is written once, already at its final width.

struct WriteContext {
    std::optional<ProtoError> error;
    // Nested record sizes, in writing order; a slot is taken before the record's
    // own nested records are sized.
    std::vector<std::size_t>& nestedSizes;
};

constexpr std::size_t TagSize(std::uint32_t field) { return field < 16 ? 1 : field < 2048 ? 2 : 3; }

// Kept per thread between encodes, so its capacity is allocated once.
inline std::vector<std::size_t>& NestedSizeScratch() {
    thread_local std::vector<std::size_t> sizes;
    return sizes;
}

template <class T>
std::size_t RecordSize(const T& record, WriteContext& ctx);
// Where the writer stands: the next byte and the next nested size. Passed and
// returned by value, so both stay in registers (every byte written could alias
// them in memory).
struct WriteCursor {
    std::uint8_t* p;
    const std::size_t* nestedSize;
};

template <class T>
WriteCursor WriteRecord(const T& record, WriteCursor at);

// Most lengths and numbers fit one byte: a test that is nearly always right
// is cheaper than counting the bits.
inline std::size_t VarintSize(std::uint64_t v) {
    if (v < 0x80) [[likely]]
        return 1;
    return pbio::CodedOutputStream::VarintSize64(v);
}

inline std::size_t LengthDelimitedSize(std::size_t n) { return VarintSize(n) + n; }

inline std::size_t StorageEntrySize(const ProtoStorageMap::Entry& e) {
    return 1 + LengthDelimitedSize(e.first.size()) + (e.second ? 1 + LengthDelimitedSize(e.second->size()) : 0);
}

template <class M>
[[gnu::noinline, gnu::cold]] void NoteEnumError(WriteContext& ctx, M value) {
    if (!ctx.error) ctx.error = EnumError(value);
}

template <class M>
std::size_t ValueSize(const M& v, WriteContext& ctx) {
    if constexpr (std::is_same_v<M, std::int32_t>) {
        return VarintSize(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    } else if constexpr (std::is_same_v<M, std::int64_t>) {
        return VarintSize(static_cast<std::uint64_t>(v));
    } else if constexpr (std::is_same_v<M, bool>) {
        return 1;
    } else if constexpr (std::is_same_v<M, float>) {
        return 4;
    } else if constexpr (std::is_same_v<M, double>) {
        return 8;
    } else if constexpr (std::is_enum_v<M>) {
        const auto raw = static_cast<std::int32_t>(v);
        if (!ProtoEnumTraits<M>::IsMember(raw)) NoteEnumError(ctx, v);
        return VarintSize(static_cast<std::uint64_t>(static_cast<std::int64_t>(raw)));
    } else if constexpr (std::is_same_v<M, ProtoText> || std::is_same_v<M, ProtoBytes>) {
        return LengthDelimitedSize(v->size());
    } else if constexpr (kIsNestedField<M>) {
        const std::size_t slot = ctx.nestedSizes.size();
        ctx.nestedSizes.push_back(0);
        const std::size_t n = RecordSize(*v, ctx);
        ctx.nestedSizes[slot] = n;
        return LengthDelimitedSize(n);
    } else {
        static_assert(sizeof(M) == 0, "unsupported record field type");
    }
}

// An array element or single field is "present": scalars are filtered by the
// caller, these are the reference kinds.
template <class M>
bool IsPresent(const M& v) {
    if constexpr (std::is_same_v<M, ProtoText> || std::is_same_v<M, ProtoBytes>) {
        return v.has_value();
    } else {
        return v != nullptr;
    }
}

template <std::uint32_t N, class M>
std::size_t FieldSize(const M& v, bool forceZero, WriteContext& ctx) {
    constexpr std::size_t tag = TagSize(N);
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
        if (IsZeroScalar(v) && !forceZero) {
            if constexpr (std::is_enum_v<M>) {
                // Zero is a member of both enumerations, but keep the check honest.
                if (!ProtoEnumTraits<M>::IsMember(0)) NoteEnumError(ctx, v);
            }
            return 0;
        }
        return tag + ValueSize(v, ctx);
    } else if constexpr (kIsStorageMap<M>) {
        if (!v) return 0;
        std::size_t total = 0;
        for (const auto& e : v->Entries()) total += tag + LengthDelimitedSize(StorageEntrySize(e));
        return total;
    } else if constexpr (kIsArrayField<M>) {
        if (!v) return 0;
        std::size_t total = 0;
        for (const auto& element : *v) {
            if (IsPresent(element)) total += tag + ValueSize(element, ctx);
        }
        return total;
    } else {
        return IsPresent(v) ? tag + ValueSize(v, ctx) : 0;
    }
}

template <class T>
std::size_t RecordSize(const T& record, WriteContext& ctx) {
    std::size_t total = 0;
    const std::uint64_t forced = NonZeroDefaults<T>();
    ForEachField<T>([&](auto ic) {
        constexpr std::size_t I = decltype(ic)::value;
        total += FieldSize<I + 1>(record.*kField<T, I>, (forced >> I) & 1, ctx);
    });
    return total;
}

// One and two bytes cover nearly every tag, length and id: those stay inline.
[[gnu::always_inline]] inline std::uint8_t* WriteVarint(std::uint64_t v, std::uint8_t* p) {
    if (v < 0x80) [[likely]] {
        *p = static_cast<std::uint8_t>(v);
        return p + 1;
    }
    if (v < 0x4000) {
        p[0] = static_cast<std::uint8_t>(v | 0x80);
        p[1] = static_cast<std::uint8_t>(v >> 7);
        return p + 2;
    }
    return pbio::CodedOutputStream::WriteVarint64ToArray(v, p);
}

// Short texts are the common case: copied in two overlapping blocks, with no
// library call.
inline void CopyBytes(std::uint8_t* to, const void* data, std::size_t n) {
    // The output is a fresh buffer: it never overlaps the source.
    const auto* from = static_cast<const std::uint8_t*>(data);
    if (n > 16 && n <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n > 32 && n <= 64) {
        std::memcpy(to, from, 32);
        std::memcpy(to + n - 32, from + n - 32, 32);
    } else if (n >= 8 && n <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    } else {
        std::memcpy(to, from, n);
    }
}

inline std::uint8_t* WriteLengthDelimited(const void* data, std::size_t n, std::uint8_t* p) {
    p = WriteVarint(n, p);
    CopyBytes(p, data, n);  // an empty vector's data() may be null: nothing is read then
    return p + n;
}

template <std::uint32_t Tag>
std::uint8_t* WriteTag(std::uint8_t* p) {
    if constexpr (Tag < 0x80) {
        *p = static_cast<std::uint8_t>(Tag);
        return p + 1;
    } else {
        return WriteVarint(Tag, p);
    }
}

template <class R>
WriteCursor WriteNested(const R& record, WriteCursor at) {
    at.p = WriteVarint(*at.nestedSize, at.p);
    ++at.nestedSize;
    return WriteRecord(record, at);
}

template <class M>
std::uint8_t* WriteScalarOrText(const M& v, std::uint8_t* p) {
    if constexpr (std::is_same_v<M, std::int32_t>) {
        return WriteVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)), p);
    } else if constexpr (std::is_same_v<M, std::int64_t>) {
        return WriteVarint(static_cast<std::uint64_t>(v), p);
    } else if constexpr (std::is_same_v<M, bool>) {
        *p = v ? 1 : 0;
        return p + 1;
    } else if constexpr (std::is_same_v<M, float>) {
        return pbio::CodedOutputStream::WriteLittleEndian32ToArray(std::bit_cast<std::uint32_t>(v), p);
    } else if constexpr (std::is_same_v<M, double>) {
        return pbio::CodedOutputStream::WriteLittleEndian64ToArray(std::bit_cast<std::uint64_t>(v), p);
    } else if constexpr (std::is_enum_v<M>) {
        return WriteVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(v))), p);
    } else if constexpr (std::is_same_v<M, ProtoText> || std::is_same_v<M, ProtoBytes>) {
        return WriteLengthDelimited(v->data(), v->size(), p);
    } else {
        static_assert(sizeof(M) == 0, "nested records go through WriteValue");
    }
}

template <class M>
WriteCursor WriteValue(const M& v, WriteCursor at) {
    if constexpr (kIsNestedField<M>) {
        return WriteNested(*v, at);
    } else {
        at.p = WriteScalarOrText(v, at.p);
        return at;
    }
}

template <std::uint32_t N, class M>
WriteCursor WriteField(const M& v, bool forceZero, WriteCursor at) {
    constexpr std::uint32_t tag = (N << 3) | ElementWireType<M>();
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
        if (IsZeroScalar(v) && !forceZero) return at;
        at.p = WriteTag<tag>(at.p);
        at.p = WriteScalarOrText(v, at.p);
        return at;
    } else if constexpr (kIsStorageMap<M>) {
        if (!v) return at;
        std::uint8_t* p = at.p;
        for (const auto& e : v->Entries()) {
            p = WriteTag<tag>(p);
            p = WriteVarint(StorageEntrySize(e), p);
            *p++ = (1 << 3) | 2;
            p = WriteLengthDelimited(e.first.data(), e.first.size(), p);
            if (e.second) {
                *p++ = (2 << 3) | 2;
                p = WriteLengthDelimited(e.second->data(), e.second->size(), p);
            }
        }
        at.p = p;
        return at;
    } else if constexpr (kIsArrayField<M>) {
        if (!v) return at;
        for (const auto& element : *v) {
            if (!IsPresent(element)) continue;
            at.p = WriteTag<tag>(at.p);
            at = WriteValue(element, at);
        }
        return at;
    } else {
        if (!IsPresent(v)) return at;
        at.p = WriteTag<tag>(at.p);
        return WriteValue(v, at);
    }
}

template <class T>
WriteCursor WriteRecord(const T& record, WriteCursor at) {
    const std::uint64_t forced = NonZeroDefaults<T>();
    ForEachField<T>([&](auto ic) {
        constexpr std::size_t I = decltype(ic)::value;
        at = WriteField<I + 1>(record.*kField<T, I>, (forced >> I) & 1, at);
    });
    return at;
}

// Flattened: a record's whole writer, nested records included, is one
// function without calls but for long copies and the allocation.
template <class T>
[[gnu::flatten]] ProtoResult<ProtoByteArray> Encode(const T& record) {
    std::vector<std::size_t>& nestedSizes = NestedSizeScratch();
    nestedSizes.clear();
    WriteContext ctx{std::nullopt, nestedSizes};
    const std::size_t n = RecordSize(record, ctx);
    if (ctx.error) return *ctx.error;
    if (n > static_cast<std::size_t>(INT_MAX))
        return ProtoError{ProtoErrorCode::Malformed, "Record too large to encode"};
    ProtoByteArray out(n);
    if (n > 0) WriteRecord(record, WriteCursor{out.data(), nestedSizes.data()});
    return out;
}

// ---- reader -----------------------------------------------------------------------
// Straight from the byte span: `p` runs up to `end`, the end of the item being
// read (a nested record narrows it and puts it back). Every read checks against
// `end` first, so nothing reads past the input or past its own item.

struct ReadContext {
    ReadContext(const std::uint8_t* data, std::size_t size) : p(data), end(data + size) {}
    const std::uint8_t* p;
    const std::uint8_t* end;
    int depth = 0;
    std::optional<ProtoError> error;

    std::size_t Left() const { return static_cast<std::size_t>(end - p); }

    [[gnu::noinline, gnu::cold]] bool Fail(ProtoErrorCode code, std::string message) {
        if (!error) error = ProtoError{code, std::move(message)};
        return false;
    }
    // Errors are built out of line, so the hot paths carry no string code.
    [[gnu::noinline, gnu::cold]] bool Malformed(const char* message) {
        return Fail(ProtoErrorCode::Malformed, message);
    }
    [[gnu::noinline, gnu::cold]] bool LengthPastEnd(std::uint64_t n) {
        return Fail(ProtoErrorCode::Malformed, "Length " + std::to_string(n) + " runs past the end of the data");
    }
    [[gnu::noinline, gnu::cold]] bool TooDeep() {
        return Fail(ProtoErrorCode::Malformed, "Records nested deeper than " + std::to_string(kMaxDepth));
    }
    [[gnu::noinline, gnu::cold]] bool UnsupportedWireType(std::uint32_t tag) {
        return Fail(ProtoErrorCode::Malformed, "Unsupported wire type " + std::to_string(tag & 7));
    }

    // At most ten bytes, as on the wire; false when the item ends first.
    [[gnu::noinline]] bool ReadVarintSlow(std::uint64_t& out) {
        std::uint64_t result = 0;
        const std::uint8_t* q = p;
        for (int shift = 0; shift < 70 && q < end; shift += 7) {
            const std::uint8_t b = *q++;
            result |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (b < 0x80) {
                p = q;
                out = result;
                return true;
            }
        }
        return false;
    }
    // One and two bytes cover nearly every tag, length and id.
    bool ReadVarint(std::uint64_t& out) {
        if (p < end && *p < 0x80) [[likely]] {
            out = *p++;
            return true;
        }
        if (end - p >= 2 && p[1] < 0x80) {
            out = static_cast<std::uint64_t>(p[0] & 0x7F) | (static_cast<std::uint64_t>(p[1]) << 7);
            p += 2;
            return true;
        }
        return ReadVarintSlow(out);
    }

    // A length prefix that fits inside the current item.
    bool ReadLength(std::size_t& length) {
        std::uint64_t n = 0;
        if (!ReadVarint(n)) return Malformed("Truncated length prefix");
        if (n > Left()) [[unlikely]] {
            return LengthPastEnd(n);
        }
        length = static_cast<std::size_t>(n);
        return true;
    }
};

template <class T>
bool ReadRecord(ReadContext& c, T& record);

template <class R>
[[gnu::noinline, gnu::cold]] bool NoConstructor(ReadContext& c) {
    return c.Fail(ProtoErrorCode::NoParameterlessConstructor,
                  "No parameterless constructor found for " + std::string(TypeName<R>()));
}

// A run's records built for reading get the nested records their default
// holds: copies of the default's, one block per field for the whole run. Only
// plain nested records (nothing shared inside them) can be copied so.
template <class R>
void GiveNestedDefaults(R* items, std::size_t n) {
    static const R defaults{};
    ForEachField<R>([&](auto ic) {
        constexpr std::size_t I = decltype(ic)::value;
        using M = MemberType<R, I>;
        if constexpr (kIsNestedField<M>) {
            using Inner = typename IsRef<M>::Inner;
            static_assert(std::is_trivially_copyable_v<Inner>, "a record read in blocks holds only plain records");
            const M& fallback = defaults.*kField<R, I>;
            if (!fallback) return;
            auto block = std::make_shared<Inner[]>(n, *fallback);
            for (std::size_t i = 0; i < n; ++i) items[i].*kField<R, I> = M(block, &block[i]);
        }
    });
}

// A block of n records for a run, each element sharing it.
template <class R, class E>
void AppendBlock(std::vector<E>& elements, std::size_t n) {
    if constexpr (std::is_constructible_v<R, ProtoForReading>) {
        auto block = std::make_shared<std::vector<R>>();
        block->reserve(n);
        for (std::size_t i = 0; i < n; ++i) block->emplace_back(ProtoForReading{});
        GiveNestedDefaults(block->data(), n);
        for (std::size_t i = 0; i < n; ++i) elements.emplace_back(block, &(*block)[i]);
    } else {
        // A record whose members all carry their initializers is built by its
        // constructor alone: value-initialising the block would first clear it
        // byte by byte, for nothing. A record without any is cleared, as before.
        auto block = [n] {
            if constexpr (std::is_trivially_default_constructible_v<R>) {
                return std::make_shared<R[]>(n);
            } else {
                return std::make_shared_for_overwrite<R[]>(n);
            }
        }();
        for (std::size_t i = 0; i < n; ++i) elements.emplace_back(block, &block[i]);
    }
}

template <class R>
R* Create(ReadContext& c, ProtoRef<R>& member) {
    if constexpr (ReaderCreates<R>()) {
        member = std::make_shared<R>();
        return member.get();
    } else {
        NoConstructor<R>(c);
        return nullptr;
    }
}

// Reads `length` bytes from here as one record.
template <class R>
bool ReadItem(ReadContext& c, R& record, std::size_t length) {
    const std::uint8_t* outer = c.end;
    c.end = c.p + length;
    const bool ok = ReadRecord(c, record);
    c.end = outer;
    return ok;
}

template <class R>
bool ReadNested(ReadContext& c, ProtoRef<R>& member) {
    std::size_t length = 0;
    if (!c.ReadLength(length)) return false;
    if (c.depth >= kMaxDepth) [[unlikely]] {
        return c.TooDeep();
    }
    // A record already there is merged into. A new one may be left behind
    // when the read fails: callers drop the whole record then.
    R* target = member ? member.get() : Create(c, member);
    if (!target) return false;
    ++c.depth;
    const bool ok = ReadItem(c, *target, length);
    --c.depth;
    return ok;
}

inline std::uint32_t LoadLittleEndian32(const std::uint8_t* p) {
    std::uint32_t v = 0;
    pbio::CodedInputStream::ReadLittleEndian32FromArray(p, &v);
    return v;
}
inline std::uint64_t LoadLittleEndian64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    pbio::CodedInputStream::ReadLittleEndian64FromArray(p, &v);
    return v;
}

template <class M>
[[gnu::noinline, gnu::cold]] bool NotAMember(ReadContext& c, std::int32_t value) {
    return c.Fail(ProtoErrorCode::Enumeration, EnumError(static_cast<M>(value)).message);
}

// One value of a field whose wire type has been checked.
template <class M>
bool ReadValue(ReadContext& c, M& m) {
    if constexpr (std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::int64_t> || std::is_same_v<M, bool> ||
                  std::is_enum_v<M>) {
        std::uint64_t v = 0;
        if (!c.ReadVarint(v)) [[unlikely]]
            return c.Malformed("Truncated varint");
        if constexpr (std::is_same_v<M, bool>) {
            m = v != 0;
        } else if constexpr (std::is_enum_v<M>) {
            const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
            if (!ProtoEnumTraits<M>::IsMember(value)) [[unlikely]] {
                return NotAMember<M>(c, value);
            }
            m = static_cast<M>(value);
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            m = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        } else {
            m = static_cast<std::int64_t>(v);
        }
        return true;
    } else if constexpr (std::is_same_v<M, float>) {
        if (c.Left() < 4) [[unlikely]]
            return c.Malformed("Truncated fixed32");
        m = std::bit_cast<float>(LoadLittleEndian32(c.p));
        c.p += 4;
        return true;
    } else if constexpr (std::is_same_v<M, double>) {
        if (c.Left() < 8) [[unlikely]]
            return c.Malformed("Truncated fixed64");
        m = std::bit_cast<double>(LoadLittleEndian64(c.p));
        c.p += 8;
        return true;
    } else if constexpr (std::is_same_v<M, ProtoText>) {
        // The last occurrence wins.
        std::size_t length = 0;
        if (!c.ReadLength(length)) return false;
        if (m) {
            m->assign(reinterpret_cast<const char*>(c.p), length);
        } else {
            m.emplace(reinterpret_cast<const char*>(c.p), length);
        }
        c.p += length;
        return true;
    } else if constexpr (std::is_same_v<M, ProtoBytes>) {
        // Byte arrays append: two occurrences join.
        std::size_t length = 0;
        if (!c.ReadLength(length)) return false;
        if (m) {
            m->insert(m->end(), c.p, c.p + length);
        } else {
            m.emplace(c.p, c.p + length);
        }
        c.p += length;
        return true;
    } else {
        return ReadNested(c, m);
    }
}

inline bool SkipField(ReadContext& c, std::uint32_t tag) {
    switch (tag & 7) {
        case 0: {
            std::uint64_t v = 0;
            return c.ReadVarint(v) || c.Malformed("Truncated varint");
        }
        case 1:
            if (c.Left() < 8) return c.Malformed("Truncated fixed64");
            c.p += 8;
            return true;
        case 5:
            if (c.Left() < 4) return c.Malformed("Truncated fixed32");
            c.p += 4;
            return true;
        case 2: {
            std::size_t length = 0;
            if (!c.ReadLength(length)) return false;
            c.p += length;
            return true;
        }
        default: return c.UnsupportedWireType(tag);
    }
}

// The tag as it stands on the wire, for matching a run of one repeated field
// byte for byte.
template <std::uint32_t Tag>
struct EncodedTag {
    static constexpr std::size_t kSize = Tag < (1u << 7) ? 1 : Tag < (1u << 14) ? 2 : Tag < (1u << 21) ? 3 : 4;
    static constexpr std::array<std::uint8_t, kSize> kBytes = [] {
        std::array<std::uint8_t, kSize> bytes{};
        std::uint32_t v = Tag;
        for (std::size_t i = 0; i < kSize; ++i) {
            bytes[i] = static_cast<std::uint8_t>((v & 0x7F) | (i + 1 < kSize ? 0x80 : 0));
            v >>= 7;
        }
        return bytes;
    }();

    static bool At(const std::uint8_t* p, const std::uint8_t* end) {
        if (static_cast<std::size_t>(end - p) < kSize) return false;
        for (std::size_t i = 0; i < kSize; ++i) {
            if (p[i] != kBytes[i]) return false;
        }
        return true;
    }
};

// Steps over one element's value for CountRun; false at anything odd.
template <std::uint32_t WireType>
bool SkipHint(const std::uint8_t*& p, const std::uint8_t* end) {
    if constexpr (WireType == 0) {
        while (p < end && (*p & 0x80)) ++p;
        if (p == end) return false;
        ++p;
        return true;
    } else if constexpr (WireType == 1 || WireType == 5) {
        constexpr std::ptrdiff_t size = WireType == 1 ? 8 : 4;
        if (end - p < size) return false;
        p += size;
        return true;
    } else {
        std::uint64_t n = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (p == end) return false;
            const std::uint8_t b = *p++;
            n |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (b < 0x80) {
                if (n > static_cast<std::uint64_t>(end - p)) return false;
                p += n;
                return true;
            }
        }
        return false;
    }
}

// How many elements the run starting here holds (the one whose tag has just
// been read included), to size the array once. Only a hint: it stops quietly at
// anything odd and the real read reports it. It counts no element the input
// does not hold, so the array never grows past what the elements will fill.
template <std::uint32_t Tag>
std::size_t CountRun(const std::uint8_t* p, const std::uint8_t* end) {
    using Encoded = EncodedTag<Tag>;
    std::size_t count = 1;
    if (!SkipHint<Tag & 7>(p, end)) return count;
    while (Encoded::At(p, end)) {
        p += Encoded::kSize;
        if (!SkipHint<Tag & 7>(p, end)) return count;
        ++count;
    }
    return count;
}

template <class T, std::size_t I>
[[gnu::noinline, gnu::cold]] bool WrongWireType(ReadContext& c, std::uint32_t tag) {
    return c.Fail(ProtoErrorCode::Malformed, "Wire type " + std::to_string(tag & 7) + " cannot be read into field " +
                                                 std::to_string(I + 1) + " of " + std::string(TypeName<T>()));
}

template <class T, std::size_t I>
[[gnu::always_inline]] inline bool ReadFieldAt(ReadContext& c, T& record, std::uint32_t tag) {
    using M = MemberType<T, I>;
    M& m = record.*kField<T, I>;
    constexpr std::uint32_t expectedTag = ((static_cast<std::uint32_t>(I) + 1) << 3) | ElementWireType<M>();
    if (tag != expectedTag) [[unlikely]] {
        return WrongWireType<T, I>(c, tag);
    }
    if constexpr (kIsStorageMap<M>) {
        std::size_t length = 0;
        if (!c.ReadLength(length)) return false;
        ProtoStorageEntry entry;
        if (!ReadItem(c, entry, length)) return false;
        if (!entry.key) return c.Fail(ProtoErrorCode::MapEntry, "Map entry without a key");
        if (!m) m = std::make_shared<ProtoStorageMap>();
        if (!m->Add(std::move(*entry.key), std::move(entry.value))) {
            return c.Fail(ProtoErrorCode::MapEntry, "Duplicate map key");
        }
        return true;
    } else if constexpr (kIsArrayField<M>) {
        using E = typename IsArray<M>::Element;
        using Encoded = EncodedTag<expectedTag>;
        // A run of the same field is appended after the elements already held.
        // An array somebody else also holds is copied first, so they keep
        // seeing the old elements.
        if (!m) {
            m = std::make_shared<std::vector<E>>();
        } else if (m.use_count() > 1) {
            m = std::make_shared<std::vector<E>>(*m);
        }
        std::vector<E>& elements = *m;
        const std::size_t run = CountRun<expectedTag>(c.p, c.end);
        elements.reserve(elements.size() + run);
        if constexpr (kIsNestedField<E>) {
            using R = typename IsRef<E>::Inner;
            if constexpr (ReaderCreates<R>()) {
                if (c.depth < kMaxDepth) {
                    // The run's records come a block at a time, each element
                    // sharing its block, instead of one allocation apiece. A
                    // block stays small enough for the allocator's fast bins.
                    constexpr std::size_t kBlock = std::max<std::size_t>(1, 512 / sizeof(R));
                    for (std::size_t done = 0; done < run;) {
                        const std::size_t n = std::min(kBlock, run - done);
                        AppendBlock<R>(elements, n);
                        done += n;
                    }
                    // Only the records that were read stay.
                    const std::size_t first = elements.size() - run;
                    for (std::size_t i = 0;; ++i) {
                        if (i >= run) elements.emplace_back();  // past the counted run: read alone
                        if (!ReadValue(c, elements[first + i])) {
                            elements.resize(first + i + 1);
                            return false;
                        }
                        if (!Encoded::At(c.p, c.end)) {
                            elements.resize(first + i + 1);
                            return true;
                        }
                        c.p += Encoded::kSize;
                    }
                }
            }
        }
        while (true) {
            if (!ReadValue(c, elements.emplace_back())) return false;
            if (!Encoded::At(c.p, c.end)) return true;
            c.p += Encoded::kSize;
        }
    } else {
        return ReadValue(c, m);
    }
}

// One field, picked by number: a switch the compiler builds from the field list.
template <class T, std::size_t... I>
bool ReadField(ReadContext& c, T& record, std::uint32_t tag, std::index_sequence<I...>) {
    const std::uint32_t field = tag >> 3;
    bool ok = true;
    const bool known = ((field == I + 1 && (ok = ReadFieldAt<T, I>(c, record, tag), true)) || ...);
    if (!known) ok = SkipField(c, tag);
    return ok;
}

// Writers put the fields in number order, so each is first looked for in its
// place: a field found there is read with no lookup. Whatever stands out of
// order (an unknown field, a field again, another encoding of its tag) is left
// to the lookup, in the order it stands, so the result is the same.
template <class T, std::size_t I>
[[gnu::always_inline]] inline bool ReadInPlace(ReadContext& c, T& record) {
    constexpr std::uint32_t tag = ((static_cast<std::uint32_t>(I) + 1) << 3) | ElementWireType<MemberType<T, I>>();
    using Encoded = EncodedTag<tag>;
    if (!Encoded::At(c.p, c.end)) return true;
    c.p += Encoded::kSize;
    return ReadFieldAt<T, I>(c, record, tag);
}
template <class T, std::size_t... I>
[[gnu::always_inline]] inline bool ReadInOrder(ReadContext& c, T& record, std::index_sequence<I...>) {
    return (ReadInPlace<T, I>(c, record) && ...);
}

template <class T>
bool ReadRecord(ReadContext& c, T& record) {
    if (!ReadInOrder(c, record, std::make_index_sequence<FieldCount<T>()>{})) return false;
    while (c.p < c.end) {
        std::uint64_t raw = 0;
        if (!c.ReadVarint(raw)) [[unlikely]]
            return c.Malformed("Field number 0 or truncated field header");
        // Tags are 32 bits; higher bits of an overlong one are dropped.
        const auto tag = static_cast<std::uint32_t>(raw);
        if ((tag >> 3) == 0) [[unlikely]] {
            return c.Malformed(tag == 0 ? "Field number 0 or truncated field header" : "Field number 0");
        }
        if (!ReadField(c, record, tag, std::make_index_sequence<FieldCount<T>()>{})) return false;
    }
    return true;
}

// Reads the whole input into the record, which keeps what the input does not
// set. On failure the record may be part-way; callers go through DecodeInto.
template <class T>
ProtoResult<void> ReadAll(std::span<const std::uint8_t> bytes, T& record) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return ProtoError{ProtoErrorCode::Malformed, "Input too large"};
    ReadContext c(bytes.data(), bytes.size());
    if (!ReadRecord(c, record)) return *c.error;
    return {};
}

// ---- deep copy (for decoding into an instance without partial effects) -------------

template <class T>
T CloneRecord(const T& record);

template <class M>
M CloneValue(const M& m) {
    if constexpr (kIsStorageMap<M>) {
        return m ? std::make_shared<ProtoStorageMap>(*m) : nullptr;
    } else if constexpr (kIsArrayField<M>) {
        if (!m) return nullptr;
        auto copy = std::make_shared<std::vector<typename IsArray<M>::Element>>();
        copy->reserve(m->size());
        for (const auto& element : *m) copy->push_back(CloneValue(element));
        return copy;
    } else if constexpr (kIsNestedField<M>) {
        using R = typename IsRef<M>::Inner;
        return m ? std::make_shared<R>(CloneRecord(*m)) : nullptr;
    } else {
        return m;
    }
}

template <class T>
T CloneRecord(const T& record) {
    T copy = record;
    ForEachField<T>([&](auto ic) {
        constexpr auto ptr = std::get<decltype(ic)::value>(T::Fields());
        copy.*ptr = CloneValue(record.*ptr);
    });
    return copy;
}

// ---- standalone enumerations: a wrapper record of one field ----------------------

template <ProtoEnum E>
ProtoResult<ProtoByteArray> EncodeEnum(E value) {
    const auto v = static_cast<std::int32_t>(value);
    if (!ProtoEnumTraits<E>::IsMember(v)) return EnumError(value);
    ProtoByteArray out(1 + pbio::CodedOutputStream::VarintSize32SignExtended(v));
    out[0] = 0x08;
    pbio::CodedOutputStream::WriteVarint32SignExtendedToArray(v, out.data() + 1);
    return out;
}

template <class E>
struct EnumWrapper {
    static constexpr int kTypeKey = ProtoEnumTraits<E>::kTypeKey;
    E value{};
    static constexpr auto Fields() { return std::tuple{&EnumWrapper::value}; }
};

template <ProtoEnum E>
ProtoResult<E> DecodeEnum(std::span<const std::uint8_t> bytes) {
    EnumWrapper<E> wrapper;
    auto status = ReadAll(bytes, wrapper);
    if (!status) return status.Error();
    return wrapper.value;
}

}  // namespace codec
}  // namespace tarnvale
