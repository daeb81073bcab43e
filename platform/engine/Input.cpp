/*
 * Answers questions about the current frame's touches, mouse and text, and takes in input for a
 * later one. The getters and the Queue methods use separate fields of one input state held by the
 * runtime, so queueing something does not change what the getters return.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Log.h"
#include "platform/engine/RuntimeAccess.h"

namespace tarnvale::engine {
namespace {
// Guards the array lookups below: && stops before the index is used, so button 3 or -1 reads as
// false.
bool ValidButton(int button) { return button >= 0 && button < 3; }
}  // namespace

int Input::TouchCount() { return static_cast<int>(detail::RuntimeAccess::Input().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = detail::RuntimeAccess::Input().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

bool Input::MouseButtonHeld(int button) {
    return ValidButton(button) && detail::RuntimeAccess::Input().mouseHeld[button];
}
bool Input::MouseButtonPressed(int button) {
    return ValidButton(button) && detail::RuntimeAccess::Input().mouseDown[button];
}
bool Input::MouseButtonReleased(int button) {
    return ValidButton(button) && detail::RuntimeAccess::Input().mouseUp[button];
}
Vector2 Input::MousePosition() { return detail::RuntimeAccess::Input().mousePosition; }

const std::string& Input::TypedText() { return detail::RuntimeAccess::Input().typedText; }

void Input::QueueText(std::string_view text) { detail::RuntimeAccess::Input().queuedText.append(text); }

void Input::QueueTouch(const Touch& touch) { detail::RuntimeAccess::Input().queuedTouches.push_back(touch); }

void Input::QueueMouseButton(int button, bool down) {
    if (!ValidButton(button)) {
        Log::Error("Input: mouse button " + std::to_string(button) + " does not exist");
        return;
    }
    // Appended, not merged, so a press and a release queued together both stay, in order.
    detail::RuntimeAccess::Input().queuedMouseButtons.emplace_back(button, down);
}

void Input::QueueMousePosition(const Vector2& position) {
    auto& input = detail::RuntimeAccess::Input();
    // A later position replaces an earlier one. The flag is needed because (0, 0) is a valid
    // position too.
    input.queuedMousePosition = position;
    input.mousePositionQueued = true;
}

}  // namespace tarnvale::engine
