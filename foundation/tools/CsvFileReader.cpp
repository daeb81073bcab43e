/*
 * Decodes the whole input into one string up front; position_ is then the cursor that the line,
 * row and rest-of-text reads share and only move forward. ReadRow takes a single line through
 * ReadLine and splits it, so a quoted field ends with its line at the latest.
 */
#include "foundation/tools/CsvFileReader.h"

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/Files.h"

namespace tarnvale {

CsvFileReader::CsvFileReader(std::span<const std::uint8_t> stream) : text_(TextFormat::DecodeText(stream)) {}

CsvFileReader::CsvFileReader(const std::filesystem::path& filename) {
    const auto bytes = engine::Files::ReadAllBytes(filename);
    if (!bytes) {
        Console::Error("CsvFileReader", "CsvFileReader()", "cannot read", filename.string());
        return;
    }
    // Not reached after a failed read: text_ stays empty and the first ReadRow returns false.
    text_ = TextFormat::DecodeText(*bytes);
}

std::optional<std::string> CsvFileReader::ReadLine() {
    if (position_ >= text_.size()) return std::nullopt;
    const std::size_t end = text_.find_first_of("\r\n", position_);
    if (end == std::string::npos) {
        std::string line = text_.substr(position_);
        position_ = text_.size();
        return line;
    }
    std::string line = text_.substr(position_, end - position_);
    position_ = end + 1;
    // "\r\n" is one line end. Counted as two, it would yield an empty line after each row, and
    // ReadRow would stop there.
    if (text_[end] == '\r' && position_ < text_.size() && text_[position_] == '\n') ++position_;
    return line;
}

std::string CsvFileReader::ReadToEnd() {
    std::string rest = position_ < text_.size() ? text_.substr(position_) : std::string();
    position_ = text_.size();
    return rest;
}

bool CsvFileReader::ReadRow(CsvRow& row) {
    std::optional<std::string> read = ReadLine();
    // Set before the test, so that after false an empty line ("") can be told from the end of the
    // input (absent). The row's old fields are then left in place.
    row.SetLineText(read);
    if (!read || read->empty()) return false;
    const std::string& line = *read;

    std::size_t pos = 0;
    std::size_t n = 0;
    while (pos < line.size()) {
        std::string value;
        if (line[pos] == '"') {
            const std::size_t start = pos + 1;
            std::size_t i = start;
            std::size_t end = line.size();
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        i += 2;
                        continue;
                    }
                    end = i;
                    ++i;
                    break;
                }
                ++i;
            }
            if (end == line.size()) i = line.size();  // never closed: runs to the end
            value.reserve(end - start);
            // Copies the field with each doubled quote reduced to one. For `"a""b",c` start is 1
            // and end is 5, the value becomes a"b, and the next field starts at 7.
            for (std::size_t k = start; k < end; ++k) {
                value.push_back(line[k]);
                if (line[k] == '"' && k + 1 < end && line[k + 1] == '"') ++k;
            }
            pos = i;
        } else {
            const std::size_t comma = line.find(',', pos);
            const std::size_t end = comma == std::string::npos ? line.size() : comma;
            value = line.substr(pos, end - pos);
            pos = end;
        }
        if (row.size() > n) {
            row[n] = std::move(value);
        } else {
            row.push_back(std::move(value));
        }
        ++n;
        // Whatever stands between a closing quote and the next comma is dropped.
        const std::size_t comma = line.find(',', pos);
        pos = comma == std::string::npos ? line.size() : comma + 1;
    }
    // Fields were written over those of the previous row to reuse their strings; this cuts off
    // what a longer earlier row left behind.
    row.resize(n);
    return !row.empty();
}

}  // namespace tarnvale
