/*
 * Checks the answers that the slot interface works out by itself from a slot's id, count and
 * capacity. A minimal slot supplies fixed values, and one parameterised test runs over a table of
 * cases, comparing each derived answer with the expected one. Capacity 0 stands for an unbound
 * slot.
 */
#include "screens/things/IThingSlot.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

// Only the counts and the id: the rest comes from the interface.
class CountsOnlySlot final : public IThingSlot {
public:
    CountsOnlySlot(std::string id, int count, int capacity) : id_(std::move(id)), count_(count), capacity_(capacity) {}
    void UpdateSlot(bool /*immediately*/) override {}
    std::string ThingId() const override { return id_; }
    InventoryType ThingType() const override { return static_cast<InventoryType>(0); }
    // Adding and removing change nothing in the slot, so the counts given to the constructor hold
    // for the whole test.
    int TryAdd(std::string_view /*id*/, int count) override { return count; }
    int TryRemove(std::string_view /*id*/, int count) override { return count; }
    bool IsSelected() const override { return false; }
    void SetIsSelected(bool /*selected*/) override {}
    bool SupportType(InventoryType /*type*/) const override { return false; }
    ui::Sprite* Icon() const override { return nullptr; }
    int Count() const override { return count_; }
    int Capacity() const override { return capacity_; }

private:
    std::string id_;
    int count_;
    int capacity_;
};

// The table fills this by position, so a reordered field would silently change the meaning of the
// rows where types agree.
struct SlotCountsCase {
    const char* name;
    const char* id;
    int count;
    int capacity;
    bool empty;
    bool freeSpace;
    int freeCount;
    bool containsSword;
};

class IThingSlotTest : public ::testing::TestWithParam<SlotCountsCase> {};

TEST_P(IThingSlotTest, TheTestsFollowFromTheCountsAndAnUnboundSlotAnswersFalse) {
    const SlotCountsCase& c = GetParam();
    const CountsOnlySlot slot(c.id, c.count, c.capacity);
    // A count of 0 is not enough: with capacity 0 the slot is unbound and does not count as empty,
    // while 0 of 5 does.
    EXPECT_EQ(slot.IsEmpty(), c.empty);
    EXPECT_EQ(slot.HaveFreeSpace(), c.freeSpace);
    // Capacity less count: 3 of 5 leaves 2, and 1 of 1 leaves 0, which also means no free space.
    EXPECT_EQ(slot.FreeSpaceCount(), c.freeCount);
    EXPECT_EQ(slot.Contains("sword"), c.containsSword);
    EXPECT_FALSE(slot.Contains(""));
}

// The name field becomes part of the test's name, so it must be unique and hold only characters
// that are valid there.
INSTANTIATE_TEST_SUITE_P(Table, IThingSlotTest,
                         ::testing::Values(SlotCountsCase{"Unbound", "", 0, 0, false, false, 0, false},
                                           SlotCountsCase{"BoundAndEmpty", "", 0, 5, true, true, 5, false},
                                           SlotCountsCase{"PartStack", "sword", 3, 5, false, true, 2, true},
                                           SlotCountsCase{"Full", "sword", 1, 1, false, false, 0, true},
                                           SlotCountsCase{"AnotherThing", "bottle", 4, 5, false, true, 1, false}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tarnvale
