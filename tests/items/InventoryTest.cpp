// The inventory's placement and removal, its stat layer and the stored
// hero-things text it is written to and read from.
#include "items/Inventory.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/ThingBottle.h"
#include "items/ThingEquipment.h"
#include "items/ThingWeapon.h"
#include "items/ThingsManager.h"
#include "platform/engine/GameObject.h"
#include "tests/abilities/StatChainSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// Fills an Inventory of seven slots over a fixed stat layer and checks what adding and removing
// things does to the stacks, the change notices and the stats. The fixture makes things as
// components of fresh game objects, hands them to TryAdd and counts the notices in changes, which
// tests set back to zero once their setup is done. Weapons and rings get their stats from rows
// built of plain cells. The closing tests write carried things as stored text and read such texts
// back into counts per id.
CsvRow InventoryRow(std::initializer_list<const char*> cells) {
    CsvRow row;
    for (const char* cell : cells) row.emplace_back(cell);
    return row;
}

class InventoryTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        inner = std::make_shared<FixedLayer>();
        inventory = std::make_unique<Inventory>(Inventory::HeroSlots(), LayerRef<IParametersContainer>(inner));
        changed = inventory->OnInventoryChanged.Subscribe([this](Inventory&) { ++changes; });
    }
    void TearDown() override {
        // Drop the subscription while the inventory it came from still exists, and the inventory
        // before the base fixture takes the scene down.
        changed = {};
        inventory.reset();
        SceneFixture::TearDown();
    }

    // The component belongs to its game object, so the caller gets a reference and owns nothing.
    // Each call makes a new object, even for an id used before, which is how the stacks are built.
    template <class T = ThingBottle>
    T& Make(const char* id, InventoryType type = InventoryType::Bottles) {
        typename T::Settings settings;
        settings.thingId = id;
        settings.thingType = type;
        return engine::GameObject::Create(id).AddComponent<T>(settings);
    }
    void Add(const char* id, int count, int slot = -1) {
        // ASSERT_TRUE ends this helper and not the test that called it, so after a failed add the
        // test still runs on.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(inventory->TryAdd(Make(id), nullptr, slot));
    }
    // One entry per slot in slot order, with 0 for an empty slot, so a comparison also fixes where
    // a thing went.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const InventorySlot& slot : inventory->Slots()) counts.push_back(slot.Count());
        return counts;
    }

    std::shared_ptr<FixedLayer> inner;
    std::unique_ptr<Inventory> inventory;
    engine::Subscription changed;
    int changes = 0;
};

// Naming slots 5 and 6 sets up stacks of 2 and 4. An add without a slot raises the 4 to 5, and a
// removal by id lowers the 2 to 1.
TEST_F(InventoryTest, ABottleJoinsTheFullerStackAndLeavesTheSmallerOne) {
    Add("X", 2, 5);
    Add("X", 4, 6);
    changes = 0;
    ASSERT_TRUE(inventory->TryAdd(Make("X"), nullptr));
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0, 2, 5}));
    ASSERT_TRUE(inventory->TryRemove("X"));
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0, 1, 5}));
    EXPECT_EQ(changes, 2);
}

TEST_F(InventoryTest, ARemovedThingIsDestroyedWithItsObject) {
    ThingBottle& bottle = Make("X");
    ASSERT_TRUE(inventory->TryAdd(bottle, nullptr));
    engine::Ref<ThingBottle> held(&bottle);
    bool announced = false;
    engine::Subscription gone = bottle.OnDestroyInstance.Subscribe([&](ThingBase&) { announced = true; });
    ASSERT_TRUE(inventory->TryRemove(bottle));
    EXPECT_TRUE(announced);
    // The handle is read after a step, so the object need not be gone inside TryRemove itself.
    Step();
    EXPECT_FALSE(held);
    EXPECT_FALSE(inventory->TryRemove("X"));
}

struct RefusalCase {
    const char* name;
    InventoryType type;
    int slot;
    int minHeroLevel;
};

class InventoryRefusalTest : public InventoryTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(InventoryRefusalTest, ChangesNothingAndRaisesNothing) {
    ASSERT_TRUE(inventory->TryAdd(Make<ThingWeapon>("old", InventoryType::Weapons), nullptr));
    changes = 0;
    ThingBase::Settings settings;
    settings.thingId = "new";
    settings.thingType = GetParam().type;
    settings.minHeroLevel = GetParam().minHeroLevel;
    // The component is a ThingRing in every case, for weapons and books too; the type in its
    // settings is what varies.
    ThingRing& thing = engine::GameObject::Create("new").AddComponent<ThingRing>(settings);
    EXPECT_FALSE(inventory->TryAdd(thing, nullptr, GetParam().slot));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(inventory->GetAllThings().size(), 1u);
}

