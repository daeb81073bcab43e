// What both profile stores promise behind IStorageData: every kind reads back
// after a save and a reopen, a clone leaves two equal files, a name that is
// not a plain file name touches nothing, and a file that does not decode is
// kept aside rather than written over. What only one store does is tested
// beside it (TXTStorageDataTest, ProtoStorageDataTest).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profile/IStorageData.h"
#include "profile/ProtoStorageData.h"
#include "profile/TXTStorageData.h"
#include "records/protocol/SharedRecords.h"
#include "tests/profile/StorageDataTestSupport.h"

namespace tarnvale::test {
namespace {

// Runs the same tests against each store type. The traits supply what differs between them: the
// file extension, the way to ask for unsaved changes and a sample of content that does not decode.
template <class Store>
class StorageDataContractTest : public StorageDataTest {
protected:
    using Traits = StoreTraits<Store>;

    // The changed flag is not asked through IStorageData, so the traits translate the question for
    // each store.
    static bool Changed(const Store& store) { return Traits::Changed(store); }
    std::filesystem::path File(const std::string& name) const { return StoreFile(name, Traits::kExtension); }

    // Fixes the store type for the base helper, so tests can call it without naming a template
    // argument. Both steps take the interface, which keeps their code the same for both stores;
    // check runs on what was read back, not on the store that was written.
    void ExpectReadsBack(const std::function<void(IStorageData&)>& set,
                         const std::function<void(IStorageData&)>& check) {
        StorageDataTest::ExpectReadsBack<Store>(set, check);
    }

    // The data folder is a subfolder here, so a name that climbs out lands
    // where the files it must not touch lie.
    void ExpectNameRefused(const std::string& name) {
        // Seen from the inner folder, "../evil" points at the bait file one level up. If the data
        // folder were dataDir_ itself, such a name would leave the test's own folder.
        const auto dataFolder = dataDir_ / "inner";
        std::filesystem::create_directories(dataFolder);
        engine::ApplicationOptions options;
        options.dataDir = dataFolder;
        engine::Application::Configure(options);
        // The bait has the store's own extension, so a store that followed the climbing name would
        // find, overwrite or delete exactly this file.
        const auto evil = StoreFile("evil", Traits::kExtension);
        WriteFile(evil, "keep me");
        WriteFile(dataDir_ / "evil.txt", "gold : 1 : System.Int32");

        // For "../evil" a file does exist at that path, so the answer must come from refusing the
        // name and not from the lookup.
        EXPECT_FALSE(Store::HasFile(name));
        {
            // A store with a refused name can still be built and written to in memory. Saving and
            // deleting must both do nothing on disk, and the changed flag must stay set because
            // nothing was saved.
            Store store(name);
            store.SetInt("gold", 1);
            store.Flush();
            store.DestroyFile();
            EXPECT_TRUE(Changed(store)) << "a refused save reported as done";
        }
        // The target name is checked as well as the store's own. A refused clone keeps the old
        // name, and it must not save under that name either: a file for "good" in the data folder
        // would fail the walk below.
        Store good("good");
        good.FlushAndCloneTo(name);
        EXPECT_TRUE(good.IsCurrentFileNameEqual("good"));

        EXPECT_TRUE(LoggedError("not a plain file name"));
        EXPECT_EQ(ReadFile(evil), "keep me");
        EXPECT_TRUE(std::filesystem::exists(dataDir_ / "evil.txt"));
        // Outside the data folder only the two files put there; inside it
        // none of the store's (the device's own id file may be there).
        std::size_t outside = 0;
        // Walks the whole tree and not just the expected paths, so a file written under an
        // unforeseen name is noticed too. The extension is searched for anywhere in the name,
        // which also catches temporary files that carry it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir_)) {
            if (!entry.is_regular_file()) continue;
            const auto& path = entry.path();
            if (path.parent_path() == dataFolder) {
                EXPECT_EQ(path.filename().string().find(Traits::kExtension), std::string::npos)
                    << path << " was written";
            } else {
                ++outside;
            }
        }
        // The two are the bait files; a third means a write got out, and fewer mean that one was
        // deleted.
        EXPECT_EQ(outside, 2u) << "a file was written outside the data folder";
    }
};

// No name generator: ctest names a typed test after its type only when
// GoogleTest numbers the types.
using Stores = ::testing::Types<TXTStorageData, ProtoStorageData>;
// Each TYPED_TEST below is built once for every type in the list, with TypeParam as the store. The
// fixture is a dependent base there, so its members need this-> in front.
TYPED_TEST_SUITE(StorageDataContractTest, Stores);

// ---- every kind Set accepts survives a save and a reopen ----

const std::vector<std::uint8_t> kSomeBytes = {0, 1, 2, 0xFF, ':', ';', ' '};

// The key and the value contain the separators themselves, separators that are already escaped,
// and a backslash at the very end. An escape that did not double backslashes would read the last
// one as the start of another escape.
TYPED_TEST(StorageDataContractTest, SeparatorsInKeyAndValueReadBack) {
    this->ExpectReadsBack([](IStorageData& s) { s.SetString("k:e;y", "a ; b : c;d:e \\: \\; \\"); },
                          [](IStorageData& s) { EXPECT_EQ(s.GetString("k:e;y"), "a ; b : c;d:e \\: \\; \\"); });
}

// Blanks at the edges of keys and values belong to the data, so a reader must not trim them
// together with the padding around a separator. The third entry also shows that an empty key is
// allowed.
TYPED_TEST(StorageDataContractTest, BlanksNextToSeparatorsReadBack) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetString("a ", " : ");
            s.SetString(" ; ", ": ");
            s.SetString("", " ;");
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetString("a "), " : ");
            EXPECT_EQ(s.GetString(" ; "), ": ");
            EXPECT_EQ(s.GetString(""), " ;");
        });
}

