/*
 * Gives a drop place its availability by walking the components on its target object and passing
 * on the answer of the first other drop target.
 */
#include "screens/things/DragAndDropPlace.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DragAndDropPlace::Settings, owner, target)
TARNVALE_REGISTER_COMPONENT(DragAndDropPlace);

bool DragAndDropPlace::IsAvailable() const {
    const engine::GameObject* object = settings_.target.Get();
    if (object == nullptr) return false;
    // A place may target its own object; without the skip it would call itself without end.
    for (const engine::Component* component : object->GetComponents<engine::Component>()) {
        if (component == this) continue;  // its own answer is this one
        if (const auto* target = dynamic_cast<const IDragAndDropTarget*>(component)) return target->IsAvailable();
    }
    return false;
}

}  // namespace tarnvale
