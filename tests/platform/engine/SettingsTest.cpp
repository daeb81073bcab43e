/*
 * Loads settings from a bundled JSON file and a player's file laid over it, then reads them back
 * by dotted path. The fixture gives each test two empty folders and a log sink, and most tests
 * write their own files there before calling Load. Others leave the loading to the first read,
 * which takes its folders from Application. Settings, Application and Log are shared by the whole
 * process, so set-up and tear-down reset them around each test.
 */
#include "platform/engine/Settings.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::engine {
namespace {

namespace fs = std::filesystem;

// Holds one value of each kind the tests read. The number under "big" is above 2147483647, the
// largest 32-bit int, so an int read of it must give nothing.
constexpr const char* kBundled = R"({
  "firstScene": "Boot",
  "ciphers": {"profileKey": "bundled-key", "profileIV": "bundled-iv", "rounds": 3},
  "analytics": {"enabled": true, "ratio": 0.25},
  "big": 5000000000
})";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(resources_ = root_ / "data");
        fs::create_directories(dataDir_ = root_ / "player");
        Log::SetSink(&log_);
        Settings::Reset();
    }
    void TearDown() override {
        Settings::Reset();
        Application::Configure({});
        // The sink is a member of the fixture and dies with it, so the log must let go of it here.
        Log::SetSink(nullptr);
    }

    test::TempDirectory temp_{"settings"};
    // Members are initialised in the order they are declared, so temp_ has to stay above this
    // line.
    const fs::path root_ = temp_.Path();
    fs::path resources_;
    fs::path dataDir_;
    CaptureLogSink log_;
};

TEST_F(SettingsTest, ReadsTypedValuesByDottedPath) {
    ASSERT_TRUE(Files::WriteAtomic(resources_ / "settings.json", kBundled));
    Settings::Load(resources_, dataDir_);
    EXPECT_EQ(Settings::GetString("firstScene"), "Boot");
    EXPECT_EQ(Settings::GetString("ciphers.profileKey"), "bundled-key");
    EXPECT_EQ(Settings::GetInt("ciphers.rounds"), 3);
    EXPECT_EQ(Settings::GetBool("analytics.enabled"), true);
    EXPECT_EQ(Settings::GetDouble("analytics.ratio"), 0.25);
    // A whole number can be read as a double, but 0.25 is not cut down to an int below.
    EXPECT_EQ(Settings::GetDouble("ciphers.rounds"), 3.0);

    // Missing paths, wrong types and values that do not fit give nothing.
    EXPECT_FALSE(Settings::GetString("ciphers.missing").has_value());
    EXPECT_FALSE(Settings::GetString("nothing.at.all").has_value());
    // The path goes on past a string, which has no keys to look in.
    EXPECT_FALSE(Settings::GetString("firstScene.deeper").has_value());
    EXPECT_FALSE(Settings::GetString("ciphers").has_value());
    EXPECT_FALSE(Settings::GetInt("firstScene").has_value());
    EXPECT_FALSE(Settings::GetInt("analytics.ratio").has_value());
    EXPECT_FALSE(Settings::GetInt("big").has_value());
    EXPECT_FALSE(Settings::GetBool("ciphers.rounds").has_value());
    EXPECT_FALSE(Settings::GetString("").has_value());
    // A failed lookup is an ordinary answer and logs no error.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SettingsTest, DataFolderFileOverlaysKeyByKey) {
    ASSERT_TRUE(Files::WriteAtomic(resources_ / "settings.json", kBundled));
    ASSERT_TRUE(Files::WriteAtomic(dataDir_ / "settings.json",
                                   R"({"ciphers": {"profileKey": "local-key"}, "analytics": false, "extra": 1})"));
    Settings::Load(resources_, dataDir_);
    EXPECT_EQ(Settings::GetString("ciphers.profileKey"), "local-key");
    EXPECT_EQ(Settings::GetString("ciphers.profileIV"), "bundled-iv");
    EXPECT_EQ(Settings::GetInt("ciphers.rounds"), 3);
    // Objects merge key by key, but a plain value replaces what it covers: false takes the place
    // of the whole analytics object, so its ratio is gone as well.
    EXPECT_EQ(Settings::GetBool("analytics"), false);
    EXPECT_FALSE(Settings::GetDouble("analytics.ratio").has_value());
    EXPECT_EQ(Settings::GetInt("extra"), 1);
    EXPECT_EQ(Settings::GetString("firstScene"), "Boot");
}

