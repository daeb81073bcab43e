/*
 * Exercises the table refresh end to end: request addresses and the body limit are checked on
 * their own, downloads against a settings server process on loopback. A download test puts a table
 * on the server, often over a cache holding an older one, and starts the refresh through a scene
 * manager or a direct LoadDataRequest. It then runs the engine until the loaders are gone and
 * judges by what a read returns, which requests the server recorded and what was logged. The
 * server's mode has to be set before the request it is meant to shape.
 */
#include "profile/LoadFromWWWManager.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "profile/WWWDataLoader.h"
#include "tests/profile/ConfigTablesFixture.h"
#include "tests/support/SettingsServerProcess.h"

namespace tarnvale::test {
namespace {

using Manager = PreloadCSVConfigsManager;

// The old, new and bundled tables differ in their data rows, so the text a read returns tells
// which source it came from.
constexpr const char* kOld = "key,value\nold,1\n";
// The length matters: 10 bytes of header, then rows of 6 and 7, make 23. Half of that, 11 bytes,
// ends after the first letter of row 2, and the first 16 bytes are the header plus one whole row.
constexpr const char* kNew = "key,value\nnew,2\nmore,3\n";
// Its first half ends inside the last row's last field: every row whole in shape.
constexpr const char* kHalfInAField = "key,value\nnew,2222222222222222\n";
// Compared as a whole with what the server recorded, so a changed parameter order or version
// segment fails the tests that use it.
constexpr const char* kRequestTbl = "/get-settings?time=&filename=release/1/a/b/tbl.csv";

// ---- request addresses ----------------------------------------------------

struct UrlCase {
    const char* name;
    const char* address;
    const char* fileName;
    const char* expected;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside the
// type. Without it a failing case is printed as raw bytes.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface only adds GetParam. TestWithParam would bring in a second ::testing::Test
// base next to the one the fixture already has.
class FileUrlTest : public ConfigTablesFixture, public ::testing::WithParamInterface<UrlCase> {};

// Slashes in a file name stay as folder separators, while characters with a meaning in a query are
// encoded: "x&time=1" turns into "x%26time%3D1", so a file name cannot add a parameter of its own.
TEST_P(FileUrlTest, BuildsTheSettingsServerAddress) {
    SetServerAddress(GetParam().address);
    EXPECT_EQ(LoadFromWWWManager::FileUrl(GetParam().fileName, ""), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, FileUrlTest,
    ::testing::Values(UrlCase{"PathWithFolders", "http://127.0.0.1:8080", "a/b/tbl.csv",
                              "http://127.0.0.1:8080/get-settings?time=&filename=release/1/a/b/tbl.csv"},
                      UrlCase{"HostList", "https://settings.example", "hosts.csv",
                              "https://settings.example/get-settings?time=&filename=release/1/hosts.csv"},
                      UrlCase{"BlankBecomesPercent20", "http://h", "my table.csv",
                              "http://h/get-settings?time=&filename=release/1/my%20table.csv"},
                      UrlCase{"QueryCharactersAreEncoded", "http://h", "x&time=1?y#z%+.csv",
                              "http://h/get-settings?time=&filename=release/1/x%26time%3D1%3Fy%23z%25%2B.csv"},
                      UrlCase{"NonAsciiIsEncodedByteByByte", "http://h", "\xC3\xA9.csv",
                              "http://h/get-settings?time=&filename=release/1/%C3%A9.csv"},
                      UrlCase{"NoAddressNoUrl", "", "a.csv", ""},
                      UrlCase{"OnlyHttpAddresses", "file:///etc", "a.csv", ""}),
    [](const auto& p) { return std::string(p.param.name); });

// WwwPath leaves its placeholders unfilled: {0} stands in the time parameter, {1} in the version
// folder and {2} in the file name. With version 1 and "a/b/tbl.csv" the last two become
// "release/1/a/b/tbl.csv".
TEST_F(ConfigTablesFixture, RequestTemplateCarriesTheVersionAndTheAddress) {
    SetServerAddress("http://h:1");
    EXPECT_EQ(LoadFromWWWManager::WwwPath(), "http://h:1/get-settings?time={0}&filename=release/{1}/{2}");
    EXPECT_STREQ(LoadFromWWWManager::CURRENT_VERSION, "1");
    SetServerAddress("");
    EXPECT_EQ(LoadFromWWWManager::WwwPath(), "");
}

// ---- the loopback settings server itself ----------------------------------

TEST_F(ConfigTablesFixture, SettingsServerTakesItsModeFromTheCommandLineAndServesOnlyItsFolder) {
    Serve("a/b/tbl", kNew);
    WriteFile(DataDir() / "secret.csv", "not served\n");
    {
        // The block ends this server's lifetime before a second one is started on the same folder.
        SettingsServerProcess server(served_);
        ASSERT_TRUE(server.IsRunning()) << server.Failure();
        const auto reply = server.Get(kRequestTbl);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, kNew);
        EXPECT_EQ(server.Get("/get-settings?time=&filename=release/1/../secret.csv").status, 404);
        // The same table under another version folder is not found, so the version segment is
        // really part of the lookup.
        EXPECT_EQ(server.Get("/get-settings?time=&filename=release/2/a/b/tbl.csv").status, 404);
        // An unknown mode name is refused and reported as false, which is why the other tests
        // assert on SetMode.
        EXPECT_FALSE(server.SetMode("sideways"));
    }
    SettingsServerProcess garbage(served_, SettingsServerProcess::kGarbage);
    ASSERT_TRUE(garbage.IsRunning()) << garbage.Failure();
    const auto reply = garbage.Get(kRequestTbl);
    // Garbage comes with status 200, so the status alone cannot tell it from a table; the IsTable
    // check has to.
    EXPECT_EQ(reply.status, 200);
    EXPECT_FALSE(Manager::IsTable(Bytes(reply.body)));
}

// ---- downloads against the loopback settings server ------------------------

class SettingsServerTest : public ConfigTablesFixture {
protected:
    // The base fixture goes first, then the server on served_, then the address setting. If the
    // process does not run, the fatal assertion makes GoogleTest skip the test body, but TearDown
    // is still called.
    void SetUp() override {
        ConfigTablesFixture::SetUp();
        server_ = std::make_unique<SettingsServerProcess>(served_);
        ASSERT_TRUE(server_->IsRunning()) << server_->Failure();
        SetServerAddress(server_->Address());
    }
    void TearDown() override {
        // Reverse order of SetUp: the runtime ends while the server object still exists, then the
        // server goes, and the base fixture cleans up last.
        EndRuntime();
        server_.reset();
        ConfigTablesFixture::TearDown();
    }

