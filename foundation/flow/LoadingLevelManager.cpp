#include "foundation/flow/LoadingLevelManager.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/LevelLoader.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoadingLevelManager::Settings, loadingScreens)
TARNVALE_REGISTER_COMPONENT(LoadingLevelManager);

Scenes LoadingLevelManager::CurrentScene() { return LevelLoader::GetSceneByName(""); }

bool LoadingLevelManager::LoadLevel(Scenes scene, LoadingScreenType useLoadingScreen) {
    if (loadingProcess_.Get()) return false;
    ActionExtension::SafeInvoke(OnStartLoadLevel, scene);
    loadingProcess_ = true;
    switchNumber_ = switchNumber_.Get() + 1;
    currentScreenType_ = useLoadingScreen;
    // Asking for the loading scene itself keeps the stored target, so the
    // loading scene goes on to where the last switch went.
    if (scene != Scenes::Loading) {
        previousScene_ = CurrentScene();
        targetScene_ = scene;
    }
    LoadingScreen* screen = CurrentScreen();
    if (screen != nullptr) {
        screen->PreInit();
    } else {
        Console::Warning("LoadingLevelManager", "LoadLevel()", "no loading screen of kind", ToString(useLoadingScreen),
                         "in", engine::SceneManager::ActiveSceneName());
    }
    HideAll();
    if (screen != nullptr) screen->Show();
    RunLoadingLevel(Scenes::Loading);
    return true;
}

void LoadingLevelManager::EndSwitch(std::uint64_t number) {
    if (!loadingProcess_.Get() || switchNumber_.Get() != number) return;
    loadingProcess_ = false;
}

LoadingScreen* LoadingLevelManager::CurrentScreen() const {
    for (const engine::Ref<LoadingScreen>& ref : loadingScreens_) {
        LoadingScreen* screen = ref.Get();
        // A screen of the layout being dropped goes at the end of the frame: skip it now.
        if (screen == nullptr || screen->GetGameObject().IsMarkedForDestroy()) continue;
        if (screen->Type() == currentScreenType_.Get()) return screen;
    }
    return nullptr;
}

void LoadingLevelManager::OnCreate() {
    Listen(engine::SceneManager::SceneLoaded, [this](const std::string&) {
        if (LoadingScreen* screen = CurrentScreen()) screen->SceneWasLoaded();
    });
    HideAll();
    if (CurrentScene() == Scenes::Loading) {
        if (LoadingScreen* screen = CurrentScreen()) screen->Show();
        RunLoadingLevel(targetScene_.Get());
        return;
    }
    // The target scene is here: the switch has ended.
    loadingProcess_ = false;
}

void LoadingLevelManager::OnUpdate() {
    const std::shared_ptr<engine::AsyncOperation> loading = LevelLoader::AsyncLoading();
    if (!loading || CurrentScene() != Scenes::Loading) return;
    if (LoadingScreen* screen = CurrentScreen()) screen->SetProgress(loading->Progress());
}

void LoadingLevelManager::RunLoadingLevel(Scenes scene) {
    LoadingScreen* screen = CurrentScreen();
    if (screen != nullptr) {
        if (scene == Scenes::Loading) screen->SetProgress(0.0f);
        screen->PostInit();
    }
    engine::GameObject& carrier = engine::GameObject::Create("LevelLoader( " + ToString(scene) + " )");
    carrier.AddComponent<LevelLoader>().LoadLevel(scene);
}

void LoadingLevelManager::HideAll() {
    for (const engine::Ref<LoadingScreen>& ref : loadingScreens_) {
        if (LoadingScreen* screen = ref.Get()) screen->Hide();
    }
}

}  // namespace tarnvale
