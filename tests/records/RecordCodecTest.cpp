/*
 * Pins the byte format of the record codec and the rules of its reader. The writer tests compare
 * encodings with bytes worked out by hand; the reader tests cover defaults, merging, repeated
 * runs, unknown fields and field order, followed by malformed input that must give an error code.
 * Parameterised suites repeat checks at lengths and counts where the encoding or the reader's path
 * changes. The last parts build profiles from dictionaries and store records in files. Encode and
 * Decode come from the shared test support and serve where success is expected.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/Records.h"
#include "tests/records/RecordTestSupport.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale {
namespace {

using Bytes = ProtoByteArray;

using test::Decode;
using test::Encode;

// Joins pieces in the order given, so an expected encoding can be put together from a tag and a
// constant such as kMinusOne.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The varint of -1, sign-extended to 64 bits. Nine bytes carry seven one bits each, which makes
// 63, and the tenth carries the last bit; a negative number therefore costs ten bytes plus its
// tag.
const Bytes kMinusOne{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};

// ---- writer ----------------------------------------------------------------------

TEST(RecordCodecTest, ScalarEncodings) {
    EXPECT_EQ(Encode(OutProtoCurrentGameId(-1)), Cat({{0x08}, kMinusOne}));
    EXPECT_EQ(Encode(OutProtoCurrentGameId(1)), (Bytes{0x08, 0x01}));
    // 0x0D is field 1 as fixed32 (1 * 8 + 5), and 1.0f is 3F800000 with its lowest byte first. The
    // zero y is left out.
    EXPECT_EQ(Encode(ProtoVector2(1, 0)), (Bytes{0x0D, 0x00, 0x00, 0x80, 0x3F}));
    // Negative zero compares equal to zero, so it is left out as well.
    EXPECT_EQ(Encode(ProtoVector3(-0.0f, 0, 0)), Bytes{});
    EXPECT_EQ(Encode(OutProtoApplicationBackgroundActivity(false)), Bytes{});
    EXPECT_EQ(Encode(OutProtoApplicationBackgroundActivity(true)), (Bytes{0x08, 0x01}));
    EXPECT_EQ(Encode(ProtoLongValue::Masked(-1, 0)), Cat({{0x08}, kMinusOne}));
    // 0x09 is field 1 as fixed64 (1 * 8 + 1), followed by the eight bytes of 1.0, lowest first.
    EXPECT_EQ(Encode(ProtoDoubleValue::Masked(1.0, 0)), (Bytes{0x09, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
}

TEST(RecordCodecTest, NanIsWrittenAndReadBack) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN goes in as the visual range, the last argument. It is unequal to every number, so the
    // writer must not take it for the default.
    OutProtoMainHeroSpawned hero(1, 0, 0, 0, 0, 0, {0, 0, 0}, 0, 0, nullptr, nan);
    const Bytes bytes = Encode(hero);
    // The position takes 6 bytes: a tag, the length 4, then 08 01 for its id and 12 00 for the
    // empty point.
    ASSERT_EQ(bytes.size(), 2u + 6u + 5u);  // id; position {id, empty point}; range
    // The sent record is read as a received one, which works because both use the same numbers and
    // types for the fields checked here.
    InProtoSpawnAllyHero ally = Decode<InProtoSpawnAllyHero>(bytes);
    EXPECT_TRUE(std::isnan(ally.visualRange));
    EXPECT_EQ(ally.uniquePersonId, 1);
}

TEST(RecordCodecTest, TextsAndNestedRecordsPresentButEmptyAreWritten) {
    ProtoPlayerProfile profile;
    profile.curentLevel = "";
    const Bytes bytes = Encode(profile);
    // Every -1 number is written in full, and the empty text as 9A 01 00.
    ASSERT_GE(bytes.size(), 3u);
    // The profile's texts with lower numbers are absent, so the first bytes are the tag of field 5
    // and the ten bytes of its -1.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 11), Cat({{0x28}, kMinusOne}));
    // Field 19 with a length has the tag 19 * 8 + 2 = 154, which needs two varint bytes, 9A 01;
    // the 00 is the length.
    const Bytes tail{0x9A, 0x01, 0x00};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), tail.begin(), tail.end()), bytes.end());

    // The zero numbers vanish, but a nested record that exists is written even when it has no
    // content: field 3 with length 0.
    EXPECT_EQ(Encode(OutProtoPersonCreatedOnMap(0, 0, {0, 0, 0})), (Bytes{0x1A, 0x00}));
    // Each of the six nested records is present. The two rotations hold w = 1 (25 is field 4 as
    // fixed32), which is written although it is the default, because that default is not zero.
    EXPECT_EQ(Encode(ProtoTransform()), (Bytes{0x0A, 0x00, 0x12, 0x00, 0x1A, 0x05, 0x25, 0x00, 0x00, 0x80, 0x3F,
                                               0x22, 0x05, 0x25, 0x00, 0x00, 0x80, 0x3F, 0x2A, 0x00, 0x32, 0x00}));
    // The activation result starts with a present empty token.
    EXPECT_EQ(Encode(InProtoActivateUserResult()), (Bytes{0x12, 0x00}));
}

TEST(RecordCodecTest, ZeroWithANonZeroDefaultIsWritten) {
    // A hero type of 0 (Fox) and a gold balance of 0 must survive the trip,
    // where their defaults are -1.
    ProtoUserInfo card("n", 3, 10, 20, 0, 0, -1);
    const auto back = Decode<ProtoUserInfo>(Encode(card));
    EXPECT_EQ(back.heroType, 0);
    EXPECT_EQ(back.winnedGameCount, 0);
    EXPECT_EQ(back.rank, -1);

    ProtoPlayerProfile profile;
    profile.goldCount = 0;
    EXPECT_EQ(Decode<ProtoPlayerProfile>(Encode(profile)).goldCount, 0);
    // An untouched balance is sent as an explicit -1, so the receiver can tell it from a balance
    // of 0.
    EXPECT_EQ(Decode<ProtoPlayerProfile>(Encode(ProtoPlayerProfile())).goldCount, -1);

    // A black hit title keeps its zero channels.
    OutProtoAttackHitResult hit(4, "12", engine::Color(0, 0, 0, 1));
    const auto title = Decode<InProtoAttackResult>(Encode(hit));
    ASSERT_TRUE(title.color);
    EXPECT_EQ(title.color->ToEngine(), engine::Color(0, 0, 0, 1));

    // Leaderboard "dynamic" defaults to 0: a 0 there is still left out.
    ProtoLeaderboardUserInfo row;
    row.placeNumber = 0;
    row.dynamic = 0;
    // The place number takes a tag and a 0, which is 2 bytes; four other numbers stand at -1 and
    // take 1 + 10 bytes each. That makes 46 bytes, with nothing for dynamic.
    EXPECT_EQ(Encode(row).size(), 2u + 4u * 11u);
}

TEST(RecordCodecTest, ArraysAreUnpackedAndSkipAbsentElements) {
    OutProtoGetFriendsProgress friends(MakeProtoArray<ProtoText>({"a", std::nullopt, "bc"}));
    // An absent element leaves no placeholder: "bc" stands third in the array but arrives as the
    // second element.
    EXPECT_EQ(Encode(friends), (Bytes{0x0A, 0x01, 'a', 0x0A, 0x02, 'b', 'c'}));
    // An empty array and no array give the same bytes, so a receiver cannot tell them apart.
    EXPECT_EQ(Encode(OutProtoGetFriendsProgress(MakeProtoArray<ProtoText>())), Bytes{});
    EXPECT_EQ(Encode(OutProtoGetFriendsProgress(nullptr)), Bytes{});

    auto list = MakeProtoArray<ProtoRef<ProtoPersonPosition>>(
        {MakeProto<ProtoPersonPosition>(1, 0.f, 0.f, 0.f, 0.f, 0.f), nullptr,
         MakeProto<ProtoPersonPosition>(2, 0.f, 0.f, 0.f, 0.f, 0.f)});
    EXPECT_EQ(Encode(OutProtoPositionsChanged(list)),
              (Bytes{0x0A, 0x04, 0x08, 0x01, 0x12, 0x00, 0x0A, 0x04, 0x08, 0x02, 0x12, 0x00}));
}

TEST(RecordCodecTest, PositionEntriesAreEncodedAsTheyAreAtSendTime) {
    auto kept = MakeProto<ProtoPersonPosition>(1, 0.f, 0.f, 0.f, 2.f, 0.f);
    OutProtoPositionsChanged record(MakeProtoArray<ProtoRef<ProtoPersonPosition>>({kept}));
    // The array holds a reference to this entry. The record was built with x at 0 and a current
    // speed of 0, yet the encoding below must show 5 and 1.
    kept->Update(5, 0, 0, 2, 1);
    const auto back = Decode<InProtoNeedUpdatePositions>(Encode(record));
    ASSERT_TRUE(back.personPositionList);
    ASSERT_EQ(back.personPositionList->size(), 1u);
    EXPECT_EQ((*back.personPositionList)[0]->position->x, 5.f);
    EXPECT_EQ((*back.personPositionList)[0]->currentMoveSpeed, 1.f);
}

// The change filter: a squared move above 0.05, or any exact change of either
// speed; the new values are kept whatever the answer.
struct PositionUpdateCase {
    const char* name;
    float x;
    float moveSpeed;
    float currentMoveSpeed;
    bool changed;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const PositionUpdateCase& c, std::ostream* os) { *os << c.name; }

class PositionUpdateTest : public ::testing::TestWithParam<PositionUpdateCase> {};

TEST_P(PositionUpdateTest, ReportsAChangeAndStoresTheNewValues) {
    const auto& c = GetParam();
    ProtoPersonPosition kept(4, 0.f, 0.f, 0.f, 2.f, 3.5f);
    // A second reference keeps the old point alive, so the test can see both that Update put a new
    // one in its place and that the old one kept its x.
    const auto oldPosition = kept.position;
    EXPECT_EQ(kept.Update(c.x, 0, 0, c.moveSpeed, c.currentMoveSpeed), c.changed);
    EXPECT_EQ(kept.position->x, c.x);
    EXPECT_EQ(kept.moveSpeed, c.moveSpeed);
    EXPECT_EQ(kept.currentMoveSpeed, c.currentMoveSpeed);
    EXPECT_NE(kept.position, oldPosition);  // a new record, the old one untouched
    EXPECT_EQ(oldPosition->x, 0.f);
}

// The two moves lie on either side of the limit: 0.22 squared is 0.0484 and 0.23 squared is
// 0.0529. The speed of 3.4999 against 3.5 shows that speeds are compared without tolerance.
INSTANTIATE_TEST_SUITE_P(Cases, PositionUpdateTest,
                         ::testing::Values(PositionUpdateCase{"ShortMove", 0.22f, 2.f, 3.5f, false},
                                           PositionUpdateCase{"LongerMove", 0.23f, 2.f, 3.5f, true},
                                           PositionUpdateCase{"CurrentSpeedChanged", 0.f, 2.f, 3.4999f, true},
                                           PositionUpdateCase{"MoveSpeedChanged", 0.f, 2.5f, 3.5f, true},
                                           PositionUpdateCase{"Unchanged", 0.f, 2.f, 3.5f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RecordCodecTest, StandaloneEnumerationsAlwaysWriteFieldOne) {
    using L = InProtoLoginResult::LoginResult;
    EXPECT_EQ(Encode(L::OK), (Bytes{0x08, 0x01}));
    // A zero is written here, unlike a zero in an ordinary number field, so a bare enumeration
    // never encodes to nothing.
    EXPECT_EQ(Encode(L::UNKNOWN_ERROR), (Bytes{0x08, 0x00}));
    EXPECT_EQ(Encode(L::NOT_INIT), Cat({{0x08}, kMinusOne}));
    EXPECT_EQ(*ProtoLoader::Deserialize<L>(Bytes{0x08, 0x04}), L::LOCKED);
    // The number 9 belongs to no enumerator. The writer reports an error, so it does not send a
    // value that the reader would refuse.
    auto bad = ProtoLoader::Serialize(static_cast<L>(9));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Error().code, ProtoErrorCode::Enumeration);
}

TEST(RecordCodecTest, EnumerationFieldsAreChecked) {
    InProtoActivateUserResult result;
    result.result = static_cast<InProtoActivateUserResult::ActivateUserResult>(7);
    auto bytes = ProtoLoader::Serialize(result);
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.Error().code, ProtoErrorCode::Enumeration);

    auto read = ProtoLoader::Deserialize<InProtoLoginResult>(Bytes{0x08, 0x05});
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().code, ProtoErrorCode::Enumeration);

    EXPECT_EQ(Decode<InProtoLoginResult>(Cat({{0x08}, kMinusOne})).result, InProtoLoginResult::LoginResult::NOT_INIT);
    result.result = InProtoActivateUserResult::ActivateUserResult::NOT_INIT;
    // NOT_INIT is -1 and so takes the ten-byte form; the token, present but empty, follows as 12
    // 00.
    EXPECT_EQ(Encode(result), Cat({{0x08}, kMinusOne, {0x12, 0x00}}));
}

// Texts of every length around the copy's block sizes land byte for byte.
class TextLengthTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TextLengthTest, IsWrittenWhole) {
    const std::size_t n = GetParam();
    std::string text(n, '\0');
    // The characters run from '!' to 'z'. Since 7 and 90 share no factor, the pattern repeats only
    // after 90 characters, so a block copied to a wrong offset nearby shows up.
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>('!' + (i * 7) % 90);
    Bytes expected{0x0A};
    // Works out the length prefix independently of the writer, seven bits at a time from the
    // lowest: 300 becomes AC 02. The exit test stands at the end of the body so that a length of 0
    // still yields one byte.
    for (std::size_t v = n;; v >>= 7) {
        expected.push_back(static_cast<std::uint8_t>((v & 0x7F) | (v >= 0x80 ? 0x80 : 0)));
        if (v < 0x80) break;
    }
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(Encode(OutProtoGetFriendsProgress(MakeProtoArray<ProtoText>({text}))), expected);
}

// Lengths sit next to 4, 8, 16, 32 and 64, and 127 and 128 mark the step from a one-byte to a
// two-byte prefix.
INSTANTIATE_TEST_SUITE_P(Lengths, TextLengthTest,
                         ::testing::Values(0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 127, 128,
                                           300),
                         [](const ::testing::TestParamInfo<std::size_t>& length) {
                             return "Bytes" + std::to_string(length.param);
                         });

// Builds one hero per length, with types counting from 1 and a different letter for each text: the
// first hero has type 1 and a text of c's, since type has already grown when the letter is chosen.
// A swapped or shifted element therefore differs visibly. Level and experience stay at -1.
ProtoPlayerProfile ProfileWithHeroTexts(std::initializer_list<std::size_t> lengths) {
    ProtoPlayerProfile profile;
    profile.userName = "name";
    profile.heroProgressList = MakeProtoArray<ProtoRef<HeroProgressInfo>>();
    int type = 1;
    for (const std::size_t n : lengths) {
        auto hero = MakeProto<HeroProgressInfo>();
        hero->type = type++;
        hero->abilitiesData = std::string(n, static_cast<char>('a' + type));
        profile.heroProgressList->push_back(hero);
    }
    return profile;
}

// Nested lengths of one, two and three bytes, in any order, each sized once:
// a wrong length anywhere misplaces everything after it.
TEST(RecordCodecTest, NestedRecordsOfEveryPrefixSizeRoundTrip) {
    // Type, level and experience take 2 + 11 + 11 = 24 bytes before the text. The text of 5 gives
    // 24 + 2 + 5 = 31, a one-byte prefix; 130 gives 24 + 3 + 130 = 157, two bytes; 16380 gives 24
    // + 3 + 16380 = 16407, three bytes.
    const auto profile = ProfileWithHeroTexts({20000, 5, 130, 0, 16380, 126});
    const Bytes bytes = Encode(profile);
    const auto back = Decode<ProtoPlayerProfile>(bytes);
    ASSERT_TRUE(back.heroProgressList);
    ASSERT_EQ(back.heroProgressList->size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& want = *(*profile.heroProgressList)[i];
        const auto& got = *(*back.heroProgressList)[i];
        EXPECT_EQ(got.type, want.type) << i;
        EXPECT_EQ(got.abilitiesData, want.abilitiesData) << i;
        EXPECT_EQ(got.level, -1) << i;
    }
    EXPECT_EQ(back.userName, "name");

    // The sizes kept for one record do not leak into the next one's bytes.
    const Bytes small = Encode(ProfileWithHeroTexts({1}));
    EXPECT_EQ(Encode(profile), bytes);
    EXPECT_EQ(Encode(ProfileWithHeroTexts({1})), small);
}

// ---- reader rules -------------------------------------------------------------------

TEST(RecordCodecTest, ReaderKeepsConstructorValuesForAbsentFields) {
    const auto card = Decode<ProtoUserInfo>(Bytes{0x0A, 0x01, 'x'});
    EXPECT_EQ(card.userName, "x");
    EXPECT_EQ(card.heroLevel, -1);
    EXPECT_EQ(card.rank, -1);
    // Red comes as 0.5 and alpha as an explicit 0; green and blue are missing and keep the
    // constructor's 1. An explicit zero must therefore override a default.
    const auto color = Decode<ProtoColor>(Bytes{0x0D, 0, 0, 0, 0x3F, 0x25, 0, 0, 0, 0});
    EXPECT_EQ(color.ToEngine(), engine::Color(0.5f, 1, 1, 0));
    EXPECT_EQ(Decode<ProtoQuaternion>({}).ToEngine(), engine::Quaternion(1, 0, 0, 0));
    const auto activation = Decode<InProtoActivateUserResult>({});
    EXPECT_EQ(activation.token, "");
    // A list with no elements in the input stays null instead of becoming an empty array, so
    // callers have to test it before use.
    EXPECT_FALSE(Decode<InProtoFriendsProgress>({}).friendsList);
    EXPECT_FALSE(Decode<InProtoNeedUpdatePositions>({}).personPositionList);
}

TEST(RecordCodecTest, LastScalarWinsAndEmptyTextStaysPresent) {
    // Field 2 comes twice, first as 1.0 and then as 2.0.
    const auto v = Decode<ProtoVector3>(Bytes{0x15, 0, 0, 0x80, 0x3F, 0x15, 0, 0, 0, 0x40});
    EXPECT_EQ(v.y, 2.f);
    const auto chat = Decode<InProtoChatActivity>(Bytes{0x0A, 0x00});
    ASSERT_TRUE(chat.userName.has_value());
    EXPECT_TRUE(chat.userName->empty());
    EXPECT_FALSE(chat.message.has_value());
}

TEST(RecordCodecTest, BytesFieldsConcatenate) {
    // Two runs of args are joined in input order, although the priority stands between them; a
    // later run does not replace an earlier one as it does for numbers.
    const auto envelope = Decode<ProtoPairNameArgs>(Bytes{0x12, 0x01, 0xAA, 0x18, 0x01, 0x12, 0x02, 0xBB, 0xCC});
    EXPECT_EQ(envelope.args, (Bytes{0xAA, 0xBB, 0xCC}));
}

TEST(RecordCodecTest, NestedRecordsMergeIntoExistingOnes) {
    // rotation = { z: 0.5 }
    const auto transform = Decode<ProtoTransform>(Bytes{0x1A, 0x05, 0x1D, 0, 0, 0, 0x3F});
    // The input sets z alone, so w keeps the constructor's 1. A rotation built from zeros instead
    // would come out with w = 0.
    EXPECT_EQ(transform.rotation->ToEngine(), engine::Quaternion(1, 0, 0, 0.5f));
    EXPECT_EQ(transform.localRotation->w, 1.f);

    ProtoSphereCollider sphere;
    sphere.center = MakeProto<ProtoVector3>(1.f, 2.f, 3.f);
    auto original = sphere.center;
    // The nested bytes hold only y: 00 00 00 41 is 8.0f. The x of 1 and the z of 3 are left from
    // the existing centre.
    ASSERT_TRUE(ProtoLoader::DeserializeInto(Bytes{0x08, 0x01, 0x12, 0x05, 0x15, 0, 0, 0, 0x41, 0x1D, 0, 0, 0x80, 0x3F},
                                             sphere));
    EXPECT_TRUE(sphere.isTrigger);
    EXPECT_EQ(sphere.center, original);  // the very same object, merged
    EXPECT_EQ(sphere.center->ToEngine(), engine::Vector3(1, 8, 3));
    EXPECT_EQ(sphere.radius, 1.f);
}

TEST(RecordCodecTest, RepeatedRunsAppendAfterExistingElements) {
    const Bytes hero = {0x52, 0x02, 0x08, 0x01};  // field 10 { type: 1 }
    const Bytes bag = {0x5A, 0x01, 'b'};
    // The bag splits the heroes into runs of three and two; the second run must continue the same
    // list and not start a new one.
    Bytes input = Cat({hero, hero, hero, bag, hero, hero});
    const auto profile = Decode<ProtoPlayerProfile>(input);
    ASSERT_TRUE(profile.heroProgressList);
    EXPECT_EQ(profile.heroProgressList->size(), 5u);
    EXPECT_EQ((*profile.heroProgressList)[4]->level, -1);
    EXPECT_EQ(profile.bag, "b");

    InProtoSpawnAllyHero ally;
    auto old = MakeProtoArray<ProtoText>({"x", "y"});
    // The array is shared on purpose. Reading gives x, y, a, an empty text and c, with the id in
    // between, so the reader must append to an array of its own and leave this one at two
    // elements.
    ally.abilitiesData = old;
    ASSERT_TRUE(ProtoLoader::DeserializeInto(Bytes{0x42, 0x01, 'a', 0x42, 0x00, 0x08, 0x05, 0x42, 0x01, 'c'}, ally));
    ASSERT_EQ(ally.abilitiesData->size(), 5u);
    EXPECT_EQ((*ally.abilitiesData)[0], "x");
    EXPECT_EQ((*ally.abilitiesData)[3], "");
    EXPECT_EQ((*ally.abilitiesData)[4], "c");
    EXPECT_EQ(old->size(), 2u);  // whoever shared the old array still sees it unchanged
}

// Fields are read where they stand, whatever their order: every input below
// says type 1, level 2, experience 3, texts "a" and "b".
TEST(RecordCodecTest, FieldsInAnyOrderOrEncodingReadTheSame) {
    // Each piece is a whole field, so the cases can put them in any order. In the case of the
    // two-byte tag, 88 00 is a padded varint with the value 8, the same tag as 08.
    const Bytes type = {0x08, 0x01}, level = {0x10, 0x02}, experience = {0x18, 0x03};
    const Bytes abilities = {0x22, 0x01, 'a'}, things = {0x2A, 0x01, 'b'};
    const struct {
        const char* name;
        Bytes input;
    } cases[] = {
        {"in order", Cat({type, level, experience, abilities, things})},
        {"reversed", Cat({things, abilities, experience, level, type})},
        {"a field again, the last wins", Cat({{0x10, 0x09}, type, level, experience, things, abilities})},
        {"a tag in two bytes", Cat({{0x88, 0x00, 0x01}, level, experience, abilities, things})},
        {"an unknown field between", Cat({type, level, experience, {0x38, 0x05}, abilities, things})},
        {"a later field first", Cat({level, type, experience, abilities, things})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hero = Decode<HeroProgressInfo>(c.input);
        EXPECT_EQ(hero.type, 1);
        EXPECT_EQ(hero.level, 2);
        EXPECT_EQ(hero.experience, 3);
        EXPECT_EQ(hero.abilitiesData, "a");
        EXPECT_EQ(hero.thingsData, "b");
    }
}

TEST(RecordCodecTest, UnknownFieldsAreSkippedByWireType) {
    // personId 1, then unknown fields of wire types 0, 1, 2, 5, then targetId 2.
    const Bytes input{0x08, 0x01, 0x18, 0x96, 0x01, 0x21, 1, 2, 3, 4, 5,    6,   7,
                      8,    0x2A, 0x02, 0xAA, 0xBB, 0x35, 1, 2, 3, 4, 0x10, 0x02};
    // The reader has to pass over a two-byte varint, eight bytes, a length with two bytes, and
    // four bytes. A skip of the wrong size would misread what follows, and targetId would not come
    // out as 2.
    const auto target = Decode<InProtoSetAttackTarget>(input);
    EXPECT_EQ(target.personId, 1);
    EXPECT_EQ(target.targetId, 2);
}

TEST(RecordCodecTest, SentBattleRecordsAreNotReceivedOnes) {
    // Field 1 of the sent record is the time marker, a fixed32 where the
    // received record has a text: the wire types do not fit.
    auto trouble = ProtoLoader::Deserialize<InProtoActivateTrouble>(Encode(OutProtoActivateTrouble(1.5f, "t")));
    ASSERT_FALSE(trouble);
    EXPECT_EQ(trouble.Error().code, ProtoErrorCode::Malformed);
}

TEST(RecordCodecTest, SentRecordsCannotBeCreatedByTheReader) {
    auto chat = ProtoLoader::Deserialize<OutProtoChatMessage>({});
    ASSERT_FALSE(chat);
    EXPECT_EQ(chat.Error().code, ProtoErrorCode::NoParameterlessConstructor);
    // A log entry inside a sent record fails the same way, even when reading
    // into an existing record.
    OutProtoGameSessionComplete complete(0.f, nullptr);
    // Field 2 is a log entry of length 0. As logDump is null, the reader would have to create the
    // entry, which its type does not allow; the field stays null.
    auto status = ProtoLoader::DeserializeInto(Bytes{0x12, 0x00}, complete);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.Error().code, ProtoErrorCode::NoParameterlessConstructor);
    EXPECT_FALSE(complete.logDump);
}

// Runs of nested records on both sides of the reader's block size.
class PositionRunTest : public ::testing::TestWithParam<int> {};

// Gives element i the id 100 + i, x = 1 + i and z = -i / 2, so an element read into the wrong
// place is noticed. Every second current speed is 0 and left out, which makes neighbouring
// elements differ in encoded length. All the fractions are exact in binary and can be compared
// with ==.
OutProtoPositionsChanged NumberedPositions(int count) {
    auto list = MakeProtoArray<ProtoRef<ProtoPersonPosition>>();
    for (int i = 0; i < count; ++i) {
        list->push_back(MakeProto<ProtoPersonPosition>(100 + i, 1.0f + i, 0.0f, -0.5f * i, 2.0f, i % 2 ? 1.0f : 0.0f));
    }
    return OutProtoPositionsChanged(list);
}

TEST_P(PositionRunTest, EveryElementIsReadIntoItsOwnRecord) {
    const int count = GetParam();
    const auto back = Decode<InProtoNeedUpdatePositions>(Encode(NumberedPositions(count)));
    ASSERT_TRUE(back.personPositionList);
    const auto& list = *back.personPositionList;
    ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(list[i] && list[i]->position) << i;
        EXPECT_EQ(list[i]->personId, 100 + i);
        EXPECT_EQ(list[i]->position->x, 1.0f + i);
        EXPECT_EQ(list[i]->position->z, -0.5f * i);
        EXPECT_EQ(list[i]->currentMoveSpeed, i % 2 ? 1.0f : 0.0f);
    }
    // Records that came in one allocation are still separate records.
    list[0]->personId = -7;
    list[0]->position->x = 99.0f;
    // With a single element there is no neighbour to look at; otherwise the second one must still
    // hold 100 + 1 and 1 + 1.
    if (count > 1) {
        EXPECT_EQ(list[1]->personId, 101);
        EXPECT_EQ(list[1]->position->x, 2.0f);
    }
    // A kept element outlives the list and the record it came in.
    ProtoRef<ProtoPersonPosition> kept;
    {
        const auto again = Decode<InProtoNeedUpdatePositions>(Encode(NumberedPositions(count)));
        ASSERT_TRUE(again.personPositionList);
        kept = again.personPositionList->back();
    }
    ASSERT_TRUE(kept && kept->position);
    EXPECT_EQ(kept->personId, 100 + count - 1);
    EXPECT_EQ(kept->position->z, -0.5f * (count - 1));
}

TEST_P(PositionRunTest, AnElementSentWithoutAPositionGetsItsOwnDefaultOne) {
    const int count = GetParam();
    OutProtoPositionsChanged sent = NumberedPositions(count);
    // Takes the position from elements 0, 2, 4 and so on. The reader has to give those a default
    // position while their odd neighbours keep x = 1 + i.
    for (int i = 0; i < count; i += 2) (*sent.personPositionList)[i]->position = nullptr;
    const auto back = Decode<InProtoNeedUpdatePositions>(Encode(sent));
    ASSERT_TRUE(back.personPositionList);
    const auto& list = *back.personPositionList;
    ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(list[i] && list[i]->position) << "as a record built by default, " << i;
        EXPECT_EQ(list[i]->position->x, i % 2 ? 1.0f + i : 0.0f) << i;
    }
    list[0]->position->x = 5.0f;
    // Element 2 is the next one sent without a position and exists only from a count of 3. If the
    // defaults were shared, the 5 written through element 0 would show up here.
    if (count > 2) {
        EXPECT_EQ(list[2]->position->x, 0.0f) << "each default is its own";
    }
}

TEST_P(PositionRunTest, ACutRunFailsAndARunAfterOthersAppends) {
    const int count = GetParam();
    Bytes bytes = Encode(NumberedPositions(count));
    // One missing byte is enough: the length of the last element then reaches past the end of the
    // input.
    Bytes cut(bytes.begin(), bytes.end() - 1);
    EXPECT_FALSE(ProtoLoader::Deserialize<InProtoNeedUpdatePositions>(cut));

    InProtoNeedUpdatePositions target;
    // Two elements are read first, then the run of count. Ids start again at 100, so index 1 holds
    // 101, index 2 holds 100, and the total is count + 2.
    ASSERT_TRUE(ProtoLoader::DeserializeInto(Encode(NumberedPositions(2)), target));
    ASSERT_TRUE(ProtoLoader::DeserializeInto(bytes, target));
    ASSERT_EQ(target.personPositionList->size(), static_cast<std::size_t>(count + 2));
    EXPECT_EQ((*target.personPositionList)[1]->personId, 101);
    EXPECT_EQ((*target.personPositionList)[2]->personId, 100);
    EXPECT_EQ(target.personPositionList->back()->personId, 100 + count - 1);
}

// Besides single and longer runs, the counts straddle 16 and 32, where an error in handling a full
// block would show.
INSTANTIATE_TEST_SUITE_P(Counts, PositionRunTest, ::testing::Values(1, 2, 15, 16, 17, 32, 33, 50),
                         [](const ::testing::TestParamInfo<int>& count) {
                             return "Elements" + std::to_string(count.param);
                         });

// ---- malformed input ------------------------------------------------------------------

struct MalformedCase {
    const char* name;
    Bytes input;
    ProtoErrorCode code;
};

// Makes GoogleTest show a failing case by its name instead of dumping the struct.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedInputTest : public ::testing::TestWithParam<MalformedCase> {};

// Every case is read as the same record type, in which field 1 is a nested record, field 3 a
// number and field 5 unknown. Tags in the inputs are chosen for that layout, so another type here
// would change what the cases test.
TEST_P(MalformedInputTest, FailsWithNoRecord) {
    const auto& c = GetParam();
    auto record = ProtoLoader::Deserialize<InProtoRunCooperativeGame>(c.input);
    ASSERT_FALSE(record) << c.name;
    EXPECT_EQ(record.Error().code, c.code) << c.name << ": " << record.Error().message;
}

// Nested items form a boundary of their own: in NestedVarintCutByItsItem the item of length 1
// holds just the tag 10, and the reader may not borrow the 01 behind it. HugeLength claims
// 4294967295 bytes, so a bounds check must not wrap around. 2B, 2C, 2E and 2F are field 5 with
// wire types 3, 4, 6 and 7, refused even though the field is unknown. In the overflow case the
// tenth varint byte still asks for another.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedInputTest,
    ::testing::Values(
        MalformedCase{"TruncatedVarint", {0x18, 0x96}, ProtoErrorCode::Malformed},
        MalformedCase{"TruncatedTag", {0x80}, ProtoErrorCode::Malformed},
        MalformedCase{"LengthPastTheEnd", {0x0A, 0x05, 0x08}, ProtoErrorCode::Malformed},
        MalformedCase{"HugeLength", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, ProtoErrorCode::Malformed},
        MalformedCase{"NestedLengthPastItsItem", {0x0A, 0x02, 0x0A, 0x05, 'a', 'b'}, ProtoErrorCode::Malformed},
        MalformedCase{"NestedVarintCutByItsItem", {0x0A, 0x01, 0x10, 0x01}, ProtoErrorCode::Malformed},
        MalformedCase{"FieldZero", {0x00}, ProtoErrorCode::Malformed},
        MalformedCase{"FieldZeroWithWireType", {0x02, 0x00}, ProtoErrorCode::Malformed},
        MalformedCase{"FieldZeroAfterAField", {0x18, 0x01, 0x00}, ProtoErrorCode::Malformed},
        MalformedCase{"StartGroup", {0x2B}, ProtoErrorCode::Malformed},
        MalformedCase{"EndGroup", {0x2C}, ProtoErrorCode::Malformed},
        MalformedCase{"WireType6", {0x2E}, ProtoErrorCode::Malformed},
        MalformedCase{"WireType7", {0x2F}, ProtoErrorCode::Malformed},
        MalformedCase{"WrongWireTypeForNumber", {0x1D, 1, 2, 3, 4}, ProtoErrorCode::Malformed},
        MalformedCase{"WrongWireTypeForRecord", {0x08, 0x01}, ProtoErrorCode::Malformed},
        MalformedCase{"PackedLookingInt", {0x1A, 0x01, 0x05}, ProtoErrorCode::Malformed},
        MalformedCase{"TruncatedFixed32", {0x1D, 0x00}, ProtoErrorCode::Malformed},
        MalformedCase{"TruncatedUnknownFixed64", {0x29, 1, 2, 3}, ProtoErrorCode::Malformed},
        MalformedCase{"TenByteVarintOverflow",
                      {0x18, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
                      ProtoErrorCode::Malformed}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RecordCodecTest, MapEntriesNeedUniqueKeys) {
    // A root entry of length 5 holding the key "a" and an empty value.
    const Bytes entryA{0x0A, 0x05, 0x0A, 0x01, 'a', 0x12, 0x00};
    const Bytes noKey{0x0A, 0x02, 0x12, 0x00};
    // A repeated key is an error; the later entry does not replace the earlier one, as a repeated
    // number would.
    auto dup = ProtoLoader::Deserialize<ProtoValuesRoot>(Cat({entryA, entryA}));
    ASSERT_FALSE(dup);
    EXPECT_EQ(dup.Error().code, ProtoErrorCode::MapEntry);
    // An entry without a key fails too, and is not stored under an empty key.
    auto missing = ProtoLoader::Deserialize<ProtoValuesRoot>(noKey);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().code, ProtoErrorCode::MapEntry);
}

TEST(RecordCodecTest, DeepJunkInUnknownFieldsIsSkippedWithoutRecursion) {
    // 5000 levels of length-delimited junk under an unknown field number.
    Bytes junk;
    // Each round wraps the bytes so far as the payload of another field: 7A 00, then 7A 02 7A 00,
    // and so on. The prefix loop runs at least once, because the empty first payload still needs
    // its length byte.
    for (int i = 0; i < 5000; ++i) {
        Bytes outer{0x7A};  // field 15, length-delimited
        std::uint32_t n = static_cast<std::uint32_t>(junk.size());
        do {
            outer.push_back(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        outer.insert(outer.end(), junk.begin(), junk.end());
        junk = std::move(outer);
    }
    EXPECT_TRUE(ProtoLoader::Deserialize<InProtoRunCooperativeGame>(junk));
}

TEST(RecordCodecTest, FailedDecodeIntoLeavesTheRecordUnchanged) {
    InProtoSpawnAllyHero ally;
    ally.spawnPosition = MakeProto<ProtoPersonPosition>(3, 1.f, 1.f, 1.f, 1.f, 1.f);
    // A valid nested update, then a truncated field.
    auto status = ProtoLoader::DeserializeInto(Bytes{0x08, 0x07, 0x3A, 0x02, 0x08, 0x09, 0x4D, 0x00}, ally);
    ASSERT_FALSE(status);
    // By the time the cut field 9 is reached (4D is a fixed32 with one byte of its four), the id 7
    // and the nested id 9 have been read. Neither may show in the target, so nothing read before
    // the failure is kept.
    EXPECT_EQ(ally.uniquePersonId, 0);
    EXPECT_EQ(ally.spawnPosition->personId, 3);
}

// ---- profile dictionary ---------------------------------------------------------------

ProtoDictionary FullProfileDictionary() {
    // Holds every key the profile and its change record are read from, each with a value of the
    // expected type. An absent value is an explicit monostate under its key, because a missing key
    // is an error.
    ProtoDictionary d;
    for (const char* key : {"userName", "fbId", "OrvaneId", "locationCountry", "bag", "boosts", "chests",
                            "lastOpenChest", "deviceId", "adventureProgress", "mapChests"}) {
        d[key] = std::string(key) + "-text";
    }
    d["curentLevel"] = std::string();
    for (const char* key :
         {"userAge", "userGender", "userGameExperienceYears", "userLevel", "userExperience", "runeCount", "goldCount",
          "adventureModeGamesPlayed", "adventureModeGamesWinned", "adventureModeGamesLosses",
          "multiplayerModeGamesPlayed", "multiplayerModeGamesWinned", "multiplayerModeGamesLosses"}) {
        d[key] = std::int32_t{7};
    }
    d["heroProgressList"] = std::monostate{};
    d["currentData"] = std::string("2024-01-01 10:00:00");
    d["goldReasons"] = MakeProtoArray<ProtoRef<ProtoReason>>();
    d["runeReasons"] = std::monostate{};
    return d;
}

TEST(RecordCodecTest, ProfileFromDictionary) {
    auto d = FullProfileDictionary();
    ProtoDictionary hero{{"type", std::int32_t{8}},
                         {"level", std::int32_t{2}},
                         {"experience", std::int32_t{0}},
                         {"abilities", std::string("a=True")},
                         {"things", std::string(",,")}};
    auto spider = HeroProgressInfo::FromDictionary(hero);
    ASSERT_TRUE(spider);
    // Replaces the monostate, so the profile carries one hero; its experience of 0 must survive
    // although the default is -1.
    d["heroProgressList"] = MakeProtoArray<ProtoRef<HeroProgressInfo>>({MakeProto<HeroProgressInfo>(*spider)});
    d["goldCount"] = std::int32_t{0};

    auto changed = OutProtoPlayerProfileChanged::FromDictionary(d);
    ASSERT_TRUE(changed) << changed.Error().message;
    EXPECT_EQ(changed->profile->orvaneId, "OrvaneId-text");
    EXPECT_EQ(changed->profile->curentLevel, "");
    EXPECT_EQ(changed->lastChangeData, "2024-01-01 10:00:00");

    // Empty gold list and absent rune list write neither field 2 nor 3.
    const Bytes bytes = Encode(*changed);
    const auto profileBytes = Encode(*changed->profile);
    // The profile field takes a tag, a two-byte length and its bytes; the date takes a tag, a
    // one-byte length and its 19 characters. Any byte spent on the two reason lists would break
    // the sum.
    EXPECT_EQ(bytes.size(), 1 + 2 + profileBytes.size() + 1 + 1 + 19);

    auto back = Decode<ProtoPlayerProfile>(profileBytes);
    EXPECT_EQ(back.goldCount, 0);
    ASSERT_TRUE(back.heroProgressList);
    EXPECT_EQ((*back.heroProgressList)[0]->type, 8);
    EXPECT_EQ((*back.heroProgressList)[0]->experience, 0);

    // A text where a number belongs is refused, even though "12" could be converted; below,
    // removing the key fails as well.
    d["userAge"] = std::string("12");
    EXPECT_FALSE(ProtoPlayerProfile::FromDictionary(d));
    d.erase("userAge");
    EXPECT_FALSE(ProtoPlayerProfile::FromDictionary(d));
    // The full dictionary has monostate under this key and reads without error, so a null value is
    // accepted where a missing key is not.
    auto noRunes = FullProfileDictionary();
    noRunes.erase("runeReasons");
    EXPECT_FALSE(OutProtoPlayerProfileChanged::FromDictionary(noRunes));
}

// ---- files and resources ----------------------------------------------------------------

class ProtoLoaderFileTest : public ::testing::Test {
protected:
    test::TempDirectory dir_{"records"};
};

TEST_F(ProtoLoaderFileTest, SaveCreatesTheFolderAndReplacesTheFile) {
    // Neither a nor b exists yet. The folder ends in a slash because the file name is appended to
    // it directly, as the size check below does too.
    const std::string folder = (dir_ / "a" / "b").string() + "/";
    // The larger record is saved first, so bytes left over from it would show in the size of the
    // second file.
    ProtoPairNameArgs big("a-long-event-name", Bytes(100, 1), 1);
    ASSERT_TRUE(ProtoLoader::SaveObjectToPath(folder, "x.data", big));
    ProtoPairNameArgs small("e", std::nullopt, 0);
    ASSERT_TRUE(ProtoLoader::SaveObjectToPath(folder, "x.data", small));
    // Only the name is written: 0A 01 and the letter e. Absent args take no bytes, unlike empty
    // ones, which would add 12 00.
    EXPECT_EQ(std::filesystem::file_size(folder + "x.data"), 3u);

    auto loaded = ProtoLoader::LoadObjectFromPath<ProtoPairNameArgs>(folder + "x.data");
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->has_value());
    EXPECT_EQ((*loaded)->name, "e");
    EXPECT_FALSE((*loaded)->args);
}

TEST_F(ProtoLoaderFileTest, MissingFileOrResourceIsNoneWithoutError) {
    auto loaded = ProtoLoader::LoadObjectFromPath<ProtoPairNameArgs>((dir_ / "none.data").string());
    // The result has two layers: the outer one tells whether loading failed, the inner one whether
    // there was anything to load. Test both before using the record.
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->has_value());
    auto resource = ProtoLoader::LoadObjectFromResources<ProtoPairNameArgs>("records/no-such-resource");
    ASSERT_TRUE(resource);
    EXPECT_FALSE(resource->has_value());
}

TEST_F(ProtoLoaderFileTest, CorruptFileIsAnError) {
    // The file announces a map entry of nine bytes and then ends. The temporary stream closes with
    // this statement, so the bytes are on disk before the load.
    std::ofstream((dir_ / "bad.data").string(), std::ios::binary) << std::string("\x0A\x09", 2);
    auto loaded = ProtoLoader::LoadObjectFromPath<ProtoValuesRoot>((dir_ / "bad.data").string());
    // A file that exists but cannot be decoded fails in the outer layer, so a caller can tell
    // damaged data from a first start without any.
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error().code, ProtoErrorCode::Malformed);
}

}  // namespace
}  // namespace tarnvale
