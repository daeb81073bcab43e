#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/LevelLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "profile/PlayersManager.h"
#include "profile/TXTStorageData.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {

// A runtime with one PlayersManager in the active scene and an empty data folder.
class PlayersManagerFixture : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AddManager();
    }

    void AddManager() { engine::GameObject::Create("Players").AddComponent<PlayersManager>(); }

    PlayersManager& Manager() {
        PlayersManager* manager = PlayersManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    static std::string Device() { return engine::Application::DeviceId(); }

    std::filesystem::path ProfileFile(const std::string& name) const { return DataDir() / (name + ".qvtxt"); }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The profile as it is on disk, read by a store of its own.
    static TXTStorageData OnDisk(const std::string& name) { return TXTStorageData(name); }

    // Quits the application, ends the runtime and starts a new one on the
    // same data folder with a fresh PlayersManager.
    void QuitAndStartAgain() {
        Runtime().SendApplicationQuit();
        RestartRuntime();
        AddManager();
    }

    // Switches the active scene to `name` (a scene with a PlayersManager).
    void LoadScene(Scenes scene) {
        const std::string name = LevelLoader::GetNameScene(scene);
        engine::SceneManager::Register(
            name, [](engine::Scene&) { engine::GameObject::Create("Players").AddComponent<PlayersManager>(); });
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(name), nullptr);
        for (int i = 0; i < engine::SceneManager::kLoadFrames + 1 && engine::SceneManager::ActiveSceneName() != name;
             ++i) {
            Step();
        }
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), name);
    }
};

}  // namespace tarnvale::test
