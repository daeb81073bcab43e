/*
 * Separates asking for bounds from measuring them: clearing calculatedBounds_ makes Bounds() look
 * again, but it measures only if forceCalculateBounds_ is false too.
 */
#include "foundation/ui/ManualBoundsScrollView.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ManualBoundsScrollView);

void ManualBoundsScrollView::OnUpdate() {
    if (needReinit_) {
        // Cleared before Reinit, so a request made while it runs is kept for the next update.
        needReinit_ = false;
        Reinit();
    }
    ui::ScrollView::OnUpdate();
}

void ManualBoundsScrollView::Reinit() {
    ++reinitCount_;
    InvalidateBounds();
    // False requests a measurement; Bounds() sets it to true once it has measured.
    forceCalculateBounds_ = false;
    ForceResetPosition();
    RestrictWithinBounds(true);
}

ui::Rect ManualBoundsScrollView::Bounds() {
    if (!calculatedBounds_) {
        calculatedBounds_ = true;
        if (!forceCalculateBounds_) {
            bounds_ = RelativeBounds(true);
            forceCalculateBounds_ = true;
        }
    }
    return bounds_;
}

void ManualBoundsScrollView::ForceResetPosition() {
    calculatedBounds_ = false;
    const engine::Vector2 pivot = ui::Widget::PivotOffset(contentPivot_);
    // The vertical amount is flipped: a pivot y of 1 gives 0.
    SetDragAmount(pivot.x, 1 - pivot.y, false);
    SetDragAmount(pivot.x, 1 - pivot.y, true);
}

void ManualBoundsScrollView::UpdateScrolParams() {
    calculatedBounds_ = false;
    pressed_ = true;
}

}  // namespace tarnvale
