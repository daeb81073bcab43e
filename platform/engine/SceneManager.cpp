#include "platform/engine/SceneManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneData.h"

namespace tarnvale::engine {

void SceneManager::Register(std::string name, SceneBuilder builder) {
    Runtime::Current().sceneBuilders_[std::move(name)] = std::move(builder);
}

void SceneManager::RegisterFromData(std::string name) {
    const std::string scene = name;
    Register(std::move(name), [scene](Scene&) {
        if (auto data = SceneData::LoadScene(scene)) data->BuildScene();
    });
}

bool SceneManager::IsRegistered(std::string_view name) {
    const auto& builders = Runtime::Current().sceneBuilders_;
    return builders.find(name) != builders.end();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    Runtime& rt = Runtime::Current();
    if (rt.sceneBuilders_.find(name) == rt.sceneBuilders_.end()) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    rt.pendingLoads_.push_back({std::string(name), operation, 0});
    return operation;
}

const std::string& SceneManager::ActiveSceneName() {
    return Runtime::Current().activeScene_->Name();
}

Scene& SceneManager::ActiveScene() {
    return *Runtime::Current().activeScene_;
}

Scene& SceneManager::PersistentScene() {
    return *Runtime::Current().persistentScene_;
}

bool SceneManager::IsLoading() {
    return !Runtime::Current().pendingLoads_.empty();
}

}  // namespace tarnvale::engine