struct MalformedCase {
    const char* bundled;
    const char* overlay;
    const char* expectedKey;  // what ciphers.profileKey reads afterwards, or null
    // Keeps the parameter short in test output: the first 12 characters of each text, quoted and
    // escaped.
    friend void PrintTo(const MalformedCase& c, std::ostream* os) {
        *os << ::testing::PrintToString(std::string(c.bundled).substr(0, 12)) << " + "
            << ::testing::PrintToString(std::string(c.overlay).substr(0, 12));
    }
};

class MalformedSettingsTest : public SettingsTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedSettingsTest, IsLoggedAndIgnored) {
    const auto& param = GetParam();
    ASSERT_TRUE(Files::WriteAtomic(resources_ / "settings.json", param.bundled));
    ASSERT_TRUE(Files::WriteAtomic(dataDir_ / "settings.json", param.overlay));
    Settings::Load(resources_, dataDir_);
    // Each case has exactly one bad file, so one error is expected and the other file must still
    // count.
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("malformed"));
    if (param.expectedKey != nullptr) {
        EXPECT_EQ(Settings::GetString("ciphers.profileKey"), param.expectedKey);
    } else {
        EXPECT_FALSE(Settings::GetString("ciphers.profileKey").has_value());
    }
    EXPECT_TRUE(Settings::Root().is_object());
}

// The cases are an overlay cut short, an overlay that is valid JSON but an array, a broken bundled
// file under a good overlay, and a bundled file that is a bare number. The last leaves no key at
// all, hence the null.
INSTANTIATE_TEST_SUITE_P(Files, MalformedSettingsTest,
                         ::testing::Values(MalformedCase{kBundled, R"({"ciphers": {"profileKey": )", "bundled-key"},
                                           MalformedCase{kBundled, "[\"not\", \"an\", \"object\"]", "bundled-key"},
                                           MalformedCase{"{ broken", R"({"ciphers": {"profileKey": "local-key"}})",
                                                         "local-key"},
                                           MalformedCase{"42", "{}", nullptr}));

TEST_F(SettingsTest, MissingFilesLeaveAnEmptyRoot) {
    Settings::Load(resources_, dataDir_);
    EXPECT_TRUE(Settings::Root().empty());
    EXPECT_TRUE(log_.Contains("not found"));
    // A missing file is mentioned in the log, but not as an error, unlike a malformed one.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SettingsTest, OverrideSetsValuesAndResetForgetsThem) {
    ASSERT_TRUE(Files::WriteAtomic(resources_ / "settings.json", kBundled));
    Settings::Load(resources_, dataDir_);
    Settings::Override("ciphers.profileKey", "test-key");
    // Neither "server" nor "base" exists yet; the objects on the way are made as needed.
    Settings::Override("server.base.url", "http://127.0.0.1:1");
    Settings::Override("firstScene.sub", 5);  // replaces a non-object on the way
    EXPECT_EQ(Settings::GetString("ciphers.profileKey"), "test-key");
    EXPECT_EQ(Settings::GetString("ciphers.profileIV"), "bundled-iv");
    EXPECT_EQ(Settings::GetString("server.base.url"), "http://127.0.0.1:1");
    EXPECT_EQ(Settings::GetInt("firstScene.sub"), 5);

    // Reset forgets the overrides; the next read loads the defaults again.
    Settings::Reset();
    ApplicationOptions options;
    // The next read loads from the folders Application names, so this is set first. No settings
    // file was written to this folder, so no overlay comes into play.
    options.dataDir = dataDir_;
    Application::Configure(options);
    EXPECT_FALSE(Settings::GetString("server.base.url").has_value());
}

TEST_F(SettingsTest, LazyLoadReadsTheBundledDataFolder) {
    ApplicationOptions options;
    options.dataDir = dataDir_;
    Application::Configure(options);
    const auto bundled = Files::ReadAllText(fs::path(TARNVALE_TEST_DATA_ROOT) / "settings.json");
    ASSERT_TRUE(bundled.has_value());
    // With exceptions switched off, a parse failure comes back as a discarded value, which the
    // check below turns into a clear failure.
    const auto expected = nlohmann::json::parse(*bundled, nullptr, false);
    ASSERT_FALSE(expected.is_discarded());
    EXPECT_EQ(Settings::Root(), expected);

    // And the player's file overlays it.
    Settings::Reset();
    ASSERT_TRUE(Files::WriteAtomic(dataDir_ / "settings.json", R"({"localOnly": "yes"})"));
    EXPECT_EQ(Settings::GetString("localOnly"), "yes");
}

}  // namespace
}  // namespace tarnvale::engine
