#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/CsvRow.h"

namespace tarnvale {

// Writes rows in the dialect CsvFileReader reads, as UTF-8 without a
// byte-order mark, to a byte buffer or to a file.
class CsvFileWriter {
public:
    // Appends to the caller's buffer, which must outlive the writer.
    explicit CsvFileWriter(std::vector<std::uint8_t>& stream);
    // The file is created or replaced when the writer is closed (atomically:
    // a failed write leaves the old file).
    explicit CsvFileWriter(std::filesystem::path filename);
    CsvFileWriter(const CsvFileWriter&) = delete;
    CsvFileWriter& operator=(const CsvFileWriter&) = delete;
    ~CsvFileWriter();

    // A field holding a double quote or a comma is quoted with its quotes
    // doubled; others go as they are. Sets the row's LineText.
    void WriteRow(CsvRow& row);

    // The plain text-writer operations.
    void Write(std::string_view text);
    void WriteLine(std::string_view text);
    // Writes the file (file form); false when it could not be written.
    [[nodiscard]] bool Close();

    static constexpr std::string_view kLineEnd = "\n";

private:
    std::vector<std::uint8_t>* stream_ = nullptr;
    std::optional<std::filesystem::path> filename_;
    std::string pending_;
    bool closed_ = false;
};

}  // namespace tarnvale
