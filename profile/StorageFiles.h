#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tarnvale {

// File steps shared by the two profile stores.
struct StorageFiles {
    // "<data folder>/<name><extension>"; absent, with an error logged, when the
    // name is not a plain file name, so nothing outside the data folder is
    // ever read, written or deleted.
    static std::optional<std::filesystem::path> PathInDataFolder(std::string_view owner, std::string_view name,
                                                                 std::string_view extension);

    // Renames a file that does not decode to "<file>.unreadable" (or
    // ".unreadable.N" when taken), so the store that replaces it never writes
    // over the player's data. False when it could not be moved.
    [[nodiscard]] static bool SetAside(std::string_view owner, const std::filesystem::path& path);
};

}  // namespace tarnvale
