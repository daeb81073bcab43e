#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Result.h"

namespace tarnvale {

// The C++ shapes of the record field kinds. Texts, byte arrays, nested records
// and arrays can be absent, which is not the same as empty on the wire.
using ProtoByteArray = std::vector<std::uint8_t>;
using ProtoText = std::optional<std::string>;
using ProtoBytes = std::optional<ProtoByteArray>;
// Nested records and arrays are shared: a record may keep the very object it
// was given (a kept position entry is encoded as it is at send time).
template <class R>
using ProtoRef = std::shared_ptr<R>;
template <class E>
using ProtoArray = std::shared_ptr<std::vector<E>>;

// The reader's way to build a record whose default holds nested records: it
// leaves them null, and the reader gives a run of such records their nested
// defaults from one block instead of one allocation apiece.
struct ProtoForReading {};

template <class R, class... Args>
ProtoRef<R> MakeProto(Args&&... args) {
    return std::make_shared<R>(std::forward<Args>(args)...);
}
template <class E>
ProtoArray<E> MakeProtoArray(std::vector<E> elements = {}) {
    return std::make_shared<std::vector<E>>(std::move(elements));
}

enum class ProtoErrorCode {
    TypeMismatch,
    NoParameterlessConstructor,
    Enumeration,
    Malformed,
    MapEntry,
    Argument,
    Cipher,
    FileSystem,
};

struct ProtoError {
    ProtoErrorCode code;
    std::string message;
};

// A value or the codec's error: the one result type, with the codec's reason.
template <class T>
using ProtoResult = engine::Result<T, ProtoError>;

}  // namespace tarnvale