// An empty text is a stored value. The read with default "x" must still give the empty text, or an
// emptied field would return to its default after a reopen.
TYPED_TEST(StorageDataContractTest, EmptyTextReadsBack) {
    this->ExpectReadsBack([](IStorageData& s) { s.SetString("e", ""); },
                          [](IStorageData& s) {
                              EXPECT_EQ(s.GetString("e"), std::string());
                              EXPECT_EQ(s.GetString("e", "x"), "");
                          });
}

// The four escaped bytes are the UTF-8 form of one character above U+FFFF, which needs two units
// in UTF-16. The second text puts separators between such characters, so escaping must not cut a
// character apart.
TYPED_TEST(StorageDataContractTest, TextOutsideTheBasicPlaneReadsBack) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetString("u", "Ёж \xF0\x9F\x90\xBB");
            s.SetString("t", "Ёж : ; \xF0\x9F\x90\xBB");
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetString("u"), "Ёж \xF0\x9F\x90\xBB");
            EXPECT_EQ(s.GetString("t"), "Ёж : ; \xF0\x9F\x90\xBB");
        });
}

// The limits catch overflow in parsing and masking. Zero is read with default 5, because a format
// that leaves zeros out could otherwise take the entry for a missing one.
TYPED_TEST(StorageDataContractTest, IntLimitsReadBack) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetInt("min", std::numeric_limits<std::int32_t>::min());
            s.SetInt("max", std::numeric_limits<std::int32_t>::max());
            s.SetInt("zero", 0);
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetInt("min"), std::numeric_limits<std::int32_t>::min());
            EXPECT_EQ(s.GetInt("max"), std::numeric_limits<std::int32_t>::max());
            EXPECT_EQ(s.GetInt("zero", 5), 0);
        });
}

// The third value, -9000000000000, lies well inside 64 bits but outside 32, so it catches a
// narrowing that the extremes might hide. Its default of 1 would show a lost entry.
TYPED_TEST(StorageDataContractTest, LongLimitsReadBack) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetLong("min", std::numeric_limits<std::int64_t>::min());
            s.SetLong("max", std::numeric_limits<std::int64_t>::max());
            s.SetLong("l", -9000000000000LL);
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetLong("min"), std::numeric_limits<std::int64_t>::min());
            EXPECT_EQ(s.GetLong("max"), std::numeric_limits<std::int64_t>::max());
            EXPECT_EQ(s.GetLong("l", 1), -9000000000000LL);
        });
}

