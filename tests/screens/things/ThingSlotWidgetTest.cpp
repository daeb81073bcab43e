// The slot widgets of the three screens: what a bound and an unbound widget
// answer, the lock and the highlight, the drop rules (merge, counted move,
// swap, refusals, sale) and the talent tree's widget on the live hero.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "items/Inventory.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"
#include "screens/things/ChooseHeroBagSlot.h"
#include "screens/things/ChooseHeroInventorySlot.h"
#include "screens/things/ShopBagSlot.h"
#include "screens/things/ShopInventorySlot.h"
#include "screens/things/ShopSellBar.h"
#include "screens/things/TalentTreeInventorySlot.h"
#include "screens/things/ThingDescriptionControl.h"
#include "tests/screens/things/ThingSlotsFixture.h"
#include "tests/support/TestHero.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// The hero's inventory: weapon, clothes, armour, jewel, shoes, then two
// slots of scrolls or bottles.
constexpr int kWeapon = 0;
// These are indexes into the hero's inventory and into kMasks; they are not kinds of things.
constexpr int kArmour = 2;
constexpr int kShoes = 4;
constexpr int kBottles = 5;
constexpr int kBottles2 = 6;
// The kinds each inventory slot takes, one bit a kind, in slot order. 96 is 32 + 64, two kinds in
// one slot, which is why the last two slots are interchangeable.
constexpr std::int32_t kMasks[] = {1, 2, 4, 8, 16, 96, 96};

// What a slot holds, for comparing.
struct Held {
    std::string id;
    int count = 0;
    // Compares id and count together, so one check catches a wrong thing as well as a wrong
    // number. An empty slot equals the default value, an empty id and 0.
    bool operator==(const Held&) const = default;
};

// Makes a failed comparison read like "LifeBottle x5".
void PrintTo(const Held& held, std::ostream* os) { *os << held.id << " x" << held.count; }

class ThingSlotWidgetTest : public ThingSlotsFixture {
protected:
    // Creates a widget bound to bag slot `index`. A null id leaves the slot as it is; otherwise
    // the things are added through the widget. Two widgets with the same index would show the same
    // model slot, so each test uses an index once.
    ShopBagSlot& Bag(int index, const char* id = nullptr, int count = 0) {
        BagSlotWidget::Settings settings;
        settings.description = panel_;
        engine::GameObject& object = engine::GameObject::Create("Bag" + std::to_string(index));
        if (index == 0) {
            // The first one shows its lock.
            settings.lockBar = &engine::GameObject::Create("Lock", &object.GetTransform()).AddComponent<ui::Widget>();
            // Set only when slot 0 is built. A test that reads lockInfo_ has to call Bag(0) first,
            // or the pointer is still null.
            lockInfo_ = &engine::GameObject::Create("LockInfo", &object.GetTransform()).AddComponent<ui::Label>();
            settings.lockInfo = lockInfo_;
        }
        ShopBagSlot& slot = object.AddComponent<ShopBagSlot>(settings);
        // Binding comes before adding: an unbound widget hands back everything it is given.
        slot.Init(index, nullptr, nullptr);
        if (id != nullptr) {
            // EXPECT and not ASSERT, because ASSERT needs a function returning void. A remainder
            // here means the test's starting stack is wrong, for example more than five in a bag
            // slot.
            EXPECT_EQ(slot.TryAdd(id, count), 0);
        }
        return slot;
    }
    // Like Bag, for the hero's inventory. Filling goes through the same kind and capacity checks
    // as a drop, so a test cannot start with boots in the weapon slot.
    ShopInventorySlot& Inventory(int index, const char* id = nullptr, int count = 0) {
        InventorySlotWidget::Settings settings;
        settings.description = panel_;
        // Without its mask the widget could not tell which kinds belong to this slot; the index
        // must lie within kMasks.
        settings.typeMask = kMasks[index];
        ShopInventorySlot& slot =
            engine::GameObject::Create("Inventory" + std::to_string(index)).AddComponent<ShopInventorySlot>(settings);
        slot.Init(index, nullptr);
        if (id != nullptr) {
            EXPECT_EQ(slot.TryAdd(id, count), 0);
        }
        return slot;
    }
    // Creates the panel on the first call and returns the same one after that.
    ThingDescriptionControl& Panel() {
        if (panel_ == nullptr) {
            engine::GameObject& object = engine::GameObject::Create("Description");
            ui::Panel::Settings hidden;
            hidden.alpha = 0;
            object.AddComponent<ui::Panel>(hidden);
            panel_ = &object.AddComponent<ThingDescriptionControl>();
        }
        return *panel_;
    }
    void SetUp() override {
        // The panel is made here, before any helper runs, because Bag and Inventory copy panel_
        // into their settings and would otherwise pass null.
        ThingSlotsFixture::SetUp();
        (void)Panel();
    }

