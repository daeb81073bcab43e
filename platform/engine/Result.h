#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tarnvale::engine {

// A value, or the reason it could not be made. Nothing in the game throws,
// so an operation that can fail with a reason returns one of these; a plain
// success flag stays a [[nodiscard]] bool. `E` is the caller's reason type
// (the record codec keeps a code beside its message).
template <class T, class E = std::string>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}
    // The value built in place, so a large one is not moved on the way out.
    template <class... Args>
    explicit Result(std::in_place_t, Args&&... args) : state_(std::in_place_index<0>, std::forward<Args>(args)...) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    // Only when !Ok().
    const E& Error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

// An operation that gives nothing back but can still fail with a reason.
template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(E error) : error_(std::move(error)) {}
    bool Ok() const { return !error_.has_value(); }
    explicit operator bool() const { return Ok(); }
    const E& Error() const { return *error_; }

private:
    std::optional<E> error_;
};

}  // namespace tarnvale::engine
