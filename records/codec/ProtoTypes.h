#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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

// A value or the codec's error. Game code throws nothing, so failures come
// back through this.
template <class T>
class [[nodiscard]] ProtoResult {
public:
    ProtoResult(T value) : state_(std::move(value)) {}
    ProtoResult(ProtoError error) : state_(std::move(error)) {}
    // The value built in place, so a decoded record is not moved on the way out.
    template <class... Args>
    explicit ProtoResult(std::in_place_t, Args&&... args) : state_(std::in_place_index<0>, std::forward<Args>(args)...) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const ProtoError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, ProtoError> state_;
};

template <>
class [[nodiscard]] ProtoResult<void> {
public:
    ProtoResult() = default;
    ProtoResult(ProtoError error) : error_(std::move(error)) {}
    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const ProtoError& error() const { return *error_; }

private:
    std::optional<ProtoError> error_;
};

}  // namespace tarnvale
