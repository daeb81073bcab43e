#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/Static.h"

namespace tarnvale::platform {

// The Android main expansion file, as an in-process stand-in: it lives in
// the "obb" folder of the data folder, and the downloader places it there.
// Tests script the storage and the download.
class ExpansionFile {
public:
    // The folder the file is looked for in; none while external storage is unavailable.
    static std::optional<std::filesystem::path> StoragePath();
    // Whether the main expansion file is in the folder.
    static bool MainFileExists(const std::filesystem::path& folder);
    static std::filesystem::path MainFilePath(const std::filesystem::path& folder);
    // Starts the downloader; the stand-in places the file at once, unless
    // told to hold it back.
    static void StartDownload();
    static int DownloadsStarted() { return downloadsStarted_.Get(); }

    static void SetStorageAvailable(bool available) { storageAvailable_ = available; }
    static void SetDownloadPlacesFile(bool places) { downloadPlacesFile_ = places; }
    // Writes the file, as a finished download would.
    [[nodiscard]] static bool PlaceMainFile();

private:
    static inline engine::Static<bool> storageAvailable_{true};
    static inline engine::Static<bool> downloadPlacesFile_{true};
    static inline engine::Static<int> downloadsStarted_{0};
};

}  // namespace tarnvale::platform
