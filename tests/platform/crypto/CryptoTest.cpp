/*
 * Checks the cipher, Base64 and UTF-16 helpers against fixed answers and, for the ciphers, against
 * the openssl program run as a separate process. Input and output pass through files in a
 * temporary directory. Helpers that can fail return an optional, so the tests first make sure
 * there is a value and only then compare it; refused input shows up as no value.
 */
#include "platform/crypto/Crypto.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/HexText.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::platform {
namespace {

using Bytes = Crypto::Bytes;

using test::ToHex;

#ifdef TARNVALE_OPENSSL_PATH
constexpr const char* kOpenssl = TARNVALE_OPENSSL_PATH;
#else
// Without a path from the build, the shell has to find the program.
constexpr const char* kOpenssl = "openssl";
#endif

// The openssl command line as the independent check of our cipher calls.
std::string OpensslBase64(const std::string& args, const Bytes& input) {
    // The directory must outlive the command and the reading of its output, so it is held until
    // the function returns.
    const test::TempDirectory dir{"openssl"};
    const auto in = dir / "in";
    const auto out = dir / "out";
    // The stream is a temporary and closes at the end of this statement, so the input is fully on
    // disk before openssl starts.
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    // The flags -a -A ask for Base64 on a single line, the form Base64Encode gives, so the texts
    // can be compared as they are. The quotes keep paths with spaces whole.
    const std::string command = std::string("\"") + kOpenssl + "\" enc " + args + " -a -A -in \"" + in.string() +
                                "\" -out \"" + out.string() + "\"";
    const int rc = std::system(command.c_str());
    std::ifstream result(out);
    std::string text{std::istreambuf_iterator<char>(result), std::istreambuf_iterator<char>()};
    // The failure text holds characters that Base64 lacks, so it can't match an expected answer by
    // chance.
    return rc == 0 ? text : "<openssl failed>";
}

// The openssl arguments in the test below spell out the same key and IV, so a change here must be
// made there too.
const Bytes kTextKey = *Crypto::FromHex("9e6ac4f70d2b8c15");
const Bytes kTextIv = *Crypto::FromHex("c7e2f58a06d93b4a");

struct DesCase {
    const char* text;
    const char* expected;
};

// GoogleTest finds this by its name and uses it to show the parameter; otherwise it would print
// the struct's raw bytes.
void PrintTo(const DesCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class DesCbcKnownAnswerTest : public ::testing::TestWithParam<DesCase> {};

TEST_P(DesCbcKnownAnswerTest, MatchesKnownAnswerAndOpenssl) {
    const auto utf16 = Crypto::Utf8ToUtf16Le(GetParam().text);
    ASSERT_TRUE(utf16);
    const auto cipher = Crypto::DesCbcEncrypt(kTextKey, kTextIv, *utf16);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(Crypto::Base64Encode(*cipher), GetParam().expected);
    // Single DES sits in OpenSSL's legacy provider, and naming a provider stops the default one
    // from loading by itself, so both are named.
    EXPECT_EQ(
        OpensslBase64("-des-cbc -K 9e6ac4f70d2b8c15 -iv c7e2f58a06d93b4a -provider legacy -provider default", *utf16),
        GetParam().expected);
    const auto plain = Crypto::DesCbcDecrypt(kTextKey, kTextIv, *cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, *utf16);
}

// The lengths show the padding: "abc" is 6 bytes in UTF-16 and fills up to one block of 8, while
// "Lion" is exactly 8 and still gets a whole block more, 16 in all.
INSTANTIATE_TEST_SUITE_P(Vectors, DesCbcKnownAnswerTest,
                         ::testing::Values(DesCase{"abc", "ZQPGvZUMyc4="}, DesCase{"", "tGwqWqtf14c="},
                                           DesCase{"Lion", "H2qEsxcQ5Q72i0e8TfZw0g=="}));

TEST(CryptoTest, KeyCipherIsTwoKeyTripleDesEcbWithZeroPadding) {
    const auto digest = Crypto::Md5(Crypto::AsBytes("device-0001abcd"));
    EXPECT_EQ(ToHex(digest), "dbab140ddc0ce77b3f254682ab899f3b");
    // The digest's 16 bytes serve as the two 8-byte keys.
    const Bytes key(digest.begin(), digest.end());
    for (auto [plain, expected] :
         {std::pair{"gold", "TyLpXAgn9XA="}, std::pair{"lastSelectHero", "DkLFzEkSLinb4oFEd7BFOA=="}}) {
        const auto cipher = Crypto::TripleDesEcbEncryptZeroPadded(key, Crypto::AsBytes(plain));
        ASSERT_TRUE(cipher);
        EXPECT_EQ(Crypto::Base64Encode(*cipher), expected);
        Bytes padded(Crypto::AsBytes(plain).begin(), Crypto::AsBytes(plain).end());
        // Rounds up to whole blocks: 4 bytes give (4 + 7) / 8 * 8 = 8 and 14 give 16, while a full
        // block stays as it is. The padding is done by hand, hence -nopad below.
        padded.resize((padded.size() + 7) / 8 * 8, 0);
        EXPECT_EQ(OpensslBase64("-des-ede-ecb -nopad -K " + ToHex(key), padded), expected);
    }
    // No input gives an empty result, not a refusal: zero padding adds no block of its own.
    EXPECT_EQ(Crypto::TripleDesEcbEncryptZeroPadded(key, {})->size(), 0u);
    // Trailing zero bytes vanish into the padding.
    EXPECT_EQ(*Crypto::TripleDesEcbEncryptZeroPadded(key, Crypto::AsBytes("gold")),
              *Crypto::TripleDesEcbEncryptZeroPadded(key, Bytes{'g', 'o', 'l', 'd', 0, 0}));
    EXPECT_FALSE(Crypto::TripleDesEcbEncryptZeroPadded(Bytes(5, 1), Crypto::AsBytes("x")));
}

TEST(CryptoTest, BadCipherInputIsRefused) {
    // Seven bytes are not a whole block. Nothing at all is refused as well, because padded
    // ciphertext has at least one block.
    EXPECT_FALSE(Crypto::DesCbcDecrypt(kTextKey, kTextIv, Bytes(7, 0)));
    EXPECT_FALSE(Crypto::DesCbcDecrypt(kTextKey, kTextIv, {}));
    // A block that deciphers to bad padding.
    EXPECT_FALSE(Crypto::DesCbcDecrypt(kTextKey, kTextIv, Bytes(8, 0x42)));
    EXPECT_FALSE(Crypto::DesCbcEncrypt(Bytes(7, 0), kTextIv, {}));
}

TEST(CryptoTest, Base64IsStrict) {
    EXPECT_EQ(Crypto::Base64Encode(Crypto::AsBytes("any carnal pleasure.")), "YW55IGNhcm5hbCBwbGVhc3VyZS4=");
    // 100 bytes become 136 characters, longer than the lines at which many encoders break, so a
    // wrapping encoder would show here.
    EXPECT_EQ(Crypto::Base64Encode(Bytes(100, 0xFF)).find('\n'), std::string::npos);
    EXPECT_EQ(*Crypto::Base64Decode("YW55"), (Bytes{'a', 'n', 'y'}));
    EXPECT_EQ(*Crypto::Base64Decode("YQ=="), (Bytes{'a'}));
    EXPECT_TRUE(Crypto::Base64Decode("")->empty());
    // Refused are wrong lengths, too much padding, data after padding, white space and characters
    // outside the alphabet.
    for (const char* bad : {"YQ=", "Y===", "YQ==YQ==", "Y Q==", "YQ\n==", "@@@@"}) {
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
    }
}

TEST(CryptoTest, Utf16LittleEndianRoundTrip) {
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, a-umlaut, euro, emoji
    const auto utf16 = Crypto::Utf8ToUtf16Le(text);
    ASSERT_TRUE(utf16);
    // The last character lies beyond 16 bits and takes a surrogate pair, so four characters make
    // five units, or ten bytes.
    EXPECT_EQ(ToHex(*utf16), "6100e400ac203dd800de");
    EXPECT_EQ(Crypto::Utf16LeToUtf8(*utf16), text);
    // A lead byte whose continuation is missing.
    EXPECT_FALSE(Crypto::Utf8ToUtf16Le("\xC3"));
    EXPECT_FALSE(Crypto::Utf8ToUtf16Le("\xED\xA0\x80"));     // an encoded surrogate
    EXPECT_FALSE(Crypto::Utf16LeToUtf8(Bytes{0x3D, 0xD8}));  // lone high surrogate
    // One byte is only half a unit.
    EXPECT_FALSE(Crypto::Utf16LeToUtf8(Bytes{0x61}));
}

}  // namespace
TEST(CryptoTest, Base64MatchesTheStandardVectorsAndRoundTrips) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Crypto::Base64Encode(Crypto::AsBytes(plain)), encoded);
        const auto plainBytes = Crypto::AsBytes(plain);
        EXPECT_EQ(*Crypto::Base64Decode(encoded), Bytes(plainBytes.begin(), plainBytes.end()));
    }
    Bytes data;
    // The data grows by one byte a turn, after the check, so lengths 0 to 69 are covered and with
    // them each remainder of 3, which decides the padding.
    for (int length = 0; length < 70; ++length) {
        const std::string text = Crypto::Base64Encode(data);
        auto back = Crypto::Base64Decode(text);
        ASSERT_TRUE(back.has_value()) << length;
        EXPECT_EQ(*back, data) << length;
        // The cast keeps the low 8 bits: at length 7, 7 * 37 + 11 = 270 becomes 14.
        data.push_back(static_cast<std::uint8_t>(length * 37 + 11));
    }
    EXPECT_FALSE(Crypto::Base64Decode("Zg=a").has_value());
    EXPECT_FALSE(Crypto::Base64Decode("Z===").has_value());
}

}  // namespace tarnvale::platform
