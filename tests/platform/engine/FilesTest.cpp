/*
 * These tests write, read, sweep and delete real files in a scratch folder, checking disk
 * contents, return values and captured log lines together. Atomic writing is the centre: bytes go
 * to a temporary file beside the target, a hook may stop the write there, and a rename then puts
 * the new file in place. Returning false from that hook imitates a process killed at the worst
 * moment, and the leftover this makes feeds the tests of the stale-file sweep. The hook and the
 * log sink are set through static calls, so they outlast a test unless it resets them. The last
 * part checks which names count as plain file names.
 */
#include "platform/engine/Files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetSink(&log_); }
    // The hook is cleared here as well as in the test bodies, because a test that ends early would
    // otherwise leave a lambda holding references to its dead locals. The sink must go too, since
    // it points at a member of this fixture.
    void TearDown() override {
        Files::SetBeforeRenameHookForTests(nullptr);
        Log::SetSink(nullptr);
    }

    // Counts direct children without descending, and a folder counts as one entry. Tests compare
    // it with 1 to show that no temporary file stayed beside the target.
    int EntriesInDir() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) {
            ++count;
        }
        return count;
    }

    test::TempDirectory temp_{"files"};
    // Initialised from temp_, so it must stay declared after it: members are built in declaration
    // order.
    const fs::path dir_ = temp_.Path();
    CaptureLogSink log_;
};

TEST_F(FilesTest, WriteAtomicRoundTripsTextAndBytes) {
    const fs::path file = dir_ / "profile.dat";
    // The explicit length of 7 keeps the zero byte and what follows it; without it the string
    // would end after "a". The CR LF pair and the 0xff byte would expose any text translation on
    // the way.
    const std::string bytes("a\0b\r\nc\xff", 7);
    ASSERT_TRUE(Files::WriteAtomic(file, bytes));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file), bytes);
    const auto read = Files::ReadAllBytes(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);

    const std::vector<std::uint8_t> replacement{1, 2, 3};
    // Goes through the byte-span form and replaces 7 bytes with 3, so a tail left from the longer
    // file would show up in the comparison.
    ASSERT_TRUE(Files::WriteAtomic(file, std::span<const std::uint8_t>(replacement)));
    EXPECT_EQ(Files::ReadAllBytes(file), replacement);
    // The temporary file is gone after the rename.
    EXPECT_EQ(EntriesInDir(), 1);
}

TEST_F(FilesTest, WriteAtomicCreatesMissingFolders) {
    const fs::path file = dir_ / "cache" / "tables" / "units.csv";
    ASSERT_TRUE(Files::WriteAtomic(file, "id;name\n"));
    EXPECT_EQ(Files::ReadAllText(file), "id;name\n");
}

TEST_F(FilesTest, CrashBeforeRenameKeepsThePreviousFile) {
    const fs::path file = dir_ / "profile.dat";
    ASSERT_TRUE(Files::WriteAtomic(file, "old contents"));

    fs::path seenTemp;
    // Runs inside WriteAtomic, after the temporary file is written and before the rename. The
    // captures are references to locals, which is why the hook is removed again within this test.
    Files::SetBeforeRenameHookForTests([&](const fs::path& temp, const fs::path& target) {
        seenTemp = temp;
        // The new bytes are complete on disk before the rename would happen.
        std::ifstream in(temp, std::ios::binary);
        std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(written, "new contents");
        EXPECT_EQ(target, file);
        return false;
    });
    EXPECT_FALSE(Files::WriteAtomic(file, "new contents"));
    Files::SetBeforeRenameHookForTests(nullptr);

    EXPECT_EQ(Files::ReadAllText(file), "old contents");
    // The temporary file has to share the target's folder, because a rename is atomic only within
    // one file system.
    EXPECT_EQ(seenTemp.parent_path(), file.parent_path());
    // A stopped write leaves its temporary file behind, just as a killed process could not tidy
    // up.
    EXPECT_TRUE(fs::exists(seenTemp));
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);

    // The next write goes through despite the leftover.
    ASSERT_TRUE(Files::WriteAtomic(file, "newer contents"));
    EXPECT_EQ(Files::ReadAllText(file), "newer contents");
}

TEST_F(FilesTest, FailedRenameKeepsTheTargetAndReportsFailure) {
    // A folder in the target's place cannot be replaced by a file.
    const fs::path target = dir_ / "occupied";
    // The child keeps the folder from being empty, and its survival shows that the failed write
    // did not clear the target to make room.
    fs::create_directories(target / "inside");
    EXPECT_FALSE(Files::WriteAtomic(target, "bytes"));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    // Only "occupied" remains: after a rename that fails, unlike one stopped by the hook, the
    // temporary file is removed.
    EXPECT_EQ(EntriesInDir(), 1);
    EXPECT_TRUE(log_.Contains("cannot replace"));
}

