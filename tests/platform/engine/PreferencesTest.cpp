/*
 * Runs the preferences store against a real temporary directory and checks what reaches the disk,
 * what survives an interrupted save and how damaged input is read. Values are usually written
 * through one Preferences object and read through a second one on the same directory, which proves
 * that they went through the file and not just through memory. A hook that runs between writing
 * the temporary file and renaming it plays the part of a killed process, or counts the writes. The
 * hook, the log sink and the current store outlive a single test, so the fixture resets them.
 */
#include "platform/engine/Preferences.h"

#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetSink(&log_); }
    // Runs even when a failed ASSERT leaves the test body early, so a hook or a current store that
    // points at locals of that body doesn't stay installed. The sink is detached here because log_
    // is destroyed right after.
    void TearDown() override {
        Files::SetBeforeRenameHookForTests(nullptr);
        StoredPreferences::SetCurrent(nullptr);
        Log::SetSink(nullptr);
    }

    fs::path File() const { return dir_ / "preferences.json"; }

    // Must stay declared before dir_, which is initialised from it. Members are initialised in
    // declaration order.
    test::TempDirectory temp_{"prefs"};
    const fs::path dir_ = temp_.Path();
    // GoogleTest builds a new fixture for each test, so the message counts start at zero.
    CaptureLogSink log_;
};

TEST_F(PreferencesTest, TemporaryFileOfAKilledSaveIsGoneAfterTheNextOpen) {
    fs::path left;
    {
        Preferences prefs(dir_);
        prefs.SetInt("HeroLevel", 3);
        ASSERT_TRUE(prefs.Save());
        // Returning false stops the save before the rename, which leaves the temporary file behind
        // as a kill at that moment would.
        Files::SetBeforeRenameHookForTests([&](const fs::path& temp, const fs::path&) {
            left = temp;
            return false;
        });
        prefs.SetInt("HeroLevel", 4);
        EXPECT_FALSE(prefs.Save());
        Files::SetBeforeRenameHookForTests(nullptr);
    }
    ASSERT_TRUE(fs::exists(left));
    // Shares the start of its name with the preferences file but is no leftover of a save, so the
    // cleanup on opening must not match by that prefix alone.
    const fs::path unrelated = dir_ / "preferences.json.old";
    ASSERT_TRUE(Files::WriteAtomic(unrelated, "mine"));

    Preferences again(dir_);
    EXPECT_EQ(again.GetInt("HeroLevel"), 3);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(Files::ReadAllText(unrelated), "mine");
}

