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
};

}  // namespace tarnvale
