/*
 * Turns the component registry and the scene manager's two scenes into plain text. ObjectLines
 * passes one vector to AddLines twice, so the lines pile up in call order. AddLines asks PathOf
 * for each object's path and the registry for each component's name.
 */
#include "app/RunnerListings.h"

#include <typeindex>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace tarnvale::app {
namespace {

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    // Each ancestor goes in front: "Wheel" becomes "Yard/Wheel", while a root keeps its bare name.
    for (const engine::GameObject* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void AddLines(const engine::Scene& scene, std::vector<std::string>& lines) {
    for (const engine::GameObject* object : scene.Objects()) {
        std::string line = "object '" + PathOf(*object) + "' in '" + scene.Name() + "':";
        int unregistered = 0;
        // A space follows the colon, a comma every later item; with no registered component the
        // count comes first, as in "': 2 unregistered".
        const char* separator = " ";
        for (const auto& component : object->Components()) {
            const engine::Component& c = *component;
            if (c.IsDestroyed()) continue;
            // typeid on a reference to a polymorphic object gives its dynamic type, so a Spinner
            // is looked up as Spinner, not as Component.
            if (const auto* entry = engine::ComponentRegistry::Find(std::type_index(typeid(c)))) {
                line += separator + entry->name;
                separator = ", ";
            } else {
                ++unregistered;
            }
        }
        // Components added by code under no registered name are only counted.
        if (unregistered > 0) line += std::string(separator) + std::to_string(unregistered) + " unregistered";
        // Pooled and hidden objects stay in the scene; the list tells them apart.
        if (!object->ActiveInHierarchy()) line += " (inactive)";
        lines.push_back(std::move(line));
    }
}

}  // namespace

std::string ComponentTypesText() {
    std::string text;
    for (const std::string& name : engine::ComponentRegistry::Names()) text += name + "\n";
    return text;
}

std::vector<std::string> ObjectLines() {
    std::vector<std::string> lines;
    AddLines(engine::SceneManager::ActiveScene(), lines);
    AddLines(engine::SceneManager::PersistentScene(), lines);
    return lines;
}

}  // namespace tarnvale::app