// Slot 0 already holds the weapon with the id old, so both weapon cases meet a different id there.
// With seven slots the last index is 6, and -1 names no slot.
INSTANTIATE_TEST_SUITE_P(Refusals, InventoryRefusalTest,
                         ::testing::Values(RefusalCase{"ASecondWeapon", InventoryType::Weapons, -1, 0},
                                           RefusalCase{"AnotherIdInTheWeaponSlot", InventoryType::Weapons, 0, 0},
                                           RefusalCase{"ARingInTheShoeSlot", InventoryType::Jewels, 4, 0},
                                           RefusalCase{"ASlotPastTheLast", InventoryType::Jewels, 7, 0},
                                           RefusalCase{"BooksFitNoSlot", InventoryType::Books, -1, 0},
                                           RefusalCase{"AboveTheHerosLevel", InventoryType::Jewels, -1, 2}),
                         [](const ::testing::TestParamInfo<RefusalCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(InventoryTest, RemovingAllOfAnIdThatIsNotCarriedStillAnnounces) {
    Add("X", 1);
    changes = 0;
    // TryRemove returns false for an id that is not carried; TryRemoveAll returns true and raises
    // one notice.
    EXPECT_TRUE(inventory->TryRemoveAll("Y"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(inventory->GetAllThings().size(), 1u);
}

TEST_F(InventoryTest, AWeaponsShareAndARingsBonusAddOnTheSameBase) {
    inner->Set(Stat::Damage, 40);
    EXPECT_FLOAT_EQ(inventory->Damage(), 40);
    EXPECT_FLOAT_EQ(inventory->AdditionalDamage(), 0);
    ThingWeapon& sword = Make<ThingWeapon>("sword", InventoryType::Weapons);
    CsvRow swordRow = InventoryRow({"sword", "1", "0", "0", "1", "1", "1", "0", "0", "3"});
    swordRow.resize(26);
    swordRow[24] = "0.25";
    // With 1 here the 0.25 acts as a share of the base, while the 0 in the ring's row makes its 5
    // a flat bonus.
    swordRow[25] = "1";
    sword.Init(swordRow);
    ThingRing& ring = Make<ThingRing>("ring", InventoryType::Jewels);
    CsvRow ringRow = InventoryRow({"ring", "1", "0", "0", "1", "1", "1", "0", "0", "0"});
    ringRow.resize(26);
    ringRow[24] = "5";
    ringRow[25] = "0";
    ring.Init(ringRow);
    // The ring's extra damage counts while the sword is carried with it.
    ring.AddConditionalParameter(InventoryRow({"ring", "sword", "2"}));
    ASSERT_TRUE(inventory->TryAdd(ring, nullptr));
    EXPECT_FLOAT_EQ(inventory->AdditionalDamage(), 0);
    ASSERT_TRUE(inventory->TryAdd(sword, nullptr));
    // 40 + 40 * 0.25 + 5 = 55. The share is taken of the base 40 alone; with the ring's 5 counted
    // first it would be 45 * 1.25 = 56.25.
    EXPECT_FLOAT_EQ(inventory->Damage(), 55);
    // 3 from the sword's row and 2 from the ring's condition.
    EXPECT_FLOAT_EQ(inventory->AdditionalDamage(), 5);
    // The ring was added first, so the ids come in slot order and not in the order of adding.
    EXPECT_EQ(inventory->AllThingsIds(), (std::vector<std::string>{"sword", "ring"}));
}

TEST_F(InventoryTest, TheWriterCountsIdsInTheOrderTheyAreMet) {
    ThingWeapon& sword = Make<ThingWeapon>("sword", InventoryType::Weapons);
    ASSERT_TRUE(inventory->TryAdd(sword, nullptr));
    Add("X", 2);
    Add("Y", 1);
    EXPECT_EQ(ThingsManager::FormatThings(inventory->GetAllThings()), "sword;1,X;2,Y;1");
    EXPECT_EQ(ThingsManager::FormatThings({}), "");
}

struct ReadCase {
    const char* name;
    const char* text;
    std::map<std::string, int> things;
};

class HeroThingsReadTest : public SceneFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(HeroThingsReadTest, SkipsEmptyItemsAndAddsRepeatedIds) {
    EXPECT_EQ(ThingsManager::CountThings(GetParam().text).counts, GetParam().things);
}

// An item without a count stands for one, so sword gives 1, and X;2 with X;1 adds up to 3.
INSTANTIATE_TEST_SUITE_P(
    Texts, HeroThingsReadTest,
    ::testing::Values(ReadCase{"TheDefaultHoldsNothing", ",,,,,,", {}},
                      ReadCase{"EmptyItemsAndARepeatedId", ",,sword,X;2,X;1", {{"sword", 1}, {"X", 3}}},
                      ReadCase{"AnEmptyIdAddsNothing", ";4,Y;1", {{"Y", 1}}},
                      ReadCase{"PartsAfterTheCountAreIgnored", "X;2;9", {{"X", 2}}}),
    [](const ::testing::TestParamInfo<ReadCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace tarnvale::test
