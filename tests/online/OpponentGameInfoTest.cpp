/*
 * Drives the mirror of the persons the server announces, one server record at a time. CreatePerson
 * adds an entry or refreshes the one with the same id, UpdatePositions and the value updates
 * change known entries, DestroyPerson marks an entry dead but keeps it, and Clear drops them. The
 * single-person calls answer with a pointer to the entry, or null when the id is unknown or the
 * record is refused; UpdatePositions answers with the whole list. Refused data must leave a log
 * line and no other trace, which the tests read from the fixture's log capture.
 */
#include "online/OpponentGameInfo.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// Builds the announcement as the server would send it. The type travels as a plain integer, which
// lets a refused case below carry a number that is no PersonType.
InProtoNeedCreatePersonOnMap Announce(std::int32_t id, PersonType type, float x, float y, float z) {
    InProtoNeedCreatePersonOnMap data;
    data.personId = id;
    data.personType = static_cast<std::int32_t>(type);
    data.spawnPosition = MakeProto<ProtoVector3>(x, y, z);
    return data;
}

// The last two values are fixed because no test here looks at them; the id and the three
// coordinates are what the mirror is checked on.
ProtoRef<ProtoPersonPosition> At(std::int32_t id, float x, float y, float z) {
    return MakeProto<ProtoPersonPosition>(id, x, y, z, 3.0f, 0.0f);
}

// Keeps the order of the list, so comparing the result also checks that persons stay in the order
// of their first announcement.
std::vector<std::int64_t> Ids(const std::vector<PersonInfo>& persons) {
    std::vector<std::int64_t> ids;
    for (const PersonInfo& person : persons) ids.push_back(person.id);
    return ids;
}

// Logs go through the engine's sink, so the mirror is tested inside a runtime.
class OpponentGameInfoTest : public test::SceneFixture {
protected:
    // A fresh mirror for each test, since GoogleTest builds a new fixture object every time.
    OpponentGameInfo info_;
};

// An id owns one entry for as long as the mirror is not cleared. The test holds on to the first
// pointer while person 9 is added, so entries must keep their address when the mirror grows.
TEST_F(OpponentGameInfoTest, ASecondAnnouncementMovesAndRevivesTheOneEntryAndKeepsItsFirstType) {
    PersonInfo* first = info_.CreatePerson(Announce(4, PersonType::Hero, 1, 0, 2));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, PersonType::Hero);
    EXPECT_EQ(first->position, engine::Vector3(1, 0, 2));
    ASSERT_NE(info_.CreatePerson(Announce(9, PersonType::Enemy, 0, 0, 0)), nullptr);
    // Death is a mark on the entry and not its removal: the same pointer comes back, and the list
    // still counts two persons at the end.
    ASSERT_EQ(info_.DestroyPerson(InProtoNeedDestroyPersonOnMap{4}), first);
    EXPECT_TRUE(first->isDeath);

    // The repeat differs from the first in type and position. The position is taken and the death
    // mark lifted, but the type Boss is ignored and the entry stays a Hero.
    PersonInfo* again = info_.CreatePerson(Announce(4, PersonType::Boss, 5, 1, -3));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->type, PersonType::Hero);
    EXPECT_EQ(again->position, engine::Vector3(5, 1, -3));
    EXPECT_FALSE(again->isDeath);
    ASSERT_EQ(info_.PersonsInfo().size(), 2u);
    EXPECT_EQ(info_.PersonsInfo()[0].id, 4);
    EXPECT_EQ(info_.PersonsInfo()[1].id, 9);
}

TEST_F(OpponentGameInfoTest, TheIdIsTheRecordValueSignExtended) {
    PersonInfo* person = info_.CreatePerson(Announce(-2, PersonType::Altar, 0, 0, 0));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->id, -2);
    EXPECT_EQ(info_.Find(-2), person);
    // 4294967294 is the bit pattern of -2 read as an unsigned 32-bit number. It would be found if
    // the id were widened without its sign.
    EXPECT_EQ(info_.Find(std::int64_t{4294967294}), nullptr);
}

