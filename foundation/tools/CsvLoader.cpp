/*
 * Moves whole tables as raw bytes, without parsing them. A copy in the data folder takes
 * precedence over the bundled resource of the same name, so a saved table is what the next load
 * returns.
 */
#include "foundation/tools/CsvLoader.h"

#include <filesystem>
#include <string>

#include "foundation/tools/Console.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"

namespace tarnvale {

namespace {

// Folders in the name are dropped: "tables/items" becomes "items.csv" directly in the data folder,
// so names that differ only in their folders share one file.
std::filesystem::path DataFolderCopy(std::string_view fileName) {
    const std::size_t slash = fileName.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    return engine::Application::DataFolder() / (std::string(name) + ".csv");
}

}  // namespace

std::vector<std::uint8_t> CsvLoader::LoadCsvFile(std::string_view fileName) {
    const std::filesystem::path local = DataFolderCopy(fileName);
    if (engine::Files::Exists(local)) {
        if (auto bytes = engine::Files::ReadAllBytes(local)) return std::move(*bytes);
        return {};  // read error: already logged by the file layer
    }
    // The resource is looked up by the full name, folders included. An empty result means that
    // neither place gave any data.
    if (auto bytes = engine::Resources::LoadBytes(fileName)) return std::move(*bytes);
    return {};
}

bool CsvLoader::SaveCsvFile(std::string_view fileName, std::span<const std::uint8_t> data) {
    const std::string operation = "SaveCsvFile( " + std::string(fileName) + ", data )";
    // Empty data is refused before the file is touched, so an earlier saved copy survives.
    // DebugLog prints nothing, which leaves the return value as the only sign of failure.
    if (data.empty()) {
        Console::DebugLog("PreferencesLoader", operation, "Data is empty");
        return false;
    }
    if (!engine::Files::WriteAtomic(DataFolderCopy(fileName), data)) {
        Console::DebugLog("PreferencesLoader", operation, "write failed");
        return false;
    }
    Console::DebugLog("PreferencesLoader", operation, "Save done");
    return true;
}

}  // namespace tarnvale
