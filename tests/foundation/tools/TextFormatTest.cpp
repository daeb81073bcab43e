/*
 * Pins down the exact text TextFormat writes and the input its parsers accept, covering grouped
 * amounts, numbers, rounding, booleans, UTF-8 and UTF-16 conversion, placeholders and time
 * displays. Where many inputs share one rule, a case struct holds input and expected result, a
 * parameterized test makes the call, and a table supplies the rows; single checks use plain tests.
 * Parsers report failure as an empty optional, and the numeric ones can also set an overflow flag
 * that separates a number out of range from malformed text. The tests share no state, so they can
 * run in any order.
 */
#include "foundation/tools/TextFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

// One value and pattern with two expected results, since the trimmed and untrimmed functions must
// agree on the digits and differ only in the blanks. The name becomes part of the test name and so
// must be unique and free of spaces.
struct GroupedCase {
    const char* name;
    std::int64_t value;
    const char* pattern;
    const char* untrimmed;
    const char* trimmed;
};
// GoogleTest uses this operator when it prints a parameter; without it, the struct would be shown
// as raw bytes.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const GroupedCase& c) { return os << c.name; }

class GroupedNumberTest : public ::testing::TestWithParam<GroupedCase> {};

TEST_P(GroupedNumberTest, FillsThePlacesFromTheRightAndKeepsTheBlanks) {
    EXPECT_EQ(TextFormat::GroupedNumber(GetParam().value, GetParam().pattern), GetParam().untrimmed);
    EXPECT_EQ(TextFormat::GroupedNumberTrimmed(GetParam().value, GetParam().pattern), GetParam().trimmed);
}

// Digits fill the places from the right, and the pattern's blanks stay even where a group is
// empty: 1500 in "### ### ###" gives 500, then 1, then an empty group, so " 1 500". Digits beyond
// the last place join the first group, as in "1234 567 890". Zero fills no place, leaving just
// blanks, or nothing when trimmed. The sign goes in front of the blanks, so -25 gives "- 25", and
// trimming closes that gap too. The lowest 64-bit value is included because its magnitude does not
// fit the signed type.
INSTANTIATE_TEST_SUITE_P(Table, GroupedNumberTest,
                         ::testing::Values(GroupedCase{"FourDigits", 1500, "### ### ###", " 1 500", "1 500"},
                                           GroupedCase{"SevenDigits", 7654321, "### ### ###", "7 654 321", "7 654 321"},
                                           GroupedCase{"TenDigitsJoinTheFirstGroup", 1234567890, "### ### ###",
                                                       "1234 567 890", "1234 567 890"},
                                           GroupedCase{"ZeroFillsNoPlace", 0, "### ### ###", "  ", ""},
                                           GroupedCase{"ThreeDigitsSix", 250, "### ###", " 250", "250"},
                                           GroupedCase{"ZeroSix", 0, "### ###", " ", ""},
                                           GroupedCase{"SevenDigitsSix", 1234567, "### ###", "1234 567", "1234 567"},
                                           GroupedCase{"One", 1, "### ### ###", "  1", "1"},
                                           GroupedCase{"ExactlyNine", 999999999, "### ### ###", "999 999 999",
                                                       "999 999 999"},
                                           GroupedCase{"Negative", -1500, "### ###", "-1 500", "-1 500"},
                                           GroupedCase{"NegativeSmall", -25, "### ###", "- 25", "-25"},
                                           GroupedCase{"Lowest", std::numeric_limits<std::int64_t>::min(), "### ###",
                                                       "-9223372036854775 808", "-9223372036854775 808"}),
                         [](const ::testing::TestParamInfo<GroupedCase>& c) { return std::string(c.param.name); });

