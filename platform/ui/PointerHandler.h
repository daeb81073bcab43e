#pragma once

#include "platform/engine/Math.h"

namespace tarnvale::ui {

// What a component on a widget's object hears from the UI camera when a
// finger (or the mouse) works on that object. Deltas are in UI units.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerPress(bool /*pressed*/) {}
    // Pressed and released on the same object without a drag.
    virtual void OnPointerClick() {}
    virtual void OnPointerDragStart() {}
    virtual void OnPointerDrag(const engine::Vector2& /*delta*/) {}
    virtual void OnPointerDragEnd() {}
    virtual void OnPointerHover(bool /*over*/) {}
    // The object pressed last is the selected one until another is pressed.
    virtual void OnPointerSelect(bool /*selected*/) {}
};

}  // namespace tarnvale::ui