TEST_F(PreferencesTest, SavedValuesAreReadBackByANewInstanceWithTheirTypes) {
    {
        Preferences prefs(dir_);
        prefs.SetInt("HeroLevel", 12);
        // The smallest int is the edge case for parsing: its magnitude doesn't fit in a positive
        // int.
        prefs.SetInt("Negative", std::numeric_limits<int>::min());
        // 0.1f has no exact binary form, so the exact comparison below needs enough digits in the
        // file to restore the same float.
        prefs.SetFloat("MusicVolume", 0.1f);
        // Has no fraction, yet must come back as a float. If it were read back as an integer,
        // GetFloat would return its default of -1.
        prefs.SetFloat("Whole", 2.0f);
        prefs.SetString("PlayerName", "Ærin \"the\" Bold");
        prefs.SetString("Empty", "");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences again(dir_);
    EXPECT_EQ(again.GetInt("HeroLevel"), 12);
    EXPECT_EQ(again.GetInt("Negative"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.GetFloat("MusicVolume"), 0.1f);
    EXPECT_EQ(again.GetFloat("Whole", -1.0f), 2.0f);
    EXPECT_EQ(again.GetString("PlayerName"), "Ærin \"the\" Bold");
    EXPECT_TRUE(again.HasKey("Empty"));
    EXPECT_EQ(again.GetString("Empty", "default"), "");

    // A getter of another type than the stored one gives its default.
    EXPECT_EQ(again.GetInt("MusicVolume", -7), -7);
    EXPECT_EQ(again.GetInt("Whole", -7), -7);
    EXPECT_EQ(again.GetFloat("HeroLevel", -7.0f), -7.0f);
    EXPECT_EQ(again.GetString("HeroLevel", "none"), "none");
    EXPECT_EQ(again.GetInt("Missing", 3), 3);
    EXPECT_FALSE(again.HasKey("Missing"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(PreferencesTest, UnsavedChangesAreNotOnDisk) {
    Preferences prefs(dir_);
    prefs.SetInt("Coins", 5);
    EXPECT_FALSE(fs::exists(File()));
    // The temporary object loads from the directory anew, so it can't see the value held by prefs.
    EXPECT_FALSE(Preferences(dir_).HasKey("Coins"));
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFileOnSave) {
    Preferences prefs(dir_);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetString("c", "3");
    ASSERT_TRUE(prefs.Save());

    prefs.DeleteKey("a");
    // Deleting a missing key is harmless, and the save after it still succeeds.
    prefs.DeleteKey("not there");
    prefs.SetInt("b", 20);  // a new type or value replaces the old
    prefs.SetString("b", "twenty");
    ASSERT_TRUE(prefs.Save());
    {
        Preferences read(dir_);
        EXPECT_FALSE(read.HasKey("a"));
        EXPECT_EQ(read.GetString("b"), "twenty");
        EXPECT_EQ(read.GetInt("b", -1), -1);
        EXPECT_EQ(read.GetString("c"), "3");
    }
    // Takes effect in memory at once, but the file keeps its entries until the next Save.
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("c"));
    ASSERT_TRUE(prefs.Save());
    Preferences empty(dir_);
    EXPECT_FALSE(empty.HasKey("b"));
    EXPECT_FALSE(empty.HasKey("c"));
}

TEST_F(PreferencesTest, CrashBetweenWriteAndRenameLeavesThePreviousFile) {
    {
        Preferences prefs(dir_);
        prefs.SetInt("Gold", 100);
        ASSERT_TRUE(prefs.Save());
    }
    const auto before = Files::ReadAllText(File());
    {
        Preferences prefs(dir_);
        prefs.SetInt("Gold", 999);
        prefs.SetString("New", "value");
        Files::SetBeforeRenameHookForTests([](const fs::path&, const fs::path&) { return false; });
        EXPECT_FALSE(prefs.Save());
        Files::SetBeforeRenameHookForTests(nullptr);
    }
    EXPECT_EQ(Files::ReadAllText(File()), before);
    EXPECT_TRUE(log_.Contains("saving"));

    // The next run sees the previous values, not the half-done save, and the
    // leftover temporary file does not get in the way.
    Preferences next(dir_);
    EXPECT_EQ(next.GetInt("Gold"), 100);
    EXPECT_FALSE(next.HasKey("New"));
    next.SetInt("Gold", 150);
    ASSERT_TRUE(next.Save());
    EXPECT_EQ(Preferences(dir_).GetInt("Gold"), 150);
}

// The runner holds saves and writes them at scene switches and at quit.
TEST_F(PreferencesTest, HeldSavesReachTheFileOnlyWhenTheDueSaveIsWritten) {
    int writes = 0;
    Files::SetBeforeRenameHookForTests([&](const fs::path&, const fs::path&) {
        // Returning true lets the rename go ahead, so this counts saves without disturbing them.
        ++writes;
        return true;
    });
    Preferences prefs(dir_);
    prefs.HoldSaves(true);
    EXPECT_TRUE(prefs.WriteDueSave());  // nothing due yet
    prefs.SetInt("Gold", 5);
    // While saves are held, Save reports success and only marks a save as due.
    EXPECT_TRUE(prefs.Save());
    prefs.SetInt("Gold", 6);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(prefs.SaveDue());

    ASSERT_TRUE(prefs.WriteDueSave());
    // Two held saves become one write with the latest value: Gold was set to 5, then 6, and the
    // file holds 6.
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(prefs.SaveDue());
    EXPECT_EQ(Preferences(dir_).GetInt("Gold"), 6);
    EXPECT_TRUE(prefs.WriteDueSave());
    EXPECT_EQ(writes, 1) << "no second write without a new save";

    prefs.HoldSaves(false);
    prefs.SetInt("Gold", 7);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(Preferences(dir_).GetInt("Gold"), 7);
}

TEST_F(PreferencesTest, AHeldSaveCutShortStaysDueAndKeepsThePreviousFile) {
    {
        Preferences prefs(dir_);
        prefs.SetInt("Gold", 100);
        ASSERT_TRUE(prefs.Save());
    }
    const auto before = Files::ReadAllText(File());
    Preferences prefs(dir_);
    prefs.HoldSaves(true);
    prefs.SetInt("Gold", 999);
    ASSERT_TRUE(prefs.Save());
    Files::SetBeforeRenameHookForTests([](const fs::path&, const fs::path&) { return false; });
    EXPECT_FALSE(prefs.WriteDueSave());
    Files::SetBeforeRenameHookForTests(nullptr);
    EXPECT_EQ(Files::ReadAllText(File()), before);
    // A failed write leaves the save due, so the WriteDueSave below can retry without another call
    // to Save.
    EXPECT_TRUE(prefs.SaveDue());
    EXPECT_EQ(Preferences(dir_).GetInt("Gold"), 100);

    ASSERT_TRUE(prefs.WriteDueSave());
    EXPECT_FALSE(prefs.SaveDue());
    EXPECT_EQ(Preferences(dir_).GetInt("Gold"), 999);
}

TEST_F(PreferencesTest, AHeldMemoryOnlyStoreStillDoesNotClaimToSave) {
    Preferences prefs;
    prefs.HoldSaves(true);
    prefs.SetInt("a", 1);
    // With no directory there is nothing to write later either, so holding must not turn the
    // refusal into a promised save.
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.SaveDue());
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
}

// Adds only the parameter interface, because PreferencesTest already derives from Test and
// TestWithParam would bring in a second Test base.
class CorruptPreferencesTest : public PreferencesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CorruptPreferencesTest, IsLoggedReadAsEmptyAndKeptUntilSave) {
    const std::string corrupt = GetParam();
    ASSERT_TRUE(Files::WriteAtomic(File(), corrupt));

    Preferences prefs(dir_);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("corrupt"));
    EXPECT_FALSE(prefs.HasKey("Gold"));
    EXPECT_EQ(prefs.GetInt("Gold", 4), 4);

    // Reading and changing values in memory does not touch the file.
    prefs.SetInt("Gold", 5);
    EXPECT_EQ(Files::ReadAllText(File()), corrupt);

    ASSERT_TRUE(prefs.Save());
    Preferences after(dir_);
    EXPECT_EQ(after.GetInt("Gold"), 5);
    // Still the one error from the first open: the save replaced the corrupt text, so the second
    // open logs nothing new.
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
}

// Covers a truncated object, plain text, valid JSON whose root is not an object, an empty file and
// trailing text. Two cases contain a readable Gold entry, so the missing key shows that nothing is
// kept from a partly valid file.
INSTANTIATE_TEST_SUITE_P(Files, CorruptPreferencesTest,
                         ::testing::Values("{\"Gold\": 10", "not json at all", "[1, 2, 3]", "\"just a string\"", "",
                                           "{\"Gold\": 1}garbage"));

TEST_F(PreferencesTest, EntriesOfOtherTypesSurviveASave) {
    // 5000000000 is above the 32-bit int maximum of 2147483647. GetInt must give its default, not
    // a wrapped value such as 705032704. Flag and Big account for the two warnings.
    ASSERT_TRUE(Files::WriteAtomic(File(), R"({"Flag": true, "Big": 5000000000, "Name": "x"})"));
    Preferences prefs(dir_);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(prefs.HasKey("Flag"));
    EXPECT_EQ(prefs.GetInt("Big", -1), -1);
    EXPECT_EQ(prefs.GetString("Name"), "x");
    // Entries that no getter can return are still written back, otherwise a save would silently
    // drop them.
    ASSERT_TRUE(prefs.Save());
    const auto text = Files::ReadAllText(File());
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("5000000000"), std::string::npos);
    EXPECT_NE(text->find("true"), std::string::npos);
}