    // Reads through the interface, so bag and inventory widgets are compared in the same way.
    static Held Of(const IThingSlot& slot) { return {slot.ThingId(), slot.Count()}; }

    ThingDescriptionControl* panel_ = nullptr;
    ui::Label* lockInfo_ = nullptr;
};

// ---- what a widget answers ----

TEST_F(ThingSlotWidgetTest, AnUnboundWidgetAnswersNothingAndTakesNothing) {
    // Neither widget gets an Init call, so neither has a slot of the model behind it.
    ShopBagSlot& bag = engine::GameObject::Create("Loose").AddComponent<ShopBagSlot>();
    ShopInventorySlot& inventory = engine::GameObject::Create("LooseToo").AddComponent<ShopInventorySlot>();
    // The casts give both pointers one type, which the braced list needs; the same answers are
    // then demanded of both widgets.
    for (IThingSlot* slot : {static_cast<IThingSlot*>(&bag), static_cast<IThingSlot*>(&inventory)}) {
        EXPECT_EQ(slot->ThingId(), "");
        EXPECT_EQ(slot->ThingType(), InventoryType{});
        // An unbound widget is neither empty nor has it free space. Answering true to IsEmpty
        // would make it look like a valid target for a drop.
        EXPECT_FALSE(slot->IsEmpty());
        EXPECT_FALSE(slot->HaveFreeSpace());
        EXPECT_EQ(slot->FreeSpaceCount(), 0);
        EXPECT_EQ(slot->Count(), 0);
        EXPECT_EQ(slot->Capacity(), 0);
        EXPECT_FALSE(slot->Contains("Sword"));
        // All that was asked for comes back as the remainder, so a caller counting by the
        // remainder sees that nothing moved.
        EXPECT_EQ(slot->TryAdd("Sword", 2), 2);
        EXPECT_EQ(slot->TryRemove("Sword", 2), 2);
    }
    // The answers alone do not prove that nothing happened, so the model itself is checked for a
    // stray sword.
    EXPECT_FALSE(Things().Bag().Contains("Sword"));
    EXPECT_TRUE(Things().Inventory().GetAllThings().empty());
}

TEST_F(ThingSlotWidgetTest, ABoundWidgetReadsItsModelAndCountsWhatDidNotFit) {
    ShopBagSlot& bag = Bag(1);
    EXPECT_TRUE(bag.IsEmpty());
    // Five of seven fit and 2 come back: the result is the remainder, not the number taken.
    EXPECT_EQ(bag.TryAdd("LifeBottle", 7), 2) << "a bag slot holds five";
    EXPECT_EQ(Of(bag), (Held{"LifeBottle", 5}));
    EXPECT_EQ(bag.ThingType(), InventoryType::Bottles);
    // Read from the model and not through the widget, which would also pass if the widget kept a
    // count of its own.
    EXPECT_EQ(Things().Bag().Slots()[1].Count(), 5) << "the widget changed the bag itself";
    ShopInventorySlot& weapon = Inventory(kWeapon);
    EXPECT_FALSE(weapon.SupportType(InventoryType::Shoes));
    // The sword fits the mask, so one is equipped and 2 are returned for lack of room.
    EXPECT_EQ(weapon.TryAdd("Sword", 3), 2) << "an equipment slot holds one";
    EXPECT_EQ(weapon.TryAdd("Boots", 1), 1) << "a kind the slot does not take";
    EXPECT_EQ(Things().Inventory().GetAllThings().size(), 1u);
    // Two swords and a pair of boots were refused above. Had any of them been created before the
    // check and then left behind, this count would be higher than one.
    EXPECT_EQ(Things().InstanceCount(), 1) << "a refused thing leaves no copy behind";
    // Nine asked for, five there: 4 are reported as not removed, and the slot ends empty instead
    // of below zero.
    EXPECT_EQ(bag.TryRemove("LifeBottle", 9), 4);
    EXPECT_TRUE(bag.IsEmpty());
}

