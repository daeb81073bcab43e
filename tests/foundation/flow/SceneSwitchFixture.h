#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/LevelLoader.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Label.h"
#include "screens/DefaultLoadingScreen.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {

// Scenes built in code, each with a loading manager and a default loading
// screen showing one of three tips; frames of 1/64 s.
class SceneSwitchFixture : public SceneFixture {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr int kMaxFrames = 2000;

    void Configure(engine::RuntimeOptions& options) override { options.frameStep = kFrame; }

    // A scene with a manager and a screen; `extra` adds more objects.
    static void RegisterScene(Scenes scene, std::function<void()> extra = {}) {
        engine::SceneManager::Register(LevelLoader::GetNameScene(scene), [extra](engine::Scene&) {
            AddManagerAndScreen();
            if (extra) extra();
        });
    }

    static LoadingLevelManager& AddManagerAndScreen() {
        engine::GameObject& screenObject = engine::GameObject::Create("DefaultScreen");
        engine::GameObject& tipObject = engine::GameObject::Create("Tip", &screenObject.GetTransform());
        DefaultLoadingScreen::Settings screen;
        screen.tip = &tipObject.AddComponent<ui::Label>();
        screen.tipIds = {"tip_a", "tip_b", "tip_c"};
        screen.screens = {UITextures::LoadingScreen_1, UITextures::LoadingScreen_2};
        LoadingLevelManager::Settings manager;
        manager.loadingScreens.emplace_back(&screenObject.AddComponent<DefaultLoadingScreen>(screen));
        return engine::GameObject::Create("LoadingLevelManager").AddComponent<LoadingLevelManager>(manager);
    }

    // Frames until `done`, at most kMaxFrames; false when it never came.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    bool InScene(Scenes scene) const {
        return engine::SceneManager::ActiveSceneName() == LevelLoader::GetNameScene(scene) &&
               !engine::SceneManager::IsLoading();
    }

    // Until the switch has ended in `scene`.
    bool RunUntilSwitchedTo(Scenes scene) {
        return RunUntil([&] { return InScene(scene) && !LoadingLevelManager::LoadingProcess(); });
    }

    // Loads a scene directly, as the device's first scene.
    void StartIn(Scenes scene) {
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(LevelLoader::GetNameScene(scene)), nullptr);
        ASSERT_TRUE(
            RunUntil([&] { return engine::SceneManager::ActiveSceneName() == LevelLoader::GetNameScene(scene); }));
    }
};

}  // namespace tarnvale::test