TEST_F(OpponentGameInfoTest, PositionsOfUnknownIdsChangeNothingYetAllMirroredPersonsAreAnswered) {
    ASSERT_NE(info_.CreatePerson(Announce(1, PersonType::Hero, 1, 1, 1)), nullptr);
    ASSERT_NE(info_.CreatePerson(Announce(2, PersonType::Enemy, 2, 2, 2)), nullptr);
    // Person 7 was never announced. A position does not create an entry, so the answer still lists
    // 1 and 2 alone.
    const auto unknown = info_.UpdatePositions(MakeProtoArray<ProtoRef<ProtoPersonPosition>>({At(7, 9, 9, 9)}));
    EXPECT_EQ(Ids(unknown), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(info_.Find(1)->position, engine::Vector3(1, 1, 1));
    EXPECT_EQ(info_.Find(2)->position, engine::Vector3(2, 2, 2));

    const auto moved =
        info_.UpdatePositions(MakeProtoArray<ProtoRef<ProtoPersonPosition>>({At(2, 6, 0, 4), At(8, 1, 1, 1)}));
    // Person 1 was not in this message and is answered all the same, which puts the moved person 2
    // at index 1.
    ASSERT_EQ(Ids(moved), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(moved[1].position, engine::Vector3(6, 0, 4));
    EXPECT_EQ(info_.Find(2)->position, engine::Vector3(6, 0, 4));
    EXPECT_EQ(info_.Find(1)->position, engine::Vector3(1, 1, 1));
    // A missing list counts as one without entries: nothing moves and the full list is answered.
    EXPECT_EQ(Ids(info_.UpdatePositions(nullptr)), (std::vector<std::int64_t>{1, 2}));
}

// Each value event: the fields it sets on a known person, and nothing for an unknown one.
struct ValueCase {
    const char* label;
    // A lambda without captures converts to this pointer, so one test body can call update methods
    // that take different record types.
    PersonInfo* (*apply)(OpponentGameInfo& info, std::int32_t id);
    std::int32_t current;
    std::int32_t maximum;
    // Pointers to members tell the shared test which fields the event must have written.
    std::int32_t PersonInfo::*currentField;
    std::int32_t PersonInfo::*maximumField;  // nullptr: the event has no maximum
    float (PersonInfo::*bar)() const;        // nullptr: no bar
    // The expected fraction; read only when bar is set.
    float barAfterwards;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.label; }

// The base fixture is already a GoogleTest test class, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class OpponentGameInfoValueTest : public OpponentGameInfoTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(OpponentGameInfoValueTest, SetsAKnownPersonAndAnswersNothingForAnUnknownOne) {
    const ValueCase& c = GetParam();
    ASSERT_NE(info_.CreatePerson(Announce(3, PersonType::Hero, 0, 0, 0)), nullptr);
    // Id 12 goes first, while person 3 is the only entry, so an update that created or picked some
    // other person would show as a non-null answer.
    EXPECT_EQ(c.apply(info_, 12), nullptr);
    PersonInfo* person = c.apply(info_, 3);
    ASSERT_EQ(person, info_.Find(3));
    EXPECT_EQ(person->*c.currentField, c.current);
    if (c.maximumField != nullptr) {
        EXPECT_EQ(person->*c.maximumField, c.maximum);
    }
    if (c.bar != nullptr) {
        EXPECT_FLOAT_EQ((person->*c.bar)(), c.barAfterwards);
    }
}

// The bars follow from the stored numbers: 30 of 120 and 10 of 40 give 0.25, and 300 of 400 gives
// 0.75. With a maximum of 0 the zero is stored as sent, but the bar divides by at least 1, so 5
// counts as 5/1 and is clamped to 1.0. Level has neither maximum nor bar, and its two zeros are
// never compared.
INSTANTIATE_TEST_SUITE_P(
    Events, OpponentGameInfoValueTest,
    ::testing::Values(ValueCase{"Health",
                                [](OpponentGameInfo& mirror, std::int32_t id) {
                                    return mirror.UpdateHealth(InProtoUpdateHealthValue{id, 30, 120});
                                },
                                30, 120, &PersonInfo::health, &PersonInfo::maxHealth, &PersonInfo::Health, 0.25f},
                      ValueCase{"HealthOfAZeroMaximumIsAFullBar",
                                [](OpponentGameInfo& mirror, std::int32_t id) {
                                    return mirror.UpdateHealth(InProtoUpdateHealthValue{id, 5, 0});
                                },
                                5, 0, &PersonInfo::health, &PersonInfo::maxHealth, &PersonInfo::Health, 1.0f},
                      ValueCase{"Mana",
                                [](OpponentGameInfo& mirror, std::int32_t id) {
                                    return mirror.UpdateMana(InProtoUpdateManaValue{id, 10, 40});
                                },
                                10, 40, &PersonInfo::mana, &PersonInfo::maxMana, &PersonInfo::Mana, 0.25f},
                      ValueCase{"Experience",
                                [](OpponentGameInfo& mirror, std::int32_t id) {
                                    return mirror.UpdateExperience(InProtoUpdateExperienceValue{id, 300, 400});
                                },
                                300, 400, &PersonInfo::experience, &PersonInfo::experienceToNextLevel,
                                &PersonInfo::Experience, 0.75f},
                      ValueCase{"Level",
                                [](OpponentGameInfo& mirror, std::int32_t id) {
                                    return mirror.UpdateLevel(InProtoUpdateLevelValue{id, 7});
                                },
                                7, 0, &PersonInfo::level, nullptr, nullptr, 0.0f}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(OpponentGameInfoTest, DestroyingAnUnknownPersonAnswersNothingAndClearEmptiesTheMirror) {
    ASSERT_NE(info_.CreatePerson(Announce(1, PersonType::Hero, 0, 0, 0)), nullptr);
    EXPECT_EQ(info_.DestroyPerson(InProtoNeedDestroyPersonOnMap{5}), nullptr);
    // The failed destroy must not fall on the one person that does exist.
    EXPECT_FALSE(info_.Find(1)->isDeath);
    info_.Clear();
    EXPECT_TRUE(info_.PersonsInfo().empty());
    EXPECT_EQ(info_.Find(1), nullptr);
}

// Server data the mirror refuses: a log line, and the mirror as it was.
struct RefusedCase {
    const char* label;
    // A function rather than a finished record, so the data is built inside the running test.
    InProtoNeedCreatePersonOnMap (*record)();
    // A part of the expected log text; the rest of the line is free to change.
    const char* logged;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.label; }

class OpponentGameInfoRefusedTest : public OpponentGameInfoTest, public ::testing::WithParamInterface<RefusedCase> {};

// Person 1 is known and already dead before the refused record arrives. That makes each side
// effect visible: a revival would clear the mark, a move would change (2, 0, 2), and a new entry
// would raise the count to two.
TEST_P(OpponentGameInfoRefusedTest, IsLoggedAndLeavesTheMirrorAsItWas) {
    const RefusedCase& c = GetParam();
    PersonInfo* known = info_.CreatePerson(Announce(1, PersonType::Hero, 2, 0, 2));
    ASSERT_NE(known, nullptr);
    ASSERT_NE(info_.DestroyPerson(InProtoNeedDestroyPersonOnMap{1}), nullptr);
    EXPECT_EQ(info_.CreatePerson(c.record()), nullptr);
    EXPECT_TRUE(LogCapture().Contains(c.logged)) << c.label;
    ASSERT_EQ(info_.PersonsInfo().size(), 1u);
    EXPECT_EQ(known->position, engine::Vector3(2, 0, 2));
    EXPECT_TRUE(known->isDeath);
}

INSTANTIATE_TEST_SUITE_P(Records, OpponentGameInfoRefusedTest,
                         ::testing::Values(RefusedCase{"KnownPersonWithoutASpawnPosition",
                                                       [] {
                                                           auto data = Announce(1, PersonType::Hero, 0, 0, 0);
                                                           // This id is the known one, so the case shows that a
                                                           // repeated announcement is checked before it revives
                                                           // the entry.
                                                           data.spawnPosition = nullptr;
                                                           return data;
                                                       },
                                                       "no usable spawn position"},
                                           RefusedCase{"NewPersonAtANonFinitePosition",
                                                       [] {
                                                           // One bad coordinate is enough to refuse the whole
                                                           // record; the other two are ordinary zeros.
                                                           return Announce(2, PersonType::Enemy,
                                                                           std::numeric_limits<float>::quiet_NaN(), 0,
                                                                           0);
                                                       },
                                                       "no usable spawn position"},
                                           RefusedCase{"NewPersonOfAnUnknownType",
                                                       [] {
                                                           auto data = Announce(3, PersonType::Enemy, 0, 0, 0);
                                                           // The position stays usable, which leaves the type
                                                           // as the only ground for refusal.
                                                           data.personType = 4096;
                                                           return data;
                                                       },
                                                       "unknown person type"}),
                         [](const auto& p) { return std::string(p.param.label); });

// One bad entry must not end the update for those behind it. The list puts an infinite position
// first, then a null entry, then a good one for person 2, and last a record whose position is
// null.
TEST_F(OpponentGameInfoTest, APositionThatIsNotFiniteIsLoggedAndTheOthersStillMove) {
    ASSERT_NE(info_.CreatePerson(Announce(1, PersonType::Hero, 1, 1, 1)), nullptr);
    ASSERT_NE(info_.CreatePerson(Announce(2, PersonType::Enemy, 2, 2, 2)), nullptr);
    const float inf = std::numeric_limits<float>::infinity();
    auto list = MakeProtoArray<ProtoRef<ProtoPersonPosition>>({At(1, inf, 0, 0), nullptr, At(2, 3, 3, 3)});
    list->push_back(MakeProto<ProtoPersonPosition>());
    // The broken record names person 2, whose good position came just before it, so (3, 3, 3) must
    // survive the later entry.
    list->back()->personId = 2;
    list->back()->position = nullptr;
    const auto persons = info_.UpdatePositions(list);
    EXPECT_EQ(Ids(persons), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(info_.Find(1)->position, engine::Vector3(1, 1, 1));
    EXPECT_EQ(info_.Find(2)->position, engine::Vector3(3, 3, 3));
    EXPECT_TRUE(LogCapture().Contains("no usable position for person"));
}

}  // namespace
}  // namespace tarnvale