TEST_F(FilesTest, MissingFilesReadAsNothing) {
    EXPECT_FALSE(Files::Exists(dir_ / "none"));
    // No value means the file could not be read, which callers can tell apart from a file that is
    // empty.
    EXPECT_FALSE(Files::ReadAllText(dir_ / "none").has_value());
    EXPECT_FALSE(Files::ReadAllBytes(dir_ / "none").has_value());
    EXPECT_FALSE(Files::ReadFirstLine(dir_ / "none").has_value());
    // A folder is not a file.
    EXPECT_FALSE(Files::Exists(dir_));
    EXPECT_FALSE(Files::ReadAllText(dir_).has_value());
}

TEST_F(FilesTest, ReadFirstLineDropsTheLineEnding) {
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "crlf", "lastFileName\r\nsecond\r\n"));
    EXPECT_EQ(Files::ReadFirstLine(dir_ / "crlf"), "lastFileName");
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "single", "only"));
    EXPECT_EQ(Files::ReadFirstLine(dir_ / "single"), "only");
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "empty", ""));
    // An empty file still yields a value, the empty string; a missing result would not compare
    // equal to it.
    EXPECT_EQ(Files::ReadFirstLine(dir_ / "empty"), "");
}

TEST_F(FilesTest, DeleteAndCreateDirectories) {
    const fs::path file = dir_ / "old.txt";
    ASSERT_TRUE(Files::WriteAtomic(file, "x"));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file));  // already gone is fine

    EXPECT_TRUE(Files::CreateDirectories(dir_ / "a" / "b"));
    EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b"));
    EXPECT_TRUE(Files::CreateDirectories(dir_ / "a" / "b"));
    // The folder still holds "b", so Delete refuses it instead of removing the tree.
    EXPECT_FALSE(Files::Delete(dir_ / "a"));
    EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b"));

    ASSERT_TRUE(Files::WriteAtomic(dir_ / "plain", "x"));
    // A regular file stands where a parent folder is needed, so creation fails.
    EXPECT_FALSE(Files::CreateDirectories(dir_ / "plain" / "sub"));
}

// ---- temporary files left by interrupted writes ----

// Above the kernel's largest pid (2^22), so no process has it.
constexpr const char* kDeadPid = "99999999";

class StaleTemporariesTest : public FilesTest {
protected:
    // A write of `file` stopped before its rename, as a kill there leaves it.
    fs::path InterruptedWrite(const fs::path& file) {
        fs::path left;
        // Stopping at the hook yields the real temporary name, so the tests need not rebuild it by
        // hand.
        Files::SetBeforeRenameHookForTests([&](const fs::path& temp, const fs::path&) {
            left = temp;
            return false;
        });
        EXPECT_FALSE(Files::WriteAtomic(file, "half-saved"));
        Files::SetBeforeRenameHookForTests(nullptr);
        // Also fails if the hook never ran, since the path would then still be empty.
        EXPECT_TRUE(fs::exists(left));
        return left;
    }
    // The stream is a temporary object, so the file is flushed and closed before the function
    // returns.
    void Touch(const fs::path& path) { std::ofstream(path) << "keep me"; }
};

TEST_F(StaleTemporariesTest, InterruptedWritesOfTheFileGoAndNothingElseDoes) {
    const fs::path file = dir_ / "profile.dat";
    ASSERT_TRUE(Files::WriteAtomic(file, "saved"));
    // Made by the running process itself, but its write has already returned, so the sweep must
    // take it even though the process is alive.
    const fs::path ours = InterruptedWrite(file);
    // The swept names have the form target name, ".tmp-", process id, "-", number, here
    // "profile.dat.tmp-99999999-7".
    const fs::path earlierRun = dir_ / ("profile.dat.tmp-" + std::string(kDeadPid) + "-7");
    Touch(earlierRun);

    // Each name misses the removable form in one respect: no numbers, one number, a letter or a
    // sign where digits belong, text after the second number, or another file's name in front. The
    // last has the right form but belongs to the parent process, which is still running.
    const std::vector<fs::path> kept = {
        dir_ / "profile.dat.bak",
        dir_ / "profile.dat.tmp-",
        dir_ / "profile.dat.tmp-12",
        dir_ / "profile.dat.tmp-x-1",
        dir_ / "profile.dat.tmp--1-1",
        dir_ / "profile.dat.tmp-+1-1",
        dir_ / "profile.dat.tmp-12-34.bak",
        dir_ / ("profile.data.tmp-" + std::string(kDeadPid) + "-1"),  // another store whose name extends ours
        dir_ / ("other.dat.tmp-" + std::string(kDeadPid) + "-1"),     // another store's own leftover
        dir_ / ("xprofile.dat.tmp-" + std::string(kDeadPid) + "-1"),
        dir_ / ("profile.dat.tmp-" + std::to_string(::getppid()) + "-1"),  // a live process may be writing it
    };
    for (const auto& path : kept) {
        Touch(path);
    }
    // The name fits and the process is dead, but this is a folder, and the sweep removes files
    // only.
    fs::create_directories(dir_ / ("profile.dat.tmp-" + std::string(kDeadPid) + "-2"));

    // The two are the interrupted write and the earlier run's file.
    EXPECT_EQ(Files::RemoveStaleTemporaries(file), 2u);
    EXPECT_FALSE(fs::exists(ours));
    EXPECT_FALSE(fs::exists(earlierRun));
    EXPECT_EQ(Files::ReadAllText(file), "saved");
    for (const auto& path : kept) {
        EXPECT_TRUE(fs::exists(path)) << path.filename();
    }
    EXPECT_TRUE(fs::is_directory(dir_ / ("profile.dat.tmp-" + std::string(kDeadPid) + "-2")));
    EXPECT_TRUE(log_.Contains("removed 2 temporary file(s)"));
    EXPECT_EQ(Files::RemoveStaleTemporaries(file), 0u);
}