// The false value is read with default true, so a false that is left out of the file cannot pass
// for a missing key.
TYPED_TEST(StorageDataContractTest, BooleansReadBack) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetBool("t", true);
            s.SetBool("f", false);
        },
        [](IStorageData& s) {
            EXPECT_TRUE(s.GetBool("t"));
            EXPECT_FALSE(s.GetBool("f", true));
        });
}

// 0.25 and 0.5 are powers of two and exact in binary, so exact equality is a fair demand here.
TYPED_TEST(StorageDataContractTest, BinaryFractionsReadBackExactly) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetFloat("f", 0.25f);
            s.SetDouble("d", -0.5);
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetFloat("f"), 0.25f);
            EXPECT_EQ(s.GetDouble("d"), -0.5);
        });
}

// The sample holds a zero byte, 0xFF and the text separators, so neither a terminator nor an
// escape may change it. An empty array must come back as an array with no bytes and not as an
// absent value.
TYPED_TEST(StorageDataContractTest, BytesReadBack) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetBytes("b", kSomeBytes);
            s.SetBytes("none", std::vector<std::uint8_t>{});
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetBytes("b"), kSomeBytes);
            EXPECT_EQ(s.GetBytes("none"), std::vector<std::uint8_t>{});
        });
}

// One third and -0.1 have no exact binary form, 1e-7 is written with an exponent, and 3e38 is
// close to the largest float of about 3.4e38. Equality holds only if the stored form keeps enough
// digits to give back the same float.
TYPED_TEST(StorageDataContractTest, VectorsReadBack) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetVector2("v2", {1.5f, -0.1f});
            s.SetVector3("v3", {1.0f / 3.0f, 1e-7f, 3e38f});
            s.SetVector4("v4", {0.0f, -0.0f, 7.0f, 123456.789f});
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetVector2("v2"), engine::Vector2(1.5f, -0.1f));
            EXPECT_EQ(s.GetVector3("v3"), engine::Vector3(1.0f / 3.0f, 1e-7f, 3e38f));
            EXPECT_EQ(s.GetVector4("v4"), engine::Vector4(0.0f, -0.0f, 7.0f, 123456.789f));
        });
}

