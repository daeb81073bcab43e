/*
 * Exercises the text profile store through its public getters and setters and checks the result on
 * disk. Most tests write a profile, flush it, then either open a second store on the same name or
 * decipher the file's one line and look at its entries. Files that no store would have written
 * come from the reverse path, which enciphers hand-made entry text before a store opens it. The
 * base fixture must have loaded the settings first, because the cipher takes its key from them.
 */
#include "profile/TXTStorageData.h"

#include <cstdio>
#include <functional>
#include <ostream>

#include <gmock/gmock.h>

#include "platform/crypto/Crypto.h"
#include "profile/TextCryptography.h"
#include "tests/profile/StorageDataTestSupport.h"

namespace tarnvale::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Lets a test look beneath the store: entry text is read from and written to the file by the
// cipher alone, so a store that writes and reads with the same mistake still fails.
class TXTStorageDataTest : public StorageDataTest {
protected:
    // The deciphered entry text of a profile file, or "<undecodable>".
    std::string EntryText(const std::string& name) const {
        std::string content = ReadFile(DataFile(name + ".qvtxt"));
        // A missing file reads as empty content and ends here too. The empty check has to come
        // first, since back() on an empty string is undefined.
        if (content.empty() || content.back() != '\n') {
            return "<no line feed>";
        }
        // The closing line feed goes first, so one that is still found means a second line.
        content.pop_back();
        if (content.find('\n') != std::string::npos) {
            return "<more than one line>";
        }
        // A failed decipher becomes marker text, so the caller's comparison fails and shows what
        // happened.
        return TextCryptography::Decrypt(std::string_view(content)).value_or("<undecodable>");
    }

    // The entries go in as given, with no escaping, so a test can plant malformed ones.
    // Dereferencing the result relies on a usable key in the settings.
    void WriteEntryText(const std::string& name, const std::string& entries) {
        WriteFile(DataFile(name + ".qvtxt"), *TextCryptography::Encrypt(std::string_view(entries)) + "\n");
    }
};

// Every kind reading back after a reopen, the clone, unsafe names, atomic
// saves and unreadable files are the stores' shared contract
// (StorageDataContractTest); what is the text store's own is here.

const std::vector<std::uint8_t> kSomeBytes = {0, 1, 2, 0xFF, ':', ';', ' '};

// The record store masks a number by adding an offset, which costs it the
// last bits; the text store writes the number itself.
TEST_F(TXTStorageDataTest, FloatReadsBackToSevenDigits) {
    // Seven digits: the reopened value may differ in its last bits.
    ExpectReadsBack<TXTStorageData>([](IStorageData& s) { s.SetFloat("f", 1.0f / 3.0f); },
                                    [](IStorageData& s) { EXPECT_FLOAT_EQ(s.GetFloat("f"), 0.3333333f); });
}

// Equality is exact here. One third fails if the text is cut to seven digits, and -1e-300 lies
// below the range of a float, so a detour through one would turn it into zero.
TEST_F(TXTStorageDataTest, DoubleReadsBackExactly) {
    ExpectReadsBack<TXTStorageData>(
        [](IStorageData& s) {
            s.SetDouble("third", 1.0 / 3.0);
            s.SetDouble("tiny", -1e-300);
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetDouble("third"), 1.0 / 3.0);
            EXPECT_EQ(s.GetDouble("tiny"), -1e-300);
        });
}

// ---- the file format ----

