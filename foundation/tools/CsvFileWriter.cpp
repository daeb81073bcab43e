/*
 * Formats rows into lines and passes them through Write, which appends to the caller's buffer at
 * once or, in the file form, collects them in pending_ until Close writes the file in one go. Once
 * closed, further text is ignored in both forms.
 */
#include "foundation/tools/CsvFileWriter.h"

#include "foundation/tools/Console.h"
#include "platform/engine/Files.h"

namespace tarnvale {

CsvFileWriter::CsvFileWriter(std::vector<std::uint8_t>& stream) : stream_(&stream) {}

CsvFileWriter::CsvFileWriter(std::filesystem::path filename) : filename_(std::move(filename)) {}

// A destructor has no one to tell; Close logs a failed write itself.
CsvFileWriter::~CsvFileWriter() { (void)Close(); }

void CsvFileWriter::Write(std::string_view text) {
    if (closed_) return;
    if (stream_ != nullptr) {
        stream_->insert(stream_->end(), text.begin(), text.end());
    } else {
        pending_.append(text);
    }
}

void CsvFileWriter::WriteLine(std::string_view text) {
    Write(text);
    Write(kLineEnd);
}

void CsvFileWriter::WriteRow(CsvRow& row) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) line.push_back(',');
        const std::string& field = row[i];
        // The field `say "hi", ok` goes out as `"say ""hi"", ok"`.
        if (field.find_first_of("\",") != std::string::npos) {
            line.push_back('"');
            for (char c : field) {
                if (c == '"') line.push_back('"');
                line.push_back(c);
            }
            line.push_back('"');
        } else {
            line.append(field);
        }
    }
    row.SetLineText(line);
    WriteLine(line);
}

// closed_ is set before the write, so the destructor does not write again after an explicit Close.
// Only the first call can report a failure; later ones return true.
bool CsvFileWriter::Close() {
    if (closed_) return true;
    closed_ = true;
    if (!filename_) return true;
    if (!engine::Files::WriteAtomic(*filename_, std::string_view(pending_))) {
        Console::Error("CsvFileWriter", "Close()", "cannot write", filename_->string());
        return false;
    }
    return true;
}

}  // namespace tarnvale
