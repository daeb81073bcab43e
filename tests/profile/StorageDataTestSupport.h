#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Settings.h"
#include "records/codec/ValueRecords.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::test {

// Each test gets its own empty data folder, the bundled settings and a log
// capture; nothing is shared between tests.
class StorageDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ApplicationOptions options;
        options.dataDir = dataDir_;
        engine::Application::Configure(options);
        engine::Settings::Reset();
        engine::Settings::Load(TARNVALE_TEST_DATA_ROOT, dataDir_);
        engine::Log::SetSink(&log_);
        engine::Random::Seed(1234);
        ValueMasks::Seed(1234);
    }

    void TearDown() override {
        engine::Files::SetBeforeRenameHookForTests(nullptr);
        engine::Log::SetSink(nullptr);
        engine::Settings::Reset();
        engine::Application::Configure({});
    }

    std::filesystem::path DataFile(const std::string& name) const { return dataDir_ / name; }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& content) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }

    // What interrupted writes of `file` left next to it.
    static std::vector<std::filesystem::path> TemporariesOf(const std::filesystem::path& file) {
        std::vector<std::filesystem::path> out;
        const std::string prefix = file.filename().string() + ".tmp-";
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().starts_with(prefix)) out.push_back(entry.path());
        }
        return out;
    }

    bool LoggedError(std::string_view fragment) const {
        for (const auto& line : log_.Lines()) {
            if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TempDirectory temp_{"storage"};
    const std::filesystem::path dataDir_ = temp_.Path();
    engine::CaptureLogSink log_;
};

}  // namespace tarnvale::test
