#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/tools/Console.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// How a stat layer holds its inner layer or one of its members. A plain
// object (an effect, a container) is shared with whoever made it; a scene
// component (the class layer, an ability, a boost) is followed weakly, so a
// layer whose component was destroyed reads as absent instead of dangling.
template <class T>
class LayerRef {
public:
    LayerRef() = default;
    // clang-format off
    template <class U>
        requires std::is_convertible_v<U*, T*>
    LayerRef(std::shared_ptr<U> shared) : shared_(std::move(shared)), target_(shared_.get()) {}
    // clang-format on
    // A component, or anything else the engine destroys on its own schedule.
    LayerRef(T& component) {
        auto* object = dynamic_cast<engine::Object*>(&component);
        if (object == nullptr) {
            // Nothing would tell us when it goes away: a plain object must be shared.
            Console::Error("LayerRef", "LayerRef()", "a plain object was handed over by reference, not shared");
            return;
        }
        anchor_ = object;
        target_ = &component;
    }

    // The target while it lives; nullptr once a followed component is gone.
    T* Get() const {
        if (anchor_.IsSet() && !anchor_) return nullptr;
        return target_;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::shared_ptr<T> shared_;
    engine::Ref<engine::Object> anchor_;
    T* target_ = nullptr;
};

}  // namespace tarnvale
