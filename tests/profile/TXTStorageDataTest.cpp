#include "profile/TXTStorageData.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "platform/crypto/Crypto.h"
#include "profile/TextCryptography.h"
#include "tests/profile/StorageDataTestSupport.h"

namespace tarnvale::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class TXTStorageDataTest : public StorageDataTest {
protected:
    // The deciphered entry text of a profile file, or "<undecodable>".
    std::string EntryText(const std::string& name) const {
        std::string content = ReadFile(DataFile(name + ".qvtxt"));
        if (content.empty() || content.back() != '\n') {
            return "<no line feed>";
        }
        content.pop_back();
        if (content.find('\n') != std::string::npos) {
            return "<more than one line>";
        }
        return TextCryptography::Decrypt(std::string_view(content)).value_or("<undecodable>");
    }

    void WriteEntryText(const std::string& name, const std::string& entries) {
        WriteFile(DataFile(name + ".qvtxt"), *TextCryptography::Encrypt(std::string_view(entries)) + "\n");
    }
};

// ---- every kind Set accepts survives a save and a reopen ----

struct RoundTripCase {
    std::string name;
    std::function<void(IStorageData&)> set;
    std::function<void(IStorageData&)> check;
};

class TXTStorageRoundTripTest : public TXTStorageDataTest,
                                public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(TXTStorageRoundTripTest, ValueReadsBackAfterSaveAndReopen) {
    {
        TXTStorageData store("profile");
        GetParam().set(store);
        GetParam().check(store);
        store.Flush();
    }
    TXTStorageData reopened("profile");
    EXPECT_FALSE(reopened.HashTableChanged());
    GetParam().check(reopened);
    EXPECT_FALSE(LoggedError("")) << "unexpected error logged";
}

const std::vector<std::uint8_t> kSomeBytes = {0, 1, 2, 0xFF, ':', ';', ' '};

