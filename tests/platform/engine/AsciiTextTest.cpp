/*
 * Checks the text helpers of AsciiText: parsing a whole text as an integer, lowering ASCII
 * letters, writing hex, spelling type names and escaping bytes for output. Where a helper has many
 * inputs, a case struct feeds a TEST_P body, and the lambda at the end of the table turns the
 * case's name into the test's suffix, so names must be unique within a table and hold only
 * characters that GoogleTest accepts. The PrintTo overloads must stay in the namespace of their
 * struct, since GoogleTest finds them by argument-dependent lookup.
 */
#include "platform/engine/AsciiText.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tarnvale::engine {

struct Outer {
    struct Inner {};
};
template <class A, class B>
struct Pair {};

namespace {

struct Hidden {};

struct WholeCase {
    std::string name;
    std::string text;
    // Empty when the text must be refused; the flag below then tells a number out of range from
    // text that is no number.
    std::optional<std::int32_t> value;
    bool overflow = false;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name << " \"" << c.text << "\""; }

class ParseWholeTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ParseWholeTest, ReadsTheWholeTextOrNothing) {
    const auto& c = GetParam();
    // Starts as the opposite of the expected flag, so the case passes only if ParseWhole writes it
    // on success and on refusal alike.
    bool overflow = !c.overflow;
    EXPECT_EQ(AsciiText::ParseWhole<std::int32_t>(c.text, &overflow), c.value);
    EXPECT_EQ(overflow, c.overflow);
}

// Both int32 limits parse, and the numbers one step beyond them are refused with the overflow flag
// set. TooLargeThenText expects no overflow: the trailing x makes the text no number at all,
// however large its digits are.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWholeTest,
    ::testing::Values(WholeCase{"Digits", "8080", 8080}, WholeCase{"Negative", "-12", -12}, WholeCase{"Zero", "0", 0},
                      WholeCase{"Lowest", "-2147483648", INT32_MIN}, WholeCase{"Highest", "2147483647", INT32_MAX},
                      WholeCase{"TooLarge", "2147483648", std::nullopt, true},
                      WholeCase{"TooSmall", "-2147483649", std::nullopt, true}, WholeCase{"Empty", "", std::nullopt},
                      WholeCase{"PlusSign", "+5", std::nullopt}, WholeCase{"LeadingBlank", " 5", std::nullopt},
                      WholeCase{"TrailingText", "5a", std::nullopt},
                      WholeCase{"TooLargeThenText", "99999999999x", std::nullopt},
                      WholeCase{"Fraction", "1.5", std::nullopt}, WholeCase{"SignOnly", "-", std::nullopt}),
    [](const auto& tested) { return tested.param.name; });

// The flag pointer may be left out. 4294967295 is the largest 32-bit unsigned value, so it still
// parses while the next number does not fit.
TEST(ParseWholeUnsignedTest, RefusesASign) {
    EXPECT_EQ(AsciiText::ParseWhole<unsigned>("-1"), std::nullopt);
    EXPECT_EQ(AsciiText::ParseWhole<unsigned>("4294967295"), 4294967295u);
    EXPECT_EQ(AsciiText::ParseWhole<unsigned>("4294967296"), std::nullopt);
}

// The signs '@' and '[' sit directly before A and after Z. A letter range one too wide would add
// 0x20 to them as well and change them, which the second check would show.
TEST(AsciiLowerTest, LowersOnlyAsciiLetters) {
    EXPECT_EQ(AsciiText::Lower("WSS://Game.Example:443/A_Z"), "wss://game.example:443/a_z");
    // Bytes outside ASCII (here UTF-8 of "Ä") and the signs next to the letters stay.
    EXPECT_EQ(AsciiText::Lower("\xC3\x84@[`{"), "\xC3\x84@[`{");
    EXPECT_EQ(AsciiText::Lower(""), "");
}

struct HexCase {
    std::string name;
    std::vector<unsigned char> bytes;
    bool upper = false;
    std::string hex;
};

void PrintTo(const HexCase& c, std::ostream* os) { *os << c.name; }

class HexTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexTest, WritesTwoDigitsPerByteHighFirst) {
    const auto& c = GetParam();
    EXPECT_EQ(AsciiText::Hex(c.bytes, c.upper), c.hex);
    // The digit function agrees with the table, digit by digit.
    for (std::size_t i = 0; i < c.bytes.size(); ++i) {
        // Byte i fills characters 2i and 2i + 1 of the text. For 0xDE at i = 0 the shift leaves
        // 0xD, the 'd' at index 0.
        EXPECT_EQ(AsciiText::HexDigit(c.bytes[i] >> 4, c.upper), c.hex[2 * i]);
        // The whole byte goes in without a mask, because HexDigit drops the high bits itself: 0xDE
        // gives 'e'.
        EXPECT_EQ(AsciiText::HexDigit(c.bytes[i], c.upper), c.hex[2 * i + 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexTest,
    ::testing::Values(
        HexCase{"Empty", {}, true, ""}, HexCase{"ZeroPadded", {0x05}, true, "05"},
        HexCase{"UpperColour", {0xFF, 0x80, 0x0A}, true, "FF800A"},
        HexCase{"LowerId", {0xDE, 0xAD, 0xBE, 0xEF}, false, "deadbeef"},
        HexCase{"AllDigitsUpper", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, true, "0123456789ABCDEF"},
        HexCase{"AllDigitsLower", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, false, "0123456789abcdef"}),
    [](const auto& c) { return c.param.name; });

// High bits are ignored rather than refused: 0x1F counts as 0xF, 0xA0 as 0 and 0xFFFFFFFC as 0xC.
TEST(HexDigitTest, UsesOnlyTheLowFourBits) {
    EXPECT_EQ(AsciiText::HexDigit(0x1F, true), 'F');
    EXPECT_EQ(AsciiText::HexDigit(0xA0, false), '0');
    EXPECT_EQ(AsciiText::HexDigit(0xFFFFFFFCu, false), 'c');
}

struct TypeNameCase {
    std::string name;
    // Both names are held as views, so the characters behind them must outlive the case, which is
    // read only later, when its test runs.
    std::string_view full;
    std::string_view simple;
    // Left empty to skip the comparison of the full name; the simple name is compared in any case.
    std::string wantFull;
    std::string wantSimple;
};

void PrintTo(const TypeNameCase& c, std::ostream* os) { *os << c.name; }

class TypeNameTest : public ::testing::TestWithParam<TypeNameCase> {};

TEST_P(TypeNameTest, SpellsTheTypeAsInSourceAndDropsItsScopes) {
    const auto& c = GetParam();
    // Compilers spell an anonymous namespace each their own way: left unpinned.
    if (!c.wantFull.empty()) {
        EXPECT_EQ(c.full, c.wantFull);
    }
    EXPECT_EQ(c.simple, c.wantSimple);
    // The form that takes a text must cut the full name down to the same result as the form that
    // takes a type.
    EXPECT_EQ(AsciiText::SimpleTypeName(c.full), c.simple);
}

// T has to be given explicitly, since no parameter mentions it. The two views come from the
// functions under test, and only the wanted spellings come from the caller.
template <class T>
TypeNameCase Named(std::string name, std::string wantFull, std::string wantSimple) {
    return {std::move(name), AsciiText::TypeName<T>(), AsciiText::SimpleTypeName<T>(), std::move(wantFull),
            std::move(wantSimple)};
}

// Only the scopes of the outermost name go. Cutting the Pair case at its last "::" would leave
// "Inner, int>", so the search has to stop at the template's opening bracket.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeNameTest,
    ::testing::Values(Named<int>("Builtin", "int", "int"),
                      Named<AsciiText>("InNamespace", "tarnvale::engine::AsciiText", "AsciiText"),
                      Named<Outer::Inner>("Nested", "tarnvale::engine::Outer::Inner", "Inner"),
                      Named<Pair<Outer::Inner, int>>("TemplateArgumentsStay",
                                                     "tarnvale::engine::Pair<tarnvale::engine::Outer::Inner, int>",
                                                     "Pair<tarnvale::engine::Outer::Inner, int>"),
                      Named<Hidden>("AnonymousNamespace", "", "Hidden")),
    [](const auto& c) { return c.param.name; });

// A plain TEST can share this suite name with the table above, whose tests are registered under
// Cases/TypeNameTest.
TEST(TypeNameTest, IsNeverTheMangledName) {
    EXPECT_NE(AsciiText::SimpleTypeName<Outer::Inner>(), typeid(Outer::Inner).name());
    EXPECT_NE(AsciiText::TypeName<Hidden>(), typeid(Hidden).name());
}

struct PrintableCase {
    std::string name;
    std::string text;
    // Counts bytes read, not characters written: an escaped byte takes one of them although it
    // prints as four characters.
    std::size_t maxShown = AsciiText::kPrintableMax;
    std::string shown;
};

void PrintTo(const PrintableCase& c, std::ostream* os) { *os << c.name; }

class PrintableTest : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTest, KeepsPrintableAsciiAndEscapesTheRest) {
    const auto& c = GetParam();
    EXPECT_EQ(AsciiText::Printable(c.text, c.maxShown), c.shown);
    // Bytes read the same as text.
    const std::vector<unsigned char> bytes(c.text.begin(), c.text.end());
    EXPECT_EQ(AsciiText::Printable(bytes, c.maxShown), c.shown);
}

// ControlBytes passes its length of 6, because a string built from the literal alone would end at
// the embedded zero byte. A backslash is printable and is written once, not doubled. The dots
// appear only when something was cut: four bytes under a cap of 4 have none, five bytes give the
// first four and the dots.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableTest,
    ::testing::Values(
        PrintableCase{"Empty", "", AsciiText::kPrintableMax, ""},
        PrintableCase{"PlainAscii", "Abilities/Bear ~!{}\\", AsciiText::kPrintableMax, "Abilities/Bear ~!{}\\"},
        PrintableCase{"ControlBytes", std::string("a\nb\0c\x7F", 6), AsciiText::kPrintableMax, "a\\x0Ab\\x00c\\x7F"},
        PrintableCase{"NonAsciiBytes", "\xC3\x84x\xFF", AsciiText::kPrintableMax, "\\xC3\\x84x\\xFF"},
        PrintableCase{"ExactlyAtTheCap", "abcd", 4, "abcd"}, PrintableCase{"OverTheCap", "abcde", 4, "abcd..."},
        PrintableCase{"CapCountsInputBytes", "\x01\x02\x03", 2, "\\x01\\x02..."},
        PrintableCase{"DefaultCap", std::string(AsciiText::kPrintableMax + 1, 'z'), AsciiText::kPrintableMax,
                      std::string(AsciiText::kPrintableMax, 'z') + "..."}),
    [](const auto& c) { return c.param.name; });

}  // namespace
}  // namespace tarnvale::engine
