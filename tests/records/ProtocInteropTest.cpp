/*
 * Compares the codec with protoc in both directions, using the shared schema. CheckBothWays
 * encodes a record, has protoc decode it to text, has protoc encode that text again and expects
 * the original bytes; it can then read protoc's bytes back and pass the result to a check. Protoc
 * runs as a separate process and exchanges data through two files in the test's temporary
 * directory. One test skips the writer and reads only what protoc encoded.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "records/Records.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale {
namespace {

using Bytes = ProtoByteArray;

// protoc is the independent peer: it decodes what our writer produced and
// encodes what our reader must read, from the same schema.
class ProtocInteropTest : public ::testing::Test {
protected:
    // Binary mode keeps every byte as it is, with no newline translation. A file that cannot be
    // opened gives an empty string, not an error.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs protoc --decode/--encode=<message> with the given input; empty on failure.
    std::optional<std::string> Protoc(const std::string& mode, const std::string& message, const std::string& input) {
        // Both names are fixed, so each call overwrites the files of the one before; the result is
        // returned as a string and does not depend on them.
        const auto in = dir_ / "in";
        const auto out = dir_ / "out";
        // The temporary stream closes at the end of this statement, so the input is complete on
        // disk before protoc opens it.
        std::ofstream(in, std::ios::binary) << input;
        // The paths are quoted because they may contain spaces. The message name is not, so it
        // must be a plain identifier from the schema's tarnvale.records package.
        const std::string command = std::string("\"") + TARNVALE_PROTOC_PATH + "\" --" + mode + "=tarnvale.records." +
                                    message + " -I \"" + TARNVALE_RECORDS_SCHEMA_DIR + "\" protocol.proto < \"" +
                                    in.string() + "\" > \"" + out.string() + "\"";
        // Any non-zero status becomes nullopt, whether protoc could not start or rejected the
        // input. An empty string remains a valid result, since a record of default values may have
        // no bytes.
        if (std::system(command.c_str()) != 0) return std::nullopt;
        return ReadFile(out);
    }

    // Text must match protoc's own output exactly: fields in the order it prints them, two spaces
    // per nesting level, bytes outside ASCII as octal escapes, and a newline at the end. It serves
    // both as the expected decoding and as the input for encoding, so a value the writer omits
    // must be missing from it too. Leave checkDecoded empty to skip reading the bytes back.
    template <class T>
    void CheckBothWays(const T& record, const std::string& message, const std::string& text,
                       const std::function<void(const T&)>& checkDecoded = {}) {
        auto bytes = ProtoLoader::Serialize(record);
        ASSERT_TRUE(bytes);
        const std::string ours(bytes->begin(), bytes->end());
        auto decoded = Protoc("decode", message, ours);
        ASSERT_TRUE(decoded) << message;
        EXPECT_EQ(*decoded, text) << message;

        auto encoded = Protoc("encode", message, text);
        ASSERT_TRUE(encoded) << message;
        // Equality here means that the writer also agrees with protoc on field order and on which
        // fields are present, not only on values.
        EXPECT_EQ(*encoded, ours) << message;
        if (checkDecoded) {
            T back = record;  // sent records cannot be created: read into a copy of the same shape
            const Bytes theirs(encoded->begin(), encoded->end());
            if constexpr (codec::ReaderCreates<T>()) {
                auto fresh = ProtoLoader::Deserialize<T>(theirs);
                ASSERT_TRUE(fresh) << fresh.Error().message;
                back = std::move(*fresh);
            } else {
                // A plain copy shares its nested records with the input, and reading merges into
                // existing nested records; the clone keeps the read from writing into record.
                back = codec::CloneRecord(record);
                ASSERT_TRUE(ProtoLoader::DeserializeInto(theirs, back));
            }
            checkDecoded(back);
        }
    }

    test::TempDirectory dir_{"protoc"};
};

TEST_F(ProtocInteropTest, EnvelopeWithTextBytesAndNumber) {
    // The args include 00 and FF, so they must travel by length and not as text. The lambda is
    // wrapped in std::function explicitly because T is also deduced from that parameter, and a
    // bare lambda would make the deduction fail.
    CheckBothWays(ProtoPairNameArgs("abc", Bytes{0x08, 0x01, 0x00, 0xFF}, 1), "ProtoPairNameArgs",
                  "name: \"abc\"\nargs: \"\\010\\001\\000\\377\"\npriority: 1\n",
                  std::function<void(const ProtoPairNameArgs&)>([](const ProtoPairNameArgs& e) {
                      EXPECT_EQ(e.name, "abc");
                      EXPECT_EQ(e.args, (Bytes{0x08, 0x01, 0x00, 0xFF}));
                      EXPECT_EQ(e.priority, 1);
                  }));
}

TEST_F(ProtocInteropTest, NegativeNumbersFloatsAndRepeatedNestedRecords) {
    ProtoPlayerProfile profile;
    profile.userName = "P\xC3\xA4";  // non-ASCII UTF-8
    // An empty text counts as present and is expected in protoc's output, while texts left unset,
    // such as bag, do not appear.
    profile.curentLevel = "";
    // Zero differs from this field's default of -1, so it has to be written; runeCount below shows
    // the untouched default, which is written as well.
    profile.goldCount = 0;
    auto fox = MakeProto<HeroProgressInfo>();
    fox->type = 1;
    fox->level = 3;
    fox->experience = 0;
    fox->thingsData = ",";
    // The null element writes nothing, so three elements become two. The default-built one still
    // appears, with its numbers at -1 and no texts.
    profile.heroProgressList =
        MakeProtoArray<ProtoRef<HeroProgressInfo>>({fox, nullptr, MakeProto<HeroProgressInfo>()});
    CheckBothWays(profile, "ProtoPlayerProfile",
                  "userName: \"P\\303\\244\"\nuserAge: -1\nuserGender: -1\nuserGameExperienceYears: -1\n"
                  "userLevel: -1\nuserExperience: -1\n"
                  "heroProgressList {\n  type: 1\n  level: 3\n  experience: 0\n  thingsData: \",\"\n}\n"
                  "heroProgressList {\n  type: -1\n  level: -1\n  experience: -1\n}\n"
                  "runeCount: -1\ngoldCount: 0\ncurentLevel: \"\"\n"
                  "adventureModeGamesPlayed: -1\nadventureModeGamesWinned: -1\nadventureModeGamesLosses: -1\n"
                  "multiplayerModeGamesPlayed: -1\nmultiplayerModeGamesWinned: -1\nmultiplayerModeGamesLosses: -1\n",
                  std::function<void(const ProtoPlayerProfile&)>([](const ProtoPlayerProfile& p) {
                      ASSERT_TRUE(p.heroProgressList);
                      ASSERT_EQ(p.heroProgressList->size(), 2u);
                      EXPECT_EQ((*p.heroProgressList)[0]->experience, 0);
                      EXPECT_EQ(p.goldCount, 0);
                      EXPECT_EQ(p.runeCount, -1);
                      EXPECT_EQ(p.curentLevel, "");
                      EXPECT_FALSE(p.bag);
                  }));
}

// A nested record's length prefix grows from one byte to two at 128 and to
// three at 16384: the writer must shift the record along, byte for byte.
TEST_F(ProtocInteropTest, NestedRecordsAcrossLengthPrefixSizes) {
    // The hero's three numbers take 6 bytes, and the text adds a tag, its own length and its
    // characters. Length 119 gives 6 + 1 + 1 + 119 = 127, the last one-byte prefix, and 120 gives
    // 128. Length 16374 gives 6 + 1 + 2 + 16374 = 16383, the last two-byte prefix, and 16375 gives
    // 16384.
    for (const std::size_t length : {100u, 119u, 120u, 121u, 200u, 16374u, 16375u, 16376u, 20000u}) {
        SCOPED_TRACE(length);
        ProtoPlayerProfile profile;
        auto hero = MakeProto<HeroProgressInfo>();
        hero->type = 2;
        hero->level = 1;
        hero->experience = 7;
        hero->thingsData = std::string(length, 'x');
        profile.heroProgressList = MakeProtoArray<ProtoRef<HeroProgressInfo>>({hero});
        CheckBothWays(profile, "ProtoPlayerProfile",
                      "userAge: -1\nuserGender: -1\nuserGameExperienceYears: -1\n"
                      "userLevel: -1\nuserExperience: -1\n"
                      "heroProgressList {\n  type: 2\n  level: 1\n  experience: 7\n  thingsData: \"" +
                          std::string(length, 'x') +
                          "\"\n}\n"
                          "runeCount: -1\ngoldCount: -1\n"
                          "adventureModeGamesPlayed: -1\nadventureModeGamesWinned: -1\nadventureModeGamesLosses: -1\n"
                          "multiplayerModeGamesPlayed: -1\nmultiplayerModeGamesWinned: -1\n"
                          "multiplayerModeGamesLosses: -1\n",
                      std::function<void(const ProtoPlayerProfile&)>([length](const ProtoPlayerProfile& p) {
                          ASSERT_TRUE(p.heroProgressList);
                          ASSERT_EQ(p.heroProgressList->size(), 1u);
                          EXPECT_EQ((*p.heroProgressList)[0]->thingsData, std::string(length, 'x'));
                          EXPECT_EQ((*p.heroProgressList)[0]->experience, 7);
                      }));
    }
}

TEST_F(ProtocInteropTest, BattleRecordWithNestedRepeatedTextAndFloat) {
    // The id is passed once but expected twice, in the record and in its spawn position. The zero
    // arguments and the absent third ability have no line in the text, while the empty ability
    // does. The fractions are exact in binary, so they print briefly and compare with ==.
    OutProtoMainHeroSpawned hero(-5, 2, 100, 50, 0, 3, {1.5f, 0, -2}, 4, 0,
                                 MakeProtoArray<ProtoText>({"fire=True;1|2", "", std::nullopt}), 0.25f);
    CheckBothWays(hero, "OutProtoMainHeroSpawned",
                  "uniquePersonId: -5\nheroType: 2\nhealth: 100\nmana: 50\nlevel: 3\n"
                  "spawnPosition {\n  personId: -5\n  position {\n    x: 1.5\n    z: -2\n  }\n  moveSpeed: 4\n}\n"
                  "abilitiesData: \"fire=True;1|2\"\nabilitiesData: \"\"\nvisualRange: 0.25\n",
                  std::function<void(const OutProtoMainHeroSpawned&)>([](const OutProtoMainHeroSpawned& h) {
                      EXPECT_EQ(h.uniquePersonId, -5);
                      EXPECT_EQ(h.spawnPosition->position->x, 1.5f);
                      EXPECT_EQ(h.visualRange, 0.25f);
                  }));
}

TEST_F(ProtocInteropTest, EnumerationsBoolsAndColours) {
    InProtoLoginResult login;
    login.result = InProtoLoginResult::LoginResult::NOT_INIT;
    login.token = "t";
    CheckBothWays(login, "InProtoLoginResult", "result: NOT_INIT\ntoken: \"t\"\n",
                  std::function<void(const InProtoLoginResult&)>([](const InProtoLoginResult& l) {
                      EXPECT_EQ(l.result, InProtoLoginResult::LoginResult::NOT_INIT);
                  }));
    // A bare enumeration has no message of its own in C++; the schema reads it as
    // LoginResultValue, with the number in a single field.
    CheckBothWays(InProtoLoginResult::LoginResult::OK, "LoginResultValue", "value: OK\n");

    InProtoRunCooperativeGame run;
    run.isGameServer = true;
    run.gameId = 77;
    // The hero type of 0 and the rank of -1 both appear in the text below, so neither value may be
    // dropped as a default.
    run.alliesInfo = MakeProtoArray<ProtoRef<ProtoUserInfo>>({MakeProto<ProtoUserInfo>("a", 1, 2, 3, 0, 5, -1)});
    CheckBothWays(run, "InProtoRunCooperativeGame",
                  "alliesInfo {\n  userName: \"a\"\n  heroLevel: 1\n  heroExperience: 2\n"
                  "  heroExperienceToNextLevel: 3\n  heroType: 0\n  winnedGameCount: 5\n  rank: -1\n}\n"
                  "gameId: 77\nisGameServer: true\n");

    // Zero channels must be written: a colour channel missing from the bytes reads back as 1.
    OutProtoAttackHitResult hit(9, "miss", engine::Color(1, 0, 0, 1));
    CheckBothWays(hit, "OutProtoAttackHitResult",
                  "personId: 9\nmessage: \"miss\"\ncolor {\n  r: 1\n  g: 0\n  b: 0\n  a: 1\n}\n");
}

TEST_F(ProtocInteropTest, StoredValuesWithMapLongAndDouble) {
    ProtoValuesRoot root;
    // A map travels as repeated entries of key and value. The second entry's empty value still
    // writes its field, so the key does not arrive without one.
    root.storage->Set("a2V5", Bytes{0x08, 0x01});
    root.storage->Set("bm9uZQ==", Bytes{});
    CheckBothWays(
        root, "ProtoValuesRoot",
        "storage {\n  key: \"a2V5\"\n  value: \"\\010\\001\"\n}\nstorage {\n  key: \"bm9uZQ==\"\n  value: \"\"\n}\n");
    // Masked stores the sum beside the offset: -3 + 5000000000 = 4999999997, which does not fit 32
    // bits and so exercises the 64-bit path.
    CheckBothWays(ProtoLongValue::Masked(-3, 5000000000LL), "ProtoLongValue",
                  "value: 4999999997\noffset: 5000000000\n");
    CheckBothWays(ProtoDoubleValue::Masked(0.5, 0.25), "ProtoDoubleValue", "value: 0.75\noffset: 0.25\n");
    // The stored value is false here and is therefore left out; only the offset has a line.
    CheckBothWays(ProtoBoolValue::Masked(false, true), "ProtoBoolValue", "offset: true\n");
}

TEST_F(ProtocInteropTest, OurReaderReadsWhatProtocWrote) {
    // Fields out of order, repeated runs split by another field, and unknown numbers.
    auto bytes = Protoc("encode", "InProtoNeedUpdatePositions",
                        "personPositionList { personId: 1 position { y: 2 } currentMoveSpeed: 0.5 }\n"
                        "personPositionList { personId: 2 }\n");
    // Protoc made these bytes from text alone, so a mistake shared by our writer and reader cannot
    // hide here.
    ASSERT_TRUE(bytes);
    auto decoded = ProtoLoader::Deserialize<InProtoNeedUpdatePositions>(Bytes(bytes->begin(), bytes->end()));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->personPositionList->size(), 2u);
    // Only y was given for this nested position, so the reader has to build the position and fill
    // that one field.
    EXPECT_EQ((*decoded->personPositionList)[0]->position->y, 2.f);
    EXPECT_EQ((*decoded->personPositionList)[0]->currentMoveSpeed, 0.5f);
    EXPECT_EQ((*decoded->personPositionList)[1]->personId, 2);
}

}  // namespace
}  // namespace tarnvale
