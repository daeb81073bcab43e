#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Settings.h"
#include "profile/ProtoStorageData.h"
#include "profile/TXTStorageData.h"
#include "records/codec/ValueRecords.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::test {

// What tells the two profile stores apart in the tests they share: their
// file, their changed flag and a file each cannot decode.
template <class Store>
struct StoreTraits;

template <>
struct StoreTraits<TXTStorageData> {
    static constexpr const char* kExtension = ".qvtxt";
    static bool Changed(const TXTStorageData& store) { return store.HashTableChanged(); }
    static std::string UnreadableContent() { return "this is not base64!\n"; }
};

template <>
struct StoreTraits<ProtoStorageData> {
    static constexpr const char* kExtension = ".data";
    static bool Changed(const ProtoStorageData& store) { return store.RootChanged(); }
    static std::string UnreadableContent() { return "\x0A\x7F garbage that runs past its length"; }
};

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

    std::filesystem::path StoreFile(const std::string& name, const char* extension) const {
        return DataFile(name + extension);
    }

    // `set` writes, `check` reads, in the store that wrote and in a reopened one.
    template <class Store>
    void ExpectReadsBack(const std::function<void(IStorageData&)>& set,
                         const std::function<void(IStorageData&)>& check) {
        {
            Store store("profile");
            set(store);
            check(store);
            store.Flush();
        }
        Store reopened("profile");
        EXPECT_FALSE(StoreTraits<Store>::Changed(reopened));
        check(reopened);
        EXPECT_FALSE(LoggedError("")) << "unexpected error logged";
    }

    // A file that does not decode is logged and kept aside, the store starts
    // empty and saves beside it, and a second bad file gets a name of its own.
    template <class Store>
    void ExpectUnreadableFileKeptAside(const std::string& content) {
        using Traits = StoreTraits<Store>;
        const auto file = StoreFile("bad", Traits::kExtension);
        auto aside = file;
        aside += ".unreadable";
        auto secondAside = aside;
        secondAside += ".1";

        WriteFile(file, content);
        {
            Store store("bad");
            EXPECT_TRUE(LoggedError("does not decode"));
            EXPECT_FALSE(store.HasKey("gold"));
            EXPECT_TRUE(Traits::Changed(store));
            store.SetInt("gold", 1);
            store.Flush();
        }
        EXPECT_EQ(ReadFile(aside), content);
        EXPECT_EQ(Store("bad").GetInt("gold"), 1);

        WriteFile(file, content);
        Store again("bad");
        EXPECT_EQ(ReadFile(aside), content);
        EXPECT_EQ(ReadFile(secondAside), content);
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