INSTANTIATE_TEST_SUITE_P(
    EveryKind, TXTStorageRoundTripTest,
    ::testing::Values(
        RoundTripCase{"SeparatorsInKeyAndValue",
                      [](IStorageData& s) { s.SetString("k:e;y", "a ; b : c;d:e \\: \\; \\"); },
                      [](IStorageData& s) { EXPECT_EQ(s.GetString("k:e;y"), "a ; b : c;d:e \\: \\; \\"); }},
        RoundTripCase{"BlanksNextToSeparators",
                      [](IStorageData& s) {
                          s.SetString("a ", " : ");
                          s.SetString(" ; ", ": ");
                          s.SetString("", " ;");
                      },
                      [](IStorageData& s) {
                          EXPECT_EQ(s.GetString("a "), " : ");
                          EXPECT_EQ(s.GetString(" ; "), ": ");
                          EXPECT_EQ(s.GetString(""), " ;");
                      }},
        RoundTripCase{"EmptyText", [](IStorageData& s) { s.SetString("e", ""); },
                      [](IStorageData& s) { EXPECT_EQ(s.GetString("e"), std::string()); }},
        RoundTripCase{"TextOutsideTheBasicPlane",
                      [](IStorageData& s) { s.SetString("u", "Ёж \xF0\x9F\x90\xBB"); },
                      [](IStorageData& s) { EXPECT_EQ(s.GetString("u"), "Ёж \xF0\x9F\x90\xBB"); }},
        RoundTripCase{"IntLimits",
                      [](IStorageData& s) {
                          s.SetInt("min", std::numeric_limits<std::int32_t>::min());
                          s.SetInt("max", std::numeric_limits<std::int32_t>::max());
                      },
                      [](IStorageData& s) {
                          EXPECT_EQ(s.GetInt("min"), std::numeric_limits<std::int32_t>::min());
                          EXPECT_EQ(s.GetInt("max"), std::numeric_limits<std::int32_t>::max());
                      }},
        RoundTripCase{"LongLimits",
                      [](IStorageData& s) {
                          s.SetLong("min", std::numeric_limits<std::int64_t>::min());
                          s.SetLong("max", std::numeric_limits<std::int64_t>::max());
                      },
                      [](IStorageData& s) {
                          EXPECT_EQ(s.GetLong("min"), std::numeric_limits<std::int64_t>::min());
                          EXPECT_EQ(s.GetLong("max"), std::numeric_limits<std::int64_t>::max());
                      }},
        RoundTripCase{"Booleans",
                      [](IStorageData& s) {
                          s.SetBool("t", true);
                          s.SetBool("f", false);
                      },
                      [](IStorageData& s) {
                          EXPECT_TRUE(s.GetBool("t"));
                          EXPECT_FALSE(s.GetBool("f", true));
                      }},
        RoundTripCase{"FloatWithSevenDigits", [](IStorageData& s) { s.SetFloat("f", 1.0f / 3.0f); },
                      // Seven digits: the reopened value may differ in its last bits.
                      [](IStorageData& s) { EXPECT_FLOAT_EQ(s.GetFloat("f"), 0.3333333f); }},
        RoundTripCase{"DoubleExactly",
                      [](IStorageData& s) {
                          s.SetDouble("third", 1.0 / 3.0);
                          s.SetDouble("tiny", -1e-300);
                      },
                      [](IStorageData& s) {
                          EXPECT_EQ(s.GetDouble("third"), 1.0 / 3.0);
                          EXPECT_EQ(s.GetDouble("tiny"), -1e-300);
                      }},
        RoundTripCase{"Bytes",
                      [](IStorageData& s) {
                          s.SetBytes("b", kSomeBytes);
                          s.SetBytes("none", std::vector<std::uint8_t>{});
                      },
                      [](IStorageData& s) {
                          EXPECT_EQ(s.GetBytes("b"), kSomeBytes);
                          EXPECT_EQ(s.GetBytes("none"), std::vector<std::uint8_t>{});
                      }},
        RoundTripCase{"Vectors",
                      [](IStorageData& s) {
                          s.SetVector2("v2", {1.5f, -0.1f});
                          s.SetVector3("v3", {1.0f / 3.0f, 1e-7f, 3e38f});
                          s.SetVector4("v4", {0.0f, -0.0f, 7.0f, 123456.789f});
                      },
                      [](IStorageData& s) {
                          EXPECT_EQ(s.GetVector2("v2"), engine::Vector2(1.5f, -0.1f));
                          EXPECT_EQ(s.GetVector3("v3"), engine::Vector3(1.0f / 3.0f, 1e-7f, 3e38f));
                          EXPECT_EQ(s.GetVector4("v4"), engine::Vector4(0.0f, -0.0f, 7.0f, 123456.789f));
                      }},
        RoundTripCase{"RotationWithZeroW",
                      [](IStorageData& s) {
                          s.SetQuaternion("q", engine::MakeQuaternion(0.6f, 0.0f, 0.8f, 0.0f));
                      },
                      [](IStorageData& s) {
                          const auto q = s.GetQuaternion("q");
                          EXPECT_EQ(q.x, 0.6f);
                          EXPECT_EQ(q.y, 0.0f);
                          EXPECT_EQ(q.z, 0.8f);
                          EXPECT_EQ(q.w, 0.0f);
                      }},
        RoundTripCase{"BlackColour",
                      [](IStorageData& s) {
                          s.SetColor("c", engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
                      },
                      [](IStorageData& s) {
                          EXPECT_EQ(s.GetColor("c"), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
                      }},
        RoundTripCase{"LaterSetReplacesAnyKind",
                      [](IStorageData& s) {
                          s.SetInt("k", 1);
                          s.SetString("k", "now a text");
                      },
                      [](IStorageData& s) { EXPECT_EQ(s.GetString("k"), "now a text"); }}),
    [](const ::testing::TestParamInfo<RoundTripCase>& testInfo) { return testInfo.param.name; });

// ---- the file format ----

TEST_F(TXTStorageDataTest, FileIsOneEncipheredLineInThePartsTextForms) {
    TXTStorageData store("format");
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
    EXPECT_THAT(entries, HasSubstr("k\\:e\\;y : a \\; b \\: c : System.String"));
    EXPECT_THAT(entries, HasSubstr("empty :  : System.String"));
    EXPECT_THAT(entries, HasSubstr("yes : True : System.Boolean"));
    EXPECT_THAT(entries, HasSubstr("no : False : System.Boolean"));
    EXPECT_THAT(entries, HasSubstr("gold : -100 : System.Int32"));
    EXPECT_THAT(entries, HasSubstr("big : 5000000000 : System.Int64"));
    EXPECT_THAT(entries, HasSubstr("third : 0.3333333 : System.Single"));
    EXPECT_THAT(entries, HasSubstr("small : 1E-05 : System.Single"));
    // Eight entries, joined by " ; " and nothing else.
    int separators = 0;
    for (std::size_t at = entries.find(" ; "); at != std::string::npos; at = entries.find(" ; ", at + 3)) {
        ++separators;
    }
    EXPECT_EQ(separators, 7);
}

// A reader that knows only the five basic kinds must still read the rest of
// a file that holds our added kinds: each added kind is one well-formed
// entry with its own type name.
TEST_F(TXTStorageDataTest, AddedKindsAreWellFormedEntriesOfTheirOwnTypeName) {
    TXTStorageData store("extras");
    store.SetDouble("d", 0.1);
    store.SetBytes("b", kSomeBytes);
    store.SetVector3("v", {1.0f, 2.0f, 3.0f});
    store.SetColor("c", engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
    store.SetInt("gold", 100);
    store.Flush();

    const std::string entries = EntryText("extras");
    std::size_t start = 0;
    int count = 0;
    for (;;) {
        const std::size_t end = entries.find(" ; ", start);
        const std::string entry =
            entries.substr(start, end == std::string::npos ? std::string::npos : end - start);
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
    WriteEntryText("old",
                   "gold : 100 : System.Int32 ; broken entry ; skin : blue : Some.Future.Type ; "
                   "runes : lots : System.Int32 ;  ; name : Ann : System.String");
    TXTStorageData store("old");
    EXPECT_EQ(store.GetInt("gold"), 100);
    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_EQ(store.GetString("skin"), "blue");
    EXPECT_FALSE(store.HasKey("broken entry"));
    // A typed read of what did not parse gives the missing-key value and logs.
    EXPECT_EQ(store.GetInt("runes"), 0);
    EXPECT_TRUE(LoggedError("runes"));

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
    std::string name;
    std::string typeName;
};

void PrintTo(const KeptTypeCase& c, std::ostream* os) { *os << c.name; }

class TXTStorageKeptTypeTest : public TXTStorageDataTest, public ::testing::WithParamInterface<KeptTypeCase> {
protected:
    bool LoggedLineEndingWith(const std::string& end) const {
        for (const auto& line : log_.Lines()) {
            if (line.text.ends_with(end)) return true;
        }
        return false;
    }
};

TEST_P(TXTStorageKeptTypeTest, TypeNameRoundTripsAndTheNextKeyStaysIntact) {
    const std::string& typeName = GetParam().typeName;
    WriteEntryText("kept", "a : 1 : System.Int32 ; k : v : " + typeName);
    {
        TXTStorageData store("kept");
        ASSERT_EQ(store.GetString("k"), "v");
        store.SetInt("m", 7);  // sorts after "k": the kept entry is no longer the last one
        store.Flush();
    }
    for (int save = 0; save < 2; ++save) {
        TXTStorageData reopened("kept");
        EXPECT_EQ(reopened.GetInt("a"), 1);
        EXPECT_EQ(reopened.GetString("k"), "v") << "the kept entry was lost";
        EXPECT_EQ(reopened.GetInt("m"), 7) << "the next key came back wrong";
        // A typed read of the kept entry names its type.
        log_.Clear();
        EXPECT_EQ(reopened.GetInt("k"), 0);
        EXPECT_TRUE(LoggedLineEndingWith("key k holds a " + typeName)) << "the type name changed";
        reopened.SetInt("z", save);
        reopened.Flush();
    }
}

INSTANTIATE_TEST_SUITE_P(
    TypeNames, TXTStorageKeptTypeTest,
    ::testing::Values(KeptTypeCase{"Plain", "Some.Future.Type"}, KeptTypeCase{"Semicolon", ";"},
                      KeptTypeCase{"Colon", ":"}, KeptTypeCase{"SemicolonsAround", ";x;"},
                      KeptTypeCase{"ColonAndSemicolon", "a:b;c"}, KeptTypeCase{"BlankThenSemicolon", " ;"},
                      KeptTypeCase{"TrailingBackslash", "a\\"}),
    [](const ::testing::TestParamInfo<KeptTypeCase>& testInfo) { return testInfo.param.name; });

// ---- reads with and without a default ----

TEST_F(TXTStorageDataTest, GetWithDefaultStoresItAndGetWithoutDoesNot) {
    {
        TXTStorageData store("defaults");
        store.Flush();
        EXPECT_FALSE(store.HashTableChanged());

        EXPECT_EQ(store.GetInt("plain"), 0);
        EXPECT_FALSE(store.HasKey("plain"));
        EXPECT_FALSE(store.HashTableChanged());
        EXPECT_EQ(store.GetString("none"), std::nullopt);
        EXPECT_EQ(store.GetBytes("none"), std::nullopt);
        EXPECT_EQ(store.GetColor("none"), (engine::Color{1, 1, 1, 1}));
        EXPECT_EQ(store.GetQuaternion("none").w, 1.0f);
        EXPECT_FALSE(store.HashTableChanged());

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
    EXPECT_EQ(store.GetInt("name", 9), 9);
    EXPECT_TRUE(LoggedError("name"));
    EXPECT_EQ(store.GetString("name"), "Ann");
    // A text read of any kind gives its text form.
    EXPECT_EQ(store.GetString("gold"), "100");
}

// ---- changed flag, Flush, delete ----

TEST_F(TXTStorageDataTest, FlushCreatesTheFileOnceAndThenOnlyWhenChanged) {
    TXTStorageData store("fresh");
    EXPECT_TRUE(store.HashTableChanged());
    store.Flush();
    ASSERT_TRUE(std::filesystem::exists(DataFile("fresh.qvtxt")));
    EXPECT_EQ(EntryText("fresh"), "");

    std::filesystem::remove(DataFile("fresh.qvtxt"));
    store.Flush();
    EXPECT_FALSE(std::filesystem::exists(DataFile("fresh.qvtxt"))) << "an unchanged store wrote";

    store.DeleteAll();
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HashTableChanged());
    store.SetInt("a", 1);
    store.Flush();
    store.DeleteKey("a");
    EXPECT_TRUE(store.HashTableChanged());
    store.Flush();
    store.SetInt("b", 1);
    store.Flush();
    store.DeleteAll();
    EXPECT_TRUE(store.HashTableChanged());
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(TXTStorageDataTest, DestroyFileDeletesOnlyTheFile) {
    TXTStorageData store("doomed");
    store.SetInt("a", 1);
    store.Flush();
    store.DestroyFile();
    EXPECT_FALSE(std::filesystem::exists(DataFile("doomed.qvtxt")));
    EXPECT_EQ(store.GetInt("a"), 1);
    store.DestroyFile();  // none left: no error
    EXPECT_FALSE(LoggedError(""));
}

TEST_F(TXTStorageDataTest, SourceStoreGivesACopyOfItsTable) {
    TXTStorageData source("source");
    source.SetInt("gold", 10);
    TXTStorageData copy("copy", &source);
    EXPECT_TRUE(copy.HashTableChanged());
    EXPECT_EQ(copy.GetInt("gold"), 10);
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
    EXPECT_TRUE(TXTStorageData::HasFile("hero"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("hero.txt")));
    EXPECT_EQ(EntryText("hero"), "gold : 100 : System.Int32");
    TXTStorageData store("hero");
    EXPECT_EQ(store.GetInt("gold"), 100);
    EXPECT_FALSE(store.HashTableChanged());
}

TEST_F(TXTStorageDataTest, PlainProfileWithWindowsLineEndIsMigratedToo) {
    WriteFile(DataFile("win.txt"), "\xEF\xBB\xBFgold : 7 : System.Int32\r\nignored second line\r\n");
    TXTStorageData store("win");
    EXPECT_EQ(store.GetInt("gold"), 7);
    EXPECT_FALSE(std::filesystem::exists(DataFile("win.txt")));
}

TEST_F(TXTStorageDataTest, NoFileMeansNoMigrationAndNoProfile) {
    EXPECT_FALSE(TXTStorageData::HasFile("nobody"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("nobody.qvtxt")));
}

// ---- FlushAndCloneTo ----

TEST_F(TXTStorageDataTest, FlushAndCloneToLeavesTwoFilesWithTheSameEntries) {
    TXTStorageData store("A");
    store.SetInt("gold", 100);
    store.SetString("name", "x : y");
    store.Flush();
    store.SetBool("extra", true);                               // unsaved change: must reach both files
    WriteFile(DataFile("B.txt"), "gold : 1 : System.Int32\n");  // a stale plain B must not come back

    store.FlushAndCloneTo("B");
    EXPECT_FALSE(store.HashTableChanged());
    EXPECT_TRUE(store.IsCurrentFileNameEqual("B"));
    EXPECT_FALSE(store.IsCurrentFileNameEqual("A"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("B.txt")));
    EXPECT_EQ(EntryText("A"), EntryText("B"));

    TXTStorageData a("A");
    TXTStorageData b("B");
    for (TXTStorageData* s : {&a, &b}) {
        EXPECT_EQ(s->GetInt("gold"), 100);
        EXPECT_EQ(s->GetString("name"), "x : y");
        EXPECT_TRUE(s->GetBool("extra"));
    }

    store.SetInt("gold", 5);
    store.Flush();
    EXPECT_EQ(TXTStorageData("A").GetInt("gold"), 100);
    EXPECT_EQ(TXTStorageData("B").GetInt("gold"), 5);
}

// ---- names that are not plain file names ----

class TXTStorageUnsafeNameTest : public TXTStorageDataTest,
                                 public ::testing::WithParamInterface<std::string> {};

TEST_P(TXTStorageUnsafeNameTest, IsRefusedAndNothingOutsideTheDataFolderIsTouched) {
    const auto outside = dataDir_ / "inner";
    std::filesystem::create_directories(outside);
    engine::ApplicationOptions options;
    options.dataDir = outside;
    engine::Application::Configure(options);
    WriteFile(dataDir_ / "evil.qvtxt", "keep me");
    WriteFile(dataDir_ / "evil.txt", "gold : 1 : System.Int32");

    EXPECT_FALSE(TXTStorageData::HasFile(GetParam()));
    {
        TXTStorageData store(GetParam());
        store.SetInt("gold", 1);
        store.Flush();
        store.DestroyFile();
        EXPECT_TRUE(store.HashTableChanged()) << "a refused save reported as done";
    }
    TXTStorageData good("good");
    good.FlushAndCloneTo(GetParam());
    EXPECT_TRUE(good.IsCurrentFileNameEqual("good"));

    EXPECT_TRUE(LoggedError("not a plain file name"));
    EXPECT_EQ(ReadFile(dataDir_ / "evil.qvtxt"), "keep me");
    EXPECT_TRUE(std::filesystem::exists(dataDir_ / "evil.txt"));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir_)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 2u) << "a file was written";
}

INSTANTIATE_TEST_SUITE_P(Names, TXTStorageUnsafeNameTest,
                         ::testing::Values("../evil", "..", "a..b", "sub/evil", "/tmp/evil", "", "evil name",
                                           std::string(129, 'a'), std::string("ev\0il", 5)));

// ---- atomic saves ----

TEST_F(TXTStorageDataTest, CrashBeforeTheRenameLeavesThePreviousProfileWhole) {
    TXTStorageData store("safe");
    store.SetInt("gold", 100);
    store.Flush();
    const std::string before = ReadFile(DataFile("safe.qvtxt"));

    engine::Files::SetBeforeRenameHookForTests([](const auto&, const auto&) { return false; });
    store.SetInt("gold", 999);
    store.Flush();
    EXPECT_EQ(ReadFile(DataFile("safe.qvtxt")), before);
    EXPECT_EQ(TXTStorageData("safe").GetInt("gold"), 100);
    EXPECT_TRUE(store.HashTableChanged()) << "a failed save must be retried";

    engine::Files::SetBeforeRenameHookForTests(nullptr);
    store.Flush();
    EXPECT_EQ(TXTStorageData("safe").GetInt("gold"), 999);
}

TEST_F(TXTStorageDataTest, TemporaryFileOfAKilledSaveIsGoneAfterTheNextOpen) {
    {
        TXTStorageData store("safe");
        store.SetInt("gold", 100);
        store.Flush();
        engine::Files::SetBeforeRenameHookForTests([](const auto&, const auto&) { return false; });
        store.SetInt("gold", 999);
        store.Flush();
        engine::Files::SetBeforeRenameHookForTests(nullptr);
    }
    ASSERT_EQ(TemporariesOf(DataFile("safe.qvtxt")).size(), 1u);
    WriteFile(DataFile("notes.txt"), "mine");
    WriteFile(DataFile("other.qvtxt.tmp-99999999-1"), "another store's leftover");

    TXTStorageData reopened("safe");
    EXPECT_EQ(reopened.GetInt("gold"), 100);
    EXPECT_TRUE(TemporariesOf(DataFile("safe.qvtxt")).empty());
    EXPECT_EQ(ReadFile(DataFile("notes.txt")), "mine");
    EXPECT_EQ(ReadFile(DataFile("other.qvtxt.tmp-99999999-1")), "another store's leftover");
}

// ---- files that do not decode ----

struct UnreadableCase {
    std::string name;
    std::function<std::string()> content;
};

class TXTStorageUnreadableTest : public TXTStorageDataTest,
                                 public ::testing::WithParamInterface<UnreadableCase> {};

std::string EncipheredLine(const std::string& entries) {
    return *TextCryptography::Encrypt(std::string_view(entries)) + "\n";
}

TEST_P(TXTStorageUnreadableTest, IsLoggedKeptAsideAndNeverOverwritten) {
    const std::string content = GetParam().content();
    WriteFile(DataFile("bad.qvtxt"), content);
    {
        TXTStorageData store("bad");
        EXPECT_TRUE(LoggedError("does not decode"));
        EXPECT_FALSE(store.HasKey("gold"));
        EXPECT_TRUE(store.HashTableChanged());
        store.SetInt("gold", 1);
        store.Flush();
    }
    EXPECT_EQ(ReadFile(DataFile("bad.qvtxt.unreadable")), content);
    EXPECT_EQ(TXTStorageData("bad").GetInt("gold"), 1);

    // A second bad file gets a name of its own.
    WriteFile(DataFile("bad.qvtxt"), content);
    TXTStorageData again("bad");
    EXPECT_EQ(ReadFile(DataFile("bad.qvtxt.unreadable")), content);
    EXPECT_EQ(ReadFile(DataFile("bad.qvtxt.unreadable.1")), content);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TXTStorageUnreadableTest,
    ::testing::Values(
        UnreadableCase{"NotBase64", [] { return std::string("this is not base64!\n"); }},
        UnreadableCase{"EmptyFile", [] { return std::string(); }},
        UnreadableCase{"Truncated",
                       [] {
                           std::string line =
                               EncipheredLine("gold : 100 : System.Int32 ; name : Ann : System.String");
                           line.pop_back();
                           return line.substr(0, line.size() - 12) +
                                  "\n";  // whole Base64 groups, last block gone
                       }},
        UnreadableCase{"WrongKey",
                       [] {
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
    const std::string iv = *engine::Settings::GetString("profileStorage.desIv");
    const auto input = dataDir_ / "plain.bin";
    WriteFile(input, std::string("a\0b\0c\0", 6));
#ifdef TARNVALE_OPENSSL_PATH
    const std::string openssl = TARNVALE_OPENSSL_PATH;
#else
    const std::string openssl = "openssl";
#endif
    const std::string command = openssl + " enc -des-cbc -provider legacy -provider default -K " + key +
                                " -iv " + iv + " -in " + input.string() + " -base64 -A 2>/dev/null";
    std::string expected;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            expected += buffer;
        }
        ::pclose(pipe);
    }
    if (expected.empty()) {
        GTEST_SKIP() << "openssl with single DES is not available";
    }
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) {
        expected.pop_back();
    }
    EXPECT_EQ(TextCryptography::Encrypt(std::string_view("abc")), expected);
    EXPECT_EQ(TextCryptography::Decrypt(std::string_view(expected)), "abc");
}

TEST_F(TXTStorageDataTest, TextCipherRefusesToWorkWithoutAKey) {
    engine::Settings::Override("profileStorage.desKey", "short");
    EXPECT_EQ(TextCryptography::Encrypt(std::string_view("abc")), std::nullopt);
    EXPECT_TRUE(LoggedError("profileStorage.desKey"));
    TXTStorageData store("nokey");
    store.SetInt("gold", 1);
    store.Flush();
    EXPECT_FALSE(std::filesystem::exists(DataFile("nokey.qvtxt")));
    EXPECT_TRUE(store.HashTableChanged());
}

}  // namespace
}  // namespace tarnvale::test