struct LockCase {
    const char* name;
    const char* thingId;
    bool locked;
    // Compared only for locked rows, so the empty text of the allowed row states nothing about the
    // label.
    const char* text;
};

class ThingSlotLockTest : public ThingSlotWidgetTest, public ::testing::WithParamInterface<LockCase> {};

// The Lion is a warrior of level 1: a shield needs level 3, a cloak is no
// warrior's, a necklace is neither.
TEST_P(ThingSlotLockTest, ShowsTheClassTextBeforeTheLevelText) {
    // Slot 0, since it is the one built with a lock bar and a lock label.
    ShopBagSlot& bag = Bag(0, GetParam().thingId, 1);
    // The lock is worked out in the update, so it has to run between filling the slot and reading
    // the lock.
    bag.UpdateSlot(true);
    EXPECT_EQ(bag.IsLocked(), GetParam().locked);
    if (GetParam().locked) {
        EXPECT_EQ(lockInfo_->Text(), GetParam().text);
    }
}

// The necklace breaks both rules and so fixes their order: the class text wins, because reaching
// the level would not help this hero.
INSTANTIATE_TEST_SUITE_P(Things, ThingSlotLockTest,
                         ::testing::Values(LockCase{"Allowed", "Sword", false, ""},
                                           LockCase{"AboveTheLevel", "Shield", true, "From level 3"},
                                           LockCase{"ForeignClass", "Cloak", true, "Not for this hero"},
                                           LockCase{"ForeignClassAndAboveTheLevel", "Necklace", true,
                                                    "Not for this hero"}),
                         [](const ::testing::TestParamInfo<LockCase>& c) { return std::string(c.param.name); });

TEST_F(ThingSlotWidgetTest, AnEmptiedSlotLosesItsLock) {
    ShopBagSlot& bag = Bag(0, "Shield", 1);
    bag.UpdateSlot(true);
    ASSERT_TRUE(bag.IsLocked());
    // Removing the thing does not have to clear the lock by itself; the update after it must, or
    // an empty slot would go on looking locked.
    ASSERT_EQ(bag.TryRemove("Shield", 1), 0);
    bag.UpdateSlot(true);
    EXPECT_FALSE(bag.IsLocked());
}

TEST_F(ThingSlotWidgetTest, EachSelectionRaisesTheContentAndOneDeselectionLowersItAll) {
    engine::GameObject& object = engine::GameObject::Create("Slot");
    ui::Widget& icon = engine::GameObject::Create("Icon", &object.GetTransform()).AddComponent<ui::Widget>();
    // A starting depth other than 0 shows that the content is moved relative to where it was and
    // returned to it.
    icon.SetDepth(3);
    InventorySlotWidget::Settings settings;
    settings.content = {&icon};
    ShopInventorySlot& slot = object.AddComponent<ShopInventorySlot>(settings);
    // No Init here: selecting moves the content only and needs no slot of the model.
    slot.Select();
    slot.Select();
    // Two selections add two steps. The widget has to remember how many it added, because a single
    // Deselect must take all of them back.
    EXPECT_EQ(icon.Depth(), 3 + 2 * ThingSlotWidget::DEPTH_STEP);
    EXPECT_TRUE(slot.IsSelected());
    // Goes from two steps to one: everything is lowered to 3 first, then one step is added.
    // Setting true repeatedly therefore does not pile up, unlike Select.
    slot.SetIsSelected(true);
    EXPECT_EQ(icon.Depth(), 3 + ThingSlotWidget::DEPTH_STEP) << "writing true deselects first";
    slot.Deselect();
    EXPECT_EQ(icon.Depth(), 3);
    EXPECT_FALSE(slot.IsSelected());
}

// ---- drops ----

enum class From { Bag0, Inventory };

