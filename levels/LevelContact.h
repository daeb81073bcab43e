#pragma once

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

// A unit's collider sits on its body, one level below the unit's container,
// so the level's triggers look for the unit on that container or on one of
// its own children. Only there: scenery grouped under one parent with a unit
// further down (a level's layout and its altar) is no unit's body. Null when
// there is no such unit, or when the collider has no parent.
template <class T>
T* UnitOnContact(const engine::Collider& other) {
    const engine::GameObject* container = other.GetGameObject().Parent();
    if (container == nullptr) return nullptr;
    if (T* unit = container->GetComponent<T>()) return unit;
    const engine::Transform& holder = container->GetTransform();
    for (int i = 0; i < holder.ChildCount(); ++i) {
        if (T* unit = holder.GetChild(i)->GetGameObject().GetComponent<T>()) return unit;
    }
    return nullptr;
}

}  // namespace tarnvale
