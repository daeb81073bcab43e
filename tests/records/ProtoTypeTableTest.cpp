/*
 * Checks the integer key that each record type of the codec has, and what the reader makes of
 * empty input for each type. Static assertions tie a type's key to its position in the shared type
 * list, so a type moved in one place alone stops the build. The run-time checks walk the same list
 * through an index sequence, one instantiation per type.
 */
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "records/Records.h"
#include "tests/records/RecordTypeList.h"

namespace tarnvale {
namespace {

// Every type of the codec, in type-key order (shared with the fuzz target).
using AllTypes = test::AllRecordTypes;

// The two index sequences below use the same number. All three must change together when a type is
// added, or the new type goes unchecked.
static_assert(std::tuple_size_v<AllTypes> == 114);

template <std::size_t... I>
constexpr bool KeysAreTheirPositions(std::index_sequence<I...>) {
    // Folds one comparison per position into a single constant; position 107, for instance, must
    // hold the type whose key is 107.
    return ((ProtoTypeKey<std::tuple_element_t<I, AllTypes>>() == static_cast<int>(I)) && ...);
}
static_assert(KeysAreTheirPositions(std::make_index_sequence<114>{}));

struct NotARecord {};

TEST(ProtoTypeTableTest, KnowsEveryTypeAndNothingElse) {
    EXPECT_EQ(ProtoTypeKey<InProtoYouAreWin>(), 107);
    EXPECT_EQ(ProtoTypeKey<ProtoValuesRoot>(), 0);
    EXPECT_EQ(ProtoTypeKey<NotARecord>(), -1);
    EXPECT_EQ(ProtoTypeKey<int>(), -1);
    EXPECT_TRUE(ProtoLoader::IsSupport<ProtoPairNameArgs>());
    EXPECT_FALSE(ProtoLoader::IsSupport<NotARecord>());
}

// Zero bytes give a creatable record its constructor's values (re-encoding them
// gives the same bytes as encoding a fresh one), and fail for the others.
template <class T>
void CheckEmptyInput() {
    auto decoded = ProtoLoader::Deserialize<T>({});
    // The branches are chosen at compile time, because T{} in the second one would not compile for
    // a record without a parameterless constructor.
    if constexpr (codec::ProtoEnum<T>) {
        ASSERT_TRUE(decoded);
        EXPECT_EQ(static_cast<int>(*decoded), 0);
    } else if constexpr (codec::ReaderCreates<T>()) {
        ASSERT_TRUE(decoded) << codec::TypeName<T>();
        auto again = ProtoLoader::Serialize(*decoded);
        auto fresh = ProtoLoader::Serialize(T{});
        ASSERT_TRUE(again && fresh);
        // Comparing encoded bytes compares nested records by content, where comparing references
        // would only compare identity.
        EXPECT_EQ(*again, *fresh) << codec::TypeName<T>();
    } else {
        ASSERT_FALSE(decoded) << codec::TypeName<T>();
        EXPECT_EQ(decoded.Error().code, ProtoErrorCode::NoParameterlessConstructor);
        EXPECT_NE(decoded.Error().message.find(codec::TypeName<T>()), std::string::npos);
    }
}

template <std::size_t... I>
void CheckAllEmptyInputs(std::index_sequence<I...>) {
    (CheckEmptyInput<std::tuple_element_t<I, AllTypes>>(), ...);
}

TEST(ProtoTypeTableTest, EmptyInputGivesConstructorValuesOrTheConstructorError) {
    CheckAllEmptyInputs(std::make_index_sequence<114>{});
}

TEST(ProtoTypeTableTest, OnlyTheTwoCancelRecordsAmongSentRecordsAreCreated) {
    EXPECT_TRUE(codec::ReaderCreates<OutProtoCancelFindMultiplayerGame>());
    EXPECT_TRUE(codec::ReaderCreates<OutProtoCancelFindCooperativeGame>());
    EXPECT_FALSE(codec::ReaderCreates<OutProtoChatMessage>());
    // The records from here to the colliders lack the OutProto prefix, yet the reader cannot
    // create them either.
    EXPECT_FALSE(codec::ReaderCreates<ProtoReason>());
    EXPECT_FALSE(codec::ReaderCreates<ProtoLogInfo>());
    EXPECT_FALSE(codec::ReaderCreates<ProtoBoxCollider>());
    EXPECT_FALSE(codec::ReaderCreates<ProtoSphereCollider>());
    EXPECT_FALSE(codec::ReaderCreates<ProtoCapsuleCollider>());
    EXPECT_TRUE(codec::ReaderCreates<InProtoSpawnAllyHero>());
}

}  // namespace
}  // namespace tarnvale
