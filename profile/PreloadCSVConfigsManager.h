#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "profile/TextCryptography.h"

namespace tarnvale {

// The configuration tables: read synchronously on first need from a placed
// plain file, the enciphered cache or the bundled table, and refreshed from
// the settings server in the background when the scene's manager starts.
// A refresh only changes the cache, so a table already read stays as it was
// until its reader reads it again.
class PreloadCSVConfigsManager final : public engine::Component {
public:
    struct Settings {
        // The table paths to refresh from the settings server at start.
        std::vector<std::string> fileNames;
    };

    // The text cipher of the profile file and of the table cache.
    using Cryptography = TextCryptography;

    static constexpr const char* kPlainExtension = ".csv";
    static constexpr const char* kCacheExtension = ".qvcsv";

    PreloadCSVConfigsManager() = default;
    // Authored fields, given before the component is attached (scene data,
    // AddComponent<T>(settings)).
    void Configure(const Settings& settings) { fileNames_ = settings.fileNames; }

    // The bytes of a table by its path ("localization", "a/b/table"); empty
    // when there is none, never absent.
    static std::vector<std::uint8_t> LoadCsvFile(std::string_view fileName);
    // Enciphers the bytes into the table's cache file (written atomically);
    // true when written. Empty data leaves the old cache.
    [[nodiscard]] static bool SaveCsvFile(std::string_view fileName, std::span<const std::uint8_t> data);

    // True when the bytes read as a table: text with a non-empty header row.
    static bool IsTable(std::span<const std::uint8_t> bytes);
    // Why a download may not replace a table, or nothing when it has the
    // shape of one: clean text, no markup, a header row, every row with the
    // header's field count, no rows after an empty line.
    static std::optional<std::string> TableFault(std::span<const std::uint8_t> bytes);
    // TableFault, and a body that came without a length must end with a line
    // break: a clean close that cut it short looks like its end, and every
    // table we serve ends with a line break, so one that doesn't was cut.
    static std::optional<std::string> DownloadFault(std::span<const std::uint8_t> bytes, bool lengthAnnounced = false);

    const std::vector<std::string>& FileNames() const { return fileNames_; }
    void SetFileNames(std::vector<std::string> fileNames) { fileNames_ = std::move(fileNames); }

protected:
    void OnStart() override;

private:
    static void OnTableDownloaded(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                                  bool lengthAnnounced);

    std::vector<std::string> fileNames_;
};

}  // namespace tarnvale
