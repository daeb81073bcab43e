#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace tarnvale::engine {

namespace detail {

// Every bit of class-level state links itself into one list, so a fresh
// runtime can put all of it back to its start value.
class ResettableNode {
public:
    ResettableNode(const ResettableNode&) = delete;
    ResettableNode& operator=(const ResettableNode&) = delete;

    virtual void ResetToInitial() = 0;

protected:
    ResettableNode();
    virtual ~ResettableNode();

private:
    friend void ResetAllNodes();
    ResettableNode* prev_ = nullptr;
    ResettableNode* next_ = nullptr;
};

void ResetAllNodes();

}  // namespace detail

// Returns every Static<T> to its initial value and clears every StaticEvent.
void ResetStatics();

// Mutable class-level state. Declare as `static inline engine::Static<int> count_{0};`.
// A copyable value returns to the value it was built with; a move-only one
// returns to a default-built value.
template <class T>
class Static final : public detail::ResettableNode {
public:
    // clang-format off
    Static()
        requires std::is_default_constructible_v<T>
        : Static(T{}) {}
    // clang-format on
    explicit Static(T initial) : initial_(InitialFrom(initial)), value_(std::move(initial)) {}

    T& Get() { return value_; }
    const T& Get() const { return value_; }
    void Set(T value) { value_ = std::move(value); }
    Static& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }

    void ResetToInitial() override {
        if constexpr (std::is_copy_constructible_v<T>) {
            value_ = initial_;
        } else {
            value_ = T{};
        }
    }

private:
    using Initial = std::conditional_t<std::is_copy_constructible_v<T>, T, std::monostate>;
    static Initial InitialFrom(T& v) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return v;
        } else {
            (void)v;
            return {};
        }
    }

    Initial initial_;
    T value_;
};

}  // namespace tarnvale::engine
