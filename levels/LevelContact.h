#pragma once

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

// A unit's collider sits on its body, one level below the unit's container,
// so the level's triggers look for the unit among the children of the
// touching collider's parent. Null when there is no such unit, or when the
// collider has no parent.
template <class T>
T* UnitOnContact(const engine::Collider& other) {
    const engine::GameObject* container = other.GetGameObject().Parent();
    return container != nullptr ? container->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace tarnvale
