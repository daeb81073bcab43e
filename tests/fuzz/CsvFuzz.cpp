// Reads arbitrary bytes as a CSV table, row by row as every table reader
// does, and again through the plain line reader. The first byte picks the
// reader's input: 0 the bytes in memory, 1 the same bytes from a file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/CsvRow.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace tarnvale;

void ReadRows(CsvFileReader& reader) {
    CsvRow row;
    // Each row takes at least one character, so this ends.
    while (reader.ReadRow(row)) {
        const CsvRow copy = row.Clone();
        (void)copy.ToString();
        (void)copy.ToString("");
        (void)row.LineText();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzRuntime runtime("csv");
    if (size == 0) return 0;
    const auto content = fuzz::Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        CsvFileReader reader(content);
        ReadRows(reader);
        // The rest of a table after its end, as text.
        (void)reader.ReadToEnd();
    } else {
        const auto file = runtime.DataDir() / "fuzz.csv";
        fuzz::WriteFile(file, content);
        CsvFileReader reader(file);
        ReadRows(reader);
    }

    CsvFileReader lines(content);
    for (std::optional<std::string> line = lines.ReadLine(); line; line = lines.ReadLine()) {
        if (lines.EndOfStream()) break;
    }
    return 0;
}