    // A scene manager that refreshes `paths` when it starts.
    PreloadCSVConfigsManager& AddManager(std::vector<std::string> paths) {
        auto& object = engine::GameObject::Create("Configs");
        return object.AddComponent<PreloadCSVConfigsManager>(PreloadCSVConfigsManager::Settings{std::move(paths)});
    }

    // The cache of "a/b/tbl" holds kOld, the bundled table says something else.
    void StartWithOldCache() {
        // The bundled text must differ from kOld: the read below then proves that the cache, not
        // the bundled table, is what the download has to replace.
        Bundle("a/b/tbl", "key,value\nbundled,0\n");
        ASSERT_TRUE(Manager::SaveCsvFile("a/b/tbl", Bytes(kOld)));
        ASSERT_EQ(Read("a/b/tbl"), kOld);
    }

    std::unique_ptr<SettingsServerProcess> server_;
};

TEST_F(SettingsServerTest, ChangedTableOnTheServerIsWhatTheNextReadReturns) {
    StartWithOldCache();
    Serve("a/b/tbl", kNew);
    // Taken before the manager is added and kept across the download, so the first check below can
    // show that the refresh leaves bytes already handed out alone.
    const std::vector<std::uint8_t> readBefore = Manager::LoadCsvFile("a/b/tbl");

    AddManager({"a/b/tbl"});
    ASSERT_TRUE(RunUntilDownloadsEnd());

    EXPECT_EQ(Text(readBefore), kOld);  // what a reader already holds does not change
    EXPECT_EQ(Read("a/b/tbl"), kNew);
    // Looks past the read path at the stored file itself, which holds the new table in encrypted
    // form. The file goes by the last part of the path: "tbl" for "a/b/tbl".
    const auto cached = Manager::Cryptography::DecryptToBytes(Bytes(ReadFile(CacheFile("tbl"))));
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(Text(*cached), kNew);
    EXPECT_EQ(server_->TableRequests(), std::vector<std::string>{kRequestTbl});
}

TEST_F(SettingsServerTest, EveryListedTableIsRequestedOnceInOrder) {
    Serve("first", "h\n1\n");
    Serve("second", "h\n2\n");
    // "first" is listed twice but expected once among the requests. The vectors are compared
    // element by element, so the order of the list counts too.
    AddManager({"first", "second", "first"});
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_EQ(server_->TableRequests(),
              (std::vector<std::string>{"/get-settings?time=&filename=release/1/first.csv",
                                        "/get-settings?time=&filename=release/1/second.csv"}));
    EXPECT_EQ(Read("first"), "h\n1\n");
    EXPECT_EQ(Read("second"), "h\n2\n");
}

TEST_F(SettingsServerTest, TwoRequestsForOneTableStartOneDownload) {
    // The slow mode keeps the first download running when the second request comes in; no frame is
    // stepped between the two calls.
    ASSERT_TRUE(server_->SetMode(SettingsServerProcess::kSlow, 300));
    Serve("a/b/tbl", kNew);
    int firstCalls = 0;
    int secondCalls = 0;
    // The callbacks hold references to the local counters, so the downloads have to end before
    // this test returns; RunUntilDownloadsEnd below sees to that.
    const float first =
        LoadFromWWWManager::LoadDataRequest("a/b/tbl", [&](const std::vector<std::uint8_t>&, bool) { ++firstCalls; });
    const float second =
        LoadFromWWWManager::LoadDataRequest("a/b/tbl", [&](const std::vector<std::uint8_t>&, bool) { ++secondCalls; });

    EXPECT_GE(first, 0.0f);
    // A request that joins a running download returns its progress, from 0 to 1, while -1 is kept
    // for a request that cannot be made.
    EXPECT_GE(second, 0.0f);
    EXPECT_LE(second, 1.0f);
    ASSERT_EQ(LoadFromWWWManager::WwwDataLoaders().size(), 1u);
    EXPECT_EQ(ObjectsNamed("a/b/tbl_DataLoader").size(), 1u);

    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);  // the running download keeps the callback it started with
    EXPECT_EQ(server_->TableRequests().size(), 1u);
    EXPECT_TRUE(ObjectsNamed("a/b/tbl_DataLoader").empty());
}

TEST_F(SettingsServerTest, LoaderLivesInThePersistentSceneAndGoesWhenDone) {
    Serve("a/b/tbl", kNew);
    ASSERT_TRUE(server_->SetMode(SettingsServerProcess::kSlow, 300));
    // A null callback is accepted: the download runs and its loader is removed just the same.
    LoadFromWWWManager::LoadDataRequest("a/b/tbl", nullptr);
    // The pointers found here are used only before the engine runs on, because the loader's object
    // is gone once the download has ended.
    const auto loaders = ObjectsNamed("a/b/tbl_DataLoader");
    ASSERT_EQ(loaders.size(), 1u);
    EXPECT_TRUE(loaders.front()->GetScene().IsPersistent());
    auto* loader = loaders.front()->GetComponent<WWWDataLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_GE(loader->Progress(), 0.0f);

    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_TRUE(ObjectsNamed("a/b/tbl_DataLoader").empty());
}

TEST_F(SettingsServerTest, OfflineGivesMinusOneAndStartsNoLoader) {
    Serve("a/b/tbl", kNew);
    // Set before both ways of asking, the direct request and the manager, so that neither may
    // reach the server.
    engine::Application::SetInternetReachable(false);
    bool called = false;
    EXPECT_EQ(LoadFromWWWManager::LoadDataRequest("a/b/tbl", [&](const auto&, bool) { called = true; }), -1.0f);
    EXPECT_TRUE(LoadFromWWWManager::WwwDataLoaders().empty());
    EXPECT_TRUE(ObjectsNamed("a/b/tbl_DataLoader").empty());
    AddManager({"a/b/tbl"});
    // There is no download to wait for, so a few frames give the manager its chance to send a
    // request that should not come.
    Step(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(server_->TableRequests().empty());
}

TEST_F(SettingsServerTest, NoServerAddressMeansNoRefresh) {
    Serve("a/b/tbl", kNew);
    // Replaces the address that SetUp stored. The server is still running, so an empty request
    // list shows that nothing was sent, not that nobody was listening.
    SetServerAddress("");
    EXPECT_EQ(LoadFromWWWManager::LoadDataRequest("a/b/tbl", nullptr), -1.0f);
    AddManager({"a/b/tbl"});
    Step(5);
    EXPECT_TRUE(LoadFromWWWManager::WwwDataLoaders().empty());
    EXPECT_TRUE(server_->TableRequests().empty());
}

TEST_F(SettingsServerTest, BlankInATablePathReachesTheServerAsPercent20) {
    Serve("my table", "h\nx\n");
    AddManager({"my table"});
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_EQ(server_->TableRequests(),
              std::vector<std::string>{"/get-settings?time=&filename=release/1/my%20table.csv"});
    // Only the address is encoded; the cache file keeps the blank in its name.
    EXPECT_TRUE(engine::Files::Exists(CacheFile("my table")));
    EXPECT_EQ(Read("my table"), "h\nx\n");
}

TEST_F(SettingsServerTest, TableArrivingDuringASlowDownloadIsNotSeenHalfWay) {
    StartWithOldCache();
    Serve("a/b/tbl", kNew);
    ASSERT_TRUE(server_->SetMode(SettingsServerProcess::kSlow, 600));
    AddManager({"a/b/tbl"});
    Step(3);
    // Guards the next check: if the download had already ended, reading the old table would say
    // nothing about a half-received one.
    ASSERT_FALSE(LoadFromWWWManager::WwwDataLoaders().empty());
    EXPECT_EQ(Read("a/b/tbl"), kOld);  // half a body on the wire changes nothing
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_EQ(Read("a/b/tbl"), kNew);
}

// What the server answers, and the log line that says why the old table stayed.
struct FailedDownload {
    const char* name;
    const char* mode;
    const char* served;  // the table on the server in "ok" mode
    const char* logged;
};

void PrintTo(const FailedDownload& c, std::ostream* os) { *os << c.name; }

// Inherits the running server and the old cache helper, and takes the way the server fails from
// the parameter.
class FailedDownloadTest : public SettingsServerTest, public ::testing::WithParamInterface<FailedDownload> {};

TEST_P(FailedDownloadTest, KeepsTheOldTableAndLogsWhy) {
    StartWithOldCache();
    // The stored bytes are compared as well as the text read back, so a cache file rewritten with
    // different bytes is noticed even if it decrypts to the same table.
    const std::string cipherBefore = ReadFile(CacheFile("tbl"));
    // With a null `served` no table is put on the server, so the 404 comes from the lookup in "ok"
    // mode and not from a mode that forces it.
    if (GetParam().served != nullptr) Serve("a/b/tbl", GetParam().served);
    ASSERT_TRUE(server_->SetMode(GetParam().mode));

    AddManager({"a/b/tbl"});
    ASSERT_TRUE(RunUntilDownloadsEnd());

    // One request also means that a failed download is not retried by itself.
    EXPECT_EQ(server_->TableRequests().size(), 1u);
    EXPECT_EQ(ReadFile(CacheFile("tbl")), cipherBefore);
    EXPECT_EQ(Read("a/b/tbl"), kOld);
    EXPECT_TRUE(LogCapture().Contains(GetParam().logged))
        << "expected a log line with: " << GetParam().logged << "\nlog:\n"
        << LogText();

    // The failed loader is gone, so the next request starts afresh.
    Serve("a/b/tbl", kNew);
    ASSERT_TRUE(server_->SetMode(SettingsServerProcess::kOk));
    // LoadDataRequest only hands over the bytes; saving them is the callback's job here. Without
    // the save the last read below would still give kOld.
    LoadFromWWWManager::LoadDataRequest("a/b/tbl", [](const std::vector<std::uint8_t>& bytes, bool) {
        EXPECT_TRUE(Manager::SaveCsvFile("a/b/tbl", bytes));
    });
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_EQ(server_->TableRequests().size(), 2u);
    EXPECT_EQ(Read("a/b/tbl"), kNew);
}

// The cuts without a length are told apart by shape. Half of kNew leaves a second row with one
// field where the header has two. Half of kHalfInAField, 15 of 31 bytes, ends in "new,2", which
// has both fields, so only the missing line break gives it away. Row numbers in the messages count
// the header as row 1.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedDownloadTest,
    ::testing::Values(FailedDownload{"NotFound", SettingsServerProcess::kNotFound, kNew, "(HTTP status 404)"},
                      FailedDownload{"MissingOnServer", SettingsServerProcess::kOk, nullptr, "(HTTP status 404)"},
                      FailedDownload{"Garbage", SettingsServerProcess::kGarbage, kNew, "is not a table"},
                      FailedDownload{"DroppedConnection", SettingsServerProcess::kDrop, kNew,
                                     "Empty reply from server"},
                      FailedDownload{"EmptyBody", SettingsServerProcess::kOk, "", "the download is empty"},
                      FailedDownload{"HeaderlessBody", SettingsServerProcess::kOk, "\nkey,value\n", "is not a table"},
                      FailedDownload{"SignInPageWithStatus200", SettingsServerProcess::kHtml, kNew,
                                     "is not a table (it is markup: it starts with '<')"},
                      // libcurl's own text says what went wrong; the status shows it was a 200.
                      FailedDownload{"CutShortOfItsLength", SettingsServerProcess::kCut, kNew, "(HTTP status 200)"},
                      FailedDownload{"CutWithoutALengthMidRow", SettingsServerProcess::kUnsizedCut, kNew,
                                     "is not a table (row 2 has 1 fields, the header 2)"},
                      FailedDownload{"CutWithoutALengthInsideTheLastField", SettingsServerProcess::kUnsizedCut,
                                     kHalfInAField, "is not a table (it does not end with a line break: cut short)"},
                      FailedDownload{"RowWithAFieldTooMany", SettingsServerProcess::kRagged, kNew,
                                     "is not a table (row 3 has 3 fields, the header 2)"},
                      FailedDownload{"OversizedAnnounced", SettingsServerProcess::kBig, kNew,
                                     "the body is larger than 4194304 bytes"},
                      FailedDownload{"OversizedWithoutALength", SettingsServerProcess::kBigUnsized, kNew,
                                     "the body is larger than 4194304 bytes"}),
    [](const auto& p) { return std::string(p.param.name); });

// With no length the close is the end of the body; a whole table that
// arrives that way is a table.
TEST_F(SettingsServerTest, WholeTableWithoutALengthReplacesTheCache) {
    StartWithOldCache();
    Serve("a/b/tbl", kNew);
    ASSERT_TRUE(server_->SetMode(SettingsServerProcess::kUnsized));
    AddManager({"a/b/tbl"});
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_EQ(Read("a/b/tbl"), kNew);
}

// With a length the HTTP layer catches a cut, so a table that happens not to
// end with a line break is still a table.
TEST_F(SettingsServerTest, SizedTableWithoutAFinalLineBreakReplacesTheCache) {
    StartWithOldCache();
    std::string unended = kNew;
    while (!unended.empty() && (unended.back() == '\n' || unended.back() == '\r')) unended.pop_back();
    // These are 22 bytes without a closing line break. The same ending is refused when the body
    // comes without a length, as in the case CutWithoutALengthInsideTheLastField.
    Serve("a/b/tbl", unended);
    AddManager({"a/b/tbl"});
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_EQ(Read("a/b/tbl"), unended);
}

TEST_F(SettingsServerTest, BodyLimitComesFromTheSetting) {
    StartWithOldCache();
    Serve("a/b/tbl", kNew);
    // 16 bytes would hold the header and the first row exactly, a well-formed table. A body
    // trimmed to the limit would therefore pass as one; the test asks that it be refused instead.
    engine::Settings::Override(LoadFromWWWManager::kMaxDownloadSetting, 16);
    AddManager({"a/b/tbl"});
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_EQ(Read("a/b/tbl"), kOld);
    EXPECT_TRUE(LogCapture().Contains("the body is larger than 16 bytes")) << LogText();

    // Just enough room: the same table goes through.
    engine::Settings::Override(LoadFromWWWManager::kMaxDownloadSetting, static_cast<int>(std::string(kNew).size()));
    AddManager({"a/b/tbl"});
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_EQ(Read("a/b/tbl"), kNew);
}

// A big table that fits the limit is taken whole: the limit is the only
// thing that stops the oversized ones above.
TEST_F(SettingsServerTest, BigTableUnderTheLimitIsTaken) {
    StartWithOldCache();
    Serve("a/b/tbl", kNew);
    // 524288 bytes, an eighth of the 4194304 that the oversized cases run into.
    ASSERT_TRUE(server_->SetBigBytes(512 * 1024));
    ASSERT_TRUE(server_->SetMode(SettingsServerProcess::kBigUnsized));
    AddManager({"a/b/tbl"});
    ASSERT_TRUE(RunUntilDownloadsEnd());
    const std::string table = Read("a/b/tbl");
    EXPECT_GE(table.size(), 512u * 1024u);
    // The large body begins with the served table, which ties it to this test's data and not just
    // to its size.
    EXPECT_TRUE(table.starts_with(kNew));
}

struct LimitSetting {
    const char* name;
    // Kept as JSON so that one case can hold a text where a number belongs.
    nlohmann::json value;
    std::size_t limit;
    // Whether the log must mention the range. The test compares for equality, so an unexpected
    // warning fails as well.
    bool warned;
};

void PrintTo(const LimitSetting& c, std::ostream* os) { *os << c.name; }

class MaxDownloadSettingTest : public ConfigTablesFixture, public ::testing::WithParamInterface<LimitSetting> {};

// A value outside the range is replaced by the default, not clamped to the nearest bound: 67108865
// gives the default, not 67108864.
TEST_P(MaxDownloadSettingTest, OutOfRangeKeepsTheDefault) {
    engine::Settings::Override(LoadFromWWWManager::kMaxDownloadSetting, GetParam().value);
    EXPECT_EQ(LoadFromWWWManager::MaxDownloadBytes(), GetParam().limit);
    EXPECT_EQ(LogCapture().Contains("is out of range"), GetParam().warned) << LogText();
}

constexpr std::size_t kDefaultLimit = LoadFromWWWManager::kDefaultMaxDownloadBytes;

// The accepted range runs from 1 to 64 * 1024 * 1024, both ends included. A text also falls back
// to the default, but without the range warning, since there is no number to compare.
INSTANTIATE_TEST_SUITE_P(Values, MaxDownloadSettingTest,
                         ::testing::Values(LimitSetting{"Bundled", 4194304, 4194304, false},
                                           LimitSetting{"OneByte", 1, 1, false},
                                           LimitSetting{"AtTheCeiling", 64 * 1024 * 1024, 64 * 1024 * 1024, false},
                                           LimitSetting{"Zero", 0, kDefaultLimit, true},
                                           LimitSetting{"Negative", -5, kDefaultLimit, true},
                                           LimitSetting{"PastTheCeiling", 64 * 1024 * 1024 + 1, kDefaultLimit, true},
                                           LimitSetting{"NotANumber", "big", kDefaultLimit, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Reads the setting without an override, so it pins the value in the settings themselves; the
// limit in the messages of the oversized cases depends on it.
TEST_F(ConfigTablesFixture, BundledSettingsHoldTheTableLimit) {
    EXPECT_EQ(engine::Settings::GetInt(LoadFromWWWManager::kMaxDownloadSetting), 4 * 1024 * 1024);
}

TEST_F(SettingsServerTest, BrokenCacheReadsTheBundledTableUntilTheNextGoodDownload) {
    Bundle("a/b/tbl", "key,value\nbundled,0\n");
    ASSERT_TRUE(Manager::SaveCsvFile("a/b/tbl", Bytes(kOld)));
    const std::string cipher = ReadFile(CacheFile("tbl"));
    // Dropping the last five bytes leaves a cache file that exists but no longer decrypts to a
    // usable table, so the read has to fall back instead of returning damaged text.
    WriteFile(CacheFile("tbl"), cipher.substr(0, cipher.size() - 5));
    EXPECT_EQ(Read("a/b/tbl"), "key,value\nbundled,0\n");

    Serve("a/b/tbl", kNew);
    AddManager({"a/b/tbl"});
    ASSERT_TRUE(RunUntilDownloadsEnd());
    // The good download replaces the damaged file, and reads come from the cache again.
    EXPECT_EQ(Read("a/b/tbl"), kNew);
}

}  // namespace
}  // namespace tarnvale::test