// One drop with the state of both slots before and after. The level belongs to the row because the
// same shield is locked at level 1 and free to equip at level 5.
struct DropCase {
    const char* name;
    // The source: bag slot 0, or the inventory slot `fromSlot`.
    From from;
    // Read only when the source is an inventory slot; bag rows leave it at 0.
    int fromSlot;
    Held source;
    // The target: a bag slot (index 1.., or 0 for the source itself) or an inventory slot.
    bool targetIsBag;
    // For a bag target 0 means the source widget itself, and its `target` contents are then
    // ignored.
    int targetSlot;
    Held target;
    int heroLevel;
    Held sourceAfter;
    // For a drop onto itself this must repeat sourceAfter, since both are read from one slot.
    Held targetAfter;
    // While a move is offered nothing has moved yet, so sourceAfter and targetAfter repeat the
    // starting contents.
    int offered;  // the counted move's count; 0 when none is offered
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class ThingSlotDropTest : public ThingSlotWidgetTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ThingSlotDropTest, FollowsTheDropRules) {
    const DropCase& c = GetParam();
    // Set before the slots are built, so filling them and dropping happen at the same level.
    SetHeroLevel(c.heroLevel);
    ThingSlotWidget* source = nullptr;
    if (c.from == From::Bag0) {
        source = &Bag(0, c.source.id.c_str(), c.source.count);
    } else {
        source = &Inventory(c.fromSlot, c.source.id.c_str(), c.source.count);
    }
    // Covers the drop onto itself: neither branch below applies to bag slot 0, and the target
    // stays the source.
    ThingSlotWidget* target = source;
    if (c.targetIsBag && c.targetSlot > 0) {
        // An empty target is built without an id, so the helper does not try to add a thing with
        // an empty name.
        target = c.target.count > 0 ? &Bag(c.targetSlot, c.target.id.c_str(), c.target.count) : &Bag(c.targetSlot);
    } else if (!c.targetIsBag) {
        target = c.target.count > 0 ? &Inventory(c.targetSlot, c.target.id.c_str(), c.target.count)
                                    : &Inventory(c.targetSlot);
    }
    // DropOn answers true for a sale only. Moves, merges and swaps also return false and have to
    // be read from the slots.
    EXPECT_FALSE(source->DropOn(target->GetGameObject())) << "no sale";
    EXPECT_EQ(Of(*source), c.sourceAfter);
    EXPECT_EQ(Of(*target), c.targetAfter);
    if (c.offered > 0) {
        // The panel now holds the pending move; the slots checked above stay as they were until
        // Put is called.
        EXPECT_EQ(Panel().CurrentMode(), ThingDescriptionControl::Mode::Drag);
        EXPECT_EQ(Panel().CurrentCount(), c.offered);
        EXPECT_EQ(Panel().State(), PanelControl::VisualState::Showing);
    } else {
        // The panel starts hidden, so a state of Showing here could only come from this drop.
        EXPECT_NE(Panel().State(), PanelControl::VisualState::Showing) << "no counted move";
    }
}

