#pragma once

#include <string_view>

#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// A copy of an ability's template from the object pool, by the component
// the ability works it through (a shot, a particle system). Nothing, with a
// log line naming the ability, when the template is missing or lacks it;
// an unset template is simply nothing.
template <class T>
T* TakePooledCopy(const engine::TemplateRef& templ, const engine::Vector3& position, std::string_view who,
                  const engine::Quaternion& rotation = engine::Quaternion(1, 0, 0, 0)) {
    if (!templ.IsSet()) return nullptr;
    const auto loaded = templ.Load();
    if (!loaded) {
        Console::Error(who, "TakePooledCopy()", "no template at", templ.path);
        return nullptr;
    }
    engine::GameObject* copy = engine::ObjectPool::Spawn(loaded, position, rotation);
    if (copy == nullptr) return nullptr;
    T* part = copy->GetComponent<T>();
    if (part == nullptr) part = copy->GetComponentInChildren<T>();
    if (part == nullptr) {
        Console::Error(who, "TakePooledCopy()", "template", templ.path, "lacks the component it is used by");
        (void)engine::ObjectPool::Despawn(copy);
    }
    return part;
}

}  // namespace tarnvale
