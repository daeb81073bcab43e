// The things manager in a scene: its templates and tables, the copies it
// hands out, the menu inventory and the bag it stores, its locks and the
// swap between two slot widgets.
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CharacterClassEnum.h"
#include "foundation/flow/TimerManager.h"
#include "items/BagContainer.h"
#include "items/BagSlot.h"
#include "items/Inventory.h"
#include "items/ThingBottle.h"
#include "items/ThingEquipment.h"
#include "items/ThingWeapon.h"
#include "items/ThingsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/things/IThingSlot.h"
#include "tests/support/SceneFixture.h"
#include "units/SelectHeroManager.h"

namespace tarnvale::test {
namespace {

// The columns stand in the order the item's Init reads them, with strength and agility as the two
// parameter pairs. The text ends in a line break so that a test can append its rows directly.
constexpr const char* kThingsHeader =
    "id,available,class,mage,range,rogue,warrior,rank,level,damage,str,strCalc,agi,agiCalc\n";

class ThingsManagerSceneTest : public SceneFixture {
protected:
    // The manager is left out on purpose of this set-up: tests first write tables, register
    // template files or store a player's texts, and then call MakeManager, so that the manager
    // finds them when it reads.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
    }

    // The instance is dereferenced without a check, so this may be called once SetUp has created
    // the Players object.
    PlayersManager& Players() { return *PlayersManager::Instance(); }
    static HeroType Selected() { return SelectHeroManager::SelectedHeroType(); }

    static void WriteTable(const std::string& name, const std::string& text) {
        // Opening the file replaces a table of the same name. Binary mode keeps "\n" as one byte
        // on each platform, and the temporary stream closes at the end of the statement, so the
        // table is complete on disk when the function returns.
        std::ofstream(engine::Application::DataFolder() / (name + ".csv"), std::ios::binary) << text;
    }

    // A template file for the id, of kind T.
    template <class T>
    static void RegisterFile(const char* id, InventoryType type, int minHeroLevel = 0) {
        typename T::Settings settings;
        settings.thingId = id;
        settings.thingType = type;
        settings.minHeroLevel = minHeroLevel;
        engine::Template templ;
        templ.name = id;
        // The settings are captured by value because the builder runs later, when a copy of the
        // template is made and this function's locals are gone.
        templ.build = [settings](engine::GameObject& root) { root.AddComponent<T>(settings); };
        engine::Resources::RegisterTemplate(std::string(ThingsManager::kThingsFolder) + id, templ);
    }

    // The pointer kept here is what Child and the tests work through, so this has to run before
    // either of them uses it.
    ThingsManager& MakeManager() {
        manager = &engine::GameObject::Create("Things").AddComponent<ThingsManager>();
        return *manager;
    }

    // A template object authored under a child of the manager.
    template <class T = ThingRing>
    T& AddTemplate(engine::GameObject& parent, const char* id, InventoryType type = InventoryType::Jewels) {
        // Unlike RegisterFile, which makes a template that can be built by name, this puts a live
        // object into the scene below the given parent.
        ThingBase::Settings settings;
        settings.thingId = id;
        settings.thingType = type;
        return engine::GameObject::Create(id, &parent.GetTransform()).AddComponent<T>(settings);
    }
    engine::GameObject& Child(const char* name) {
        return engine::GameObject::Create(name, &manager->GetGameObject().GetTransform());
    }