TEST_F(TXTStorageDataTest, FileIsOneEncipheredLineInTheProfileTextForms) {
    TXTStorageData store("format");
    // Key and value both hold the separator characters. Unescaped, the " ; " in the value would
    // end the entry early.
    store.SetString("k:e;y", "a ; b : c");
    store.SetString("empty", "");
    store.SetBool("yes", true);
    store.SetBool("no", false);
    store.SetInt("gold", -100);
    store.SetLong("big", 5000000000LL);
    store.SetFloat("third", 1.0f / 3.0f);
    store.SetFloat("small", 1e-5f);
    store.Flush();

    const std::string entries = EntryText("format");
    // The doubled backslashes are C++ escapes; the file holds one before each colon or semicolon
    // that belongs to the text.
    EXPECT_THAT(entries, HasSubstr("k\\:e\\;y : a \\; b \\: c : System.String"));
    // An empty value leaves its two neighbouring blanks side by side, and the entry keeps its
    // three parts.
    EXPECT_THAT(entries, HasSubstr("empty :  : System.String"));
    EXPECT_THAT(entries, HasSubstr("yes : True : System.Boolean"));
    EXPECT_THAT(entries, HasSubstr("no : False : System.Boolean"));
    EXPECT_THAT(entries, HasSubstr("gold : -100 : System.Int32"));
    EXPECT_THAT(entries, HasSubstr("big : 5000000000 : System.Int64"));
    EXPECT_THAT(entries, HasSubstr("third : 0.3333333 : System.Single"));
    EXPECT_THAT(entries, HasSubstr("small : 1E-05 : System.Single"));
    // Eight entries, joined by " ; " and nothing else.
    int separators = 0;
    // Stepping by three moves past the separator just found. The semicolon inside the string value
    // is not counted, because its backslash stands between it and the blank.
    for (std::size_t at = entries.find(" ; "); at != std::string::npos; at = entries.find(" ; ", at + 3)) {
        ++separators;
    }
    EXPECT_EQ(separators, 7);
}

