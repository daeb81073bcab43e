#include "foundation/tools/Helper.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

class HelperTest : public test::SceneFixture {};

struct IntCase {
    const char* text;
    int value;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const IntCase& c) { return os << c.text; }
class ConvertToIntTest : public test::SceneFixture, public ::testing::WithParamInterface<IntCase> {};
TEST_P(ConvertToIntTest, ParsesOrGivesZero) { EXPECT_EQ(Helper::ConvertToInt(GetParam().text), GetParam().value); }
INSTANTIATE_TEST_SUITE_P(Table, ConvertToIntTest,
                         ::testing::Values(IntCase{" 42 ", 42}, IntCase{"4.2", 0}, IntCase{"", 0}, IntCase{"-17", -17},
                                           IntCase{"abc", 0}, IntCase{"99999999999", 0}));

TEST_F(HelperTest, FormatErrorsStayQuietOverflowIsLogged) {
    Helper::ConvertToInt("abc");
    EXPECT_TRUE(LogCapture().Lines().empty());
    Helper::ConvertToInt("99999999999");
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 1);
}

struct FloatCase {
    const char* text;
    float value;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const FloatCase& c) { return os << c.text; }
class ConvertToFloatTest : public test::SceneFixture, public ::testing::WithParamInterface<FloatCase> {};
TEST_P(ConvertToFloatTest, AcceptsCommaOrPoint) {
    EXPECT_EQ(Helper::ConvertToFloat(GetParam().text), GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(Table, ConvertToFloatTest,
                         ::testing::Values(FloatCase{"0,75", 0.75f}, FloatCase{"1.5", 1.5f}, FloatCase{"", 0.0f},
                                           FloatCase{" 2 ", 2.0f}, FloatCase{"-1,25", -1.25f}, FloatCase{"x", 0.0f}));

TEST_F(HelperTest, UnreadableFloatIsLoggedNotThrown) {
    EXPECT_EQ(Helper::ConvertToFloat("1,2,3"), 0.0f);
    EXPECT_TRUE(LogCapture().Contains("ConvertToFloat()"));
}

TEST_F(HelperTest, OnlyDigitsKeepsDigitsOfAnyScriptPointsAndCommas) {
    EXPECT_EQ(Helper::GetOnlyDigits("$1,234.50 USD"), "1,234.50");
    EXPECT_EQ(Helper::GetOnlyDigits("\xD9\xA3\xD9\xA4 x"), "\xD9\xA3\xD9\xA4");  // Arabic-Indic 3 4
    EXPECT_EQ(Helper::GetOnlyDigits("none"), "");
}

TEST_F(HelperTest, CurrencySymbolIsTheFirstOne) {
    EXPECT_EQ(Helper::GetCurrencySymbol("US$ 0.99"), "$");
    EXPECT_EQ(Helper::GetCurrencySymbol("99,00 \xE2\x82\xAC"), "\xE2\x82\xAC");  // euro
    EXPECT_EQ(Helper::GetCurrencySymbol("\xE2\x82\xBD 75"), "\xE2\x82\xBD");     // rouble
    EXPECT_EQ(Helper::GetCurrencySymbol("\xC2\xA3\xC2\xA5"), "\xC2\xA3");        // pound before yen
    EXPECT_EQ(Helper::GetCurrencySymbol("1.99"), "");
}

struct CountryCase {
    const char* name;
    const char* code;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const CountryCase& c) { return os << c.name; }
class CountryCodeTest : public ::testing::TestWithParam<CountryCase> {};
TEST_P(CountryCodeTest, LooksUpTrimmedLowerCasedNames) {
    EXPECT_EQ(Helper::GetCountryISOCode(GetParam().name), GetParam().code);
}
INSTANTIATE_TEST_SUITE_P(Table, CountryCodeTest,
                         ::testing::Values(CountryCase{"  Great Britain  ", "GBR"}, CountryCase{"Canada", "UNK"},
                                           CountryCase{"USA", "USA"}, CountryCase{"\tRussia\n", "RUS"},
                                           CountryCase{"\xC2\xA0Japan", "JPN"}, CountryCase{"", "UNK"},
                                           CountryCase{"united states", "USA"}, CountryCase{"Zimbabwe", "ZWE"}));

TEST_F(HelperTest, HashBuildsFromPairs) {
    EXPECT_FALSE(Helper::Hash("a", 1, "b").has_value());
    const auto table = Helper::Hash("a", 1, "b", 2);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->size(), 2u);
    EXPECT_EQ(table->at(std::string("a")), Helper::HashValue(std::int64_t{1}));
    EXPECT_EQ(table->at(std::string("b")), Helper::HashValue(std::int64_t{2}));
    EXPECT_THROW(Helper::Hash("a", 1, "a", 2), ArgumentError);
    EXPECT_THROW(Helper::Hash(nullptr, 1), ArgumentNullError);
    EXPECT_TRUE(Helper::Hash()->empty());
}

}  // namespace
}  // namespace tarnvale
