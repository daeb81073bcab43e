#pragma once

// The engine's own door into the runtime's state, for the engine's classes
// (objects, components, transforms, time, input, resources, scenes) and no
// one else: game code and the other platform layers use the runtime's public
// interface and AddSystem. Include it only from platform/engine .cpp files.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Runtime.h"

namespace tarnvale::engine::detail {

struct RuntimeAccess {
    static Runtime& Current() { return Runtime::Current(); }

    // State owned by the runtime, by area.
    static auto& Clock() { return Current().clock_; }
    static auto& Input() { return Current().input_; }
    static auto& Resources() { return Current().resources_; }
    static auto& SceneBuilders() { return Current().sceneBuilders_; }
    static Scene& ActiveScene() { return *Current().activeScene_; }
    static Scene& PersistentScene() { return *Current().persistentScene_; }
    static std::uint64_t StructureVersion() { return Current().structureVersion_; }
    static std::uint64_t SearchVersion(int searchId) { return Current().SearchVersion(searchId); }
    static bool IsLoading() { return !Current().pendingLoads_.empty(); }
    static void QueueLoad(std::string name, std::shared_ptr<AsyncOperation> operation) {
        Current().pendingLoads_.push_back({std::move(name), std::move(operation), 0});
    }

    // Objects and components.
    static GameObject& CreateObject(std::string&& name, Transform* parent) {
        return Current().CreateObject(std::move(name), parent);
    }
    static void ComponentAttached(Component& c) { Current().ComponentAttached(c); }
    static void UpdateActivation(GameObject& root) { Current().UpdateActivation(root); }
    static void HierarchyChanged(GameObject& object) { Current().HierarchyChanged(object); }
    static void SetComponentEnabled(Component& c, bool enabled) { Current().SetComponentEnabled(c, enabled); }
    static void MarkForDestroy(GameObject& object) { Current().MarkForDestroy(object); }
    static void MarkForDestroy(Component& component) { Current().MarkForDestroy(component); }
    static void DestroyNow(GameObject& object) { Current().DestroyNow(object); }
    static void DestroyNow(Component& component) { Current().DestroyNow(component); }
    static void KeepAcrossScenes(GameObject& root) { Current().KeepAcrossScenes(root); }
    static void Recycle(GameObject& root) { Current().Recycle(root); }

    // Routines.
    static void StartRoutine(Component& owner, Routine routine) { Current().StartRoutine(owner, std::move(routine)); }
    static void StopRoutines(Component& owner) { Current().StopRoutines(owner); }
};

}  // namespace tarnvale::engine::detail
