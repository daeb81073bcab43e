#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace tarnvale::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       // pixels, y up
    Vector2 deltaPosition{0, 0};  // since the finger's previous touch (filled in by the engine)
    TouchPhase phase = TouchPhase::Began;
};

// Touches and mouse of the current frame. Tests and the runner queue input
// for the next frame; it becomes current when that frame starts.
class Input {
public:
    static int TouchCount();
    // A default touch for an index out of range.
    static Touch GetTouch(int index);
    // Mouse buttons 0 (left), 1 (right), 2 (middle).
    static bool MouseButtonHeld(int button);
    static bool MouseButtonPressed(int button);
    static bool MouseButtonReleased(int button);
    static Vector2 MousePosition();
    // The keyboard's text of this frame; "\n" stands for the return key.
    static const std::string& TypedText();

    static void QueueTouch(const Touch& touch);
    static void QueueMouseButton(int button, bool down);
    static void QueueMousePosition(const Vector2& position);
    static void QueueText(std::string_view text);
};

}  // namespace tarnvale::engine
