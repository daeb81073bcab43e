#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale::engine {

// Helpers for the files the game keeps in its data folder. Nothing here
// throws: failures come back as empty results or false, with a log line.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    // The first line without its line ending; an empty file gives "".
    static std::optional<std::string> ReadFirstLine(const std::filesystem::path& path);

    // Writes a temporary file next to the target, flushes it to disk and
    // renames it over the target, so a crash leaves either the old or the new
    // file, never a torn one.
    [[nodiscard]] static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    [[nodiscard]] static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    // Removes what interrupted atomic writes of `path` left next to it: the
    // files named "<its name>.tmp-<pid>-<n>" whose write is over (a process
    // that is gone, or a write of this one that stopped before its rename).
    // Nothing else is touched. Stores call it when they open; every atomic
    // write calls it too. Returns how many files went.
    static std::size_t RemoveStaleTemporaries(const std::filesystem::path& path);

    // True when no file is left at the path (a missing file is fine).
    [[nodiscard]] static bool Delete(const std::filesystem::path& path);
    [[nodiscard]] static bool CreateDirectories(const std::filesystem::path& path);

    // A file name safe to build from outside input: [A-Za-z0-9_.-]{1,128}, no "..".
    static bool IsPlainFileName(std::string_view name);

    // Tests simulate a crash between writing and renaming: the hook runs
    // just before the rename, and returning false stops there, leaving the
    // temporary file behind as a crash would.
    using BeforeRenameHook =
        std::function<bool(const std::filesystem::path& temp, const std::filesystem::path& target)>;
    static void SetBeforeRenameHookForTests(BeforeRenameHook hook);
};

}  // namespace tarnvale::engine