TEST_F(StaleTemporariesTest, NextWriteRemovesThemToo) {
    const fs::path file = dir_ / "cache.qvcsv";
    const fs::path left = InterruptedWrite(file);
    // WriteAtomic sweeps the target's leftovers itself, so one successful write is enough to clear
    // them.
    ASSERT_TRUE(Files::WriteAtomic(file, "whole"));
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(EntriesInDir(), 1);
}

// A write under way in this process is never taken for a leftover.
TEST_F(StaleTemporariesTest, WriteInFlightIsLeftAlone) {
    const fs::path file = dir_ / "preferences.json";
    // Starts at a value other than the expected 0, so the test cannot pass if the hook never runs.
    std::size_t removedMidWrite = 99;
    bool tempThere = false;
    Files::SetBeforeRenameHookForTests([&](const fs::path& temp, const fs::path& target) {
        // The sweep is called from within WriteAtomic here, so the hook must not run under a lock
        // that the sweep would also wait for.
        removedMidWrite = Files::RemoveStaleTemporaries(target);
        tempThere = fs::exists(temp);
        // Returning true lets the rename go ahead.
        return true;
    });
    EXPECT_TRUE(Files::WriteAtomic(file, "{}"));
    EXPECT_EQ(removedMidWrite, 0u);
    EXPECT_TRUE(tempThere);
    EXPECT_EQ(Files::ReadAllText(file), "{}");
}

TEST_F(StaleTemporariesTest, MissingFolderOrNameRemovesNothing) {
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir_ / "no" / "such" / "file"), 0u);
    EXPECT_EQ(Files::RemoveStaleTemporaries(fs::path()), 0u);
    // Having nothing to sweep is an ordinary outcome and logs no error.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

struct NameCase {
    const char* name;
    bool plain;
    // Printing through std::string gives a quoted, escaped name in test output, where a bare
    // pointer would add its address and the raw struct would show as bytes.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.name)); }
};

class PlainFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlainFileNameTest, Matches) { EXPECT_EQ(Files::IsPlainFileName(GetParam().name), GetParam().plain); }

// Accepted names use ASCII letters, digits, dot, dash and underscore. Two dots in a row are
// refused even inside a name, as in "a..b", and the accented letter fails because its two UTF-8
// bytes lie outside ASCII.
INSTANTIATE_TEST_SUITE_P(Names, PlainFileNameTest,
                         ::testing::Values(NameCase{"profile_1234.dat", true}, NameCase{"A-b.C_9", true},
                                           NameCase{".hidden", true}, NameCase{"", false}, NameCase{"..", false},
                                           NameCase{"a..b", false}, NameCase{"../profile", false},
                                           NameCase{"dir/file", false}, NameCase{"dir\\file", false},
                                           NameCase{"with space", false}, NameCase{"caf\xc3\xa9", false},
                                           NameCase{"semi;colon", false}, NameCase{"x\n", false}));

TEST(PlainFileNameLengthTest, AtMost128Characters) {
    EXPECT_TRUE(Files::IsPlainFileName(std::string(128, 'a')));
    EXPECT_FALSE(Files::IsPlainFileName(std::string(129, 'a')));
    // The length of 3 carries the zero byte into the check; a plain C string would stop at "a" and
    // be accepted.
    EXPECT_FALSE(Files::IsPlainFileName(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace tarnvale::engine
