#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

class ComponentExtension {
public:
    // The component of type T on the same object, added when there is none.
    template <class T>
    static T& GetOrAddComponent(const engine::Component& component) {
        return component.GetGameObject().GetOrAddComponent<T>();
    }
};

}  // namespace tarnvale
