#include "foundation/flow/LevelLoader.h"

#include "platform/engine/SceneManager.h"

namespace tarnvale {

Scenes LevelLoader::GetSceneByName(std::string_view sceneName) {
    const std::string active = sceneName.empty() ? engine::SceneManager::ActiveSceneName() : std::string();
    const std::string_view name = sceneName.empty() ? std::string_view(active) : sceneName;
    for (const auto& [scene, sceneNameInTable] : kSceneNames) {
        if (sceneNameInTable == name) return scene;
    }
    return Scenes::Menu;
}

std::string LevelLoader::GetNameScene(Scenes scene) {
    for (const auto& [value, name] : kSceneNames) {
        if (value == scene) return std::string(name);
    }
    return "MenuScene";
}

}  // namespace tarnvale
