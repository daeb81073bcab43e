// The bag's stored text and its moves of ids into and out of one slot.
#include "items/BagContainer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// Tests load slots from text with Init, then read them back or move ids with TryAddTo and
// TryRemoveFrom, which take the moved ids out of the caller's vector. The changes counter shows
// how often a move announced itself.
class BagContainerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        changed = bag.OnBagChanged.Subscribe([this]() { ++changes; });
    }
    void TearDown() override {
        changed = {};
        SceneFixture::TearDown();
    }

    BagContainer bag{8};
    // Declared after the bag, so it is destroyed before the bag whose event it listens to.
    engine::Subscription changed;
    int changes = 0;
};

TEST_F(BagContainerTest, AStoredBagRoundTrips) {
    // One "id-count" item per slot, separated by commas; "-0" is an empty slot.
    const std::string text = "A-3,-0,B-5,-0,-0,-0,-0,-0";
    bag.Init(text);
    EXPECT_EQ(bag.Slots()[0].ThingId(), "A");
    EXPECT_EQ(bag.Slots()[0].Count(), 3);
    EXPECT_TRUE(bag.Slots()[1].IsEmpty());
    EXPECT_EQ(bag.Slots()[2].Count(), 5);
    EXPECT_EQ(bag.Serialize(), text);
}

TEST_F(BagContainerTest, ANewProfileKeepsItsEmptySlots) {
    bag.Init("");
    EXPECT_TRUE(bag.IsInit());
    EXPECT_EQ(bag.Serialize(), "-0,-0,-0,-0,-0,-0,-0,-0");
}

TEST_F(BagContainerTest, ATextOfAnotherSizeIsNotRead) {
    BagContainer larger(12);
    // Eight items for twelve slots: nothing is read, yet the bag still counts as initialised.
    larger.Init("A-3,-0,B-5,-0,-0,-0,-0,-0");
    EXPECT_FALSE(larger.Contains("A"));
    EXPECT_TRUE(larger.IsInit());
}

struct ItemCase {
    const char* name;
    const char* item;
    bool empty;
    int count;
};

class BagSlotReadTest : public SceneFixture, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(BagSlotReadTest, ReadsOneItem) {
    const BagSlot slot(GetParam().item);
    EXPECT_EQ(slot.IsEmpty(), GetParam().empty);
    EXPECT_EQ(slot.Count(), GetParam().count);
}

// "A-7" keeps its 7 although adding ids stops at five: the capacity limits moves, not reading.
INSTANTIATE_TEST_SUITE_P(Items, BagSlotReadTest,
                         ::testing::Values(ItemCase{"AnIdAloneIsOne", "A", false, 1},
                                           ItemCase{"ACountOfZeroIsEmpty", "A-0", true, 0},
                                           ItemCase{"AboveTheCapacityStaysAsRead", "A-7", false, 7},
                                           ItemCase{"AnUnreadableCountIsOne", "A-x", false, 1},
                                           ItemCase{"AnEmptyItemIsEmpty", "-0", true, 0}),
                         [](const ::testing::TestParamInfo<ItemCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(BagContainerTest, SevenIdsOnAnEmptySlotPutFiveAndLeaveTwo) {
    bag.Init("");
    std::vector<std::string> ids(7, "X");
    BagSlot* slot = bag.TryAddTo(ids, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Count(), 5);
    EXPECT_EQ(ids.size(), 2u);
    // Five ids moved, but the whole move is announced once.
    EXPECT_EQ(changes, 1);
}

TEST_F(BagContainerTest, TheLowestIdGoesFirst) {
    bag.Init("");
    // Y stands first in the vector, yet X sorts lower, so both X go in and Y stays behind.
    std::vector<std::string> ids{"Y", "X", "X"};
    BagSlot* slot = bag.TryAddTo(ids, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ThingId(), "X");
    EXPECT_EQ(slot->Count(), 2);
    EXPECT_EQ(ids, std::vector<std::string>{"Y"});
}

TEST_F(BagContainerTest, AFullSlotOrAnotherIdTakesNothingAndTellsNothing) {
    // Slot 0 already holds five A, and slot 1 holds B, which an A cannot join. Index 8 is one past
    // the last slot and gives null.
    bag.Init("A-5,B-1,-0,-0,-0,-0,-0,-0");
    std::vector<std::string> ids{"A"};
    (void)bag.TryAddTo(ids, 0);
    (void)bag.TryAddTo(ids, 1);
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bag.TryAddTo(ids, 8), nullptr);
}

TEST_F(BagContainerTest, RemovingMoreThanTheStackEmptiesItAndLeavesTheRest) {
    bag.Init("X-2,-0,-0,-0,-0,-0,-0,-0");
    std::vector<std::string> ids(3, "X");
    BagSlot* slot = bag.TryRemoveFrom(ids, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->IsEmpty());
    // Three asked for, two in the stack: 3 - 2 = 1 id stays with the caller.
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bag.Serialize(), "-0,-0,-0,-0,-0,-0,-0,-0");
}

TEST_F(BagContainerTest, ASlotCutByAListenerIsNotHandedBack) {
    bag.Init("-0,-0,-0,-0,-0,-0,-0,X-1");
    // The listener runs inside TryRemoveFrom and cuts the bag from eight slots to seven. Slot 7 is
    // then gone, so the call must answer null rather than a pointer to it.
    engine::Subscription cut = bag.OnBagChanged.Subscribe([this]() { bag.RemoveSlot(); });
    std::vector<std::string> ids{"X"};
    EXPECT_EQ(bag.TryRemoveFrom(ids, 7), nullptr);
    EXPECT_EQ(bag.SlotCount(), 7);
}

}  // namespace
}  // namespace tarnvale::test