// Ties move away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3. Values outside the
// 64-bit range stop at its ends and NaN becomes 0, cases in which a plain cast to an integer would
// be undefined.
TEST(GroupedNumberRoundingTest, FloatAmountsRoundHalvesAwayFromZeroAndSaturate) {
    EXPECT_EQ(TextFormat::RoundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(TextFormat::RoundHalfAwayFromZero(-2.5), -3);
    EXPECT_EQ(TextFormat::RoundHalfAwayFromZero(1499.4), 1499);
    EXPECT_EQ(TextFormat::RoundHalfAwayFromZero(std::nan("")), 0);
    EXPECT_EQ(TextFormat::RoundHalfAwayFromZero(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TextFormat::RoundHalfAwayFromZero(-1e300), std::numeric_limits<std::int64_t>::min());
}

struct FloatCase {
    float value;
    const char* text;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const FloatCase& c) { return os << c.value; }

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, WritesTheRuntimeDefaultForm) {
    EXPECT_EQ(TextFormat::FloatText(GetParam().value), GetParam().text);
}

// At most seven significant digits are written, and trailing zeros are dropped. Plain notation
// reaches up to seven integer digits, so 9999999 stays plain while 10000000 becomes 1E+07; at the
// small end 0.0001 is plain and 0.00001 is 1E-05. The notation is chosen after rounding:
// 9.9999994e-5 rounds up to 0.0001 and is written plain, but 9.99999e-5 fits in seven digits and
// keeps its exponent. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Table, FloatTextTest,
                         ::testing::Values(FloatCase{1.0f / 3.0f, "0.3333333"}, FloatCase{1e-5f, "1E-05"},
                                           FloatCase{1.5f, "1.5"}, FloatCase{100.0f, "100"}, FloatCase{-0.5f, "-0.5"},
                                           FloatCase{1e8f, "1E+08"}, FloatCase{0.0f, "0"}, FloatCase{-0.0f, "0"},
                                           FloatCase{0.1f, "0.1"}, FloatCase{0.0001f, "0.0001"},
                                           FloatCase{1234567.0f, "1234567"}, FloatCase{12345678.0f, "1.234568E+07"},
                                           FloatCase{10000000.0f, "1E+07"}, FloatCase{9999999.0f, "9999999"},
                                           FloatCase{2.0f / 3.0f, "0.6666667"}, FloatCase{3.14159265f, "3.141593"},
                                           FloatCase{16777216.0f, "1.677722E+07"}, FloatCase{1.5e-10f, "1.5E-10"},
                                           FloatCase{-123.456f, "-123.456"}, FloatCase{3.4028235e38f, "3.402823E+38"},
                                           FloatCase{0.05f, "0.05"}, FloatCase{1.99999988f, "2"},
                                           FloatCase{9.9999994e-5f, "0.0001"}, FloatCase{9.99999e-5f, "9.99999E-05"},
                                           FloatCase{1.1f, "1.1"}));

