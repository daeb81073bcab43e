#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tarnvale {

// Loads a table from the data folder ("<name>.csv") or, failing that, from
// the bundled resources; saves one to the data folder.
class CsvLoader {
public:
    static std::vector<std::uint8_t> LoadCsvFile(std::string_view fileName);
    [[nodiscard]] static bool SaveCsvFile(std::string_view fileName, std::span<const std::uint8_t> data);
};

}  // namespace tarnvale
