/*
 * Checks where PreloadCSVConfigsManager takes a table from and which bytes it accepts as one. A
 * read prefers a plain file placed in the data folder, then the enciphered cache, then the bundled
 * table, and moves on when a cache is unusable; the first tests set up these files and tell the
 * source from the content that comes back. The later tests pass byte strings straight to IsTable,
 * TableFault and DownloadFault, the last of which adds a check of the final line break. The rename
 * hook and the settings override are shared static state, so whoever sets one puts it back before
 * relying on normal behaviour.
 */
#include "profile/PreloadCSVConfigsManager.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Files.h"
#include "platform/engine/Settings.h"
#include "profile/TextCryptography.h"
#include "tests/profile/ConfigTablesFixture.h"

namespace tarnvale::test {
namespace {

using Manager = PreloadCSVConfigsManager;

// The three tables differ in content so that the text a read returns names its source.
constexpr const char* kBundled = "key,value\nbundled,1\n";
constexpr const char* kCached = "key,value\ncached,2\n";
constexpr const char* kPlaced = "key,value\nplaced,3\n";

class PreloadCSVConfigsManagerTest : public ConfigTablesFixture {};

// The folders of the path do not appear in the cache name: "a/b/tbl" is kept as "tbl" directly in
// the data folder. Tables that are to be cached side by side therefore need different last parts.
TEST_F(PreloadCSVConfigsManagerTest, CacheOfAPathWithFoldersIsNamedAfterItsLastPartAndHoldsRawCipherBytes) {
    Bundle("a/b/tbl", kBundled);
    ASSERT_TRUE(Manager::SaveCsvFile("a/b/tbl", Bytes(kCached)));

    ASSERT_TRUE(engine::Files::Exists(CacheFile("tbl")));
    EXPECT_FALSE(engine::Files::Exists(DataDir() / "a"));
    const std::string stored = ReadFile(CacheFile("tbl"));
    // Comparing with a second encryption works because the same text under the same key gives the
    // same bytes.
    const auto expected = Manager::Cryptography::EncryptToBytes(Bytes(kCached));
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(stored, Text(*expected));  // no Base64, no length prefix
    // The cipher works in blocks of 8 bytes, and a length header or other addition would be likely
    // to break the multiple.
    EXPECT_EQ(stored.size() % 8, 0u);
    EXPECT_EQ(stored.find("cached"), std::string::npos);

    EXPECT_EQ(Read("a/b/tbl"), kCached);  // the cache wins over the bundled table
}

TEST_F(PreloadCSVConfigsManagerTest, BundledTableIsReadWhenThereIsNoCacheAndAMissingTableIsEmpty) {
    Bundle("a/b/tbl", kBundled);
    Bundle("example", "h\n");
    EXPECT_EQ(Read("a/b/tbl"), kBundled);
    EXPECT_EQ(Read("example"), "h\n");
    // A missing table is reported as an empty vector, so callers have to test for emptiness before
    // they parse.
    EXPECT_TRUE(Manager::LoadCsvFile("no/such/table").empty());
    EXPECT_FALSE(engine::Files::Exists(CacheFile("tbl")));  // reading never writes the cache
}

// The game's own bundled data folder.
class BundledDataTest : public test::SceneFixture {};

TEST_F(BundledDataTest, TheExampleTableReadsAsATable) {
    const auto bytes = Manager::LoadCsvFile("example_table");
    // Stops here on an empty read, which would otherwise show up as a table of the wrong shape.
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(Manager::IsTable(bytes));
}

TEST_F(PreloadCSVConfigsManagerTest, PlacedPlainTableIsAbsorbedIntoTheCacheOnce) {
    Bundle("a/b/tbl", kBundled);
    // An older cache is put in place first, so the test shows both that the placed file wins over
    // it and that it is replaced.
    ASSERT_TRUE(Manager::SaveCsvFile("a/b/tbl", Bytes(kCached)));
    WriteFile(PlainFile("tbl"), kPlaced);

    EXPECT_EQ(Read("a/b/tbl"), kPlaced);
    EXPECT_FALSE(engine::Files::Exists(PlainFile("tbl")));
    ASSERT_TRUE(engine::Files::Exists(CacheFile("tbl")));
    const auto cached = Manager::Cryptography::DecryptToBytes(Bytes(ReadFile(CacheFile("tbl"))));
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(Text(*cached), kPlaced);

    // The plain file is gone by now, so the same text can come from nowhere but the rewritten
    // cache.
    EXPECT_EQ(Read("a/b/tbl"), kPlaced);  // now from the cache
}

TEST_F(PreloadCSVConfigsManagerTest, PlacedTableStaysWhenTheCacheCannotBeWritten) {
    WriteFile(PlainFile("tbl"), kPlaced);
    // Returning false from the hook keeps the temporary file from being renamed, which makes the
    // cache write fail at its last step.
    engine::Files::SetBeforeRenameHookForTests([](const auto&, const auto&) { return false; });

    EXPECT_EQ(Read("a/b/tbl"), kPlaced);
    EXPECT_TRUE(engine::Files::Exists(PlainFile("tbl"))) << "the only copy of the table must not be deleted";
    EXPECT_TRUE(LogCapture().Contains("could not cache the placed table"));

    engine::Files::SetBeforeRenameHookForTests(nullptr);
    // The file that was kept gives the next read a second try: with the hook removed the cache is
    // written, and after that the plain file is deleted.
    EXPECT_EQ(Read("a/b/tbl"), kPlaced);
    EXPECT_FALSE(engine::Files::Exists(PlainFile("tbl")));
}

// Empty data is turned down with false. The comparison is on the raw cipher bytes, so the old
// cache must not even be written again.
TEST_F(PreloadCSVConfigsManagerTest, EmptyDataLeavesTheOldCache) {
    ASSERT_TRUE(Manager::SaveCsvFile("tbl", Bytes(kCached)));
    const std::string before = ReadFile(CacheFile("tbl"));
    EXPECT_FALSE(Manager::SaveCsvFile("tbl", {}));
    EXPECT_EQ(ReadFile(CacheFile("tbl")), before);
    EXPECT_EQ(Read("tbl"), kCached);
}

// New content goes to a temporary file that replaces the cache by a rename, so a write stopped
// before the rename leaves the old cache readable.
TEST_F(PreloadCSVConfigsManagerTest, InterruptedCacheWriteLeavesTheOldCacheWhole) {
    ASSERT_TRUE(Manager::SaveCsvFile("tbl", Bytes(kCached)));
    engine::Files::SetBeforeRenameHookForTests([](const auto&, const auto&) { return false; });
    EXPECT_FALSE(Manager::SaveCsvFile("tbl", Bytes("key,value\nnew,9\n")));
    engine::Files::SetBeforeRenameHookForTests(nullptr);
    EXPECT_EQ(Read("tbl"), kCached);
}

TEST_F(PreloadCSVConfigsManagerTest, TemporaryFileOfAKilledCacheWriteIsGoneAfterTheNextRead) {
    ASSERT_TRUE(Manager::SaveCsvFile("tbl", Bytes(kCached)));
    std::filesystem::path left;
    engine::Files::SetBeforeRenameHookForTests([&](const auto& temp, const auto&) {
        // Keeps the path of the temporary file, since the test has no other way to learn its name.
        left = temp;
        return false;
    });
    EXPECT_FALSE(Manager::SaveCsvFile("tbl", Bytes("key,value\nnew,9\n")));
    engine::Files::SetBeforeRenameHookForTests(nullptr);
    // Makes sure the failed write really left its file; otherwise the check that it is gone after
    // the read would prove nothing.
    ASSERT_TRUE(engine::Files::Exists(left));
    // A neighbour whose name also begins with the cache name: the cleanup has to remove leftovers
    // of a write and spare this file.
    WriteFile(DataDir() / "tbl.qvcsv.keep", "mine");

    EXPECT_EQ(Read("tbl"), kCached);
    EXPECT_FALSE(engine::Files::Exists(left));
    EXPECT_EQ(ReadFile(DataDir() / "tbl.qvcsv.keep"), "mine");
}

// The last part of the path becomes the file name, so the check falls on that part: here it is
// "..", nothing at all, or a name with a backslash. Folders in front of a valid name remain fine,
// as the read of "dir/x" shows.
TEST_F(PreloadCSVConfigsManagerTest, NamesThatCannotBeDataFilesAreRefusedThere) {
    Bundle("dir/x", kBundled);
    EXPECT_FALSE(Manager::SaveCsvFile("dir/..", Bytes(kCached)));
    EXPECT_FALSE(Manager::SaveCsvFile("dir/", Bytes(kCached)));
    EXPECT_FALSE(Manager::SaveCsvFile("a\\b", Bytes(kCached)));
    // The names the first two paths would have led to: ".." and "" with ".qvcsv" added.
    EXPECT_FALSE(engine::Files::Exists(DataDir() / "...qvcsv"));
    EXPECT_FALSE(engine::Files::Exists(DataDir() / ".qvcsv"));
    EXPECT_EQ(Read("dir/x"), kBundled);
}

// A cache that is cut short or made under another key falls back to the
// bundled table, with a log line.
struct BrokenCache {
    // Also becomes part of the test name, so it must be unique within the list and hold only
    // letters and digits.
    const char* name;
    // Takes the bytes of a good cache and returns those to store in its place; a case may ignore
    // its input.
    std::string (*spoil)(const std::string& cipher);
};

// Leaves a length that is no multiple of 8, for example 37 out of 40.
std::string CutByThree(const std::string& c) { return c.substr(0, c.size() - 3); }
// Drops one whole block, for example 40 to 32, so the length still looks right and the damage has
// to be found by deciphering.
std::string CutToABlockBoundary(const std::string& c) { return c.substr(0, c.size() - 8); }
std::string Emptied(const std::string&) { return ""; }
std::string NotCipherAtAll(const std::string&) { return "key,value\nplain,1\n"; }
// Gives well-formed cipher text that merely belongs to another key, so neither length nor layout
// gives it away.
std::string OtherKey(const std::string&) {
    const auto gameKey = engine::Settings::GetString("profileStorage.desKey");
    engine::Settings::Override("profileStorage.desKey", "0123456789abcdef");
    const std::string table = "key,value\nother,1\n";
    const auto other = TextCryptography::EncryptToBytes(std::vector<std::uint8_t>(table.begin(), table.end()));
    // The game's key has to be back before the return, because the read under test deciphers with
    // the current setting.
    engine::Settings::Override("profileStorage.desKey", gameKey.value_or(""));
    return other ? std::string(other->begin(), other->end()) : std::string();
}

// GoogleTest finds this overload by the type's namespace and prints the case name in place of raw
// bytes.
void PrintTo(const BrokenCache& c, std::ostream* os) { *os << c.name; }

class BrokenCacheTest : public ConfigTablesFixture, public ::testing::WithParamInterface<BrokenCache> {};

TEST_P(BrokenCacheTest, FallsBackToTheBundledTable) {
    Bundle("a/b/tbl", kBundled);
    // Longer than the shared constants, so that every cut still leaves several blocks to decipher.
    ASSERT_TRUE(Manager::SaveCsvFile("a/b/tbl", Bytes("key,value\ncached,2\nmore,3\nrows,4\n")));
    const std::string spoiled = GetParam().spoil(ReadFile(CacheFile("tbl")));
    WriteFile(CacheFile("tbl"), spoiled);

    EXPECT_EQ(Read("a/b/tbl"), kBundled);
    EXPECT_TRUE(LogCapture().Contains("does not decipher to a table"));
    EXPECT_EQ(ReadFile(CacheFile("tbl")), spoiled);  // left for the next download to replace
}

INSTANTIATE_TEST_SUITE_P(Caches, BrokenCacheTest,
                         ::testing::Values(BrokenCache{"CutByThree", CutByThree},
                                           BrokenCache{"CutToABlockBoundary", CutToABlockBoundary},
                                           BrokenCache{"Empty", Emptied}, BrokenCache{"PlainText", NotCipherAtAll},
                                           BrokenCache{"OtherKey", OtherKey}),
                         [](const auto& p) { return std::string(p.param.name); });

struct TableCase {
    const char* name;
    // A std::string and not a C string, because some cases contain NUL bytes; those are built with
    // an explicit length, as a bare literal would end at the first NUL.
    std::string bytes;
    bool table;
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// Needs no scene or data folder, since the check depends on the bytes alone.
class IsTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(IsTableTest, TellsTablesFromOtherBytes) {
    const std::vector<std::uint8_t> bytes(GetParam().bytes.begin(), GetParam().bytes.end());
    EXPECT_EQ(PreloadCSVConfigsManager::IsTable(bytes), GetParam().table);
}

// A header alone is enough for a table, but its first line must hold at least one field that is
// not empty. A byte order mark and CRLF line ends are accepted; NUL bytes in plain text and
// invalid UTF-8 are not.
INSTANTIATE_TEST_SUITE_P(
    Bytes, IsTableTest,
    ::testing::Values(
        TableCase{"HeaderAndRows", "key,value\na,1\n", true}, TableCase{"HeaderOnlyWithoutLineEnd", "key", true},
        TableCase{"Utf8BomAndCrLf", "\xEF\xBB\xBFkey,\xD0\x9A\r\na,1\r\n", true},
        TableCase{"Utf16LeBom", std::string("\xFF\xFEk\0e\0y\0\n\0", 10), true}, TableCase{"Empty", "", false},
        TableCase{"EmptyFirstLine", "\nkey,value\n", false}, TableCase{"OnlyEmptyFields", ",,\na,1\n", false},
        TableCase{"BrokenUtf8", "key,\xC3\x28\n", false}, TableCase{"Nul", std::string("key\0,value\n", 11), false},
        TableCase{"BinaryNoise", std::string("\x00\xC3\x28\xFF\x01\x02\x00\xA0\xA1\x0A\xFE\x00", 12), false}),
    [](const auto& p) { return std::string(p.param.name); });

// What a download must look like to replace a table; `fault` is a piece of
// the reason, empty for a table.
struct ShapeCase {
    const char* name;
    std::string bytes;
    // Must not be null, as ExpectShapeFault reads its first character.
    const char* fault;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// No fault where the case expects none, else a fault that says the case's reason.
void ExpectShapeFault(const std::optional<std::string>& fault, const ShapeCase& c) {
    if (*c.fault == '\0') {
        // The message is evaluated only when the expectation fails, which is exactly when the
        // optional holds a text to dereference.
        EXPECT_FALSE(fault.has_value()) << *fault;
    } else {
        ASSERT_TRUE(fault.has_value());
        // Looks for a part of the message, so the wording around it can change without touching
        // the cases.
        EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
}

std::vector<std::uint8_t> ShapeBytes(const ShapeCase& c) { return {c.bytes.begin(), c.bytes.end()}; }

class TableFaultTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TableFaultTest, SaysWhyADownloadIsNoTable) {
    ExpectShapeFault(PreloadCSVConfigsManager::TableFault(ShapeBytes(GetParam())), GetParam());
}

// Rows are counted with the header as row 1. One trailing comma adds no field, so "a,1," has 2,
// while "a,1,," has 3 and fails against a header of 2. Blank lines may follow the last row but not
// stand between rows. A '<' is harmless inside a cell and a fault as the first character after any
// byte order mark and blanks. In the UTF-16 case the digit is written as a hex escape, since \0
// followed by 1 would be read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Downloads, TableFaultTest,
    ::testing::Values(ShapeCase{"HeaderAndRows", "key,value\na,1\nb,2\n", ""}, ShapeCase{"HeaderOnly", "key,value", ""},
                      ShapeCase{"QuotedCommaIsOneField", "key,value\ngreeting,\"Hello, Tarnvale\"\n", ""},
                      ShapeCase{"TrailingCommaAddsNoField", "key,value\na,1,\n", ""},
                      ShapeCase{"TwoTrailingCommasAddOne", "key,value\na,1,,\n", "row 2 has 3 fields, the header 2"},
                      ShapeCase{"ShortRow", "key,value\na,1\nb\n", "row 3 has 1 fields, the header 2"},
                      ShapeCase{"CrLfAndBom", "\xEF\xBB\xBFkey,value\r\na,1\r\n", ""},
                      ShapeCase{"Utf16Le", std::string("\xFF\xFEk\0,\0v\0\n\0a\0,\0\x31\0\n\0", 18), ""},
                      ShapeCase{"BlankLinesAtTheEnd", "key,value\na,1\n\n\r\n", ""},
                      ShapeCase{"RowsAfterABlankLine", "key,value\na,1\n\nb,2\n", "line 3 is empty inside the table"},
                      ShapeCase{"LessThanInACell", "key,text\nhint,press < or >\n", ""},
                      ShapeCase{"SignInPage", "<!DOCTYPE html>\n<html><body>Sign in</body></html>\n",
                                "it starts with '<'"},
                      ShapeCase{"TagAfterBomAndBlanks", "\xEF\xBB\xBF \t\r\n<p>Sign in</p>\n", "it starts with '<'"},
                      ShapeCase{"DocumentTagFurtherDown", "Welcome\n<HTML>\n", "it holds \"<html\""},
                      ShapeCase{"DoctypeInAnyCase", "x\n<!doctype HTML>\n", "it holds \"<!doctype\""},
                      ShapeCase{"Empty", "", "it is empty"},
                      ShapeCase{"BrokenUtf8", "key,\xC3\x28\n", "not clean text"},
                      ShapeCase{"Nul", std::string("key\0,value\n", 11), "not clean text"},
                      ShapeCase{"EmptyFirstLine", "\nkey,value\n", "no header row"},
                      ShapeCase{"OnlyEmptyHeaderFields", ",,\na,1\n", "no header row"}),
    [](const auto& p) { return std::string(p.param.name); });

// The game's own tables have the shape a download must have.
TEST_F(BundledDataTest, BundledTablesHaveTheShapeOfADownload) {
    for (const char* name : {"example_table", "hero_coefficients", "localization"}) {
        const auto bytes = Manager::LoadCsvFile(name);
        ASSERT_FALSE(bytes.empty()) << name;
        const auto fault = Manager::TableFault(bytes);
        EXPECT_FALSE(fault.has_value()) << name << ": " << *fault;
        // Called without the second argument, so the bundled tables must also end with a line
        // break.
        const auto downloadFault = Manager::DownloadFault(bytes);
        EXPECT_FALSE(downloadFault.has_value()) << name << ": " << *downloadFault;
    }
}

// A download must be a table that ends with a line break: a body that a
// clean close cut short, with no length to tell, ends anywhere else.
class DownloadFaultTest : public ::testing::TestWithParam<ShapeCase> {};

// The shape of the table is checked before its ending, so a body with both faults reports the
// shape.
TEST_P(DownloadFaultTest, SaysWhyADownloadIsNoWholeTable) {
    ExpectShapeFault(PreloadCSVConfigsManager::DownloadFault(ShapeBytes(GetParam())), GetParam());
}

// A cut such as "b,2000" still has two fields and could be the start of a longer number, so the
// missing line break is the one sign of it. A cut that leaves a row short, as in "b", is already
// reported as a row fault.
INSTANTIATE_TEST_SUITE_P(
    Downloads, DownloadFaultTest,
    ::testing::Values(
        ShapeCase{"Whole", "key,value\na,1\nb,2\n", ""}, ShapeCase{"WholeWithCrLf", "key,value\r\na,1\r\n", ""},
        ShapeCase{"WholeUtf16Le", std::string("\xFF\xFEk\0,\0v\0\n\0a\0,\0\x31\0\n\0", 18), ""},
        ShapeCase{"CutInsideTheLastField", "key,value\na,1\nb,2000", "does not end with a line break"},
        ShapeCase{"CutInsideAnAddress", "version,address\n1.0.4,http://127.0.0.1:43", "does not end with a line break"},
        ShapeCase{"HeaderOnlyWithoutLineEnd", "key,value", "does not end with a line break"},
        ShapeCase{"CutInsideAQuotedField", "key,value\ngreeting,\"Hello, Tarn", "does not end with a line break"},
        // The table's own fault is named first.
        ShapeCase{"CutInsideARow", "key,value\na,1\nb", "row 3 has 1 fields, the header 2"},
        ShapeCase{"SignInPage", "<html><body>Sign in</body></html>", "it starts with '<'"}),
    [](const auto& p) { return std::string(p.param.name); });

// With its length announced, a body cut short never reaches the table check:
// only the table's own shape counts.
TEST(SizedDownloadFaultTest, NeedsNoFinalLineBreakButStillATable) {
    const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    // The second argument says that the length was announced. The same bytes pass with true and
    // fail with false, so the final line break is the only thing it waives.
    EXPECT_FALSE(PreloadCSVConfigsManager::DownloadFault(bytes("key,value\na,1\nb,2000"), true).has_value());
    EXPECT_TRUE(PreloadCSVConfigsManager::DownloadFault(bytes("key,value\na,1\nb,2000"), false).has_value());
    // A row with too few fields is a fault even when the length is known.
    const auto ragged = PreloadCSVConfigsManager::DownloadFault(bytes("key,value\na,1\nb"), true);
    ASSERT_TRUE(ragged.has_value());
    EXPECT_NE(ragged->find("row 3 has 1 fields, the header 2"), std::string::npos) << *ragged;
}

}  // namespace
}  // namespace tarnvale::test