// The panel is asked only when more than one thing could go: three bottles on an empty bag slot
// offer 3, but a weapon slot takes one sword, which moves at once and leaves 2. A swap needs both
// stacks to fit in the other's place, so two shields cannot trade with one cuirass. The lock
// counts only for things entering the inventory; that is why the cuirass, worn at level 2, cannot
// trade places with a shield that needs level 3, while bag slots trade locked things freely.
INSTANTIATE_TEST_SUITE_P(Rules, ThingSlotDropTest,
                         ::testing::Values(DropCase{"StackOfThreeOnAnEmptyBagSlotOffersThree",
                                                    From::Bag0,
                                                    0,
                                                    {"LifeBottle", 3},
                                                    true,
                                                    1,
                                                    {},
                                                    1,
                                                    {"LifeBottle", 3},
                                                    {"", 0},
                                                    3},
                                           DropCase{"StackOfThreeOnAnEmptyWeaponSlotMovesOne",
                                                    From::Bag0,
                                                    0,
                                                    {"Sword", 3},
                                                    false,
                                                    kWeapon,
                                                    {},
                                                    1,
                                                    {"Sword", 2},
                                                    {"Sword", 1},
                                                    0},
                                           DropCase{"BottleOntoFourOfItMakesFive",
                                                    From::Bag0,
                                                    0,
                                                    {"LifeBottle", 1},
                                                    false,
                                                    kBottles,
                                                    {"LifeBottle", 4},
                                                    1,
                                                    {"", 0},
                                                    {"LifeBottle", 5},
                                                    0},
                                           DropCase{"BottleOntoFiveOfItDoesNothing",
                                                    From::Bag0,
                                                    0,
                                                    {"LifeBottle", 1},
                                                    false,
                                                    kBottles,
                                                    {"LifeBottle", 5},
                                                    1,
                                                    {"LifeBottle", 1},
                                                    {"LifeBottle", 5},
                                                    0},
                                           DropCase{"WeaponOntoTheShoesSlotDoesNothing",
                                                    From::Bag0,
                                                    0,
                                                    {"Sword", 1},
                                                    false,
                                                    kShoes,
                                                    {},
                                                    1,
                                                    {"Sword", 1},
                                                    {"", 0},
                                                    0},
                                           DropCase{"SingleArmourOntoAnotherSwaps",
                                                    From::Bag0,
                                                    0,
                                                    {"Shield", 1},
                                                    false,
                                                    kArmour,
                                                    {"Cuirass", 1},
                                                    5,
                                                    {"Cuirass", 1},
                                                    {"Shield", 1},
                                                    0},
                                           DropCase{"TwoArmoursCannotSwapIntoOnePlace",
                                                    From::Bag0,
                                                    0,
                                                    {"Shield", 2},
                                                    false,
                                                    kArmour,
                                                    {"Cuirass", 1},
                                                    5,
                                                    {"Shield", 2},
                                                    {"Cuirass", 1},
                                                    0},
                                           DropCase{"ALockedBagThingIsNotEquipped",
                                                    From::Bag0,
                                                    0,
                                                    {"Shield", 1},
                                                    false,
                                                    kArmour,
                                                    {},
                                                    1,
                                                    {"Shield", 1},
                                                    {"", 0},
                                                    0},
                                           DropCase{"AForeignClassThingIsNotEquipped",
                                                    From::Bag0,
                                                    0,
                                                    {"Cloak", 1},
                                                    false,
                                                    1,
                                                    {},
                                                    1,
                                                    {"Cloak", 1},
                                                    {"", 0},
                                                    0},
                                           DropCase{"ALockedBagThingMovesBagToBag",
                                                    From::Bag0,
                                                    0,
                                                    {"Shield", 1},
                                                    true,
                                                    1,
                                                    {},
                                                    1,
                                                    {"", 0},
                                                    {"Shield", 1},
                                                    0},
                                           DropCase{"BagOntoAnotherBagThingSwaps",
                                                    From::Bag0,
                                                    0,
                                                    {"Shield", 1},
                                                    true,
                                                    1,
                                                    {"Sword", 2},
                                                    1,
                                                    {"Sword", 2},
                                                    {"Shield", 1},
                                                    0},
                                           DropCase{"AnEquippedThingOntoALockedBagThingDoesNothing",
                                                    From::Inventory,
                                                    kArmour,
                                                    {"Cuirass", 1},
                                                    true,
                                                    1,
                                                    {"Shield", 1},
                                                    2,
                                                    {"Cuirass", 1},
                                                    {"Shield", 1},
                                                    0},
                                           DropCase{"AnEquippedThingOntoAnEmptyBagSlotMoves",
                                                    From::Inventory,
                                                    kWeapon,
                                                    {"Sword", 1},
                                                    true,
                                                    1,
                                                    {},
                                                    1,
                                                    {"", 0},
                                                    {"Sword", 1},
                                                    0},
                                           DropCase{"TheTwoBottleSlotsSwapWhateverTheirCounts",
                                                    From::Inventory,
                                                    kBottles,
                                                    {"LifeBottle", 2},
                                                    false,
                                                    kBottles2,
                                                    {"ManaBottle", 5},
                                                    1,
                                                    {"ManaBottle", 5},
                                                    {"LifeBottle", 2},
                                                    0},
                                           DropCase{"TheTwoBottleSlotsSwapBackToo",
                                                    From::Inventory,
                                                    kBottles2,
                                                    {"ManaBottle", 5},
                                                    false,
                                                    kBottles,
                                                    {"LifeBottle", 2},
                                                    1,
                                                    {"LifeBottle", 2},
                                                    {"ManaBottle", 5},
                                                    0},
                                           DropCase{"ASlotOntoItselfDoesNothing",
                                                    From::Bag0,
                                                    0,
                                                    {"LifeBottle", 3},
                                                    true,
                                                    0,
                                                    {},
                                                    1,
                                                    {"LifeBottle", 3},
                                                    {"LifeBottle", 3},
                                                    0}),
                         [](const ::testing::TestParamInfo<DropCase>& c) { return std::string(c.param.name); });

