/*
 * Checks conversion between UTF-8 text, UTF-16 units and UTF-16 bytes in either byte order, under
 * a policy that refuses malformed input or replaces it. A table of broken UTF-8 runs through one
 * parameterized test. Two further tests cover valid text in both directions, then surrogates
 * without a partner and byte counts that are not whole units. A refusal shows as an empty result,
 * a repair as U+FFFD in the output.
 */
#include "platform/crypto/Utf16.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using tarnvale::platform::Utf16;
using Malformed = Utf16::Malformed;
using ByteOrder = Utf16::ByteOrder;

// The number of U+FFFD in the expected text matters: a cut-off sequence that began well gives one,
// while bytes that cannot continue their lead are replaced one by one. So E2 82 gives one mark,
// but E0 80 80 gives three.
struct MalformedUtf8Case {
    std::string input;
    std::u16string replaced;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const MalformedUtf8Case& c) {
    return os << ::testing::PrintToString(c.input);
}

class MalformedUtf8Test : public ::testing::TestWithParam<MalformedUtf8Case> {};

// The strict and lenient readers must agree on what is malformed: one refuses
// exactly the texts the other repairs.
TEST_P(MalformedUtf8Test, RefusedOrReplacedByPolicy) {
    const MalformedUtf8Case& c = GetParam();
    EXPECT_FALSE(Utf16::FromUtf8(c.input, Malformed::Refuse));
    EXPECT_FALSE(Utf16::Utf8ToBytes(c.input, ByteOrder::Little, Malformed::Refuse));
    EXPECT_EQ(Utf16::FromUtf8(c.input, Malformed::Replace), c.replaced);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedUtf8Test,
    ::testing::Values(MalformedUtf8Case{"a\xFF"
                                        "b",
                                        u"a\uFFFDb"},
                      MalformedUtf8Case{"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
                      MalformedUtf8Case{"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},            // overlong, three bytes
                      MalformedUtf8Case{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
                      MalformedUtf8Case{"\xE2\x82", u"\uFFFD"},                            // cut short
                      MalformedUtf8Case{"\xE2\x82x", u"\uFFFDx"},                          // broken off
                      MalformedUtf8Case{"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
                      MalformedUtf8Case{"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                      MalformedUtf8Case{"\x80x", u"\uFFFDx"}));

TEST(Utf16Test, WellFormedTextIsTheSameUnderBothPolicies) {
    // The text holds a genuine U+FFFD, so a converter that took that character as a sign of damage
    // would fail under Refuse.
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBD\xF0\x9F\x98\x80";  // A é € U+FFFD 😀
    const std::u16string units = u"A\u00E9\u20AC\uFFFD\U0001F600";
    for (Malformed policy : {Malformed::Refuse, Malformed::Replace}) {
        EXPECT_EQ(Utf16::FromUtf8(text, policy), units);
        EXPECT_EQ(Utf16::ToUtf8(units, policy), text);
        const auto little = Utf16::Utf8ToBytes(text, ByteOrder::Little, policy);
        const auto big = Utf16::Utf8ToBytes(text, ByteOrder::Big, policy);
        ASSERT_TRUE(little && big);
        // The last character needs a surrogate pair: 1F600 less 10000 is F600, whose upper ten
        // bits give D83D and lower ten DE00. Each unit has its own bytes swapped, but the high
        // surrogate stays first in both orders.
        EXPECT_EQ(*little, (Utf16::Bytes{0x41, 0x00, 0xE9, 0x00, 0xAC, 0x20, 0xFD, 0xFF, 0x3D, 0xD8, 0x00, 0xDE}));
        EXPECT_EQ(*big, (Utf16::Bytes{0x00, 0x41, 0x00, 0xE9, 0x20, 0xAC, 0xFF, 0xFD, 0xD8, 0x3D, 0xDE, 0x00}));
        EXPECT_EQ(Utf16::BytesToUtf8(*little, ByteOrder::Little, policy), text);
        EXPECT_EQ(Utf16::BytesToUtf8(*big, ByteOrder::Big, policy), text);
    }
}

TEST(Utf16Test, LoneSurrogatesAndOddBytesByPolicy) {
    const std::string fffd = "\xEF\xBF\xBD";
    const std::u16string loneHighThenA = {char16_t(0xD83D), u'A'};
    const std::u16string loneLow(1, char16_t(0xDE00));
    EXPECT_FALSE(Utf16::ToUtf8(loneHighThenA, Malformed::Refuse));
    EXPECT_FALSE(Utf16::ToUtf8(loneLow, Malformed::Refuse));
    EXPECT_EQ(Utf16::ToUtf8(loneHighThenA, Malformed::Replace), fffd + "A");
    EXPECT_EQ(Utf16::ToUtf8(loneLow, Malformed::Replace), fffd);

    const Utf16::Bytes odd = {0x41, 0x00, 0x3D, 0xD8, 0x42};  // "A", a lone high surrogate, half a unit
    EXPECT_FALSE(Utf16::BytesToUtf8(odd, ByteOrder::Little, Malformed::Refuse));
    EXPECT_EQ(Utf16::BytesToUtf8(odd, ByteOrder::Little, Malformed::Replace), "A" + fffd + fffd);
    // 00 41 is a whole big-endian "A", so only the single byte left over can cause the refusal.
    EXPECT_FALSE(Utf16::BytesToUtf8(Utf16::Bytes{0x00, 0x41, 0x00}, ByteOrder::Big, Malformed::Refuse));
}

}  // namespace
