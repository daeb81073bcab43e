/*
 * Lists and counts a scene's objects, passing over empty slots and objects that still hold a slot
 * but report IsDestroyed().
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace tarnvale::engine {

// Defined here because destroying the unique_ptr slots needs the complete GameObject type, which
// the header only declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_) {
        if (o && !o->IsDestroyed()) out.push_back(o.get());
    }
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o && !o->IsDestroyed() && o->GetTransform().Parent() == nullptr) out.push_back(o.get());
    }
    return out;
}

int Scene::ObjectCount() const {
    int n = 0;
    for (const auto& o : objects_) n += (o && !o->IsDestroyed()) ? 1 : 0;
    return n;
}

}  // namespace tarnvale::engine
