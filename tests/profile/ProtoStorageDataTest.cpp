/*
 * Checks what is particular to the record store: numbers and booleans are stored masked with a
 * random offset, keys and texts are enciphered, and a store can share another's table or be made
 * from a text store. Tests seed ValueMasks, write through the store, then decode the raw bytes of
 * an entry to see the masked record that the getters hide. Others flush and open a second store
 * under the same name, so that the value has to come from the file. A seed fixes the draws that
 * follow it, so seeding must come right before the write under test.
 */
#include "profile/ProtoStorageData.h"

#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "platform/crypto/Crypto.h"
#include "profile/TXTStorageData.h"
#include "records/codec/ProtoLoader.h"
#include "records/protocol/SharedRecords.h"
#include "tests/profile/StorageDataTestSupport.h"

namespace tarnvale::test {
namespace {

using platform::Crypto;

class ProtoStorageDataTest : public StorageDataTest {
protected:
    // The root as it lies in the file.
    ProtoValuesRoot FileRoot(const std::string& name) const {
        // A missing file fails the expectation but does not stop the test: an empty byte array is
        // decoded in its place, so the helper still returns a root.
        const auto bytes = engine::Files::ReadAllBytes(DataFile(name + ".data"));
        EXPECT_TRUE(bytes.has_value());
        auto root = ProtoLoader::Deserialize<ProtoValuesRoot>(bytes.value_or(ProtoByteArray{}));
        EXPECT_TRUE(root.Ok());
        return root.Ok() ? *root : ProtoValuesRoot{};
    }

    // The key cipher worked out from the primitives, apart from the records code.
    static std::string ExpectedKey(std::string_view key) {
        // The secret is the device id followed by the configured suffix. Its MD5 digest, 16 bytes,
        // is the Triple DES key, and the result is stored as Base64. ECB uses no random start
        // value, so one key text gives the same cipher text each time and can be compared
        // directly.
        const std::string secret =
            engine::Application::DeviceId() + *engine::Settings::GetString("ciphers.storageKeySuffix");
        const auto digest = Crypto::Md5(Crypto::AsBytes(secret));
        const auto cipher = Crypto::TripleDesEcbEncryptZeroPadded(digest, Crypto::AsBytes(key));
        return Crypto::Base64Encode(*cipher);
    }