// Zero components where a default is not zero (a rotation's w, a colour's alpha).
TYPED_TEST(StorageDataContractTest, GeometryWithZerosReadsBack) {
    // The arguments of MakeQuaternion are x, y, z and w, so this rotation has y 1 and w 0. The
    // zero vector is read with a default of nines, so a component taken as missing would show as
    // 9. The two colours differ only in alpha, which must be kept as 0 in one and 1 in the other.
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetVector2("v2", {0.0f, -1.5f});
            s.SetVector3("v3", {1.0f, 0.0f, 3.0f});
            s.SetVector4("v4", {0.0f, 0.0f, 0.0f, 0.0f});
            s.SetQuaternion("q", engine::MakeQuaternion(0.0f, 1.0f, 0.0f, 0.0f));
            s.SetColor("black", engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
            s.SetColor("clear", engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetVector2("v2"), engine::Vector2(0.0f, -1.5f));
            EXPECT_EQ(s.GetVector3("v3"), engine::Vector3(1.0f, 0.0f, 3.0f));
            EXPECT_EQ(s.GetVector4("v4", engine::Vector4(9.0f)), engine::Vector4(0.0f));
            const auto q = s.GetQuaternion("q");
            EXPECT_EQ(q.y, 1.0f);
            EXPECT_EQ(q.w, 0.0f);
            EXPECT_EQ(s.GetColor("black"), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
            EXPECT_EQ(s.GetColor("clear"), (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
        });
}

// x 0.6 and z 0.8 make a unit rotation, as 0.36 + 0.64 is 1, with two components at zero. A reader
// that filled in a missing w with 1 would turn it into a different rotation.
TYPED_TEST(StorageDataContractTest, RotationWithZeroWReadsBack) {
    this->ExpectReadsBack([](IStorageData& s) { s.SetQuaternion("q", engine::MakeQuaternion(0.6f, 0.0f, 0.8f, 0.0f)); },
                          [](IStorageData& s) {
                              const auto q = s.GetQuaternion("q");
                              EXPECT_EQ(q.x, 0.6f);
                              EXPECT_EQ(q.y, 0.0f);
                              EXPECT_EQ(q.z, 0.8f);
                              EXPECT_EQ(q.w, 0.0f);
                          });
}

// The three colour parts are zero and only alpha is not. If zeros left out of the file were filled
// from a white default, black would come back as white.
TYPED_TEST(StorageDataContractTest, BlackColourReadsBack) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetColor("c", engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        },
        [](IStorageData& s) {
            EXPECT_EQ(s.GetColor("c"), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
        });
}

// SetObject reports whether the record was stored, so the write is checked too. The sample mixes
// set fields with zero ones: level 3 and rank 7 must return, and experience must still be 0.
TYPED_TEST(StorageDataContractTest, RecordReadsBack) {
    this->ExpectReadsBack(
        [](IStorageData& s) { EXPECT_TRUE(s.SetObject("user", ProtoUserInfo("Ann", 3, 0, 0, 2, 0, 7))); },
        [](IStorageData& s) {
            const auto user = s.GetObject<ProtoUserInfo>("user");
            // Ends the check when the record is absent, because the optional is dereferenced
            // below.
            ASSERT_TRUE(user.has_value());
            EXPECT_EQ(user->userName, "Ann");
            EXPECT_EQ(user->heroLevel, 3);
            EXPECT_EQ(user->heroExperience, 0);
            EXPECT_EQ(user->rank, 7);
        });
}

// A key has one entry whatever its kind. The later text must replace the int, or the reopened
// store could find two entries for "k" or read the older one.
TYPED_TEST(StorageDataContractTest, LaterSetReplacesAnyKind) {
    this->ExpectReadsBack(
        [](IStorageData& s) {
            s.SetInt("k", 1);
            s.SetString("k", "now a text");
        },
        [](IStorageData& s) { EXPECT_EQ(s.GetString("k"), "now a text"); });
}

// Without a default a missing record gives no value and nothing is stored; with one, the default
// is returned and also kept under the key, as the HasKey check shows.
TYPED_TEST(StorageDataContractTest, MissingRecordIsAbsentAndADefaultOneIsStored) {
    {
        TypeParam store("withRecord");
        EXPECT_TRUE(store.SetObject("user", ProtoUserInfo("Ann", 3, 0, 0, 2, 0, 7)));
        store.Flush();
    }
    TypeParam reopened("withRecord");
    // The template keyword is needed because the type of the store is a template parameter. The
    // call with a default does without it, since the record type follows from the argument.
    EXPECT_EQ(reopened.template GetObject<ProtoUserInfo>("missing"), std::nullopt);
    const auto fallback = reopened.GetObject("other", ProtoUserInfo("Bob", 1, 1, 1, 1, 1, 1));
    EXPECT_EQ(fallback.userName, "Bob");
    EXPECT_TRUE(reopened.HasKey("other"));
    EXPECT_EQ(reopened.template GetObject<ProtoUserInfo>("user")->userName, "Ann");
}

// ---- changed flag, Flush, delete ----

TYPED_TEST(StorageDataContractTest, FlushCreatesTheFileOnceAndThenOnlyWhenChanged) {
    // A store without a file counts as changed even while it is empty, so the first Flush creates
    // the file.
    TypeParam store("fresh");
    EXPECT_TRUE(this->Changed(store));
    store.Flush();
    ASSERT_TRUE(std::filesystem::exists(this->File("fresh")));

    // The file is removed behind the store's back. A Flush with nothing changed must not bring it
    // back, which proves that the write is skipped and not merely repeated with equal content.
    std::filesystem::remove(this->File("fresh"));
    store.Flush();
    EXPECT_FALSE(std::filesystem::exists(this->File("fresh"))) << "an unchanged store wrote";

    // Clearing an empty store and deleting an unknown key alter nothing, so they must not cause a
    // save.
    store.DeleteAll();
    store.DeleteKey("missing");
    EXPECT_FALSE(this->Changed(store));
    store.SetInt("a", 1);
    store.Flush();
    // The key has already been saved at this point, so removing it makes memory differ from the
    // file and the flag must be set. The same is done below for DeleteAll, again with a Flush
    // first to clear the flag.
    store.DeleteKey("a");
    EXPECT_TRUE(this->Changed(store));
    EXPECT_FALSE(store.HasKey("a"));
    store.Flush();
    store.SetInt("b", 1);
    store.Flush();
    store.DeleteAll();
    EXPECT_TRUE(this->Changed(store));
    EXPECT_FALSE(store.HasKey("b"));
}

// Only the file goes: the values stay in memory and can still be read. Calling it again with no
// file left is allowed and logs nothing.
TYPED_TEST(StorageDataContractTest, DestroyFileDeletesOnlyTheFile) {
    TypeParam store("doomed");
    store.SetInt("a", 1);
    store.Flush();
    store.DestroyFile();
    EXPECT_FALSE(std::filesystem::exists(this->File("doomed")));
    EXPECT_EQ(store.GetInt("a"), 1);
    store.DestroyFile();  // none left: no error
    EXPECT_FALSE(this->LoggedError(""));
}

// ---- FlushAndCloneTo ----

TYPED_TEST(StorageDataContractTest, FlushAndCloneToLeavesTwoIdenticalFiles) {
    // Cloning saves the pending change to the current file, writes the same content under the new
    // name and then moves the store over to that name. From then on the old file is left behind as
    // a snapshot.
    TypeParam store("A");
    store.SetInt("gold", 100);
    store.SetString("name", "x : y");
    store.Flush();
    store.SetBool("extra", true);  // unsaved change: must reach both files

    store.FlushAndCloneTo("B");
    EXPECT_FALSE(this->Changed(store));
    EXPECT_TRUE(store.IsCurrentFileNameEqual("B"));
    EXPECT_FALSE(store.IsCurrentFileNameEqual("A"));
    // The files are compared as bytes, so for the record store the random offsets must be the same
    // in both and not drawn again for the second file.
    EXPECT_EQ(this->ReadFile(this->File("A")), this->ReadFile(this->File("B")));

    TypeParam a("A");
    TypeParam b("B");
    for (TypeParam* s : {&a, &b}) {
        EXPECT_EQ(s->GetInt("gold"), 100);
        EXPECT_EQ(s->GetString("name"), "x : y");
        EXPECT_TRUE(s->GetBool("extra"));
    }

    // The store now belongs to B: gold becomes 5 there, while A keeps the 100 it had when it was
    // cloned.
    store.SetInt("gold", 5);
    store.Flush();
    EXPECT_EQ(TypeParam("A").GetInt("gold"), 100);
    EXPECT_EQ(TypeParam("B").GetInt("gold"), 5);
}

// ---- names that are not plain file names ----

TYPED_TEST(StorageDataContractTest, NameClimbingOutIsRefused) { this->ExpectNameRefused("../evil"); }
TYPED_TEST(StorageDataContractTest, ParentFolderNameIsRefused) { this->ExpectNameRefused(".."); }
// There is no folder in this name, yet two dots in a row are refused wherever they stand.
TYPED_TEST(StorageDataContractTest, NameWithTwoDotsIsRefused) { this->ExpectNameRefused("a..b"); }
TYPED_TEST(StorageDataContractTest, NameWithAFolderIsRefused) { this->ExpectNameRefused("sub/evil"); }
// Joining a folder with an absolute path in std::filesystem gives the absolute path alone, so the
// data folder would drop out if the name were accepted.
TYPED_TEST(StorageDataContractTest, AbsolutePathIsRefused) { this->ExpectNameRefused("/tmp/evil"); }
TYPED_TEST(StorageDataContractTest, EmptyNameIsRefused) { this->ExpectNameRefused(""); }
TYPED_TEST(StorageDataContractTest, NameWithABlankIsRefused) { this->ExpectNameRefused("evil name"); }
// 129 letters must be refused although each letter is allowed, so the limit lies at 128 or below.
TYPED_TEST(StorageDataContractTest, NameOverTheLengthLimitIsRefused) { this->ExpectNameRefused(std::string(129, 'a')); }
TYPED_TEST(StorageDataContractTest, NameWithANulCharacterIsRefused) {
    // The length 5 is given explicitly. Built from the literal alone, the string would end at the
    // zero character and become "ev", a name with nothing wrong in it.
    this->ExpectNameRefused(std::string("ev\0il", 5));
}

// ---- atomic saves ----

TYPED_TEST(StorageDataContractTest, CrashBeforeTheRenameLeavesThePreviousProfileWhole) {
    // A first good save gives the file something to lose. The next save is then broken off at the
    // last moment, and the file must still hold the old bytes.
    TypeParam store("safe");
    store.SetInt("gold", 100);
    store.Flush();
    const std::string before = this->ReadFile(this->File("safe"));

    // The hook runs when the temporary file is written but not yet renamed, and returning false
    // ends the save there, as a crash would.
    engine::Files::SetBeforeRenameHookForTests([](const auto&, const auto&) { return false; });
    store.SetInt("gold", 999);
    store.Flush();
    EXPECT_EQ(this->ReadFile(this->File("safe")), before);
    EXPECT_EQ(TypeParam("safe").GetInt("gold"), 100);
    // The flag may be cleared only after the rename, otherwise the next Flush would skip the save
    // and the 999 would be lost.
    EXPECT_TRUE(this->Changed(store)) << "a failed save must be retried";

    // Passing null removes the hook, so the same pending change can now be saved without setting
    // it again.
    engine::Files::SetBeforeRenameHookForTests(nullptr);
    store.Flush();
    EXPECT_EQ(TypeParam("safe").GetInt("gold"), 999);
}

TYPED_TEST(StorageDataContractTest, TemporaryFileOfAKilledSaveIsGoneAfterTheNextOpen) {
    {
        // The broken save leaves its temporary file behind. The store then goes away with 999
        // unsaved, and the 100 read later shows that closing a store does not save it: callers
        // have to flush.
        TypeParam store("safe");
        store.SetInt("gold", 100);
        store.Flush();
        engine::Files::SetBeforeRenameHookForTests([](const auto&, const auto&) { return false; });
        store.SetInt("gold", 999);
        store.Flush();
        engine::Files::SetBeforeRenameHookForTests(nullptr);
    }
    const auto file = this->File("safe");
    // Confirms that there is a leftover to clean up; without it the emptiness check after the
    // reopen would prove nothing.
    ASSERT_EQ(this->TemporariesOf(file).size(), 1u);
    auto backup = file;
    // The += operator of a path appends to the name itself; the / operator would make a folder
    // entry instead.
    backup += ".bak";
    auto othersLeftover = this->File("other");
    // This name has the form of a temporary file but belongs to the store "other". Opening "safe"
    // may remove only leftovers of its own file, as another store may still be busy with its own.
    othersLeftover += ".tmp-99999999-1";
    this->WriteFile(this->DataFile("notes.txt"), "mine");
    this->WriteFile(backup, "mine too");
    this->WriteFile(othersLeftover, "another store's leftover");

    // Opening alone does the cleaning, with no Flush needed. The three neighbouring files must
    // keep their content, and the value comes from the last completed save.
    TypeParam reopened("safe");
    EXPECT_EQ(reopened.GetInt("gold"), 100);
    EXPECT_TRUE(this->TemporariesOf(file).empty());
    EXPECT_EQ(this->ReadFile(this->DataFile("notes.txt")), "mine");
    EXPECT_EQ(this->ReadFile(backup), "mine too");
    EXPECT_EQ(this->ReadFile(othersLeftover), "another store's leftover");
}

// ---- files that do not decode ----

TYPED_TEST(StorageDataContractTest, UnreadableFileIsLoggedKeptAsideAndNeverOverwritten) {
    // The steps are shared in the support fixture; only the content that fails to decode differs
    // by store, and the traits provide it.
    this->template ExpectUnreadableFileKeptAside<TypeParam>(TestFixture::Traits::UnreadableContent());
}

}  // namespace
}  // namespace tarnvale::test
