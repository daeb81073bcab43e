/*
 * Builds the path of a profile file from a checked name, and moves a file that cannot be read out
 * of the way under a free name. It keeps no state between calls, and failure shows in the return
 * value as well as in the log.
 */
#include "profile/StorageFiles.h"

#include <string>
#include <system_error>

#include "foundation/tools/Console.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"

namespace tarnvale {

std::optional<std::filesystem::path> StorageFiles::PathInDataFolder(std::string_view owner, std::string_view name,
                                                                    std::string_view extension) {
    if (!engine::Files::IsPlainFileName(name)) {
        Console::Error(owner, "refused profile name", std::string(name), "(not a plain file name)");
        return std::nullopt;
    }
    return engine::Application::DataFolder() / (std::string(name) + std::string(extension));
}

bool StorageFiles::SetAside(std::string_view owner, const std::filesystem::path& path) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto aside = path;
        aside += attempt == 0 ? std::string(".unreadable") : ".unreadable." + std::to_string(attempt);
        std::error_code ec;
        // A check that fails counts as a taken name, because a rename onto a file that does exist
        // could replace it; the loop goes on to the next number.
        if (std::filesystem::exists(aside, ec) || ec) {
            continue;
        }
        std::filesystem::rename(path, aside, ec);
        if (!ec) {
            Console::Error(owner, "unreadable file kept as", aside.string());
            return true;
        }
        break;
    }
    Console::Error(owner, "could not move the unreadable file aside; it will not be written over:", path.string());
    return false;
}

}  // namespace tarnvale