    // Turns the bytes of one entry back into its record, masked value and offset included. An
    // absent entry is decoded as an empty array, and a failed decode reports a failure and gives a
    // default record, so callers can read fields without a null check.
    template <class R>
    static R Decode(const std::optional<StorageBytes>& bytes) {
        auto record = ProtoLoader::Deserialize<R>(bytes.value_or(StorageBytes{}));
        EXPECT_TRUE(record.Ok());
        return record.Ok() ? *record : R{};
    }
};

// Every kind reading back after a reopen, records through SetObject, the
// clone, unsafe names, atomic saves and unreadable files are the stores'
// shared contract (StorageDataContractTest); what is the record store's own is here.

TEST_F(ProtoStorageDataTest, LargestIntWrapsInTheFileAndReadsBackExactly) {
    ProtoStorageData store("wrap");
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        // Each pass fixes the mask source anew, so the eight writes use repeatable offsets and a
        // failure can be reproduced.
        ValueMasks::Seed(seed);
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        const auto record = Decode<ProtoIntValue>(store.GetBytes("max"));
        // With offset 1 the sum 2147483647 + 1 wraps to -2147483648, and larger positive offsets
        // also land below zero. An offset of 0 leaves the value as it is, so the sign is checked
        // only when something was added.
        if (record.offset > 0) {
            EXPECT_LT(record.value, 0) << "the masked sum wraps around";
        }
        EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    }
}

// Minus the drawn offset makes the stored sum 0, which the file leaves out.
TEST_F(ProtoStorageDataTest, IntWhoseMaskedSumIsZeroReadsBack) {
    std::int32_t offset = 0;
    std::uint32_t seed = 0;
    // Looks for a seed whose first draw is not 0. The increment runs before the condition is
    // tested again, so the loop leaves seed one past the one that worked: if seed 0 draws a usable
    // offset, seed is 1 afterwards.
    for (; seed < 16 && offset == 0; ++seed) {
        ValueMasks::Seed(seed);
        ProtoStorageData probe("probe");
        probe.SetInt("n", 1);
        offset = Decode<ProtoIntValue>(probe.GetBytes("n")).offset;
    }
    ASSERT_GT(offset, 0);
    {
        // Steps back to the seed that gave the offset. The write below must be the first masked
        // one after seeding, as it was in the probe, or it would draw a different number.
        ValueMasks::Seed(seed - 1);
        ProtoStorageData store("zeroSum");
        store.SetInt("n", -offset);
        const auto record = Decode<ProtoIntValue>(store.GetBytes("n"));
        ASSERT_EQ(record.offset, offset) << "the same seed must draw the same offset";
        EXPECT_EQ(record.value, 0);
        // The default 5 tells a stored value from a missing one: if the left-out zero were taken
        // for an absent entry, 5 would come back.
        EXPECT_EQ(store.GetInt("n", 5), -offset);
        store.Flush();
    }
    // Reads the value through a new store, so the omitted sum has to survive the file as well as
    // memory.
    EXPECT_EQ(ProtoStorageData("zeroSum").GetInt("n"), -offset);
}

// A boolean is masked with one random bit, which gives four pairs of value and bit. The test goes
// on until each pair has been met, so neither bit value goes untried.
TEST_F(ProtoStorageDataTest, BooleansReadBackUnderBothRandomBits) {
    std::set<std::pair<bool, bool>> seen;  // (value, offset bit)
    for (std::uint32_t seed = 0; seed < 64 && seen.size() < 4; ++seed) {
        ValueMasks::Seed(seed);
        // Even seeds write true and odd seeds write false, so both values keep getting new chances
        // to meet each bit within the 64 seeds.
        const bool value = seed % 2 == 0;
        {
            ProtoStorageData store("bools");
            store.SetBool("b", value);
            seen.emplace(value, Decode<ProtoBoolValue>(store.GetBytes("b")).offset);
            // The default passed is the opposite of what was written, so an entry taken as missing
            // gives the wrong answer instead of passing by luck.
            EXPECT_EQ(store.GetBool("b", !value), value);
            store.Flush();
        }
        EXPECT_EQ(ProtoStorageData("bools").GetBool("b", !value), value) << "seed " << seed;
    }
    EXPECT_EQ(seen.size(), 4u) << "not every value met both random bits";
}

// Masks come from a source of their own: however much the profile is written,
// the gameplay draws that follow are the ones its seed gives.
TEST_F(ProtoStorageDataTest, ProfileWritesLeaveTheGameplayRandomSourceAlone) {
    // Takes four integers and four fractions in turn, so both ways of drawing are compared. One
    // extra draw in between would shift the numbers that follow.
    const auto draws = [] {
        std::vector<float> out;
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<float>(engine::Random::Range(0, 1000)));
            out.push_back(engine::Random::Value());
        }
        return out;
    };
    engine::Random::Seed(77);
    const std::vector<float> expected = draws();

    // The same seed again, this time with the profile writes between seeding and drawing. If one
    // of them used the gameplay source, the second list would differ from the first.
    engine::Random::Seed(77);
    {
        ProtoStorageData store("combat");
        for (int i = 0; i < 20; ++i) {
            store.SetInt("gold", i);
            store.SetLong("xp", i);
            store.SetFloat("speed", 0.5f * static_cast<float>(i));
            store.SetDouble("time", 0.25 * i);
            store.SetBool("won", i % 2 == 0);
        }
        store.Flush();
        TXTStorageData text("combatText");
        text.SetInt("gold", 5);
        text.SetBool("won", true);
        ASSERT_NE(text.GetProtoCopy(), nullptr);  // masks every value again
    }
    EXPECT_EQ(draws(), expected);
}

// One value written ten times must not carry the same offset throughout. Single draws may
// coincide, so the test asks only for more than one distinct offset among the ten.
TEST_F(ProtoStorageDataTest, TwoWritesOfOneValueDrawTheirOwnOffsets) {
    ProtoStorageData store("offsets");
    std::set<std::int32_t> offsets;
    for (int i = 0; i < 10; ++i) {
        store.SetInt("n", 42);
        offsets.insert(Decode<ProtoIntValue>(store.GetBytes("n")).offset);
        EXPECT_EQ(store.GetInt("n"), 42);
    }
    EXPECT_GT(offsets.size(), 1u);
}

// The file is checked from three sides: no plain text in its bytes, keys equal to a cipher
// computed independently, and texts equal to fixed answers. The fixed answers also catch a cipher
// change that still reads back its own output, but would make existing files unreadable.
TEST_F(ProtoStorageDataTest, KeysAreEncipheredWithTheDeviceKeyAndTextsWithTheRecordCipher) {
    {
        ProtoStorageData store("ciphered");
        store.SetString("abc", "abc");
        store.SetString("empty", "");
        store.Flush();
    }
    const std::string file = ReadFile(DataFile("ciphered.data"));
    EXPECT_EQ(file.find("abc"), std::string::npos) << "a key or text in the clear";

    const auto root = FileRoot("ciphered");
    // Stops on a wrong count, because the entries are indexed below. Their order in the file is
    // the order in which the keys were first set.
    ASSERT_EQ(root.storage->Size(), 2u);
    const auto& entries = root.storage->Entries();
    EXPECT_EQ(entries[0].first, ExpectedKey("abc"));
    EXPECT_EQ(entries[1].first, ExpectedKey("empty"));
    // Ties the production helper to the same entry, so that it and the independent computation
    // cannot drift apart.
    EXPECT_EQ(entries[0].first, *ProtoValuesRoot::EncryptKey("abc"));
    // The stored-text known answers of the record cipher.
    EXPECT_EQ(Decode<ProtoStringValue>(entries[0].second).value, "ZQPGvZUMyc4=");
    EXPECT_EQ(Decode<ProtoStringValue>(entries[1].second).value, "tGwqWqtf14c=");
}

