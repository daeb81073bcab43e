/*
 * Checks how day marks come from date texts, that they count calendar days, and that a setting can
 * override today. Parsing is tested by a table, counting by differences between marks, and the
 * setting against the device's own date.
 */
#include "adventure/DayMark.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Settings.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

struct DateCase {
    const char* name;
    const char* text;
    bool valid;
};

class DayMarkParseTest : public ::testing::TestWithParam<DateCase> {};

// Only acceptance is checked here; the value of the mark is left to the tests below.
TEST_P(DayMarkParseTest, OnlyARealDateInTheFormReads) {
    EXPECT_EQ(DayMark::ParseDate(GetParam().text).has_value(), GetParam().valid);
}

// The Signs case has the right length and its month would still read as the number 3, so only a
// check for digits turns it down.
INSTANTIATE_TEST_SUITE_P(
    Texts, DayMarkParseTest,
    ::testing::Values(DateCase{"Plain", "2026-03-10", true}, DateCase{"LeapDay", "2028-02-29", true},
                      DateCase{"NoLeapDay", "2027-02-29", false}, DateCase{"MonthThirteen", "2026-13-01", false},
                      DateCase{"Slashes", "2026/03/10", false}, DateCase{"Short", "2026-3-10", false},
                      DateCase{"Signs", "2026-+3-10", false}, DateCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<DateCase>& tested) { return std::string(tested.param.name); });

// Numbering days within each year would give 1 minus 365 in the first check, not 1.
TEST(DayMarkCountTest, ConsecutiveDaysDifferByOneAcrossTheYearsEnd) {
    EXPECT_EQ(DayMark::Of(*DayMark::ParseDate("2027-01-01")) - DayMark::Of(*DayMark::ParseDate("2026-12-31")), 1);
    EXPECT_EQ(DayMark::Of(*DayMark::ParseDate("2026-03-10")) - DayMark::Of(*DayMark::ParseDate("2026-03-07")), 3);
}

class DayMarkSettingTest : public test::SceneFixture {};

TEST_F(DayMarkSettingTest, TheSettingChoosesTheDayAndABadOneIsLoggedForTheDevicesDate) {
    // Read before any override, as the value to fall back on when the setting cannot be parsed.
    const int device = DayMark::Today();
    engine::Settings::Override(DayMark::kLocalDateSetting, "2026-03-10");
    EXPECT_EQ(DayMark::Today(), DayMark::Of(*DayMark::ParseDate("2026-03-10")));
    engine::Settings::Override(DayMark::kLocalDateSetting, "tomorrow");
    EXPECT_EQ(DayMark::Today(), device);
    EXPECT_TRUE(LogCapture().Contains("is not a YYYY-MM-DD date: tomorrow"));
}

}  // namespace
}  // namespace tarnvale