TEST_F(ThingSlotWidgetTest, AWidgetOfAnotherScreenTakesNothing) {
    // Source and target are both bag widgets and the second is empty, so the drop would succeed if
    // the screens matched.
    ShopBagSlot& source = Bag(0, "Sword", 1);
    ChooseHeroBagSlot& other = engine::GameObject::Create("Other").AddComponent<ChooseHeroBagSlot>();
    // Bound on purpose. An unbound widget refuses everything, and the test would then pass for the
    // wrong reason; the IsEmpty check below also holds only for a bound one.
    other.Init(1, nullptr);
    EXPECT_FALSE(source.DropOn(other.GetGameObject()));
    EXPECT_EQ(Of(source), (Held{"Sword", 1}));
    EXPECT_TRUE(other.IsEmpty());
}

TEST_F(ThingSlotWidgetTest, TheCountedMoveIsPutThroughThePanel) {
    ShopBagSlot& source = Bag(0, "LifeBottle", 3);
    ShopBagSlot& target = Bag(1, "LifeBottle", 1);
    EXPECT_FALSE(source.DropOn(target.GetGameObject()));
    // The target has room for 4 and the source holds 3, so the source sets the limit.
    ASSERT_EQ(Panel().CurrentCount(), 3);
    // Lowers the move to 2, which leaves 1 in the source and makes 1 + 2 = 3 in the target.
    Panel().Decrement();
    Panel().Put();
    EXPECT_EQ(Of(source), (Held{"LifeBottle", 1}));
    EXPECT_EQ(Of(target), (Held{"LifeBottle", 3}));
}

TEST_F(ThingSlotWidgetTest, ATargetGoneWhileThePanelWaitsTakesNothing) {
    ShopBagSlot& source = Bag(0, "LifeBottle", 3);
    ShopBagSlot& target = Bag(1);
    EXPECT_FALSE(source.DropOn(target.GetGameObject()));
    // Makes sure the panel really points at the widget about to be destroyed; without that the
    // rest would prove nothing.
    ASSERT_EQ(Panel().CurrentTo(), &target);
    // From here on `target` refers to a destroyed widget and must not be used, so the last check
    // reads the bag model, whose slot outlives the widget.
    engine::DestroyNow(&target.GetGameObject());
    // The panel has to notice that its target is gone. Taking the bottles from the source first
    // and looking at the target afterwards would lose them.
    Panel().Put();
    EXPECT_EQ(Of(source), (Held{"LifeBottle", 3}));
    EXPECT_TRUE(Things().Bag().Slots()[1].IsEmpty());
}

// ---- sales ----

struct SaleCase {
    const char* name;
    const char* thingId;
    int count;
    int heroLevel;
    int gold;  // earned
    int rune;
    const char* flies;
};

void PrintTo(const SaleCase& c, std::ostream* os) { *os << c.name; }

class ThingSlotSaleTest : public ThingSlotWidgetTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(ThingSlotSaleTest, SellsOneThingOfTheStackAndFliesItsPrice) {
    const SaleCase& c = GetParam();
    // Level 1 keeps the shield locked, which must stop equipping it but not selling it.
    SetHeroLevel(c.heroLevel);
    ShopBagSlot& source = Bag(0, c.thingId, c.count);
    engine::GameObject& bar = engine::GameObject::Create("SellBar");
    ShopSellBar::Settings settings;
    // The label and its tween sit on one child of the bar, so the amount is written and flown as a
    // single object.
    engine::GameObject& flying = engine::GameObject::Create("Amount", &bar.GetTransform());
    ui::Label& amount = flying.AddComponent<ui::Label>();
    settings.sellAmount = &amount;
    settings.sellAmountFlyTween = &flying.AddComponent<TweensPlayer>();
    // The settings are filled before this call because the component receives them as it is added.
    bar.AddComponent<ShopSellBar>(settings);
    // The one kind of drop that answers true; the caller can tell by it that the thing was sold
    // and not moved.
    EXPECT_TRUE(source.DropOn(bar));
    // One drop sells one thing, however large the stack: three bottles become two, and 10 gold is
    // paid, not 30.
    EXPECT_EQ(source.Count(), c.count - 1);
    EXPECT_EQ(Players().Gold(), kStartGold + c.gold);
    EXPECT_EQ(Players().Rune(), kStartRune + c.rune);
    EXPECT_EQ(amount.Text(), c.flies);
}

