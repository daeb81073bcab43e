/*
 * Keeps the process-wide application settings and answers questions about platform, screen,
 * network, data folder and device identity. Configure replaces the whole set of options, and the
 * setters change single values in place. One mutex guards the options and the cached device id, so
 * callers get copies rather than references. The data folder is worked out afresh on each request,
 * and the device id is kept in a file inside it.
 */
#include "platform/engine/Application.h"

#include <cstdlib>
#include <mutex>
#include <random>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace tarnvale::engine {

namespace {

constexpr const char* kDeviceIdFile = "device_id";

struct ApplicationState {
    std::mutex mutex;
    ApplicationOptions options;
    // The identifier is cached for the folder it was read from or made for.
    std::filesystem::path deviceIdFolder;
    std::string deviceId;
};

ApplicationState& State() {
    // Built on first use, which C++ makes thread-safe, so calls during static initialisation work
    // too.
    static ApplicationState state;
    return state;
}

// The first variable that is set and not empty wins. TARNVALE_DATA_DIR is used as it stands, while
// the others get a subfolder: HOME=/home/u gives /home/u/.local/share/tarnvale. With none set, the
// folder is relative to the working directory.
std::filesystem::path DefaultDataPath() {
    if (const char* dir = std::getenv("TARNVALE_DATA_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "tarnvale";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tarnvale";
    }
    return std::filesystem::path(".tarnvale");
}

// Accepts exactly 32 lower-case hex digits; an upper-case digit or a trailing space makes the text
// invalid.
bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string NewDeviceId() {
    std::random_device device;
    std::string id;
    id.reserve(32);
    // Each 32-bit draw gives eight digits, lowest four bits first, so four draws fill the 32
    // characters.
    while (id.size() < 32) {
        std::uint32_t bits = device();
        for (int i = 0; i < 8; ++i) {
            id.push_back(AsciiText::HexDigit(bits, false));
            bits >>= 4;
        }
    }
    return id;
}

// The caller must already hold the state's mutex; it is not recursive, so locking again here would
// hang.
std::filesystem::path DataPathLocked(const ApplicationState& state) {
    return state.options.dataDir.empty() ? DefaultDataPath() : state.options.dataDir;
}

}  // namespace

void Application::Configure(const ApplicationOptions& options) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.options = options;
    // Dropping the cache makes the next DeviceId call go back to the file, even if the folder
    // stays the same.
    state.deviceIdFolder.clear();
    state.deviceId.clear();
}

std::filesystem::path Application::DataFolder() {
    std::filesystem::path path;
    {
        // The lock covers only the choice of path; the disk work below runs without it.
        auto& state = State();
        std::lock_guard lock(state.mutex);
        path = DataPathLocked(state);
    }
    std::error_code ec;
    // The error_code form reports failure as false instead of throwing, so an unreadable path also
    // leads to the attempt to create it.
    if (!std::filesystem::is_directory(path, ec)) {
        // A folder that cannot be made is logged there; the writes into it fail and log too.
        (void)Files::CreateDirectories(path);
    }
    return path;
}

bool Application::IsAndroid() {
    std::lock_guard lock(State().mutex);
    return State().options.android;
}

bool Application::IsIPhone() {
    std::lock_guard lock(State().mutex);
    return State().options.iPhone;
}

std::string Application::SystemLanguage() {
    std::lock_guard lock(State().mutex);
    return State().options.systemLanguage;
}

std::string Application::Version() {
    std::lock_guard lock(State().mutex);
    return State().options.version;
}

int Application::VersionCode() {
    std::lock_guard lock(State().mutex);
    return State().options.versionCode;
}

std::string Application::PackageName() {
    std::lock_guard lock(State().mutex);
    return State().options.packageName;
}

std::string Application::DeviceId() {
    // Must come before the lock below, because DataFolder takes the same mutex.
    const std::filesystem::path folder = DataFolder();
    auto& state = State();
    // Held through the file read and write, so two threads asking for the first time cannot each
    // make a different id.
    std::lock_guard lock(state.mutex);
    // The folder is compared as well, since it can change without Configure when it comes from the
    // environment.
    if (!state.deviceId.empty() && state.deviceIdFolder == folder) {
        return state.deviceId;
    }
    const std::filesystem::path file = folder / kDeviceIdFile;
    std::string id;
    // A file that yields no line leads quietly to a new id; a line of the wrong form is replaced
    // with a warning.
    if (const auto line = Files::ReadFirstLine(file); line && IsDeviceId(*line)) {
        id = *line;
    } else {
        if (line) {
            Log::Warning("Application: replacing the unreadable device id in " + file.string());
        }
        id = NewDeviceId();
        // Without the file the id would change next run; keep it for this
        // session anyway so the game sees one identity.
        if (!Files::WriteAtomic(file, id + "\n")) {
            Log::Error("Application: cannot keep the device id in " + file.string());
        }
    }
    state.deviceIdFolder = folder;
    state.deviceId = id;
    return id;
}

int Application::ScreenWidth() {
    std::lock_guard lock(State().mutex);
    return State().options.screenWidth;
}

int Application::ScreenHeight() {
    std::lock_guard lock(State().mutex);
    return State().options.screenHeight;
}

float Application::Dpi() {
    std::lock_guard lock(State().mutex);
    return State().options.dpi;
}

bool Application::InternetReachable() {
    std::lock_guard lock(State().mutex);
    return State().options.internetReachable;
}

bool Application::InternetReachableViaLocalAreaNetwork() {
    std::lock_guard lock(State().mutex);
    // The local network flag counts only while the internet is reachable. After
    // SetInternetReachable(false) this is false, but the stored flag stays and counts again once
    // reachability returns.
    return State().options.internetReachable && State().options.internetViaLocalAreaNetwork;
}

void Application::ReportLowMemory(const std::string& notice) {
    // Nobody listening is fine: the notice is only advice.
    LowMemory.Raise(notice);
}

void Application::SetDpi(float dpi) {
    std::lock_guard lock(State().mutex);
    // Lasts until the next Configure, which overwrites every option.
    State().options.dpi = dpi;
}

void Application::SetScreenSize(int width, int height) {
    std::lock_guard lock(State().mutex);
    // Both sizes change under one lock, but ScreenWidth and ScreenHeight lock separately, so a
    // pair of calls is not one snapshot.
    State().options.screenWidth = width;
    State().options.screenHeight = height;
}

void Application::SetInternetReachable(bool reachable) {
    std::lock_guard lock(State().mutex);
    State().options.internetReachable = reachable;
}

void Application::SetInternetViaLocalAreaNetwork(bool viaLocalAreaNetwork) {
    std::lock_guard lock(State().mutex);
    State().options.internetViaLocalAreaNetwork = viaLocalAreaNetwork;
}

}  // namespace tarnvale::engine
