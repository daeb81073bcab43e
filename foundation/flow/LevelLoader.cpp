#include "foundation/flow/LevelLoader.h"

#include <vector>

#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavGrid.h"

namespace tarnvale {

namespace {

constexpr float kPrepareWait = 1.0f;
constexpr float kSettleWait = 0.3f;
constexpr float kReleaseWait = 1.0f;
constexpr int kGridDisableFrames = 5;

}  // namespace

Scenes LevelLoader::GetSceneByName(std::string_view sceneName) {
    const std::string active = sceneName.empty() ? engine::SceneManager::ActiveSceneName() : std::string();
    return SceneByName(sceneName.empty() ? std::string_view(active) : sceneName);
}

std::string LevelLoader::GetNameScene(Scenes scene) {
    for (const auto& [value, name] : kSceneNames) {
        if (value == scene) return std::string(name);
    }
    return "MenuScene";
}

void LevelLoader::LoadLevel(Scenes targetScene) {
    engine::KeepAcrossScenes(GetGameObject());
    Console::Log("LevelLoader", "LoadLevel()", engine::SceneManager::ActiveSceneName(), "->",
                 GetNameScene(targetScene));
    StartRoutine(Loading(targetScene, LoadingLevelManager::SwitchNumber()));
}

engine::Routine LevelLoader::Loading(Scenes target, std::uint64_t switchNumber) {
    if (ActionExtension::SafeInvoke(OnNeedPrepareToRelease)) co_await engine::WaitSeconds{kPrepareWait};
    co_await engine::WaitSeconds{kSettleWait};
    co_await engine::EndOfFrame{};
    co_await ReleaseMemory();
    co_await engine::EndOfFrame{};
    Console::DebugLog("LevelLoader", "StartLoading( " + ToString(target) + " )", "Release memory");

    const std::string name = GetNameScene(target);
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(name);
    if (!load) {
        // Nothing will arrive to end the switch: end it here, so later switches are not refused for ever.
        Console::Error("LevelLoader", "StartLoading( " + ToString(target) + " )", "cannot load", name);
        LoadingLevelManager::EndSwitch(switchNumber);
        engine::Destroy(&GetGameObject());
        co_return;
    }
    if (target != Scenes::Loading) asyncLoading_ = load;
    co_await load;
    co_await engine::Resources::ReleaseUnusedResources();
    co_await engine::EndOfFrame{};
    if (target != Scenes::Loading) asyncLoading_ = nullptr;
    // A scene without its own manager (or a loading scene without one to
    // carry on) would leave the switch open; close it when it is still ours.
    if (target != Scenes::Loading || !LoadingLevelManager::IsInstanceExist()) {
        if (LoadingLevelManager::LoadingProcess() && LoadingLevelManager::SwitchNumber() == switchNumber) {
            Console::Warning("LevelLoader", "StartLoading( " + ToString(target) + " )", name,
                             "did not end the switch; ended by its loader");
        }
        LoadingLevelManager::EndSwitch(switchNumber);
    }
    engine::Destroy(&GetGameObject());
    Console::DebugLog("LevelLoader", "StartLoading( " + ToString(target) + " )", "Level loaded");
}

bool LevelLoader::AddMemoryRelease(void (*release)()) {
    if (release == nullptr || memoryReleaseCount_ == kMaxMemoryReleases) return false;
    memoryReleases_[memoryReleaseCount_++] = release;
    return true;
}

engine::Routine LevelLoader::ReleaseMemory() {
    for (std::size_t i = 0; i < memoryReleaseCount_; ++i) memoryReleases_[i]();
    // The scene's walkable grids go out of service after a few more navigation frames.
    const std::vector<nav::NavGrid*> grids = engine::FindActiveComponents<nav::NavGrid>();
    for (nav::NavGrid* navGrid : grids) {
        if (nav::Grid* grid = navGrid->GetGrid()) grid->Disable(kGridDisableFrames);
    }
    co_await engine::WaitSeconds{kReleaseWait};
}

}  // namespace tarnvale