TEST_F(PreferencesTest, NonFiniteFloatIsRefused) {
    Preferences prefs(dir_);
    prefs.SetFloat("Volume", 0.5f);
    // JSON has no form for NaN or infinity. The refused call leaves the earlier 0.5 in place
    // instead of removing the key.
    prefs.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("Other", std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.5f);
    EXPECT_FALSE(prefs.HasKey("Other"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 2);
}

TEST_F(PreferencesTest, MemoryOnlyStoreDoesNotClaimToSave) {
    Preferences prefs;
    prefs.SetInt("a", 1);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
}

TEST_F(PreferencesTest, StoredPreferencesUseTheCurrentStore) {
    Preferences prefs(dir_);
    StoredPreferences::SetCurrent(&prefs);
    StoredPreferences::SetInt("Level", 3);
    StoredPreferences::SetFloat("Speed", 1.5f);
    StoredPreferences::SetString("Name", "Bear");
    EXPECT_EQ(prefs.GetInt("Level"), 3);
    EXPECT_TRUE(StoredPreferences::HasKey("Speed"));
    EXPECT_EQ(StoredPreferences::GetFloat("Speed"), 1.5f);
    EXPECT_EQ(StoredPreferences::GetString("Name"), "Bear");
    StoredPreferences::DeleteKey("Name");
    EXPECT_FALSE(prefs.HasKey("Name"));
    ASSERT_TRUE(StoredPreferences::Save());
    EXPECT_EQ(Preferences(dir_).GetInt("Level"), 3);
    StoredPreferences::DeleteAll();
    EXPECT_FALSE(prefs.HasKey("Level"));

    // Without a current store the static calls go to a different one, so the 9 set below never
    // reaches prefs.
    StoredPreferences::SetCurrent(nullptr);
    EXPECT_NE(&StoredPreferences::Current(), &prefs);
    StoredPreferences::SetInt("Level", 9);
    EXPECT_FALSE(prefs.HasKey("Level"));
    // Empties that other store, so Level doesn't linger there after the test.
    StoredPreferences::DeleteAll();
}

}  // namespace
}  // namespace tarnvale::engine
