/*
 * Keeps a table of scene builders by name and queues loads by that name; the table, the queue and
 * the scenes themselves all sit behind RuntimeAccess. A name must be registered before
 * LoadSceneAsync will take it.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/RuntimeAccess.h"
#include "platform/engine/SceneData.h"

namespace tarnvale::engine {

// Registering a name again replaces its earlier builder.
void SceneManager::Register(std::string name, SceneBuilder builder) {
    detail::RuntimeAccess::SceneBuilders()[std::move(name)] = std::move(builder);
}

void SceneManager::RegisterFromData(std::string name) {
    // Copied before the move below empties `name`; the builder keeps this copy because it runs
    // long after this call returns.
    const std::string scene = name;
    Register(std::move(name), [scene](Scene&) {
        // On a null result nothing is built, and the load itself still goes on.
        if (auto data = SceneData::LoadScene(scene)) data->BuildScene();
    });
}

bool SceneManager::IsRegistered(std::string_view name) {
    const auto& builders = detail::RuntimeAccess::SceneBuilders();
    return builders.find(name) != builders.end();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const auto& builders = detail::RuntimeAccess::SceneBuilders();
    if (builders.find(name) == builders.end()) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    detail::RuntimeAccess::QueueLoad(std::string(name), operation);
    return operation;
}

const std::string& SceneManager::ActiveSceneName() { return detail::RuntimeAccess::ActiveScene().Name(); }

Scene& SceneManager::ActiveScene() { return detail::RuntimeAccess::ActiveScene(); }

Scene& SceneManager::PersistentScene() { return detail::RuntimeAccess::PersistentScene(); }

bool SceneManager::IsLoading() { return detail::RuntimeAccess::IsLoading(); }

}  // namespace tarnvale::engine
