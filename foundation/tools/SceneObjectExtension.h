#pragma once

#include "platform/engine/GameObject.h"

namespace tarnvale {

class SceneObjectExtension {
public:
    // Switches `go` and every descendant on (or off), one by one, root first.
    static void ActivateHierarchy(engine::GameObject& go);
    static void DeactivateHierarchy(engine::GameObject& go);
    static bool HasRigidbody(const engine::GameObject& go);
    static bool HasCollider(const engine::GameObject& go);
    // A clip player (plays clips by name).
    static bool HasAnimation(const engine::GameObject& go);
    // An animation controller (the state machine).
    static bool HasAnimator(const engine::GameObject& go);
};

}  // namespace tarnvale
