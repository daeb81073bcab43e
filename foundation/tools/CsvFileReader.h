#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/tools/CsvRow.h"

namespace tarnvale {

// Reads the game's CSV dialect: comma separated, one row per line, a field
// quoted only when its first character is a double quote, doubled quotes
// inside. The text is UTF-8 unless a byte-order mark says otherwise.
class CsvFileReader {
public:
    explicit CsvFileReader(std::span<const std::uint8_t> stream);
    // A file that cannot be read is logged and reads as empty.
    explicit CsvFileReader(const std::filesystem::path& filename);

    // The next line into `row`; false at the end of the input or at an empty
    // line, which ends a table.
    bool ReadRow(CsvRow& row);

    // The plain text-reader operations.
    // The characters up to "\n", "\r" or "\r\n"; nothing at the end.
    std::optional<std::string> ReadLine();
    std::string ReadToEnd();
    bool EndOfStream() const { return position_ >= text_.size(); }

private:
    std::string text_;
    std::size_t position_ = 0;
};

}  // namespace tarnvale
