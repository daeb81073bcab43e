#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/ProgressBar.h"

namespace tarnvale::ui {

// A progress bar the player drags: a drag along the fill direction moves
// the value by the distance over the bar's full length.
class Slider final : public ProgressBar, public PointerHandler {
public:
    void OnPointerDrag(const engine::Vector2& delta) override;
};

}  // namespace tarnvale::ui
