/*
 * Turns a drag along the bar into a change of its value, leaving clamping, snapping and the event
 * to SetValue.
 */
#include "platform/ui/Slider.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale::ui {

TARNVALE_REGISTER_COMPONENT(Slider);

void Slider::OnPointerDrag(const engine::Vector2& delta) {
    // Avoids dividing by zero before a foreground is measured.
    if (FullLength() <= 0) return;
    float along = 0;
    switch (GetFillDirection()) {
        case FillDirection::LeftToRight: along = delta.x; break;
        case FillDirection::RightToLeft: along = -delta.x; break;
        case FillDirection::BottomToTop: along = delta.y; break;
        case FillDirection::TopToBottom: along = -delta.y; break;
    }
    // At length 200, dragging 50 adds 0.25.
    SetValue(Value() + along / static_cast<float>(FullLength()));
}

}  // namespace tarnvale::ui
