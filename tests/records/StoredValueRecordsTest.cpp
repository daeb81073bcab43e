/*
 * Pins the stored form of single values: texts and keys against fixed cipher results, numbers and
 * flags against exact bytes, and geometry through a write and a read. Most checks go through
 * Encode and Decode, which fail the test themselves when a record cannot be written or read. The
 * literals fix the format, so a change on both the writing and the reading side still shows, even
 * where a round trip would pass.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "records/Records.h"
#include "tests/records/RecordTestSupport.h"

namespace tarnvale {
namespace {

using Bytes = ProtoByteArray;

using test::Decode;
using test::Encode;

// An empty text still gives a non-empty result here, and decrypting it gives the empty text back;
// the key cipher in the next test returns an empty text for an empty one.
TEST(StoredValueRecordsTest, TextCipherKnownAnswersFromTheSettings) {
    EXPECT_EQ(*ProtoStringValue::EncryptValue("abc"), "ZQPGvZUMyc4=");
    EXPECT_EQ(*ProtoStringValue::EncryptValue(""), "tGwqWqtf14c=");
    EXPECT_EQ(*ProtoStringValue::EncryptValue("Lion"), "H2qEsxcQ5Q72i0e8TfZw0g==");
    const ProtoStringValue stored("Gr\xC3\xBC\xC3\x9F");
    const auto back = Decode<ProtoStringValue>(Encode(stored));
    EXPECT_EQ(*back.Value(), "Gr\xC3\xBC\xC3\x9F");
    EXPECT_EQ(*ProtoStringValue::DecryptValue("tGwqWqtf14c="), "");
    // Each input fails in its own way: characters outside the base64 alphabet, valid base64 that
    // holds just 3 bytes, and the first known answer without its closing equals sign.
    for (const char* bad : {"not base64!", "YWJj", "ZQPGvZUMyc4"}) {
        auto value = ProtoStringValue::DecryptValue(bad);
        ASSERT_FALSE(value) << bad;
        EXPECT_EQ(value.Error().code, ProtoErrorCode::Cipher);
    }
    // A default record has no text at all, which differs from holding an empty one.
    EXPECT_FALSE(ProtoStringValue().Value());
}

// With true, a key of 15 characters is accepted; with false, 5 characters are refused and 16 work.
TEST(StoredValueRecordsTest, KeyCipher) {
    EXPECT_EQ(*Cryptography::Encrypt("gold", true, "device-0001abcd"), "TyLpXAgn9XA=");
    EXPECT_EQ(*Cryptography::Encrypt("lastSelectHero", true, "device-0001abcd"), "DkLFzEkSLinb4oFEd7BFOA==");
    EXPECT_EQ(*Cryptography::Encrypt("", true, "device-0001abcd"), "");
    auto badKey = Cryptography::Encrypt("gold", false, "short");
    ASSERT_FALSE(badKey);
    EXPECT_EQ(badKey.Error().code, ProtoErrorCode::Cipher);
    EXPECT_TRUE(Cryptography::Encrypt("gold", false, "0123456789abcdef"));
    // The root's keys are those of this device.
    EXPECT_EQ(*ProtoValuesRoot::EncryptKey("gold"),
              *Cryptography::Encrypt("gold", true, engine::Application::DeviceId() + "tv#k"));
}

TEST(StoredValueRecordsTest, RootOperationsShareOneMap) {
    ProtoValuesRoot root;
    EXPECT_FALSE(root.TryRemoveAllKey());
    ASSERT_TRUE(root.SetItem("gold", Bytes{0x08, 0x05}));
    ProtoValuesRoot shared = ProtoValuesRoot::SharingWith(root);
    EXPECT_TRUE(shared.HasKey("gold"));
    // A key can be present without bytes: HasKey is then true while Item is empty, and both must
    // survive the round trip below.
    ASSERT_TRUE(shared.SetItem("none", std::nullopt));
    EXPECT_TRUE(root.HasKey("none"));
    EXPECT_FALSE(root.Item("none"));
    EXPECT_EQ(root.Item("gold"), (Bytes{0x08, 0x05}));
    // Trailing zero bytes of a key vanish into the cipher's padding.
    EXPECT_TRUE(root.HasKey(std::string("gold\0", 5)));

    // The file layout, and an entry without bytes read back as a key with none.
    const Bytes bytes = Encode(root);
    const std::string goldKey = *ProtoValuesRoot::EncryptKey("gold");
    // 0x0A is field 1, length-delimited: first the entry, then the key inside it. Fixed positions
    // work because both lengths fit in one byte. The two names have four characters each, so their
    // encrypted keys are equally long and either entry may come first.
    ASSERT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(bytes[2], 0x0A);
    EXPECT_EQ(bytes[3], goldKey.size());
    const auto back = Decode<ProtoValuesRoot>(bytes);
    EXPECT_TRUE(back.HasKey("none"));
    EXPECT_FALSE(back.Item("none"));
    EXPECT_EQ(back.Item("gold"), (Bytes{0x08, 0x05}));

    EXPECT_TRUE(root.TryRemoveKey("gold"));
    EXPECT_FALSE(shared.HasKey("gold"));
    EXPECT_FALSE(root.TryRemoveKey("gold"));
    EXPECT_TRUE(shared.TryRemoveAllKey());
    EXPECT_TRUE(root.storage->Empty());
}

// The stored value is the number plus the offset, and reading subtracts it. 5 under 7 is stored as
// 12 (0x0C) beside 7. -7 under 7 gives 0, and a zero field is not written, so only the offset
// remains and reads back as 0 - 7.
TEST(StoredValueRecordsTest, NumberMasking) {
    EXPECT_EQ(Encode(ProtoIntValue::Masked(5, 7)), (Bytes{0x08, 0x0C, 0x10, 0x07}));
    EXPECT_EQ(Encode(ProtoIntValue::Masked(-7, 7)), (Bytes{0x10, 0x07}));
    EXPECT_EQ(Decode<ProtoIntValue>(Bytes{0x10, 0x07}).Value(), -7);
    EXPECT_EQ(Encode(ProtoIntValue::Masked(5, 0)), (Bytes{0x08, 0x05}));
    // The sum wraps around: 2147483647 + 3 is stored as -2147483646, and subtracting 3 wraps back.
    const auto wrapped = ProtoIntValue::Masked(std::numeric_limits<std::int32_t>::max(), 3);
    EXPECT_LT(wrapped.value, 0);
    EXPECT_EQ(Decode<ProtoIntValue>(Encode(wrapped)).Value(), std::numeric_limits<std::int32_t>::max());
    const auto longWrapped = ProtoLongValue::Masked(std::numeric_limits<std::int64_t>::max(), 9);
    EXPECT_EQ(Decode<ProtoLongValue>(Encode(longWrapped)).Value(), std::numeric_limits<std::int64_t>::max());
    // Floating-point masking can lose low bits: 0.1f + 1.5f is rounded, so taking 1.5f away does
    // not give 0.1f again.
    EXPECT_EQ(ProtoFloatValue::Masked(0.1f, 1.5f).Value(), 0.100000024f);
    EXPECT_DOUBLE_EQ(Decode<ProtoDoubleValue>(Encode(ProtoDoubleValue::Masked(0.1, 1.5))).Value(), 0.1 + 1.5 - 1.5);

    // Random offsets stay within their bounds and never change the value.
    for (int i = 0; i < 50; ++i) {
        const ProtoIntValue v(-123);
        EXPECT_GE(v.offset, 0);
        EXPECT_LT(v.offset, ProtoIntValue::kOffsetBound);
        EXPECT_EQ(Decode<ProtoIntValue>(Encode(v)).Value(), -123);
        EXPECT_EQ(ProtoBoolValue(true).Value(), true);
        EXPECT_EQ(ProtoBoolValue(false).Value(), false);
    }
}

struct BoolCase {
    bool kept;
    bool offset;
    Bytes bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BoolCase.
void PrintTo(const BoolCase& c, std::ostream* os) {
    *os << (c.kept ? "true" : "false") << " under offset " << (c.offset ? "true" : "false");
}

class BoolMaskingTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BoolMaskingTest, FourEncodings) {
    const auto& c = GetParam();
    EXPECT_EQ(Encode(ProtoBoolValue::Masked(c.kept, c.offset)), c.bytes);
    // Reads the table's bytes, not Encode's output, so matching errors in both directions cannot
    // cancel out.
    EXPECT_EQ(Decode<ProtoBoolValue>(c.bytes).Value(), c.kept);
}

// The stored flag is true when kept and offset are equal, and false fields are not written. True
// under false therefore stores nothing, and an empty record reads as true.
INSTANTIATE_TEST_SUITE_P(Table, BoolMaskingTest,
                         ::testing::Values(BoolCase{true, true, {0x08, 0x01, 0x10, 0x01}}, BoolCase{true, false, {}},
                                           BoolCase{false, false, {0x08, 0x01}}, BoolCase{false, true, {0x10, 0x01}}));

TEST(StoredValueRecordsTest, GeometryValues) {
    // Zero components are left out, but the inner message is still written with length 0, so a
    // zero vector differs from an absent one.
    EXPECT_EQ(Encode(ProtoVector3Value(engine::Vector3(0, 0, 0))), (Bytes{0x0A, 0x00}));
    EXPECT_EQ(Decode<ProtoVector3Value>(Bytes{0x0A, 0x00}).value->ToEngine(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Decode<ProtoColorValue>(Encode(ProtoColorValue(engine::Color(0, 0, 0, 1)))).value->ToEngine(),
              engine::Color(0, 0, 0, 1));
    const engine::Quaternion q(0, 1, 0, 0);  // w, x, y, z: x = 1
    EXPECT_EQ(Decode<ProtoQuaternionValue>(Encode(ProtoQuaternionValue(q))).value->ToEngine(), q);
    // Empty bytes still give a quaternion, with w at 0 and not the 1 of the identity rotation.
    EXPECT_EQ(Decode<ProtoQuaternionValue>({}).value->w, 0.f);
}

}  // namespace
}  // namespace tarnvale
