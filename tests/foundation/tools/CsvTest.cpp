#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/CsvFileWriter.h"
#include "foundation/tools/CsvLoader.h"
#include "foundation/tools/CsvRow.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using Fields = std::vector<std::string>;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<Fields> ReadAll(std::string_view text) {
    const auto bytes = Bytes(text);
    CsvFileReader reader(bytes);
    std::vector<Fields> rows;
    CsvRow row;
    for (int guard = 0; guard < 1000 && reader.ReadRow(row); ++guard) rows.emplace_back(row.begin(), row.end());
    return rows;
}

struct LineCase {
    const char* line;
    Fields fields;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.line; }

class CsvReadLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvReadLineTest, SplitsAndUnquotes) {
    const auto rows = ReadAll(GetParam().line);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvReadLineTest,
    ::testing::Values(LineCase{"a,\"b,c\",d", {"a", "b,c", "d"}}, LineCase{"\"say\"\"hi\"\"\"", {"say\"hi\""}},
                      LineCase{"a,\"bc", {"a", "bc"}}, LineCase{"\"ab\"cd,e", {"ab", "e"}}, LineCase{",,", {"", ""}},
                      LineCase{"a,,b", {"a", "", "b"}}, LineCase{"a,b,", {"a", "b"}}, LineCase{",a", {"", "a"}},
                      LineCase{" \"a\"", {" \"a\""}}, LineCase{"x\"y,z", {"x\"y", "z"}}, LineCase{"\"\"", {""}},
                      LineCase{"\"", {""}}, LineCase{"\"a\"\"", {"a\""}}, LineCase{"\"a\",", {"a"}},
                      LineCase{"  spaced  ,\t", {"  spaced  ", "\t"}},
                      LineCase{"\xC3\xA9t\xC3\xA9,\"\xE2\x82\xAC\"", {"\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC"}}));

TEST(CsvReaderTest, LineEndsOfEveryKind) {
    const auto rows = ReadAll("a,b\r\nc\rd\ne");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (Fields{"a", "b"}));
    EXPECT_EQ(rows[1], Fields{"c"});
    EXPECT_EQ(rows[2], Fields{"d"});
    EXPECT_EQ(rows[3], Fields{"e"});
}

TEST(CsvReaderTest, AnEmptyLineEndsTheTable) {
    const auto rows = ReadAll("h1,h2\nr1,r2\n\nafter,the,end\n");
    EXPECT_EQ(rows.size(), 2u);
    // A line break cannot be part of a field, not even inside quotes.
    const auto quoted = ReadAll("\"a\nb\"");
    ASSERT_EQ(quoted.size(), 2u);
    EXPECT_EQ(quoted[0], Fields{"a"});
    EXPECT_EQ(quoted[1], Fields{"b\""});
}

TEST(CsvReaderTest, ReusedRowShedsExtraFieldsAndKeepsLineText) {
    const auto bytes = Bytes("a,b,c\nd\n");
    CsvFileReader reader(bytes);
    CsvRow row;
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(row.size(), 3u);
    EXPECT_EQ(row.LineText(), "a,b,c");
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(Fields(row.begin(), row.end()), Fields{"d"});
    EXPECT_FALSE(reader.ReadRow(row));
    EXPECT_EQ(row.LineText(), std::nullopt);
    EXPECT_EQ(Fields(row.begin(), row.end()), Fields{"d"});  // left as it was
}

TEST(CsvReaderTest, ByteOrderMarkIsNotPartOfTheFirstCell) {
    EXPECT_EQ(ReadAll("\xEF\xBB\xBFkey,EN")[0][0], "key");
    const std::vector<std::uint8_t> utf16 = {0xFF, 0xFE, 'k', 0, ',', 0, 'v', 0};
    CsvFileReader reader(utf16);
    CsvRow row;
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(Fields(row.begin(), row.end()), (Fields{"k", "v"}));
}

