#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// Whatever takes the level's touches that no widget took: the hero, an aimed
// ability waiting for its tap, a placement. The input router hands each
// routed touch to the focus on top of the stack below; a focus takes only
// the deliveries it cares about.
class InputFocus {
public:
    virtual ~InputFocus() = default;
    // The touch met walkable ground at `point`.
    virtual void TakeTouchToPoint(const engine::Vector3& /*point*/) {}
    // The touch met another object of the level; `enemyMask` holds the
    // level's enemy layers, so a focus needs no manager to tell a foe.
    virtual void TakeTouchToObject(engine::GameObject& /*object*/, std::int32_t /*enemyMask*/) {}
    // The screen position of a handled touch, after its point or object (and
    // alone during the start-of-level fly-over).
    virtual void TakeTouch(const engine::Vector2& /*screenPosition*/) {}
    // A visible widget took the touch; nothing else of it is delivered.
    virtual void TakeTouchUI(engine::GameObject& /*widget*/) {}
};

// The one stack of input focuses, class-level. An entry is a Ref to the
// owning component, which implements InputFocus: a destroyed owner drops out
// by itself, so nothing has to pop a focus that is gone.
class InputFocusStack {
public:
    // Puts the owner on top (moving it there when it is held lower down).
    // Refused, with a log line, when the owner is no InputFocus or is gone.
    [[nodiscard]] static bool Push(engine::Component& owner);
    // The same, but under everything held: the default focus (the hero),
    // which whatever is pushed later goes over.
    [[nodiscard]] static bool PushAtBottom(engine::Component& owner);
    // Takes the owner out wherever it is; nothing when it is not held.
    static void Pop(const engine::Component& owner);
    [[nodiscard]] static bool Holds(const engine::Component& owner);
    // The live focus on top; nullptr when the stack is empty.
    static InputFocus* Top();
    static engine::Component* TopOwner();
    // Live entries.
    static int Depth();

private:
    [[nodiscard]] static bool CanHold(engine::Component& owner);
    static void DropGone();

    static inline engine::Static<std::vector<engine::Ref<engine::Component>>> entries_{};
};

}  // namespace tarnvale
