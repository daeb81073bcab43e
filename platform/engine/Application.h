#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/Event.h"

namespace tarnvale::engine {

struct ApplicationOptions {
    std::filesystem::path dataDir;
    bool android = false;
    bool iPhone = false;
    std::string systemLanguage = "English";
    std::string version = "1.0.0";
    int versionCode = 1;
    std::string packageName = "com.morrowick.tarnvale";
    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 440;
    bool internetReachable = true;
    // While reachable: over a local-area network (else only over the
    // carrier's data network).
    bool internetViaLocalAreaNetwork = true;
};

// What the game knows of the device it runs on. Configured by the runtime;
// safe to read from any thread. The device's notices (low memory) are raised
// on the main thread only.
class Application {
public:
    // The device is short of memory; the text is the device's own notice.
    static inline StaticEvent<void(const std::string&)> LowMemory;
    // Where the device layer (and a test) reports low memory: raises LowMemory.
    static void ReportLowMemory(const std::string& notice);

    static void Configure(const ApplicationOptions& options);

    // The configured data folder; when none: $TARNVALE_DATA_DIR, else
    // $XDG_DATA_HOME/tarnvale, else ~/.local/share/tarnvale. Created on demand.
    static std::filesystem::path DataFolder();

    static bool IsAndroid();
    static bool IsIPhone();
    static std::string SystemLanguage();
    static std::string Version();
    static int VersionCode();
    static std::string PackageName();

    // 32 hex characters, generated once per data folder and kept in the file
    // "device_id" there, so it stays the same across runs.
    static std::string DeviceId();

    static int ScreenWidth();
    static int ScreenHeight();
    static float Dpi();
    static bool InternetReachable();
    // Reachable, and over a local-area network rather than a carrier's data network.
    static bool InternetReachableViaLocalAreaNetwork();

    static void SetDpi(float dpi);
    static void SetScreenSize(int width, int height);
    static void SetInternetReachable(bool reachable);
    static void SetInternetViaLocalAreaNetwork(bool viaLocalAreaNetwork);
};

}  // namespace tarnvale::engine
