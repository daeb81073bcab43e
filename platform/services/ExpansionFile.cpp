/*
 * Names, looks for and writes the main expansion file, with StartDownload counting each request
 * and placing the file unless told not to.
 */
#include "platform/services/ExpansionFile.h"

#include <fstream>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace tarnvale::platform {

std::optional<std::filesystem::path> ExpansionFile::StoragePath() {
    if (!storageAvailable_.Get()) return std::nullopt;
    return engine::Application::DataFolder() / "obb";
}

std::filesystem::path ExpansionFile::MainFilePath(const std::filesystem::path& folder) {
    // Version code 7 and package a.b give "main.7.a.b.obb".
    return folder / ("main." + std::to_string(engine::Application::VersionCode()) + "." +
                     engine::Application::PackageName() + ".obb");
}

bool ExpansionFile::MainFileExists(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload does not throw: a file system error reads as no file.
    return std::filesystem::is_regular_file(MainFilePath(folder), error);
}

void ExpansionFile::StartDownload() {
    // Counted even when the file is held back or cannot be placed.
    downloadsStarted_ = downloadsStarted_.Get() + 1;
    if (downloadPlacesFile_.Get() && !PlaceMainFile()) engine::Log::Error("ExpansionFile: the download failed");
}

bool ExpansionFile::PlaceMainFile() {
    const std::optional<std::filesystem::path> folder = StoragePath();
    if (!folder) return false;
    std::error_code error;
    // An existing folder is no error here.
    std::filesystem::create_directories(*folder, error);
    if (error) return false;
    std::ofstream out(MainFilePath(*folder), std::ios::binary | std::ios::trunc);
    out << "expansion";
    return static_cast<bool>(out);
}

}  // namespace tarnvale::platform