// Reading a missing key has two outcomes. Without a default the getter returns a fixed value and
// leaves the store alone; with a default it also stores that default, so a read can make the store
// need saving.
TEST_F(ProtoStorageDataTest, MissingKeysGiveFixedValuesAndStoreOnlyDefaults) {
    ProtoStorageData store("missing");
    // A new store counts as changed until its first save. Flushing here clears that, so the later
    // RootChanged checks speak only of the reads between them.
    store.Flush();
    EXPECT_EQ(store.GetString("s"), std::string());
    EXPECT_EQ(store.GetInt("i"), 0);
    EXPECT_FALSE(store.GetBool("b"));
    EXPECT_EQ(store.GetBytes("bytes"), std::nullopt);
    // The fixed values are not all zeros: a missing rotation has w 1 and a missing colour is
    // opaque white.
    EXPECT_EQ(store.GetQuaternion("q").w, 1.0f);
    EXPECT_EQ(store.GetColor("c"), (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(store.RootChanged());

    EXPECT_EQ(store.GetString("secret", "hidden words"), "hidden words");
    EXPECT_TRUE(store.RootChanged());
    store.Flush();
    EXPECT_EQ(ProtoStorageData("missing").GetString("secret"), "hidden words");
    // A default stored by a getter takes the same enciphered path as one given to SetString, so
    // its words must not show in the file.
    EXPECT_EQ(ReadFile(DataFile("missing.data")).find("hidden"), std::string::npos);
}

// The second store works on the source's table and not on a copy, so a write through either one is
// seen through the other. It starts out changed, since its own file does not hold that table yet.
TEST_F(ProtoStorageDataTest, StoreOpenedWithASourceSharesItsTable) {
    ProtoStorageData source("source");
    ProtoStorageData shared("shared", &source);
    EXPECT_TRUE(shared.RootChanged());
    source.SetInt("gold", 5);
    EXPECT_EQ(shared.GetInt("gold"), 5);
    shared.SetInt("runes", 7);
    EXPECT_EQ(source.GetInt("runes"), 7);
}

TEST_F(ProtoStorageDataTest, DefaultNameIsStorage) {
    ProtoStorageData store;
    EXPECT_TRUE(store.IsCurrentFileNameEqual("Storage"));
}

// The copy takes over the twelve plain kinds and leaves out objects, which is why thirteen keys go
// in and "user" is absent at the end. The copy is flushed and reopened, so the checks read the
// record file and not the copy's memory.
TEST_F(ProtoStorageDataTest, ProtoCopyOfTheTextStoreHoldsItsTwelveKinds) {
    TXTStorageData text("copied");
    text.SetString("s", "text");
    text.SetInt("i", -3);
    // 1 shifted left by 40 is 1099511627776, far beyond 32 bits, so a copy that passed through an
    // int would lose it.
    text.SetLong("l", 1LL << 40);
    text.SetFloat("f", 1.5f);
    text.SetBool("b", true);
    text.SetBytes("bytes", std::vector<std::uint8_t>{7});
    text.SetDouble("d", 2.25);
    text.SetVector2("v2", {1, 2});
    text.SetVector3("v3", {1, 2, 3});
    text.SetVector4("v4", {1, 2, 3, 4});
    text.SetQuaternion("q", engine::MakeQuaternion(0, 0, 0, 1));
    text.SetColor("c", engine::Color{0, 0, 0, 1});
    text.SetObject("user", ProtoUserInfo("Ann", 3, 0, 0, 2, 0, 7));

    auto copy = text.GetProtoCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsCurrentFileNameEqual("copied"));
    copy->Flush();
    ProtoStorageData reopened("copied");
    EXPECT_EQ(reopened.GetString("s"), "text");
    EXPECT_EQ(reopened.GetInt("i"), -3);
    EXPECT_EQ(reopened.GetLong("l"), 1LL << 40);
    EXPECT_EQ(reopened.GetFloat("f"), 1.5f);
    EXPECT_TRUE(reopened.GetBool("b"));
    EXPECT_EQ(reopened.GetBytes("bytes"), std::vector<std::uint8_t>{7});
    EXPECT_EQ(reopened.GetDouble("d"), 2.25);
    EXPECT_EQ(reopened.GetVector2("v2"), engine::Vector2(1, 2));
    EXPECT_EQ(reopened.GetVector3("v3"), engine::Vector3(1, 2, 3));
    EXPECT_EQ(reopened.GetVector4("v4"), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(reopened.GetQuaternion("q").w, 1.0f);
    EXPECT_EQ(reopened.GetColor("c"), (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(reopened.HasKey("user"));
}

}  // namespace
}  // namespace tarnvale::test
