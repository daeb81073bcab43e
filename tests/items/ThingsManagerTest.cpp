// The stored thing text as the things manager reads it: counts from files and
// server copies are bounded before anything is made of them.
#include "items/ThingsManager.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"
#include "units/Hero.h"

namespace tarnvale::test {
namespace {

// One row of the parse table: text goes into ParseThings, things is the full map expected back,
// and cutLogged says whether the cut must leave a log line. The name becomes the test's suffix, so
// it has to be unique in the table and made of letters, digits or underscores.
struct StoredText {
    const char* name;
    const char* text;
    std::map<std::string, int> things;
    bool cutLogged;
};

class ThingsManagerTextTest : public SceneFixture {
protected:
    // Matches on a part of a line, so a test can look for the fixed words of a message and ignore
    // the ids or counts around them.
    bool Logged(const std::string& text) {
        for (const auto& line : LogCapture().Lines()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

class ThingsManagerParseTest : public ThingsManagerTextTest, public ::testing::WithParamInterface<StoredText> {};

TEST_P(ThingsManagerParseTest, ReadsCountsWithinWhatAnInventoryHolds) {
    const StoredText& stored = GetParam();
    // Whole maps are compared, so an extra id fails as surely as a wrong count. In "a;10,b;10,c;1"
    // a takes 10 of the 15, b gets the 5 left and c has no entry at all.
    EXPECT_EQ(ThingsManager::ParseThings(stored.text), stored.things);
    // Has to follow the ParseThings call, which writes the line. Comparing both ways also fails a
    // text within the bounds that logs a cut.
    EXPECT_EQ(Logged("the rest is left out"), stored.cutLogged);
}

// A hero's inventory holds 15 things in all (five single slots, two of five).
INSTANTIATE_TEST_SUITE_P(
    Texts, ThingsManagerParseTest,
    ::testing::Values(StoredText{"EmptySlots", ",,,,,,", {}, false},
                      StoredText{"AMissingCountIsOne", "a,b;2", {{"a", 1}, {"b", 2}}, false},
                      StoredText{"AnUnreadableCountIsOne", "a;x,b;-5,c;0", {{"a", 1}, {"b", 1}, {"c", 1}}, false},
                      StoredText{"TwoEntriesOfOneIdAdd", "a;2,a;3", {{"a", 5}}, false},
                      StoredText{"TwoBillionIsCut", "a;2000000000", {{"a", 15}}, true},
                      StoredText{"TwoCountsPastTheIntRange", "a;2000000000,a;2000000000", {{"a", 15}}, true},
                      StoredText{"DigitsPastTheIntRange", "a;99999999999", {{"a", 15}}, true},
                      StoredText{"ANegativePastTheIntRangeIsOne", "a;-99999999999", {{"a", 1}}, false},
                      StoredText{"TheCutFallsAcrossIds", "a;10,b;10,c;1", {{"a", 10}, {"b", 5}}, true}),
    [](const ::testing::TestParamInfo<StoredText>& tested) { return std::string(tested.param.name); });

struct StoredLoaderText {
    const char* name;
    const char* text;
    std::map<std::string, int> things;
    std::vector<std::string> unreadable;
};

class ThingsManagerLoaderTextTest : public ThingsManagerTextTest,
                                    public ::testing::WithParamInterface<StoredLoaderText> {};

// A loader counts what reads and sets the rest aside untouched, to write it back.
TEST_P(ThingsManagerLoaderTextTest, SetsAsideEntriesWhoseCountDoesNotRead) {
    // Stricter than ParseThings: "b;-5" counts as one there but is set aside here.
    const ThingsManager::HeroThingsText read = ThingsManager::ReadHeroThingsText(GetParam().text);
    EXPECT_EQ(read.counts, GetParam().things);
    // Entries are kept whole and in text order: "a;2,a;2x,a;1" counts 2 + 1 = 3 for a and keeps
    // "a;2x" as it was written.
    EXPECT_EQ(read.unreadable, GetParam().unreadable);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ThingsManagerLoaderTextTest,
    ::testing::Values(StoredLoaderText{"EmptySlots", ",,,,,,", {}, {}},
                      StoredLoaderText{"AMissingCountIsOne", "a,b;2", {{"a", 1}, {"b", 2}}, {}},
                      StoredLoaderText{"LettersASignZeroOrNothing",
                                       "a;x,b;-5,c;0,d;,e;+2,f;3",
                                       {{"f", 3}},
                                       {"a;x", "b;-5", "c;0", "d;", "e;+2"}},
                      StoredLoaderText{"AnIdWithReadableAndUnreadableEntries", "a;2,a;2x,a;1", {{"a", 3}}, {"a;2x"}},
                      StoredLoaderText{"TheCountEndsAtTheNextSemicolon", "a;2;x,b;x;2", {{"a", 2}}, {"b;x;2"}},
                      StoredLoaderText{"DigitsPastTheIntRangeStillRead", "a;99999999999", {{"a", INT_MAX}}, {}},
                      StoredLoaderText{"NoIdIsNoEntry", ";x,;3", {}, {}}),
    [](const ::testing::TestParamInfo<StoredLoaderText>& tested) { return std::string(tested.param.name); });

TEST_F(ThingsManagerTextTest, TheStoredTotalSaturatesAtTheIntRange) {
    const ThingsManager::StoredThings stored = ThingsManager::CountThings("a;2000000000,b;2000000000,a;5");
    // The sum would be 4000000005, past INT_MAX, so the total stops there. The counts by id stay
    // exact, since 2000000000 + 5 still fits an int.
    EXPECT_EQ(stored.total, INT_MAX);
    EXPECT_EQ(stored.counts.at("a"), 2000000005);
    EXPECT_EQ(stored.counts.at("b"), 2000000000);
    // The parse table's 15 and its 10 + 5 split rest on this capacity; if it changes, those rows
    // change with it.
    EXPECT_EQ(Hero::ThingsCapacity(), 15);
}

}  // namespace
}  // namespace tarnvale::test
