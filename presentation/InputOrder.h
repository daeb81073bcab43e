#pragma once

#include "platform/ui/UiCamera.h"

namespace tarnvale::input_order {

// Who reads the frame's touches, and in which order, within the engine's
// input slot: the UI camera decides what a widget takes, the touch tracker
// records the touches, and the router hands what is left to the focus stack.
// The order is the code's, never a scene file's.
inline constexpr int kUiCamera = ui::UiCamera::kInputOrder;
inline constexpr int kTouchTracker = kUiCamera + 10;
inline constexpr int kInputRouter = kUiCamera + 20;

}  // namespace tarnvale::input_order