// These words are also what ParseFloat accepts for such values, so special values can be written
// and read back.
TEST(FloatTextSpecialTest, NonFiniteValuesUseTheRuntimeWords) {
    EXPECT_EQ(TextFormat::FloatText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(TextFormat::FloatText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(TextFormat::FloatText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

struct DoubleCase {
    double value;
    const char* text;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const DoubleCase& c) { return os << c.value; }

class DoubleTextTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleTextTest, WritesFifteenSignificantDigits) {
    EXPECT_EQ(TextFormat::DoubleText(GetParam().value), GetParam().text);
}

// The fifteen-digit limit hides binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and comes
// out as "0.3". It also decides the notation, since 123456789012345 has fifteen digits and stays
// plain while 1e15 has sixteen and takes an exponent. The last row is the float nearest to one
// third widened to double, which shows digits that FloatText would cut off.
INSTANTIATE_TEST_SUITE_P(Table, DoubleTextTest,
                         ::testing::Values(DoubleCase{0.1 + 0.2, "0.3"}, DoubleCase{1.0 / 3.0, "0.333333333333333"},
                                           DoubleCase{1e15, "1E+15"}, DoubleCase{123456789012345.0, "123456789012345"},
                                           DoubleCase{1e-5, "1E-05"}, DoubleCase{2.5, "2.5"},
                                           DoubleCase{-1e100, "-1E+100"},
                                           DoubleCase{0.3333333432674408, "0.333333343267441"}));

struct RoundCase {
    double value;
    double rounded;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const RoundCase& c) { return os << c.value; }

class RoundHalfToEvenTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(TextFormat::RoundHalfToEven(GetParam().value), GetParam().rounded);
    // The float overload is checked with the same rows. Narrowing leaves the halves exact and
    // keeps 2.4999 and 2.5001 on their own sides of the tie, so the expected results still hold.
    EXPECT_EQ(TextFormat::RoundHalfToEven(static_cast<float>(GetParam().value)),
              static_cast<float>(GetParam().rounded));
}

// An exact half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4, and the
// negative side mirrors this. The values just beside 2.5 show that the rule applies to exact ties
// only.
INSTANTIATE_TEST_SUITE_P(Table, RoundHalfToEvenTest,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{0.5, 0}, RoundCase{1.5, 2},
                                           RoundCase{-2.5, -2}, RoundCase{-3.5, -4}, RoundCase{2.4999, 2},
                                           RoundCase{2.5001, 3}, RoundCase{-0.4, -0.0}, RoundCase{7, 7}));

// Ties go to the even number here, so 2.5 gives 2, whereas RoundHalfAwayFromZero gives 3 for the
// same value; the two cannot be swapped. The range is that of int, and 1e20 lies far outside it.
TEST(RoundToIntTest, SaturatesAndMapsNaNToZero) {
    EXPECT_EQ(TextFormat::RoundToInt(2.5f), 2);
    EXPECT_EQ(TextFormat::RoundToInt(-1.5f), -2);
    EXPECT_EQ(TextFormat::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(TextFormat::RoundToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(TextFormat::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(BoolTextTest, UsesCapitalisedWords) {
    EXPECT_EQ(TextFormat::BoolText(true), "True");
    EXPECT_EQ(TextFormat::BoolText(false), "False");
    EXPECT_EQ(TextFormat::ParseBool(" true "), true);
    // An empty optional does not compare equal to false, so this line proves that the word was
    // read and not merely refused.
    EXPECT_EQ(TextFormat::ParseBool("FALSE"), false);
    // Reading is looser than writing: letter case and surrounding blanks are ignored, but other
    // words for yes or no are refused instead of counting as false.
    EXPECT_EQ(TextFormat::ParseBool("yes"), std::nullopt);
    EXPECT_EQ(TextFormat::ParseBool(""), std::nullopt);
}

// The names are those of the .NET types, so they do not follow the C++ spelling: float is
// System.Single, and a vector of bytes is the array System.Byte[].
TEST(TypeNameTest, NamesTheStoredKinds) {
    EXPECT_EQ(TextFormat::TypeName<std::int32_t>(), "System.Int32");
    EXPECT_EQ(TextFormat::TypeName<std::string>(), "System.String");
    EXPECT_EQ(TextFormat::TypeName<float>(), "System.Single");
    EXPECT_EQ(TextFormat::TypeName<double>(), "System.Double");
    EXPECT_EQ(TextFormat::TypeName<bool>(), "System.Boolean");
    EXPECT_EQ(TextFormat::TypeName<std::int64_t>(), "System.Int64");
    EXPECT_EQ(TextFormat::TypeName<std::vector<std::uint8_t>>(), "System.Byte[]");
    EXPECT_EQ(TextFormat::TypeName<std::uint8_t>(), "System.Byte");
}

// An empty value means the text was refused; overflow then tells whether it was a well-formed
// number outside the range or no number at all.
struct IntCase {
    const char* text;
    std::optional<std::int32_t> value;
    bool overflow;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const IntCase& c) { return os << c.text; }

class ParseInt32Test : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseInt32Test, ReadsTheIntegerSyntax) {
    // Starts as the opposite of the expected flag, so the parser has to write it on success and on
    // failure alike; a call that left it untouched would fail the check below.
    bool overflow = !GetParam().overflow;
    EXPECT_EQ(TextFormat::ParseInt32(GetParam().text, &overflow), GetParam().value);
    EXPECT_EQ(overflow, GetParam().overflow);
}

// Blanks, tabs and line ends are allowed around the number but not inside it, and one sign may
// precede the digits. The range is tested at both ends and one step beyond: 2147483647 is read,
// 2147483648 overflows. The row of 23 digits exceeds 64 bits as well, so a wider accumulator alone
// would not catch it. Malformed text such as "12a" is refused without the overflow flag.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseInt32Test,
    ::testing::Values(IntCase{"42", 42, false}, IntCase{" 42 ", 42, false}, IntCase{"\t-7\n", -7, false},
                      IntCase{"+5", 5, false}, IntCase{"2147483647", 2147483647, false},
                      IntCase{"-2147483648", std::numeric_limits<std::int32_t>::min(), false},
                      IntCase{"2147483648", std::nullopt, true}, IntCase{"-2147483649", std::nullopt, true},
                      IntCase{"99999999999999999999999", std::nullopt, true}, IntCase{"4.2", std::nullopt, false},
                      IntCase{"", std::nullopt, false}, IntCase{"-", std::nullopt, false},
                      IntCase{"1 2", std::nullopt, false}, IntCase{"0x10", std::nullopt, false},
                      IntCase{"--1", std::nullopt, false}, IntCase{"12a", std::nullopt, false}));

TEST(ParseInt64Test, CoversTheWholeRange) {
    // The lowest value has a magnitude one greater than the highest, so reading the digits as a
    // positive signed number and negating afterwards would fail here.
    EXPECT_EQ(TextFormat::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TextFormat::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    bool overflow = false;
    EXPECT_EQ(TextFormat::ParseInt64("9223372036854775808", &overflow), std::nullopt);
    EXPECT_TRUE(overflow);
}

struct FloatParseCase {
    const char* text;
    std::optional<float> value;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const FloatParseCase& c) { return os << c.text; }

class ParseFloatTest : public ::testing::TestWithParam<FloatParseCase> {};

TEST_P(ParseFloatTest, ReadsInvariantNumbers) {
    const auto parsed = TextFormat::ParseFloat(GetParam().text);
    // This assertion ends the test when one side has a value and the other does not, so the
    // expected optional below is dereferenced only when it is filled.
    ASSERT_EQ(parsed.has_value(), GetParam().value.has_value()) << GetParam().text;
    if (parsed) {
        EXPECT_EQ(*parsed, *GetParam().value) << GetParam().text;
    }
}

// A number too small for float is read as 0, while one too large is refused, so 1e-60 succeeds and
// 1e60 does not. Digits may be missing on one side of the point but not on both, and an exponent
// needs digits of its own. The forms "inf", "nan" and "0x1p3", which the C library's strtof would
// take, are refused, and so is a decimal comma.
INSTANTIATE_TEST_SUITE_P(Table, ParseFloatTest,
                         ::testing::Values(FloatParseCase{"1.5", 1.5f}, FloatParseCase{" -0.25 ", -0.25f},
                                           FloatParseCase{"+2", 2.0f}, FloatParseCase{".5", 0.5f},
                                           FloatParseCase{"5.", 5.0f}, FloatParseCase{"1E-05", 1e-5f},
                                           FloatParseCase{"1e+08", 1e8f}, FloatParseCase{"0.3333333", 0.3333333f},
                                           FloatParseCase{"1e-60", 0.0f}, FloatParseCase{"1e60", std::nullopt},
                                           FloatParseCase{"1,5", std::nullopt}, FloatParseCase{"", std::nullopt},
                                           FloatParseCase{".", std::nullopt}, FloatParseCase{"1e", std::nullopt},
                                           FloatParseCase{"inf", std::nullopt}, FloatParseCase{"nan", std::nullopt},
                                           FloatParseCase{"0x1p3", std::nullopt}, FloatParseCase{"1.2.3", std::nullopt},
                                           FloatParseCase{"abc", std::nullopt}, FloatParseCase{"-", std::nullopt}));

TEST(ParseFloatTest, SpecialWordsAndOverflowFlag) {
    EXPECT_TRUE(std::isinf(*TextFormat::ParseFloat("Infinity")));
    EXPECT_LT(*TextFormat::ParseFloat("-Infinity"), 0.0f);
    EXPECT_TRUE(std::isnan(*TextFormat::ParseFloat("NaN")));
    bool overflow = false;
    // 1e39 is above the largest float, about 3.4e38, but well within double, so the same text
    // overflows here and is read by ParseDouble below.
    EXPECT_EQ(TextFormat::ParseFloat("1e39", &overflow), std::nullopt);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(TextFormat::ParseDouble("1e39"), 1e39);
    EXPECT_EQ(TextFormat::ParseDouble("1e400", &overflow), std::nullopt);
    EXPECT_TRUE(overflow);
}

// Either a comma or a point may mark the decimals, but not both in one number: in "1,000.5" the
// comma is not skipped as a thousands separator, and the text is refused.
TEST(ParseFloatTest, CommaIsTheDecimalPointWhereAllowed) {
    EXPECT_EQ(TextFormat::ParseFloatCommaDecimal("0,75"), 0.75f);
    EXPECT_EQ(TextFormat::ParseFloatCommaDecimal("1.5"), 1.5f);
    EXPECT_EQ(TextFormat::ParseFloatCommaDecimal("1,000.5"), std::nullopt);
}

TEST(FloatRoundTripTest, FloatTextReadsBackClose) {
    // Seven digits do not always round-trip exactly (the runtime's own form),
    // but they must come back within one part in ten million.
    for (float v : {0.1f, 1.0f / 3.0f, 123.456f, 1e-7f, 98765.43f, -2.5e12f}) {
        // Some of the values are written with an exponent, such as 1e-7 as "1E-07", so the parser
        // must accept the notation that FloatText produces.
        const auto back = TextFormat::ParseFloat(TextFormat::FloatText(v));
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6f);
    }
}

TEST(Utf16Test, EncodesLittleEndianWithoutMark) {
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A é € 😀
    const TextFormat::Bytes bytes = TextFormat::Utf8ToUtf16Le(text);
    // Each unit is stored low byte first, so U+20AC becomes AC 20. U+1F600 needs a surrogate pair:
    // subtracting 0x10000 leaves 0xF600, whose upper ten bits give D83D and lower ten bits DE00,
    // stored as 3D D8 00 DE. No FF FE stands in front.
    const TextFormat::Bytes expected = {0x41, 0x00, 0xE9, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(TextFormat::Utf16LeToUtf8(bytes), text);
    EXPECT_TRUE(TextFormat::Utf8ToUtf16Le("").empty());
}

struct BadUtf8Case {
    std::string input;
    std::u16string expected;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const BadUtf8Case& c) {
    // The input is not valid UTF-8, so it is printed through GoogleTest's escaping and not sent
    // raw to the test output.
    return os << ::testing::PrintToString(c.input);
}

class BadUtf8Test : public ::testing::TestWithParam<BadUtf8Case> {};

TEST_P(BadUtf8Test, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(TextFormat::Utf8ToUtf16(GetParam().input), GetParam().expected);
}

// A sequence that begins correctly but is cut short is replaced as a whole, so E2 82 gives one
// U+FFFD. Where a byte cannot continue the sequence, the bytes are replaced one by one: the
// overlong C0 AF gives two, the surrogate ED A0 80 three, and F4 90 80 80, which lies above
// U+10FFFF, four. The literal "a\xFF" is split before "b" because the hex escape would otherwise
// take the b as another digit.
INSTANTIATE_TEST_SUITE_P(Table, BadUtf8Test,
                         ::testing::Values(BadUtf8Case{"a\xFF"
                                                       "b",
                                                       u"a\uFFFDb"},
                                           BadUtf8Case{"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
                                           BadUtf8Case{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // surrogate
                                           BadUtf8Case{"\xE2\x82", u"\uFFFD"},                  // cut short
                                           BadUtf8Case{"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           BadUtf8Case{"\x80x", u"\uFFFDx"}));

TEST(Utf16Test, LoneSurrogatesAndOddBytesAreReplaced) {
    EXPECT_EQ(TextFormat::Utf16ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
    // The leftover third byte is half a unit. It must become a replacement character, neither
    // dropped nor read as the letter B.
    const std::vector<std::uint8_t> odd = {0x41, 0x00, 0x42};
    EXPECT_EQ(TextFormat::Utf16LeToUtf8(odd), "A\xEF\xBF\xBD");
}

struct DecodeCase {
    std::vector<std::uint8_t> bytes;
    std::string text;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const DecodeCase& c) { return os << c.text; }

class DecodeTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextTest, ByteOrderMarkSelectsTheEncodingAndIsDropped) {
    EXPECT_EQ(TextFormat::DecodeText(GetParam().bytes), GetParam().text);
}

// Without a mark the bytes are read as UTF-8. The little-endian UTF-32 mark FF FE 00 00 begins
// with the UTF-16 mark FF FE, so the longer one has to be tested first; otherwise that row would
// decode to an "h" with null characters around it instead of "h" alone.
INSTANTIATE_TEST_SUITE_P(Table, DecodeTextTest,
                         ::testing::Values(DecodeCase{{0xEF, 0xBB, 0xBF, 'k', 'e', 'y'}, "key"},
                                           DecodeCase{{'k', 'e', 'y'}, "key"},
                                           DecodeCase{{0xFF, 0xFE, 'h', 0, 'i', 0}, "hi"},
                                           DecodeCase{{0xFE, 0xFF, 0, 'h', 0, 'i'}, "hi"},
                                           DecodeCase{{0xFF, 0xFE, 0, 0, 'h', 0, 0, 0}, "h"},
                                           DecodeCase{{0, 0, 0xFE, 0xFF, 0, 0, 0, 'h'}, "h"}, DecodeCase{{}, ""}));

enum class Colour { Red = 1, Blue = 2 };
// Gives Colour a text form of its own, so ToText is expected to write "Blue" for it and not its
// number 2.
std::string ToString(Colour c) { return c == Colour::Red ? "Red" : "Blue"; }
// Has no ToString, which makes it the case where ToText falls back to the underlying number.
enum class Plain { A = 3 };

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(ToTextTest, EveryKindHasItsTextForm) {
    EXPECT_EQ(TextFormat::ToText(3), "3");
    EXPECT_EQ(TextFormat::ToText(-7LL), "-7");
    // The bool and the char below both convert to int implicitly, so they need handling of their
    // own; treated as integers they would come out as 1 and 120.
    EXPECT_EQ(TextFormat::ToText(true), "True");
    EXPECT_EQ(TextFormat::ToText(0.5f), "0.5");
    EXPECT_EQ(TextFormat::ToText(0.1), "0.1");
    EXPECT_EQ(TextFormat::ToText('x'), "x");
    EXPECT_EQ(TextFormat::ToText("lit"), "lit");
    EXPECT_EQ(TextFormat::ToText(std::string_view("view")), "view");
    EXPECT_EQ(TextFormat::ToText(Colour::Blue), "Blue");
    EXPECT_EQ(TextFormat::ToText(Plain::A), "3");
    Named named;
    EXPECT_EQ(TextFormat::ToText(named), "named");
    // A pointer is followed to its object, so the result is the object's text and not an address.
    EXPECT_EQ(TextFormat::ToText(&named), "named");
    EXPECT_EQ(TextFormat::ToText(std::optional<int>(4)), "4");
    // The cast keeps the pointer's type, so this checks a null C string; the bare nullptr two
    // lines below has a type of its own and is a separate case.
    EXPECT_EQ(TextFormat::ToTextOrNull(static_cast<const char*>(nullptr)), "null");
    EXPECT_EQ(TextFormat::ToTextOrNull(std::optional<int>()), "null");
    EXPECT_EQ(TextFormat::ToTextOrNull(nullptr), "null");
    EXPECT_EQ(TextFormat::ToTextOrNull(std::shared_ptr<Named>()), "null");
}

struct FormatCase {
    std::string name;
    std::string format;
    std::vector<std::string> args;
    std::string expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FillsNumberedPlaceholders) {
    EXPECT_EQ(TextFormat::Format(GetParam().format, GetParam().args), GetParam().expected);
}

// An argument may be used more than once and in any order. A placeholder that cannot be filled
// stays in the text as written: with one argument "{0} and {2}" gives "x and {2}", and braces
// without a number or without a closing brace are left alone too.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatTest,
    ::testing::Values(FormatCase{"InOrder", "Needs {0} at level {1}", {"Rage", "2"}, "Needs Rage at level 2"},
                      FormatCase{"Reordered", "{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
                      FormatCase{"MissingArgumentStays", "{0} and {2}", {"x"}, "x and {2}"},
                      FormatCase{"NotANumberStays", "{name} {}", {"x"}, "{name} {}"},
                      FormatCase{"UnclosedStays", "left {0", {"x"}, "left {0"}),
    [](const auto& tested) { return tested.param.name; });

struct AmountCase {
    const char* name;
    std::int64_t value;
    const char* text;
};

class AmountTextTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountTextTest, GroupsAndTrimsAndShowsZeroAtZeroOrBelow) {
    EXPECT_EQ(TextFormat::AmountText(GetParam().value), GetParam().text);
}

// Zero shows as "0" here, although GroupedNumberTrimmed gives an empty string for it, and negative
// amounts show as "0" as well. There are three groups at most, so two billion is written "2000 000
// 000", with the extra digit joined to the first group.
INSTANTIATE_TEST_SUITE_P(Table, AmountTextTest,
                         ::testing::Values(AmountCase{"TwoAndAHalfMillion", 2500000, "2 500 000"},
                                           AmountCase{"FourDigits", 2500, "2 500"},
                                           AmountCase{"TwoBillion", 2000000000, "2000 000 000"},
                                           AmountCase{"Zero", 0, "0"}, AmountCase{"Negative", -7, "0"},
                                           AmountCase{"One", 1, "1"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct CountdownCase {
    const char* name;
    float seconds;
    const char* text;
};

class SecondsTenthsTextTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(SecondsTenthsTextTest, MinutesAndSecondsWithAMinutesPartElseSecondsAndTenths) {
    EXPECT_EQ(TextFormat::SecondsTenthsText(GetParam().seconds), GetParam().text);
}

// From one minute on, the text is minutes and whole seconds, so 75.3 gives "01:15"; below that it
// is seconds and tenths with a comma. Tenths are cut, not rounded: 59.95 stays "59,9" and does not
// turn into 60 seconds. A value as close to the minute as 59.9996 does count as a full minute and
// switches the form to "01:00". Negative values and NaN count as zero.
INSTANTIATE_TEST_SUITE_P(
    Table, SecondsTenthsTextTest,
    ::testing::Values(CountdownCase{"SixtyFive", 65.0f, "01:05"},
                      CountdownCase{"SeventyFivePointThree", 75.3f, "01:15"},
                      CountdownCase{"NinePointFive", 9.5f, "9,5"}, CountdownCase{"NinePointFourFive", 9.45f, "9,4"},
                      CountdownCase{"TenPointZeroFour", 10.04f, "10,0"}, CountdownCase{"Twelve", 12.0f, "12,0"},
                      CountdownCase{"JustUnderAMinute", 59.95f, "59,9"},
                      CountdownCase{"RoundsToAWholeMinute", 59.9996f, "01:00"}, CountdownCase{"Zero", 0.0f, "0,0"},
                      CountdownCase{"NegativeCountsZero", -3.0f, "0,0"},
                      CountdownCase{"NotANumberCountsZero", std::numeric_limits<float>::quiet_NaN(), "0,0"}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct MinutesCase {
    const char* name;
    std::int64_t seconds;
    const char* text;
};

class MinutesSecondsTextTest : public ::testing::TestWithParam<MinutesCase> {};

TEST_P(MinutesSecondsTextTest, TwoDigitsEachAndTheHoursDropped) {
    EXPECT_EQ(TextFormat::MinutesSecondsText(GetParam().seconds), GetParam().text);
}

// Hours are dropped, not added to the minutes: 3661 seconds is one hour, one minute and one second
// and shows as "01:01", just as 61 seconds would. Negative input counts as zero.
INSTANTIATE_TEST_SUITE_P(Table, MinutesSecondsTextTest,
                         ::testing::Values(MinutesCase{"TwoMinutes", 120, "02:00"}, MinutesCase{"Zero", 0, "00:00"},
                                           MinutesCase{"SixtyFive", 65, "01:05"},
                                           MinutesCase{"AnHourAndOne", 3661, "01:01"},
                                           MinutesCase{"NegativeCountsZero", -5, "00:00"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace tarnvale
