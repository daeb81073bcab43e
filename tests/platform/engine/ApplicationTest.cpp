/*
 * Checks the process-wide application settings: the reported platform, screen and network values,
 * the choice of data folder, and the device id kept in that folder. Each test configures the
 * application, reads the values back through static calls and uses a fresh temporary folder for
 * files. Because the settings are shared by the whole process, the fixture restores the defaults
 * after each test, and environment variables are changed only through a guard that puts them back.
 */
#include "platform/engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
public:
    // A null value clears the variable. The old value is copied into a string first, because the
    // pointer from getenv may no longer be valid once the variable is changed.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Guards in one scope are undone in reverse order, so two guards on the same variable still
    // end with the value from before the first.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard. The tests pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set at all, which differs from being set to an empty string:
    // the first is restored by unsetting it.
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetSink(&log_); }
    // The sink is taken away last, so anything logged by the reset still has somewhere to go, and
    // before log_ is destroyed, so the logger is not left with a dangling pointer.
    void TearDown() override {
        Application::Configure({});
        Log::SetSink(nullptr);
    }

    // The form expected of a device id: exactly 32 characters, with capital letters rejected.
    static bool IsLowerHex32(const std::string& id) {
        return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
    }

    test::TempDirectory temp_{"app"};
    // Must stay below temp_: members are initialized in the order they are declared, and this one
    // reads the folder's path.
    const fs::path root_ = temp_.Path();
    CaptureLogSink log_;
};

TEST_F(ApplicationTest, ALocalAreaNetworkCountsOnlyWhileTheInternetIsReachable) {
    Application::Configure({});
    EXPECT_TRUE(Application::InternetReachableViaLocalAreaNetwork());
    Application::SetInternetViaLocalAreaNetwork(false);  // the carrier's data network only
    EXPECT_TRUE(Application::InternetReachable());
    EXPECT_FALSE(Application::InternetReachableViaLocalAreaNetwork());
    // The local network is switched on before the internet is switched off, so the false below
    // comes from the lost internet alone.
    Application::SetInternetViaLocalAreaNetwork(true);
    Application::SetInternetReachable(false);
    EXPECT_FALSE(Application::InternetReachableViaLocalAreaNetwork());
    Application::Configure({});
}

TEST_F(ApplicationTest, ConfiguredOptionsAreReported) {
    ApplicationOptions options;
    options.dataDir = root_ / "data";
    options.android = true;
    options.systemLanguage = "Russian";
    options.version = "1.0.4";
    options.versionCode = 17;
    options.packageName = "com.example.game";
    options.screenWidth = 800;
    options.screenHeight = 480;
    // A density of 0 must be reported as given, not replaced by the default of 440.
    options.dpi = 0;
    options.internetReachable = false;
    Application::Configure(options);

    EXPECT_EQ(Application::DataFolder(), root_ / "data");
    EXPECT_TRUE(fs::is_directory(root_ / "data"));
    EXPECT_TRUE(Application::IsAndroid());
    EXPECT_FALSE(Application::IsIPhone());
    EXPECT_EQ(Application::SystemLanguage(), "Russian");
    EXPECT_EQ(Application::Version(), "1.0.4");
    EXPECT_EQ(Application::VersionCode(), 17);
    EXPECT_EQ(Application::PackageName(), "com.example.game");
    EXPECT_EQ(Application::ScreenWidth(), 800);
    EXPECT_EQ(Application::ScreenHeight(), 480);
    EXPECT_EQ(Application::Dpi(), 0.0f);
    EXPECT_FALSE(Application::InternetReachable());

    // The setters change single values on top of the configured ones, with no new call to
    // Configure.
    Application::SetDpi(160);
    Application::SetScreenSize(1280, 720);
    Application::SetInternetReachable(true);
    EXPECT_EQ(Application::Dpi(), 160.0f);
    EXPECT_EQ(Application::ScreenWidth(), 1280);
    EXPECT_EQ(Application::ScreenHeight(), 720);
    EXPECT_TRUE(Application::InternetReachable());

    // Sets only the iPhone flag. Configure replaces all the options at once, so the Android flag
    // from the first set must not linger.
    ApplicationOptions iPhone;
    iPhone.iPhone = true;
    Application::Configure(iPhone);
    EXPECT_TRUE(Application::IsIPhone());
    EXPECT_FALSE(Application::IsAndroid());

    Application::Configure({});
    EXPECT_FALSE(Application::IsAndroid());
    EXPECT_FALSE(Application::IsIPhone());
    EXPECT_EQ(Application::SystemLanguage(), "English");
    EXPECT_EQ(Application::PackageName(), "com.morrowick.tarnvale");
    EXPECT_EQ(Application::ScreenWidth(), 1920);
    EXPECT_EQ(Application::Dpi(), 440.0f);
}

