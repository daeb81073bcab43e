#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine/Assert.h"
#include "platform/engine/Object.h"

namespace tarnvale::engine {

// The only way to keep an object or component across frames: a weak
// reference that turns empty when its target is destroyed.
// IsSet(): was it ever pointed at something (a plain reference test);
// operator bool / Get(): is the target still alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    // clang-format off
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : anchor_(other.anchor_), target_(other.target_) {}
    // clang-format on

    Ref& operator=(T* target) {
        Assign(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    T* Get() const { return anchor_ && anchor_->alive ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return anchor_ != nullptr; }
    // Set, but the target has been destroyed since.
    bool IsDestroyed() const { return anchor_ && !anchor_->alive; }
    // Dereferencing is for a target known to be alive: test first (operator
    // bool or Get). A dead target here is a fault, caught in debug builds.
    T* operator->() const {
        TV_ASSERT(!IsDestroyed(), "a Ref was dereferenced after its target was destroyed");
        return Get();
    }
    T& operator*() const {
        TV_ASSERT(!IsDestroyed(), "a Ref was dereferenced after its target was destroyed");
        return *Get();
    }
    void Reset() {
        anchor_.reset();
        target_ = nullptr;
    }

    // Same target (a destroyed target still compares equal to itself).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return anchor_ == other.anchor_;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    void Assign(T* target) {
        if (target == nullptr) {
            Reset();
            return;
        }
        anchor_ = static_cast<Object*>(const_cast<std::remove_const_t<T>*>(target))->RefAnchor();
        target_ = target;
    }

    std::shared_ptr<detail::RefTarget> anchor_;
    T* target_ = nullptr;
};

}  // namespace tarnvale::engine
