#pragma once

#include <cstdint>

#include "combat/InputFocus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "presentation/InputManager.h"

namespace tarnvale::test {

// A routed touch handed to the top of the input focus stack, as the input
// router hands it, without the screen, the tracker and the routing clock.
// Nothing happens when the stack is empty.

inline void TouchPointOnFocus(const engine::Vector3& point) {
    if (InputFocus* focus = InputFocusStack::Top()) focus->TakeTouchToPoint(point);
}

// With the enemy layers of the scene's input manager, as the router gives them.
inline void TouchObjectOnFocus(engine::GameObject& object) {
    const InputManager* input = InputManager::ExistingInstance();
    const std::int32_t enemyMask = input != nullptr ? input->EnemyMask() : 0;
    if (InputFocus* focus = InputFocusStack::Top()) focus->TakeTouchToObject(object, enemyMask);
}

inline void TouchScreenOnFocus(const engine::Vector2& screenPosition) {
    if (InputFocus* focus = InputFocusStack::Top()) focus->TakeTouch(screenPosition);
}

inline void TouchUiOnFocus(engine::GameObject& widget) {
    if (InputFocus* focus = InputFocusStack::Top()) focus->TakeTouchUI(widget);
}

}  // namespace tarnvale::test