// Vectors, rotations and colours go under the game's own type names and read back.
TEST_F(TXTStorageDataTest, GeometryKindsCarryOurTypeNamesAndReadBack) {
    {
        TXTStorageData store("geometry");
        store.SetVector3("pos", {1.0f, 2.5f, -3.0f});
        store.SetQuaternion("rot", engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        store.SetColor("tint", engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
        store.Flush();
    }
    const std::string entries = EntryText("geometry");
    EXPECT_THAT(entries, HasSubstr(" : tarnvale.Vector3"));
    EXPECT_THAT(entries, HasSubstr(" : tarnvale.Quaternion"));
    EXPECT_THAT(entries, HasSubstr(" : tarnvale.Color"));
    EXPECT_THAT(entries, Not(HasSubstr("Engine.")));

    TXTStorageData reopened("geometry");
    // These components are exact in binary and short in decimal, so plain equality holds after the
    // trip through text.
    EXPECT_EQ(reopened.GetVector3("pos"), (engine::Vector3{1.0f, 2.5f, -3.0f}));
    EXPECT_EQ(reopened.GetQuaternion("rot"), (engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(reopened.GetColor("tint"), (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
}

// A reader that knows only the five basic kinds must still read the rest of
// a file that holds our added kinds: each added kind is one well-formed
// entry with its own type name.
TEST_F(TXTStorageDataTest, AddedKindsAreWellFormedEntriesOfTheirOwnTypeName) {
    TXTStorageData store("extras");
    store.SetDouble("d", 0.1);
    // The bytes include a colon, a semicolon and a blank, so their text form is checked against
    // the separators too.
    store.SetBytes("b", kSomeBytes);
    store.SetVector3("v", {1.0f, 2.0f, 3.0f});
    store.SetColor("c", engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
    store.SetInt("gold", 100);
    store.Flush();

    const std::string entries = EntryText("extras");
    std::size_t start = 0;
    int count = 0;
    // Splits on the bare separators and knows nothing of escapes, as a simple reader might. The
    // last entry has no separator after it, so it is counted before the loop ends.
    for (;;) {
        const std::size_t end = entries.find(" ; ", start);
        const std::string entry = entries.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Starts at one because parts outnumber separators by one: "gold : 100 : System.Int32" has
        // two separators and three parts.
        int parts = 1;
        for (std::size_t at = entry.find(" : "); at != std::string::npos; at = entry.find(" : ", at + 3)) {
            ++parts;
        }
        EXPECT_EQ(parts, 3) << entry;
        ++count;
        if (end == std::string::npos) {
            break;
        }
        start = end + 3;
    }
    EXPECT_EQ(count, 5);
    EXPECT_THAT(entries, HasSubstr("gold : 100 : System.Int32"));
    EXPECT_THAT(entries, HasSubstr(" : System.Double"));
    EXPECT_THAT(entries, HasSubstr(" : System.Byte[]"));
}

TEST_F(TXTStorageDataTest, EntriesOfUnknownTypeOrUnparsableValueAreKeptThroughASave) {
    // Between two good entries stand one with no separator, one of an unknown type, a number that
    // does not parse and an empty one. Reading "name" at the end shows that parsing carries on
    // past them.
    WriteEntryText("old",
                   "gold : 100 : System.Int32 ; broken entry ; skin : blue : Some.Future.Type ; "
                   "runes : lots : System.Int32 ;  ; name : Ann : System.String");
    TXTStorageData store("old");
    EXPECT_EQ(store.GetInt("gold"), 100);
    EXPECT_EQ(store.GetString("name"), "Ann");
    // The value of an unknown type is still available as text.
    EXPECT_EQ(store.GetString("skin"), "blue");
    EXPECT_FALSE(store.HasKey("broken entry"));
    // A typed read of what did not parse gives the missing-key value and logs.
    EXPECT_EQ(store.GetInt("runes"), 0);
    EXPECT_TRUE(LoggedError("runes"));

    // Changing another key makes the save write new content, in which the two kept entries must
    // reappear with value and type as they were.
    store.SetInt("gold", 150);
    store.Flush();
    const std::string entries = EntryText("old");
    EXPECT_THAT(entries, HasSubstr("gold : 150 : System.Int32"));
    EXPECT_THAT(entries, HasSubstr("skin : blue : Some.Future.Type"));
    EXPECT_THAT(entries, HasSubstr("runes : lots : System.Int32"));
}

// A kept entry's type name comes from the file: as its last entry it reads
// back whole whatever it holds, and it must survive the save that puts
// another entry after it, without taking that entry with it.
struct KeptTypeCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    std::string name;
    std::string typeName;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
void PrintTo(const KeptTypeCase& c, std::ostream* os) { *os << c.name; }

class TXTStorageKeptTypeTest : public TXTStorageDataTest, public ::testing::WithParamInterface<KeptTypeCase> {
protected:
    // Compares the end of the line, so a type name that gained trailing characters does not match.
    // Lines of any level count.
    bool LoggedLineEndingWith(const std::string& end) const {
        for (const auto& line : log_.Lines()) {
            if (line.text.ends_with(end)) return true;
        }
        return false;
    }
};

TEST_P(TXTStorageKeptTypeTest, TypeNameRoundTripsAndTheNextKeyStaysIntact) {
    const std::string& typeName = GetParam().typeName;
    // The type name is planted raw in last place; for the Semicolon case the text ends in "k : v :
    // ;".
    WriteEntryText("kept", "a : 1 : System.Int32 ; k : v : " + typeName);
    {
        TXTStorageData store("kept");
        // Stops the test here if the entry did not load, since the later checks depend on it.
        ASSERT_EQ(store.GetString("k"), "v");
        store.SetInt("m", 7);  // sorts after "k": the kept entry is no longer the last one
        store.Flush();
    }
    // The first pass reads the file in which "m" follows the kept entry, the second reads what the
    // first pass saved. An escape that grew with each save, such as a backslash doubled again,
    // would show up in the second.
    for (int save = 0; save < 2; ++save) {
        TXTStorageData reopened("kept");
        EXPECT_EQ(reopened.GetInt("a"), 1);
        EXPECT_EQ(reopened.GetString("k"), "v") << "the kept entry was lost";
        EXPECT_EQ(reopened.GetInt("m"), 7) << "the next key came back wrong";
        // A typed read of the kept entry names its type.
        log_.Clear();
        EXPECT_EQ(reopened.GetInt("k"), 0);
        EXPECT_TRUE(LoggedLineEndingWith("key k holds a " + typeName)) << "the type name changed";
        // Stores 0, then 1, so both passes have a real change to save.
        reopened.SetInt("z", save);
        reopened.Flush();
    }
}

// Each type name is awkward once another entry follows it. Written raw, ";" would give "k : v : ;
// ; m", which splits too early, and a trailing backslash would stand directly before the next
// separator.
INSTANTIATE_TEST_SUITE_P(TypeNames, TXTStorageKeptTypeTest,
                         ::testing::Values(KeptTypeCase{"Plain", "Some.Future.Type"}, KeptTypeCase{"Semicolon", ";"},
                                           KeptTypeCase{"Colon", ":"}, KeptTypeCase{"SemicolonsAround", ";x;"},
                                           KeptTypeCase{"ColonAndSemicolon", "a:b;c"},
                                           KeptTypeCase{"BlankThenSemicolon", " ;"},
                                           KeptTypeCase{"TrailingBackslash", "a\\"}),
                         [](const ::testing::TestParamInfo<KeptTypeCase>& testInfo) { return testInfo.param.name; });

// ---- reads with and without a default ----

TEST_F(TXTStorageDataTest, GetWithDefaultStoresItAndGetWithoutDoesNot) {
    {
        TXTStorageData store("defaults");
        // A new store counts as changed; saving it first clears the flag, so the checks below show
        // what the reads themselves do to it.
        store.Flush();
        EXPECT_FALSE(store.HashTableChanged());

        EXPECT_EQ(store.GetInt("plain"), 0);
        EXPECT_FALSE(store.HasKey("plain"));
        EXPECT_FALSE(store.HashTableChanged());
        // Missing text and bytes come back as no value, while a missing colour is white and a
        // missing rotation has w at 1.
        EXPECT_EQ(store.GetString("none"), std::nullopt);
        EXPECT_EQ(store.GetBytes("none"), std::nullopt);
        EXPECT_EQ(store.GetColor("none"), (engine::Color{1, 1, 1, 1}));
        EXPECT_EQ(store.GetQuaternion("none").w, 1.0f);
        EXPECT_FALSE(store.HashTableChanged());

        // The default is stored on this first read, so the later read with 7 still gives 5.
        EXPECT_EQ(store.GetInt("gold", 5), 5);
        EXPECT_TRUE(store.HasKey("gold"));
        EXPECT_TRUE(store.HashTableChanged());
        EXPECT_EQ(store.GetInt("gold", 7), 5);
        store.Flush();
    }
    TXTStorageData reopened("defaults");
    EXPECT_EQ(reopened.GetInt("gold"), 5);
    EXPECT_FALSE(reopened.HasKey("plain"));
}

TEST_F(TXTStorageDataTest, ReadOfAnotherKindLogsAndLeavesTheValue) {
    TXTStorageData store("kinds");
    store.SetString("name", "Ann");
    store.SetInt("gold", 100);
    EXPECT_EQ(store.GetInt("name"), 0);
    // A default is returned for a value of the wrong kind, but unlike for a missing key it is not
    // stored: the text is still there below.
    EXPECT_EQ(store.GetInt("name", 9), 9);
    EXPECT_TRUE(LoggedError("name"));
    EXPECT_EQ(store.GetString("name"), "Ann");
    // A text read of any kind gives its text form.
    EXPECT_EQ(store.GetString("gold"), "100");
}

// ---- changed flag, Flush, delete ----

TEST_F(TXTStorageDataTest, FreshStoreWritesALineWithNoEntries) {
    TXTStorageData store("fresh");
    store.Flush();
    ASSERT_TRUE(std::filesystem::exists(DataFile("fresh.qvtxt")));
    // Empty text here means a line that deciphers to nothing. A missing or zero-length file would
    // give the "<no line feed>" marker instead.
    EXPECT_EQ(EntryText("fresh"), "");
}

TEST_F(TXTStorageDataTest, SourceStoreGivesACopyOfItsTable) {
    TXTStorageData source("source");
    source.SetInt("gold", 10);
    TXTStorageData copy("copy", &source);
    // The copied entries are not in the new store's own file yet, so they count as unsaved.
    EXPECT_TRUE(copy.HashTableChanged());
    EXPECT_EQ(copy.GetInt("gold"), 10);
    // Changing the copy must leave the source at 10, which a shared table would not.
    copy.SetInt("gold", 20);
    EXPECT_EQ(source.GetInt("gold"), 10);
}

TEST_F(TXTStorageDataTest, DefaultNameIsPreferences) {
    TXTStorageData store;
    EXPECT_TRUE(store.IsCurrentFileNameEqual("Preferences"));
    EXPECT_FALSE(store.IsCurrentFileNameEqual("preferences"));
}

// ---- migration of a plain profile ----

TEST_F(TXTStorageDataTest, PlainProfileIsEncipheredAndDeleted) {
    WriteFile(DataFile("hero.txt"), "gold : 100 : System.Int32\n");
    // The question itself performs the migration: the plain file is gone before a store is opened.
    EXPECT_TRUE(TXTStorageData::HasFile("hero"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("hero.txt")));
    EXPECT_EQ(EntryText("hero"), "gold : 100 : System.Int32");
    TXTStorageData store("hero");
    EXPECT_EQ(store.GetInt("gold"), 100);
    EXPECT_FALSE(store.HashTableChanged());
}

TEST_F(TXTStorageDataTest, PlainProfileWithWindowsLineEndIsMigratedToo) {
    // A byte order mark left in place would become part of the key, and "gold" would not be found.
    // The hex escape ends before the g only because g is no hex digit; a key starting with a to f
    // would be swallowed by it.
    WriteFile(DataFile("win.txt"), "\xEF\xBB\xBFgold : 7 : System.Int32\r\nignored second line\r\n");
    // Opening the store migrates as well, with no HasFile call before it.
    TXTStorageData store("win");
    EXPECT_EQ(store.GetInt("gold"), 7);
    EXPECT_FALSE(std::filesystem::exists(DataFile("win.txt")));
}

TEST_F(TXTStorageDataTest, NoFileMeansNoMigrationAndNoProfile) {
    EXPECT_FALSE(TXTStorageData::HasFile("nobody"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("nobody.qvtxt")));
}

// ---- FlushAndCloneTo ----

// A plain profile of the clone's name would otherwise be turned into the
// clone's file at its next open.
TEST_F(TXTStorageDataTest, FlushAndCloneToRemovesAStalePlainProfileOfTheNewName) {
    TXTStorageData store("A");
    store.SetInt("gold", 100);
    store.Flush();
    // Its gold of 1 differs from the 100 in the store, so the final read tells which of the two
    // files the clone came from.
    WriteFile(DataFile("B.txt"), "gold : 1 : System.Int32\n");

    store.FlushAndCloneTo("B");
    EXPECT_FALSE(std::filesystem::exists(DataFile("B.txt")));
    EXPECT_EQ(EntryText("A"), EntryText("B"));
    EXPECT_EQ(TXTStorageData("B").GetInt("gold"), 100);
}

// ---- files that do not decode ----

// The ways a text profile fails to decode; a file that is not Base64 at all
// is the shared contract's case.
struct UnreadableCase {
    std::string name;
    // A function, not a string, because the cases are built before SetUp has loaded the key; the
    // test body calls it afterwards.
    std::function<std::string()> content;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class TXTStorageUnreadableTest : public TXTStorageDataTest, public ::testing::WithParamInterface<UnreadableCase> {};

std::string EncipheredLine(const std::string& entries) {
    return *TextCryptography::Encrypt(std::string_view(entries)) + "\n";
}

TEST_P(TXTStorageUnreadableTest, IsLoggedKeptAsideAndNeverOverwritten) {
    ExpectUnreadableFileKeptAside<TXTStorageData>(GetParam().content());
}

INSTANTIATE_TEST_SUITE_P(
    Files, TXTStorageUnreadableTest,
    ::testing::Values(UnreadableCase{"EmptyFile", [] { return std::string(); }},
                      UnreadableCase{"Truncated",
                                     [] {
                                         // The 54 characters make 108 bytes of UTF-16, padded to
                                         // 112, which is 152 Base64 characters. Cutting 12 leaves
                                         // 140, or 105 bytes: still valid Base64, but no multiple
                                         // of the 8-byte cipher block.
                                         std::string line =
                                             EncipheredLine("gold : 100 : System.Int32 ; name : Ann : System.String");
                                         line.pop_back();
                                         return line.substr(0, line.size() - 12) +
                                                "\n";  // whole Base64 groups, last block gone
                                     }},
                      UnreadableCase{"WrongKey",
                                     [] {
                                         // Keeps a copy of the configured key, which has to be
                                         // back in place before the store opens the file;
                                         // otherwise the line would decipher normally.
                                         const std::string key = *engine::Settings::GetString("profileStorage.desKey");
                                         engine::Settings::Override("profileStorage.desKey", "0123456789abcdef");
                                         std::string line = EncipheredLine("gold : 100 : System.Int32");
                                         engine::Settings::Override("profileStorage.desKey", key);
                                         return line;
                                     }},
                      UnreadableCase{"NoEntryInside", [] { return EncipheredLine("noise without any separator"); }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& testInfo) { return testInfo.param.name; });

// ---- the text cipher ----

TEST_F(TXTStorageDataTest, TextCipherMatchesTheOpensslCommandLine) {
    // Independent check of DES-CBC-PKCS7 over UTF-16LE under the configured key.
    const std::string key = *engine::Settings::GetString("profileStorage.desKey");
    // Both settings go into the command as they are, since openssl takes -K and -iv as hex text.
    const std::string iv = *engine::Settings::GetString("profileStorage.desIv");
    const auto input = dataDir_ / "plain.bin";
    // The length is given because the text holds zero bytes; without it the string would end after
    // the "a".
    WriteFile(input, std::string("a\0b\0c\0", 6));
#ifdef TARNVALE_OPENSSL_PATH
    const std::string openssl = TARNVALE_OPENSSL_PATH;
#else
    const std::string openssl = "openssl";
#endif
    // OpenSSL 3 keeps single DES in its legacy provider, and naming one provider stops the default
    // from loading by itself, so both are named. Error output is discarded, so a failed run shows
    // up as empty output.
    const std::string command = openssl + " enc -des-cbc -provider legacy -provider default -K " + key + " -iv " + iv +
                                " -in " + input.string() + " -base64 -A 2>/dev/null";
    std::string expected;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        // fgets returns at most 255 characters at a time, so the pieces are joined until the
        // output ends.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            expected += buffer;
        }
        ::pclose(pipe);
    }
    // A machine whose openssl is absent or lacks the cipher skips the test, as there is nothing to
    // compare with.
    if (expected.empty()) {
        GTEST_SKIP() << "openssl with single DES is not available";
    }
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) {
        expected.pop_back();
    }
    // The 6 input bytes pad to one 8-byte block, so the expected text is 12 Base64 characters.
    EXPECT_EQ(TextCryptography::Encrypt(std::string_view("abc")), expected);
    EXPECT_EQ(TextCryptography::Decrypt(std::string_view(expected)), "abc");
}

TEST_F(TXTStorageDataTest, TextCipherRefusesToWorkWithoutAKey) {
    // The base fixture's TearDown resets the settings, so the unusable key does not reach the next
    // test.
    engine::Settings::Override("profileStorage.desKey", "short");
    EXPECT_EQ(TextCryptography::Encrypt(std::string_view("abc")), std::nullopt);
    EXPECT_TRUE(LoggedError("profileStorage.desKey"));
    TXTStorageData store("nokey");
    store.SetInt("gold", 1);
    store.Flush();
    // With no usable key the save writes no file at all, and the flag stays set so the entry still
    // counts as unsaved.
    EXPECT_FALSE(std::filesystem::exists(DataFile("nokey.qvtxt")));
    EXPECT_TRUE(store.HashTableChanged());
}

}  // namespace
}  // namespace tarnvale::test