// The flying text puts the amount before the symbol, the reverse of the cost on the description
// panel. The ring has no gold price, so it pays 3 runes and leaves the gold alone.
INSTANTIATE_TEST_SUITE_P(Prices, ThingSlotSaleTest,
                         ::testing::Values(SaleCase{"ForGold", "LifeBottle", 3, 1, 10, 0, "+10 (gold)"},
                                           SaleCase{"ForRunesWhenThereIsNoGoldPrice", "Ring", 1, 1, 0, 3, "+3 (rune)"},
                                           SaleCase{"ALockedThingStillSells", "Shield", 1, 1, 50, 0, "+50 (gold)"}),
                         [](const ::testing::TestParamInfo<SaleCase>& c) { return std::string(c.param.name); });

TEST_F(ThingSlotWidgetTest, AThingWithoutASellPriceIsNotSold) {
    // The necklace is locked for this hero as well, but the shield row above shows that a lock
    // does not prevent a sale; the missing price does.
    ShopBagSlot& bag = Bag(1, "Necklace", 1);
    engine::GameObject& bar = engine::GameObject::Create("SellBar");
    // Added with default settings, without a label or a tween, as nothing should be sold and so
    // nothing should fly.
    bar.AddComponent<ShopSellBar>();
    // False although the target is a sell bar: the answer depends on a completed sale, not on
    // where the thing was dropped.
    EXPECT_FALSE(bag.DropOn(bar));
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_EQ(Players().Gold(), kStartGold);
    EXPECT_EQ(Players().Rune(), kStartRune);
}

// ---- the live hero ----

TEST_F(ThingSlotWidgetTest, TheTalentTreeWidgetEquipsTheHeroInTheLevel) {
    // The manager is created first, then the hero is made current, and only then is the widget
    // bound, so there is a live hero whose inventory it can work on.
    engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
    TestHero& hero = engine::GameObject::Create("Hero").AddComponent<TestHero>();
    HeroManager::SetCurrentHero(&hero);
    TalentTreeInventorySlot::Settings settings;
    // The same bit as kMasks[kWeapon], so the sword is accepted.
    settings.typeMask = 1;
    TalentTreeInventorySlot& weapon =
        engine::GameObject::Create("Weapon").AddComponent<TalentTreeInventorySlot>(settings);
    // Only an index is passed. The checks below show that the slot belongs to the current hero's
    // inventory.
    weapon.Init(kWeapon);
    ASSERT_TRUE(weapon.IsEmpty());
    // The starting value, so the 5 below can be put down to the sword alone.
    EXPECT_FLOAT_EQ(hero.Inventory().AdditionalDamage(), 0);
    EXPECT_EQ(weapon.TryAdd("Sword", 1), 0);
    // Asks for the exact slot, not merely for the sword anywhere in the inventory.
    EXPECT_TRUE(hero.Inventory().Contains("Sword", kWeapon));
    EXPECT_FLOAT_EQ(hero.Inventory().AdditionalDamage(), 5) << "the sword's extra damage counts at once";
    // Equipping has to reach the stored things as well as the live hero; otherwise the sword would
    // count in this level only.
    EXPECT_EQ(ThingsManager::GetHeroThings(HeroType::Lion).count("Sword"), 1u) << "stored for the hero's kind";
    ShopBagSlot& bag = engine::GameObject::Create("Bag").AddComponent<ShopBagSlot>();
    // Bound to an empty bag slot, so a lack of room or of a model cannot explain the refusal.
    bag.Init(0, nullptr, nullptr);
    EXPECT_FALSE(weapon.DropOn(bag.GetGameObject())) << "a shop widget is of another screen";
    // Returning 0 also confirms that the refused drop left the sword in its slot.
    EXPECT_EQ(weapon.TryRemove("Sword", 1), 0);
    EXPECT_FALSE(hero.Inventory().Contains("Sword"));
    // The bonus must go together with the sword; damage left at 5 would mean that removal skips
    // the hero's totals.
    EXPECT_FLOAT_EQ(hero.Inventory().AdditionalDamage(), 0);
}

}  // namespace
}  // namespace tarnvale::test