    // A fragment of the message is enough, and it may appear in any line captured so far, so a
    // match does not tell which call logged it.
    bool Logged(const std::string& text) {
        for (const auto& line : LogCapture().Lines()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    ThingsManager* manager = nullptr;
};

TEST_F(ThingsManagerSceneTest, TemplatesUnderEveryChildRegisterAndTheTablesFillThem) {
    // A gets class 3 (Legend) and strength 4, added. D has a row but no template object, and the
    // last row has no id; neither may become a template.
    WriteTable("things", std::string(kThingsHeader) + "A,1,3,0,1,0,0,2,1,0,4,0\nD,1,1,0,1,0,0,0,0,0,9,0\n,1\n");
    // The row reads: while B is carried, A gets 3 more strength. The extra damage cell between
    // them is empty.
    WriteTable("things_references", "id,required,extra,str\nA,B,,3\n");
    MakeManager();
    // The children are added after the manager exists, so its set of templates must not be settled
    // at creation. They sit under two different children to show that the search is not limited to
    // the first.
    engine::GameObject& first = Child("First");
    AddTemplate(first, "A");
    AddTemplate(first, "B");
    AddTemplate(Child("Second"), "C");
    const auto& templates = manager->ThingTemplates();
    ASSERT_EQ(templates.size(), 3u);
    EXPECT_EQ(manager->GetThingClassByThingId("A"), ThingClassType::Legend);
    EXPECT_TRUE(manager->IsThingAvailableForUse("A"));
    EXPECT_FALSE(manager->IsThingAvailableForUse("B"));
    ThingBase* a = manager->GetTemplate("A");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->GetStrength(10, {"A"}), 4);
    // The thing's own 4 plus 3 from the references row, as B is now among the carried ids. The
    // base of 10 plays no part, because the value is added and not multiplied.
    EXPECT_FLOAT_EQ(a->GetStrength(10, {"A", "B"}), 7);
    EXPECT_EQ(manager->GetTemplate("D"), nullptr);
}

struct BadIdCase {
    const char* name;
    const char* id;
};

class ThingsManagerBadIdTest : public ThingsManagerSceneTest, public ::testing::WithParamInterface<BadIdCase> {};

TEST_P(ThingsManagerBadIdTest, IsLoggedAndNotRegistered) {
    MakeManager();
    engine::GameObject& child = Child("Group");
    // A valid template comes first for two reasons: it must survive the bad one beside it, and in
    // the ARepeat case it is the one that already holds the id.
    AddTemplate(child, "Fine");
    AddTemplate(child, GetParam().id);
    const auto& templates = manager->ThingTemplates();
    EXPECT_EQ(templates.size(), 1u);
    EXPECT_TRUE(templates.contains("Fine"));
    EXPECT_TRUE(Logged("not registered"));
}

// Stored texts use some of these characters as separators: "X;3,X;2" for a hero's things and
// "A-1,-0" for the bag. An id containing one of them could not be read back as one id.
INSTANTIATE_TEST_SUITE_P(Ids, ThingsManagerBadIdTest,
                         ::testing::Values(BadIdCase{"AComma", "a,b"}, BadIdCase{"ASemicolon", "a;b"},
                                           BadIdCase{"ADash", "a-b"}, BadIdCase{"ABar", "a|b"}, BadIdCase{"Empty", ""},
                                           BadIdCase{"ARepeat", "Fine"}),
                         [](const ::testing::TestParamInfo<BadIdCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(ThingsManagerSceneTest, ACopyCarriesTheTablesValuesAndIsForgottenWhenDestroyed) {
    WriteTable("things", std::string(kThingsHeader) + "Ring,1,2,0,0,0,1,0,0,0,6,0\n");
    RegisterFile<ThingRing>("Ring", InventoryType::Jewels);
    MakeManager();
    // No template object stands under the manager here, so the thing has to come from the
    // registered template file. Its settings hold neither class nor strength; both reach the copy
    // from the table row.
    ThingBase* copy = manager->GetThing("Ring", nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGameObject().Name(), "Ring_instance");
    EXPECT_EQ(copy->ThingClass(), ThingClassType::Epic);
    EXPECT_FLOAT_EQ(copy->GetStrength(1, {"Ring"}), 6);
    EXPECT_EQ(manager->InstanceCount(), 1);
    copy->Destroy();
    // The count must fall at once: no frame runs between the destruction and this check.
    EXPECT_EQ(manager->InstanceCount(), 0);
}

// ---- the menu inventory and the stored text ----

TEST_F(ThingsManagerSceneTest, StoredStacksLoadAsOneFullStackFirst) {
    RegisterFile<ThingBottle>("X", InventoryType::Bottles);
    // The hero's text lists id and count with ';' and separates entries with ','. Two entries may
    // name the same id; here 3 + 2 are loaded as one stack of 5 in slot 5, and slot 6 stays empty.
    Players().SetHeroThings(Selected(), "X;3,X;2");
    MakeManager();
    Inventory& inventory = manager->Inventory();
    EXPECT_EQ(inventory.Slots()[5].Count(), 5);
    EXPECT_EQ(inventory.Slots()[6].Count(), 0);
    // Loading stores nothing; the next change does.
    EXPECT_EQ(Players().GetHeroThings(Selected()), "X;3,X;2");
    // Removing one is the change that triggers the store, and the new text comes from the slots:
    // one merged entry of 4 replaces the two old ones.
    ASSERT_TRUE(inventory.TryRemove("X"));
    EXPECT_EQ(Players().GetHeroThings(Selected()), "X;4");
}

TEST_F(ThingsManagerSceneTest, ThingsThatCannotBeCarriedStayInTheStoredText) {
    RegisterFile<ThingBottle>("X", InventoryType::Bottles);
    RegisterFile<ThingRing>("High", InventoryType::Jewels, 30);
    // Each entry fails in its own way: of 11 bottles 10 find room, High asks for level 30, and
    // Gone has no template.
    Players().SetHeroThings(Selected(), "X;11,High;1,Gone;2");
    MakeManager();
    Inventory& inventory = manager->Inventory();
    EXPECT_EQ(inventory.GetAllThings().size(), 10u);
    ASSERT_TRUE(inventory.TryRemove("X"));
    // Nine bottles are still carried and the one that never fitted is added back, which makes 10.
    // High and Gone keep their counts although neither was in the inventory. Comparing the counts
    // as a map leaves the order of the entries open.
    EXPECT_EQ(ThingsManager::CountThings(Players().GetHeroThings(Selected())).counts,
              (std::map<std::string, int>{{"X", 10}, {"High", 1}, {"Gone", 2}}));
    EXPECT_TRUE(Logged("they stay stored"));
}

TEST_F(ThingsManagerSceneTest, AnEntryWhoseCountDoesNotReadIsLoggedAndWrittenBackAsItStood) {
    RegisterFile<ThingBottle>("X", InventoryType::Bottles);
    RegisterFile<ThingRing>("Ring", InventoryType::Jewels);
    // One count is not a number and the other is negative. X appears in both a readable and an
    // unreadable entry, so entries must be judged one by one and not by their id.
    Players().SetHeroThings(Selected(), "X;2,Ring;x,X;-3");
    MakeManager();
    Inventory& inventory = manager->Inventory();
    // Neither unreadable entry became a thing, not even one.
    EXPECT_EQ(inventory.GetAllThings().size(), 2u);
    EXPECT_TRUE(Logged("'Ring;x'"));
    EXPECT_TRUE(Logged("'X;-3'"));
    EXPECT_TRUE(Logged("stays stored as it is"));
    ASSERT_TRUE(inventory.TryRemove("X"));
    // Readable stacks are written first and the unreadable entries follow, character for
    // character.
    EXPECT_EQ(Players().GetHeroThings(Selected()), "X;1,Ring;x,X;-3");
    // Read again, the entries are kept once, not once a reading.
    PlayersManager::OnCurrentPlayerChanged.Raise();
    Inventory& again = manager->Inventory();
    ASSERT_EQ(again.GetAllThings().size(), 1u);
    ASSERT_TRUE(again.TryRemove("X"));
    // With the last X gone its entry disappears instead of staying as "X;0", and the two kept
    // entries still stand there once each.
    EXPECT_EQ(Players().GetHeroThings(Selected()), "Ring;x,X;-3");
}

// ---- what a bag slot and the description panel ask of a thing ----

struct ThingFitCase {
    const char* name;
    int heroLevel;
    int minHeroLevel;
    // A mask of class flags. Zero allows no class at all; it does not mean that there is no
    // restriction.
    int validHeroes;
    HeroType requiredHero;
    // The two answers are separate: a thing can fit the hero's level and not the class, or the
    // reverse.
    bool byLevel;
    bool byClass;
};

class ThingsManagerFitTest : public ThingsManagerSceneTest, public ::testing::WithParamInterface<ThingFitCase> {};

// A ring template of the given level and classes, under the manager.
ThingRing& AddThingProbe(engine::GameObject& group, int minHeroLevel, int validHeroes, HeroType requiredHero) {
    ThingRing::Settings settings;
    // The id has to match the one in the bag slot's text, "Probe-2". The values come from the
    // settings, as these tests write no table.
    settings.thingId = "Probe";
    settings.thingType = InventoryType::Jewels;
    settings.minHeroLevel = minHeroLevel;
    settings.validHeroes = validHeroes;
    settings.requiredHeroType = requiredHero;
    return engine::GameObject::Create("Probe", &group.GetTransform()).AddComponent<ThingRing>(settings);
}

// The selected hero is the Hawk, a ranger.
TEST_P(ThingsManagerFitTest, ABagSlotAnswersForTheSelectedHero) {
    const ThingFitCase& tested = GetParam();
    Players().SetLastSelectHero(HeroType::Hawk);
    (void)Players().SetHeroLevel(HeroType::Hawk, tested.heroLevel);
    // The text holds id and count, the form a bag entry is stored in. The same slot object is
    // asked before and after the manager exists and answers differently, so it must look the thing
    // up when asked and not remember a result from its construction.
    const BagSlot slot("Probe-2");
    // Without a manager nothing is known of the thing.
    EXPECT_FALSE(slot.ThingAvailableByLevel());
    EXPECT_FALSE(slot.ThingValidByHeroClass());
    MakeManager();
    AddThingProbe(Child("Group"), tested.minHeroLevel, tested.validHeroes, tested.requiredHero);
    EXPECT_EQ(slot.MinHeroesLevel(), tested.minHeroLevel);
    EXPECT_EQ(slot.ThingAvailableByLevel(), tested.byLevel);
    EXPECT_EQ(slot.ThingValidByHeroClass(), tested.byClass);
    // An empty slot holds nothing to lock.
    const BagSlot empty;
    EXPECT_EQ(empty.MinHeroesLevel(), 0);
    EXPECT_FALSE(empty.ThingAvailableByLevel());
    EXPECT_FALSE(empty.ThingValidByHeroClass());
}

constexpr int kProbeRangeAndRogue = static_cast<int>(CharacterClassEnum::Range | CharacterClassEnum::Rogue);
constexpr int kProbeWarriorOnly = static_cast<int>(CharacterClassEnum::Warrior);

// The level limit is inclusive: 4 against 4 fits. A required hero outweighs the mask in both
// directions: mask 15 contains the Hawk's class, yet the Fox's thing is refused, while the Hawk's
// own thing fits with a mask that names warriors alone.
INSTANTIATE_TEST_SUITE_P(
    Things, ThingsManagerFitTest,
    ::testing::Values(ThingFitCase{"TheLevelReached", 4, 4, kProbeRangeAndRogue, HeroType::None, true, true},
                      ThingFitCase{"OneLevelShort", 3, 4, kProbeRangeAndRogue, HeroType::None, false, true},
                      ThingFitCase{"AnotherClass", 9, 1, kProbeWarriorOnly, HeroType::None, true, false},
                      ThingFitCase{"NoClassAtAll", 9, 1, 0, HeroType::None, true, false},
                      ThingFitCase{"AnotherHerosOwnThing", 9, 1, 15, HeroType::Fox, true, false},
                      ThingFitCase{"TheHerosOwnThingOverItsClasses", 9, 1, kProbeWarriorOnly, HeroType::Hawk, true,
                                   true}),
    [](const ::testing::TestParamInfo<ThingFitCase>& tested) { return std::string(tested.param.name); });

struct RequiredClassesCase {
    const char* name;
    int validHeroes;
    HeroType requiredHero;
    // Listed in the order the text should name them. Left empty when a hero is required, because
    // the test then does not read it.
    std::vector<CharacterClassEnum> classes;
};

class ThingsManagerRequiredClassesTest : public ThingsManagerSceneTest,
                                         public ::testing::WithParamInterface<RequiredClassesCase> {};

TEST_P(ThingsManagerRequiredClassesTest, NamesTheClassesInTheirOrderOrTheOneHero) {
    const RequiredClassesCase& tested = GetParam();
    MakeManager();
    AddThingProbe(Child("Group"), 1, tested.validHeroes, tested.requiredHero);
    std::string expected;
    // A required hero replaces the class list completely, so the hero's name stands alone even if
    // the mask names classes.
    if (tested.requiredHero != HeroType::None) {
        expected = LocalizationExtentions::Localized(tested.requiredHero);
    } else {
        for (CharacterClassEnum type : tested.classes) {
            // Names are joined by a bare comma, with no space and none at the end. No class gives
            // an empty text.
            if (!expected.empty()) expected += ",";
            expected += LocalizationExtentions::Localized(type);
        }
    }
    EXPECT_EQ(manager->GetThingRequiredClasses("Probe"), expected);
}

// 15 is the four flags together, 1 + 2 + 4 + 8. Their names follow the order of the table's
// columns: mage, range, rogue, warrior.
INSTANTIATE_TEST_SUITE_P(
    Things, ThingsManagerRequiredClassesTest,
    ::testing::Values(RequiredClassesCase{"TwoClasses",
                                          kProbeRangeAndRogue,
                                          HeroType::None,
                                          {CharacterClassEnum::Range, CharacterClassEnum::Rogue}},
                      RequiredClassesCase{"EveryClassInItsOrder",
                                          15,
                                          HeroType::None,
                                          {CharacterClassEnum::Mage, CharacterClassEnum::Range,
                                           CharacterClassEnum::Rogue, CharacterClassEnum::Warrior}},
                      RequiredClassesCase{"NoClass", 0, HeroType::None, {}},
                      RequiredClassesCase{"TheOneHeroOverItsClasses", 15, HeroType::Fox, {}}),
    [](const ::testing::TestParamInfo<RequiredClassesCase>& tested) { return std::string(tested.param.name); });

TEST_F(ThingsManagerSceneTest, TheRequiredClassesOfAnUnknownThingAreNoneAndLogged) {
    MakeManager();
    // An unknown id gives the same empty text as a thing without classes, so the log line is what
    // tells the two apart.
    EXPECT_EQ(manager->GetThingRequiredClasses("NoSuchThing"), "");
    EXPECT_TRUE(Logged("NoSuchThing"));
}

// ---- the bag ----

TEST_F(ThingsManagerSceneTest, ARowAddedByTheShopsHandlerIsStored) {
    MakeManager();
    BagContainer& bag = manager->Bag();
    // The handler enlarges the bag while the bag is still announcing its change. The store
    // belonging to that change must not write the smaller bag over the larger one.
    engine::Subscription shop = manager->OnBagChanged.Subscribe([this]() { manager->AddBugSlots(4); });
    std::vector<std::string> ids{"A"};
    (void)bag.TryAddTo(ids, 0);
    EXPECT_EQ(Players().ShopBugCount(), 12);
    // ItemCount counts the entries of the text, empty slots included, so it has to equal the
    // stored number of slots even though the bag holds a single thing.
    EXPECT_EQ(BagContainer::ItemCount(Players().BagThings()), 12);
    EXPECT_EQ(Players().BagThings().substr(0, 4), "A-1,");
}

TEST_F(ThingsManagerSceneTest, AnotherPlayersBagIsReadWithItsOwnSize) {
    MakeManager();
    std::vector<std::string> ids{"A", "A"};
    (void)manager->Bag().TryAddTo(ids, 0);
    // The next player has twelve slots and one thing.
    Players().SetShopBugCount(12);
    // Eleven empty entries put B in the twelfth slot, the last one. Reading the text with a
    // smaller size would lose B.
    Players().SetBagThings("-0,-0,-0,-0,-0,-0,-0,-0,-0,-0,-0,B-1");
    PlayersManager::OnCurrentPlayerChanged.Raise();
    // The bag is fetched again after the player change. It must show the new player's text alone,
    // without the two A of the player before.
    BagContainer& bag = manager->Bag();
    EXPECT_EQ(bag.SlotCount(), 12);
    EXPECT_FALSE(bag.Contains("A"));
    EXPECT_TRUE(bag.Contains("B"));
}

TEST_F(ThingsManagerSceneTest, AStoredBagOfAnotherSizeIsReadWholeAndItsSizeKept) {
    // Twelve entries are stored without setting a matching slot count. The length of the text
    // decides, and the count found there is written back to the player, so that nothing in the
    // last slots is cut off.
    Players().SetBagThings("-0,-0,-0,-0,-0,-0,-0,-0,-0,-0,-0,B-1");
    MakeManager();
    EXPECT_TRUE(manager->Bag().Contains("B"));
    EXPECT_EQ(manager->BagSlotCount(), 12);
    EXPECT_EQ(Players().ShopBugCount(), 12);
}

// ---- locks ----

TEST_F(ThingsManagerSceneTest, ASecondLockRestartsTheFirst) {
    MakeManager();
    manager->LockThing("X", 10);
    RunFor(4);
    const ThingsManager::LockedThing* lock = manager->GetLockedThing("X");
    // GetLockedThing gives null when there is no lock, so this must stop the test before the
    // pointer is used.
    ASSERT_NE(lock, nullptr);
    EXPECT_NEAR(lock->RemainingTime(), 6, 0.1);
    manager->LockThing("X", 10);
    // The second lock ends 10 seconds after it was taken. At 9.8 it must still hold; had the first
    // lock's timer kept running, it would have released the thing after 6. The next 0.4 seconds
    // pass the end.
    RunFor(9.8f);
    EXPECT_NE(manager->GetLockedThing("X"), nullptr);
    RunFor(0.4f);
    EXPECT_EQ(manager->GetLockedThing("X"), nullptr);
}

TEST_F(ThingsManagerSceneTest, ALockWithoutTimeTakesNone) {
    MakeManager();
    // A time of zero must not create a lock, not even for a moment: the thing is asked for before
    // time moves on.
    manager->LockThing("X", 0);
    EXPECT_EQ(manager->GetLockedThing("X"), nullptr);
    EXPECT_TRUE(Logged("takes none"));
}

// ---- the swap ----

// A widget's stack: refuses what does not fit, and the one id it is told to.
class StackSlot final : public IThingSlot {
public:
    StackSlot(std::string id, int count, int capacity) : id_(std::move(id)), count_(count), capacity_(capacity) {}
    void UpdateSlot(bool /*immediately*/) override {}
    // The id is hidden once the stack is empty, although the field keeps it. A slot built as "B"
    // with count 0 therefore counts as an empty slot.
    std::string ThingId() const override { return count_ > 0 ? id_ : std::string(); }
    InventoryType ThingType() const override { return static_cast<InventoryType>(0); }
    bool IsSelected() const override { return false; }
    void SetIsSelected(bool /*selected*/) override {}
    bool SupportType(InventoryType /*type*/) const override { return true; }
    ui::Sprite* Icon() const override { return nullptr; }
    int Count() const override { return count_; }
    int Capacity() const override { return capacity_; }
    int TryAdd(std::string_view id, int count) override {
        // The return value is the part that was not taken, so handing back the full count means
        // refusal. Ids are compared while something is in the slot; an emptied slot accepts a
        // different id.
        if (id == refusedId || (count_ > 0 && id != id_)) return count;
        id_ = std::string(id);
        // Takes what fits: 3 offered to an empty slot of capacity 1 takes 1 and returns 2. This
        // relies on the count never being above the capacity, or the amount taken would be
        // negative.
        const int taken = std::min(count, capacity_ - count_);
        count_ += taken;
        return count - taken;
    }
    int TryRemove(std::string_view id, int count) override {
        // As with TryAdd, the result is what could not be handled. Asking for 5 from a stack of 3
        // removes 3 and returns 2.
        if (id != id_) return count;
        const int taken = std::min(count, count_);
        count_ -= taken;
        return count - taken;
    }
    // This is no part of IThingSlot, so code that sees the slot through the interface learns of
    // the refusal when TryAdd returns the full count.
    std::string refusedId;

private:
    std::string id_;
    int count_;
    int capacity_;
};

struct SwapCase {
    const char* name;
    int toCount;
    int toCapacity;
    bool swaps;
};

class ThingsManagerSwapTest : public SceneFixture, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(ThingsManagerSwapTest, MovesBothStacksOrNothing) {
    StackSlot from("A", 3, 5);
    StackSlot to("B", GetParam().toCount, GetParam().toCapacity);
    EXPECT_EQ(ThingsManager::SwapSlotContent(from, to), GetParam().swaps);
    if (GetParam().swaps) {
        EXPECT_EQ(to.ThingId(), "A");
        EXPECT_EQ(to.Count(), 3);
        // The source now holds the other stack. Its id is not compared, because with a count of 0
        // the slot has become empty and reports no id.
        EXPECT_EQ(from.Count(), GetParam().toCount);
    } else {
        EXPECT_EQ(from.ThingId(), "A");
        EXPECT_EQ(from.Count(), 3);
        EXPECT_EQ(to.Count(), GetParam().toCount);
    }
}

// The source always holds 3 of A in a slot of 5. A target of capacity 1 is refused even when
// empty: moving one of the three would split the stack. An empty target with enough room is a
// valid swap and becomes a plain move.
INSTANTIATE_TEST_SUITE_P(
    Swaps, ThingsManagerSwapTest,
    ::testing::Values(SwapCase{"OneOfBInASlotOfOne", 1, 1, false}, SwapCase{"AnEmptySlotOfOne", 0, 1, false},
                      SwapCase{"AnEmptySlotOfFive", 0, 5, true}, SwapCase{"TwoOfBInASlotOfFive", 2, 5, true}),
    [](const ::testing::TestParamInfo<SwapCase>& tested) { return std::string(tested.param.name); });

TEST(ThingsManagerSwapUndoTest, ATargetThatRefusesTheStackLeavesBothAsTheyWere) {
    StackSlot from("A", 3, 5);
    StackSlot to("B", 2, 5);
    // Both stacks fit by their counts, so the refusal comes in the middle of the swap. Whatever
    // was taken out by then has to be put back, the 3 of A as well as the 2 of B.
    to.refusedId = "A";
    EXPECT_FALSE(ThingsManager::SwapSlotContent(from, to));
    EXPECT_EQ(from.ThingId(), "A");
    EXPECT_EQ(from.Count(), 3);
    EXPECT_EQ(to.ThingId(), "B");
    EXPECT_EQ(to.Count(), 2);
}

TEST(ThingsManagerSwapUndoTest, TheSameIdNeverSwaps) {
    StackSlot from("A", 3, 5);
    StackSlot to("A", 1, 5);
    // The 3 and the 1 would fit together in one slot, but merging is not a swap. An empty source
    // is refused too, while an empty target is allowed above.
    EXPECT_FALSE(ThingsManager::CanSwapSlotContent(from, to));
    StackSlot empty("", 0, 5);
    EXPECT_FALSE(ThingsManager::CanSwapSlotContent(empty, to));
}

// ---- free slots ----

TEST_F(ThingsManagerSceneTest, WithoutAShopTheMenuInventoryAnswersTheFreeSlotQuestions) {
    RegisterFile<ThingRing>("Ring", InventoryType::Jewels);
    MakeManager();
    engine::GameObject& child = Child("Group");
    AddTemplate(child, "Ring");
    EXPECT_FALSE(manager->IsInventoryFull());
    EXPECT_FALSE(manager->IsHeroNeedAnyThing("Ring", InventoryType::Weapons));
    EXPECT_TRUE(manager->IsHeroNeedAnyThing("Ring", InventoryType::Jewels));
    Inventory& inventory = manager->Inventory();
    // One slot for each of these five types; the loop fills them one at a time.
    const std::vector<InventoryType> equipment{InventoryType::Weapons, InventoryType::Clothes, InventoryType::Armors,
                                               InventoryType::Jewels, InventoryType::Shoes};
    for (InventoryType type : equipment) {
        // Asked before each add, so at least one of the five is still free. Which one is named
        // first is left open.
        const InventoryType free = manager->GetEmptySlotInventoryType();
        EXPECT_NE(std::find(equipment.begin(), equipment.end(), free), equipment.end());
        ThingBase::Settings settings;
        // The type's number makes each id different, so each thing needs a slot of its own. All
        // are ThingRing components; the type in the settings is what varies.
        settings.thingId = std::string("thing") + std::to_string(static_cast<int>(type));
        settings.thingType = type;
        ASSERT_TRUE(inventory.TryAdd(engine::GameObject::Create("t").AddComponent<ThingRing>(settings), nullptr));
    }
    // Full refers to the equipment slots: nothing was put into the bottle slots, and the answer is
    // still true. With none of the five types free, Scrolls is the answer for the empty slot.
    EXPECT_TRUE(manager->IsInventoryFull());
    EXPECT_EQ(manager->GetEmptySlotInventoryType(), InventoryType::Scrolls);
    EXPECT_TRUE(manager->IsHeroNeedAnyThing("Ring", InventoryType::Weapons));
}

}  // namespace
}  // namespace tarnvale::test
