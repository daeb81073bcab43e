#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "profile/LoadFromWWWManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {

// A runtime whose bundled resources are a folder of the test's own (with the
// game's settings file), next to an empty data folder and a folder the
// settings server can serve.
class ConfigTablesFixture : public test::SceneFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        bundled_ = DataDir() / "bundled";
        served_ = DataDir() / "served";
        std::filesystem::create_directories(bundled_);
        std::filesystem::create_directories(served_);
        std::filesystem::copy_file(std::filesystem::path(TARNVALE_TEST_DATA_ROOT) / "settings.json",
                                   bundled_ / "settings.json", std::filesystem::copy_options::overwrite_existing);
        options.resourcesRoot = bundled_;
    }

    void TearDown() override {
        engine::Files::SetBeforeRenameHookForTests(nullptr);
        test::SceneFixture::TearDown();
    }

    static std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
    static std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

    static void WriteFile(const std::filesystem::path& path, std::string_view content) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A table shipped with the game under `tablePath`.
    void Bundle(const std::string& tablePath, std::string_view content) {
        WriteFile(bundled_ / (tablePath + ".csv"), content);
    }
    // A table on the settings server under `tablePath`.
    void Serve(const std::string& tablePath, std::string_view content) {
        WriteFile(served_ / (tablePath + ".csv"), content);
    }
    std::filesystem::path CacheFile(const std::string& last) const { return DataDir() / (last + ".qvcsv"); }
    std::filesystem::path PlainFile(const std::string& last) const { return DataDir() / (last + ".csv"); }

    static std::string Read(const std::string& tablePath) {
        return Text(PreloadCSVConfigsManager::LoadCsvFile(tablePath));
    }

    // Everything logged so far, for failure messages.
    std::string LogText() {
        std::string out;
        for (const auto& line : LogCapture().Lines()) out += line.text + "\n";
        return out;
    }

    static void SetServerAddress(const std::string& address) {
        engine::Settings::Override(LoadFromWWWManager::kAddressSetting, address);
    }

    // Loader objects, wherever they live.
    static std::vector<engine::GameObject*> ObjectsNamed(const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (engine::Scene* scene : {&engine::SceneManager::ActiveScene(), &engine::SceneManager::PersistentScene()}) {
            for (engine::GameObject* object : scene->Objects()) {
                if (object->Name() == name && !object->IsMarkedForDestroy()) out.push_back(object);
            }
        }
        return out;
    }

    // Frames until no download is running (the HTTP worker uses real time),
    // at most `limit`. True when every download finished.
    bool RunUntilDownloadsEnd(std::chrono::milliseconds limit = std::chrono::milliseconds(8000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            Step();
            if (LoadFromWWWManager::WwwDataLoaders().empty()) {
                Step();  // deferred destruction of the loader objects
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    std::filesystem::path bundled_;
    std::filesystem::path served_;
};

}  // namespace tarnvale::test
