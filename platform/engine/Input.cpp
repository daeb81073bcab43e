#include "platform/engine/Input.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace tarnvale::engine {
namespace {
bool ValidButton(int button) {
    return button >= 0 && button < 3;
}
}  // namespace

int Input::TouchCount() {
    return static_cast<int>(Runtime::Current().touches_.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = Runtime::Current().touches_;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && Runtime::Current().mouseHeld_[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Runtime::Current().mouseDown_[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Runtime::Current().mouseUp_[button];
}
Vector2 Input::MousePosition() {
    return Runtime::Current().mousePosition_;
}

void Input::QueueTouch(const Touch& touch) {
    Runtime::Current().queuedTouches_.push_back(touch);
}

void Input::QueueMouseButton(int button, bool down) {
    if (!ValidButton(button)) {
        Log::Error("Input: mouse button " + std::to_string(button) + " does not exist");
        return;
    }
    Runtime::Current().queuedMouseButtons_.emplace_back(button, down);
}

void Input::QueueMousePosition(const Vector2& position) {
    Runtime& rt = Runtime::Current();
    rt.queuedMousePosition_ = position;
    rt.mousePositionQueued_ = true;
}

}  // namespace tarnvale::engine
