#include "foundation/flow/GameScenes.h"

#include <memory>
#include <optional>

#include "foundation/flow/GameLayers.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/flow/Scenes.h"
#include "foundation/tools/Console.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"

namespace tarnvale {

void GameScenes::Register() {
    // The levels' scene files name their layers.
    GameLayers::Register();
    engine::SceneManager::RegisterFromData(LevelLoader::GetNameScene(Scenes::Loading));
    engine::SceneManager::RegisterFromData(LevelLoader::GetNameScene(Scenes::Menu));
    engine::SceneManager::RegisterFromData(kExpansionScene);
    for (const auto& [scene, name] : kSceneNames) {
        if (scene == Scenes::Loading || scene == Scenes::Menu) continue;
        // A level with a layout of its own comes from its scene file; the rest from the template.
        if (engine::Resources::Resolve("scenes/" + std::string(name) + ".json")) {
            engine::SceneManager::RegisterFromData(std::string(name));
            continue;
        }
        engine::SceneManager::Register(std::string(name), [](engine::Scene&) {
            const std::shared_ptr<const engine::Template> level = engine::Resources::LoadTemplate(kLevelTemplate);
            if (!level) {
                Console::Error("GameScenes", "Register()", "no level template at", kLevelTemplate);
                return;
            }
            (void)engine::Instantiate(*level);
        });
    }
}

std::string GameScenes::FirstScene() {
    if (engine::Application::IsAndroid()) return kExpansionScene;
    // The build's settings may start elsewhere (a test scene); the game starts in the loading scene.
    const std::optional<std::string> configured = engine::Settings::GetString("firstScene");
    return configured && !configured->empty() ? *configured : LevelLoader::GetNameScene(Scenes::Loading);
}

}  // namespace tarnvale