TEST_F(ApplicationTest, DataPathFallsBackThroughTheEnvironment) {
    Application::Configure({});
    {
        // The variable names the folder itself, with nothing appended, and the folder is created.
        // The temporary path lives until the end of this declaration, by which time setenv has
        // copied its text.
        ScopedEnv dir("TARNVALE_DATA_DIR", (root_ / "env").c_str());
        EXPECT_EQ(Application::DataFolder(), root_ / "env");
        EXPECT_TRUE(fs::is_directory(root_ / "env"));
    }
    {
        // Has to be cleared, since it would win over XDG_DATA_HOME. Configure is not called again
        // between these blocks, so the folder must follow the environment as it is at the time of
        // asking.
        ScopedEnv dir("TARNVALE_DATA_DIR", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", (root_ / "xdg").c_str());
        EXPECT_EQ(Application::DataFolder(), root_ / "xdg" / "tarnvale");
    }
    {
        ScopedEnv dir("TARNVALE_DATA_DIR", nullptr);
        // With both of the others cleared, HOME is the last resort and the usual .local/share path
        // is added beneath it.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", (root_ / "home").c_str());
        EXPECT_EQ(Application::DataFolder(), root_ / "home" / ".local" / "share" / "tarnvale");
    }
    // A configured folder wins over the environment.
    ScopedEnv dir("TARNVALE_DATA_DIR", (root_ / "env").c_str());
    ApplicationOptions options;
    options.dataDir = root_ / "configured";
    Application::Configure(options);
    EXPECT_EQ(Application::DataFolder(), root_ / "configured");
}

TEST_F(ApplicationTest, DeviceIdIsMadeOnceAndKeptAcrossRuns) {
    ApplicationOptions options;
    options.dataDir = root_ / "device";
    Application::Configure(options);
    // The first request makes the id and stores it in the device_id file of the data folder. The
    // checks below compare the answer with a second request and with the file's first line.
    const std::string id = Application::DeviceId();
    EXPECT_TRUE(IsLowerHex32(id)) << id;
    EXPECT_EQ(Application::DeviceId(), id);
    EXPECT_EQ(Files::ReadFirstLine(root_ / "device" / "device_id"), id);

    // A new run over the same folder reads the same id back.
    Application::Configure({});
    Application::Configure(options);
    EXPECT_EQ(Application::DeviceId(), id);

    // Another folder is another device.
    ApplicationOptions other;
    other.dataDir = root_ / "other";
    Application::Configure(other);
    const std::string otherId = Application::DeviceId();
    EXPECT_TRUE(IsLowerHex32(otherId));
    EXPECT_NE(otherId, id);
}

TEST_F(ApplicationTest, DamagedDeviceIdFileIsReplaced) {
    ApplicationOptions options;
    options.dataDir = root_;
    // Written before Configure, so the damaged text is already there when the id is first asked
    // for.
    ASSERT_TRUE(Files::WriteAtomic(root_ / "device_id", "not an id\n"));
    Application::Configure(options);
    const std::string id = Application::DeviceId();
    EXPECT_TRUE(IsLowerHex32(id));
    EXPECT_TRUE(log_.Contains("device id"));
    // The new id must also replace the bad text on disk, or the next run would find the damage
    // again and make yet another id.
    EXPECT_EQ(Files::ReadFirstLine(root_ / "device_id"), id);
}

}  // namespace
}  // namespace tarnvale::engine