TEST(CsvReaderTest, MalformedInputEnds) {
    // Random bytes with quotes and commas: every row ends and reading stops.
    static constexpr char kAlphabet[] = "\",a\x01\xFF\r\n\"\"x,";
    std::string junk;
    for (int i = 0; i < 5000; ++i) junk.push_back(kAlphabet[(i * 7919) % (sizeof kAlphabet - 1)]);
    const auto bytes = Bytes(junk);
    CsvFileReader reader(bytes);
    CsvRow row;
    int rows = 0;
    while (reader.ReadRow(row) && rows < 10000) ++rows;
    EXPECT_LT(rows, 10000);
    EXPECT_TRUE(ReadAll("").empty());
}

TEST(CsvRowTest, TextFormsAndClone) {
    CsvRow row;
    row.push_back("a");
    row.push_back("b,c");
    row.SetLineText("line");
    EXPECT_EQ(row.ToString(), "a,b,c");
    EXPECT_EQ(row.ToString("|"), "a|b,c");
    EXPECT_EQ(row.ToString(""), "ab,c");
    const CsvRow copy = row.Clone();
    EXPECT_EQ(copy.LineText(), "line");
    EXPECT_EQ(Fields(copy.begin(), copy.end()), (Fields{"a", "b,c"}));
}

TEST(CsvWriterTest, QuotesWhatNeedsItAndDoublesQuotes) {
    std::vector<std::uint8_t> out;
    CsvFileWriter writer(out);
    CsvRow row;
    row.push_back("a");
    row.push_back("b\"c");
    row.push_back("d,e");
    writer.WriteRow(row);
    EXPECT_EQ(row.LineText(), "a,\"b\"\"c\",\"d,e\"");
    EXPECT_EQ(std::string(out.begin(), out.end()), "a,\"b\"\"c\",\"d,e\"\n");
}

TEST(CsvWriterTest, WrittenRowsReadBack) {
    const std::vector<Fields> table = {{"key", "EN", "RU"}, {"a b", "\"quoted\"", "x,y"}, {"", "mid", "end"}};
    std::vector<std::uint8_t> out;
    {
        CsvFileWriter writer(out);
        for (const auto& fields : table) {
            CsvRow row;
            row.assign(fields.begin(), fields.end());
            writer.WriteRow(row);
        }
    }
    CsvFileReader reader(out);
    CsvRow row;
    std::vector<Fields> back;
    while (reader.ReadRow(row)) back.emplace_back(row.begin(), row.end());
    EXPECT_EQ(back, table);
}

class CsvFileTest : public test::SceneFixture {};

TEST_F(CsvFileTest, WriterFileFormReplacesTheFile) {
    const auto path = DataDir() / "table.csv";
    { std::ofstream(path) << "old,content,longer than the new one\n"; }
    {
        CsvFileWriter writer(path);
        CsvRow row;
        row.push_back("new");
        writer.WriteRow(row);
        EXPECT_TRUE(writer.Close());
    }
    CsvFileReader reader(path);
    CsvRow row;
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(Fields(row.begin(), row.end()), Fields{"new"});
    EXPECT_FALSE(reader.ReadRow(row));
}

TEST_F(CsvFileTest, MissingFileReadsAsEmptyWithALogLine) {
    CsvFileReader reader(DataDir() / "absent.csv");
    CsvRow row;
    EXPECT_FALSE(reader.ReadRow(row));
    EXPECT_GE(LogCapture().Count(engine::LogLevel::Error), 1);
}

TEST_F(CsvFileTest, LoaderPrefersTheDataFolderCopy) {
    const std::string content = "key,EN\nhello,Hello\n";
    ASSERT_TRUE(CsvLoader::SaveCsvFile("Tables/greetings", Bytes(content)));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "greetings.csv"));
    const auto loaded = CsvLoader::LoadCsvFile("Tables/greetings");
    EXPECT_EQ(std::string(loaded.begin(), loaded.end()), content);
    EXPECT_FALSE(CsvLoader::SaveCsvFile("Tables/empty", {}));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "empty.csv"));
    EXPECT_TRUE(CsvLoader::LoadCsvFile("Tables/no_such_table_anywhere").empty());
}

}  // namespace
}  // namespace tarnvale
