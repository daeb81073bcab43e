// The thing description panel: its costs, the counter, and the three
// actions: a purchase spread over the slots that can take it (with the fast
// exchange for what the gold does not cover), a sale that never pays for a
// thing that stays, and the counted move.
#include "screens/things/ThingDescriptionControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "screens/store/FastExchangeControl.h"
#include "tests/screens/things/ThingSlotsFixture.h"

namespace tarnvale::test {
namespace {

// A hidden panel with a cost label and a count label over a slot source that each test fills for
// itself. The lists in slots_ hold plain pointers to slots on the test's stack, so those slots
// must be alive whenever the panel buys.
class ThingDescriptionControlTest : public ThingSlotsFixture {
protected:
    void SetUp() override {
        ThingSlotsFixture::SetUp();
        engine::GameObject& object = engine::GameObject::Create("Description");
        ui::Panel::Settings hidden;
        hidden.alpha = 0;
        object.AddComponent<ui::Panel>(hidden);
        ThingDescriptionControl::Settings settings;
        cost_ = &engine::GameObject::Create("Cost", &object.GetTransform()).AddComponent<ui::Label>();
        count_ = &engine::GameObject::Create("Count", &object.GetTransform()).AddComponent<ui::Label>();
        settings.cost = cost_;
        settings.count = count_;
        panel_ = &object.AddComponent<ThingDescriptionControl>(settings);
        // The panel works from the address, so lists a test assigns after SetUp are the ones the
        // next purchase walks.
        panel_->InitSlotSource(&slots_);
        Step(30);
    }

    // Attaching the dialog is left to the tests that need it: without this call a purchase the
    // gold does not cover simply ends. The dialog starts hidden, so finding it Showing would mean
    // the purchase opened it.
    FastExchangeControl& AddExchange() {
        engine::GameObject& object = engine::GameObject::Create("Exchange");
        ui::Panel::Settings hidden;
        hidden.alpha = 0;
        object.AddComponent<ui::Panel>(hidden);
        FastExchangeControl& exchange = object.AddComponent<FastExchangeControl>();
        panel_->SetExchangeDialog(&exchange);
        return exchange;
    }

    ThingDescriptionControl& Panel() { return *panel_; }

    ListedSlots slots_;
    ThingDescriptionControl* panel_ = nullptr;
    ui::Label* cost_ = nullptr;
    ui::Label* count_ = nullptr;
};

// ---- costs ----

struct CostCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* symbol;
    float amount;
    const char* text;
};

// CostText is static, so these cases need no scene and no profile.
class ThingDescriptionCostTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(ThingDescriptionCostTest, WritesTheSymbolAndTheGroupedAmount) {
    EXPECT_EQ(ThingDescriptionControl::CostText(GetParam().symbol, GetParam().amount), GetParam().text);
}

// Groups of three digits are parted by a space, and the symbol keeps its trailing space even when
// zero leaves no digits after it. 2.5 has to give 3; rounding halves to even would give 2.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ThingDescriptionCostTest,
    ::testing::Values(CostCase{"ThreeDigits", ThingDescriptionControl::kGoldSymbol, 150, "(gold) 150"},
                      CostCase{"Thousands", ThingDescriptionControl::kGoldSymbol, 1500, "(gold) 1 500"},
                      CostCase{"SevenDigits", ThingDescriptionControl::kGoldSymbol, 7654321, "(gold) 7 654 321"},
                      CostCase{"ZeroIsTheSymbolAlone", ThingDescriptionControl::kGoldSymbol, 0, "(gold) "},
                      CostCase{"HalvesGoAwayFromZero", ThingDescriptionControl::kRuneSymbol, 2.5f, "(rune) 3"}),
    [](const ::testing::TestParamInfo<CostCase>& c) { return std::string(c.param.name); });

TEST_F(ThingDescriptionControlTest, TheBuyCostFollowsTheCountWithoutALimit) {
    ASSERT_TRUE(Panel().UpdateForBuy("Sword"));
    EXPECT_EQ(cost_->Text(), "(gold) 150");
    // The count starts at one, so nine steps make ten: 10 * 150 = 1500. No slot is listed here,
    // which shows that neither room nor gold limits the counter while buying.
    for (int i = 0; i < 9; ++i) Panel().Increment();
    EXPECT_EQ(count_->Text(), "10");
    EXPECT_EQ(cost_->Text(), "(gold) 1 500");
    // A new fill starts its own count; the ten swords are not carried over to the ring.
    ASSERT_TRUE(Panel().UpdateForBuy("Ring"));
    EXPECT_EQ(cost_->Text(), "(rune) 25") << "no gold cost: the rune cost";
}

TEST_F(ThingDescriptionControlTest, TheSellCountStaysWithinTheStackAndAboveZero) {
    // The arguments are id, count, capacity and the mask of kinds the slot takes. A sale starts at
    // the whole stack, so 3 bottles at 10 gold show 30.
    CountingSlot stack("LifeBottle", 3, 5, 64);
    ASSERT_TRUE(Panel().UpdateForSell(stack));
    EXPECT_EQ(cost_->Text(), "(gold) 30");
    Panel().Increment();
    EXPECT_EQ(Panel().CurrentCount(), 3);
    // One step more than the stack holds: 3, 2, 1, then the last two steps change nothing.
    for (int i = 0; i < 4; ++i) Panel().Decrement();
    EXPECT_EQ(Panel().CurrentCount(), 1);
    EXPECT_EQ(cost_->Text(), "(gold) 10");
    // The panel still has the first stack as its source here, so the refused fill must clear it;
    // otherwise a later Sell would act on the old slot.
    CountingSlot empty("LifeBottle", 0, 5, 64);
    EXPECT_FALSE(Panel().UpdateForSell(empty));
    EXPECT_EQ(Panel().CurrentFrom(), nullptr) << "a refused fill leaves no current slot";
}

// ---- buying ----

TEST_F(ThingDescriptionControlTest, APurchaseSpreadsOverTheSlotsInOrderAndStopsWhenDone) {
    CountingSlot weaponTaken("Sword", 0, 1, 0);  // takes no sword
    CountingSlot partly("Sword", 3, 5);
    CountingSlot firstEmpty("", 0, 5);
    CountingSlot secondEmpty("", 0, 5);
    // The inventory is walked before the bag, so the refusing slot is the first one asked and must
    // not end the walk.
    slots_.inventory = {&weaponTaken};
    slots_.bag = {&partly, &firstEmpty, &secondEmpty};
    ASSERT_TRUE(Panel().UpdateForBuy("Sword"));
    // Three swords in all: two fill the started stack from 3 to 5, the third opens the first empty
    // slot, and the second empty slot is not even refreshed.
    Panel().Increment();
    Panel().Increment();
    Panel().Buy();
    EXPECT_EQ(partly.Count(), 5);
    EXPECT_EQ(firstEmpty.Count(), 1);
    EXPECT_EQ(secondEmpty.Count(), 0);
    EXPECT_EQ(partly.refreshes, 1);
    EXPECT_EQ(firstEmpty.refreshes, 1);
    EXPECT_EQ(secondEmpty.refreshes, 0) << "the walk stops once all is bought";
    EXPECT_EQ(Players().Gold(), kStartGold - 3 * 150);
    // Gives the hiding half a second to run before the state is read.
    RunFor(0.5f);
    EXPECT_EQ(Panel().State(), PanelControl::VisualState::Hide) << "the panel closes after the purchase";
}

TEST_F(ThingDescriptionControlTest, AHeroBelowTheThingsLevelBuysIntoTheBagOnly) {
    // This slot would take the shield by its kind and its room, so only the hero's level can keep
    // it empty in the first purchase.
    CountingSlot armour("", 0, 1, 4);
    CountingSlot bag("", 0, 5);
    slots_.inventory = {&armour};
    slots_.bag = {&bag};
    ASSERT_TRUE(Panel().UpdateForBuy("Shield"));
    Panel().Buy();
    EXPECT_EQ(armour.Count(), 0);
    EXPECT_EQ(bag.ThingId(), "Shield");
    // The bag slot still has room on top of its first shield, so the second one landing in the
    // armour slot proves the order of the walk.
    SetHeroLevel(3);
    ASSERT_TRUE(Panel().UpdateForBuy("Shield"));
    Panel().Buy();
    EXPECT_EQ(armour.ThingId(), "Shield") << "at its level the inventory comes first";
}

TEST_F(ThingDescriptionControlTest, NoPlaceForTheThingBuysNothingAndKeepsThePanel) {
    CountingSlot full("LifeBottle", 5, 5);
    slots_.bag = {&full};
    ASSERT_TRUE(Panel().UpdateForBuy("LifeBottle"));
    // Shown by hand, because filling the panel is not relied on to open it; the check below needs
    // a panel that a wrongly finished purchase could close.
    Panel().Show();
    Panel().Buy();
    EXPECT_EQ(Players().Gold(), kStartGold);
    EXPECT_EQ(Panel().State(), PanelControl::VisualState::Showing) << "the panel stays open";
}

TEST_F(ThingDescriptionControlTest, APackGoesOnlyWhereAllOfItFitsAndIsPaidOnce) {
    // Mana bottles come two to a purchase.
    CountingSlot roomForOne("ManaBottle", 4, 5);
    // One purchase costs 40 gold for two bottles. The slot at 4 of 5 has room for one only, so the
    // whole pack goes to the empty slot instead of being split.
    CountingSlot empty("", 0, 5);
    slots_.bag = {&roomForOne, &empty};
    ASSERT_TRUE(Panel().UpdateForBuy("ManaBottle"));
    Panel().Buy();
    EXPECT_EQ(roomForOne.Count(), 4) << "skipped before anything was paid";
    EXPECT_EQ(empty.Count(), 2);
    EXPECT_EQ(Players().Gold(), kStartGold - 40);
    slots_.bag = {&roomForOne};
    ASSERT_TRUE(Panel().UpdateForBuy("ManaBottle"));
    Panel().Buy();
    EXPECT_EQ(Players().Gold(), kStartGold - 40) << "no slot holds a pack: nothing is paid";
    EXPECT_EQ(roomForOne.Count(), 4);
}

TEST_F(ThingDescriptionControlTest, TheExchangeBuysWhatTheGoldDoesNotCoverAndTheRestIsBoughtAfter) {
    FastExchangeControl& exchange = AddExchange();
    // 300 gold pays for two of the three swords at 150 each. Those two are bought at once; the
    // dialog is prepared for the third alone, 150 / 50 = 3 runes.
    SetGold(300);
    CountingSlot bag("", 0, 5);
    slots_.bag = {&bag};
    ASSERT_TRUE(Panel().UpdateForBuy("Sword"));
    Panel().Increment();
    Panel().Increment();
    Panel().Buy();
    EXPECT_EQ(bag.Count(), 2);
    EXPECT_EQ(Players().Gold(), 0);
    EXPECT_EQ(exchange.MissingType(), PriceTypeEnum::Gold);
    EXPECT_EQ(exchange.NeedAmount(), 150) << "the price of the one left";
    EXPECT_EQ(exchange.ExchangeCost(), 3) << "at 50 gold a rune";
    // Confirming both exchanges the runes and finishes the order: the 150 gold gained is spent on
    // the sword again, which is why the gold ends at 0.
    exchange.Buy();
    EXPECT_EQ(bag.Count(), 3) << "the confirmation bought the third";
    EXPECT_EQ(Players().Gold(), 0);
    EXPECT_EQ(Players().Rune(), kStartRune - 3);
}

TEST_F(ThingDescriptionControlTest, WithoutADialogOrARateNothingIsPaidForTheRest) {
    // One sword costs 150, so 100 gold buys none, and no dialog is attached. The runes must stay
    // untouched, since they may be spent only after a confirmation.
    SetGold(100);
    CountingSlot bag("", 0, 5);
    slots_.bag = {&bag};
    ASSERT_TRUE(Panel().UpdateForBuy("Sword"));
    Panel().Buy();
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_EQ(Players().Gold(), 100);
    EXPECT_EQ(Players().Rune(), kStartRune);
}

TEST_F(ThingDescriptionControlTest, AnOrderBeyondTheIntRangeOpensNoExchange) {
    FastExchangeControl& exchange = AddExchange();
    // With no gold nothing can be bought first, so the full 3,000,000,000 would have to be
    // exchanged, above the int limit of 2,147,483,647. BuyAgain takes the count directly, which
    // spares the test the counter.
    SetGold(0);
    CountingSlot bag("", 0, 5);
    slots_.bag = {&bag};
    // 150 gold times twenty million does not fit a 32-bit amount.
    Panel().BuyAgain("Sword", 20000000);
    EXPECT_EQ(exchange.NeedAmount(), 0) << "the dialog was never prepared";
    EXPECT_NE(exchange.State(), PanelControl::VisualState::Showing);
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_EQ(Players().Rune(), kStartRune);
}

// ---- selling and putting ----

TEST_F(ThingDescriptionControlTest, SellingMoreThanTheStackSellsTheStack) {
    CountingSlot stack("LifeBottle", 5, 5, 64);
    ASSERT_TRUE(Panel().UpdateForSell(stack));
    ASSERT_EQ(Panel().CurrentCount(), 5);
    // TryRemove returns how many things it could not remove, so 0 means both left. The panel still
    // counts five, while the slot now holds three.
    ASSERT_EQ(stack.TryRemove("LifeBottle", 2), 0);  // two went elsewhere meanwhile
    Panel().Sell();
    EXPECT_EQ(stack.Count(), 0);
    // Paid by what actually left the slot, 3 * 10, and not by the panel's count of five.
    EXPECT_EQ(Players().Gold(), kStartGold + 3 * 10);
    EXPECT_EQ(stack.refreshes, 1);
}

TEST_F(ThingDescriptionControlTest, AThingThatCannotLeaveIsNotPaidFor) {
    CountingSlot stack("LifeBottle", 3, 5, 64);
    // The slot still reports three bottles, so the fill succeeds and the refusal shows only during
    // the sale. Paying before removing would hand out gold here.
    stack.refuseRemoval = true;
    ASSERT_TRUE(Panel().UpdateForSell(stack));
    Panel().Sell();
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(Players().Gold(), kStartGold);
}

TEST_F(ThingDescriptionControlTest, ARuneOnlyThingSellsForRunes) {
    // Two rings at 3 runes each; with no gold price the runes are both shown and paid.
    CountingSlot ring("Ring", 2, 5, 8);
    ASSERT_TRUE(Panel().UpdateForSell(ring));
    EXPECT_EQ(cost_->Text(), "(rune) 6");
    Panel().Sell();
    EXPECT_EQ(Players().Rune(), kStartRune + 6);
    EXPECT_EQ(Players().Gold(), kStartGold);
}

// One drag of bottles onto a target slot with a capacity of five. A toMask of -1 has all bits set
// and so takes any kind; offered is the smaller of the source's count and the target's room.
struct DragFillCase {
    const char* name;
    int fromCount;
    const char* toId;
    int toCount;
    std::int32_t toMask;
    bool filled;
    int offered;
};

// Lets a failing case print its name instead of the raw bytes of the struct. GoogleTest finds it
// by argument-dependent lookup, so it must stay in the namespace of DragFillCase.
void PrintTo(const DragFillCase& c, std::ostream* os) { *os << c.name; }

class ThingDescriptionDragTest : public ThingDescriptionControlTest,
                                 public ::testing::WithParamInterface<DragFillCase> {};

TEST_P(ThingDescriptionDragTest, OffersWhatTheTargetCanTakeAndPutsIt) {
    const DragFillCase& c = GetParam();
    CountingSlot from("LifeBottle", c.fromCount, 5);
    CountingSlot to(c.toId, c.toCount, 5, c.toMask);
    ASSERT_EQ(Panel().UpdateForDrag(from, to), c.filled);
    // A refused fill leaves nothing to put, so the refusing rows end here and their offered value
    // is not read.
    if (!c.filled) return;
    EXPECT_EQ(Panel().CurrentCount(), c.offered);
    Panel().Put();
    EXPECT_EQ(from.Count(), c.fromCount - c.offered);
    EXPECT_EQ(to.Count(), c.toCount + c.offered);
}

// Four bottles onto three of the same offer 5 - 3 = 2, leaving 2 and 5 after the put. The last row
// refuses by kind: its mask has only bit 1, while the bottle slots above use 64.
INSTANTIATE_TEST_SUITE_P(Stacks, ThingDescriptionDragTest,
                         ::testing::Values(DragFillCase{"AllIntoAnEmptySlot", 3, "", 0, -1, true, 3},
                                           DragFillCase{"WhatFitsOntoTheSameThing", 4, "LifeBottle", 3, -1, true, 2},
                                           DragFillCase{"NotOntoAnotherThing", 3, "ManaBottle", 1, -1, false, 0},
                                           DragFillCase{"NotOntoAFullSlot", 3, "LifeBottle", 5, -1, false, 0},
                                           DragFillCase{"NotOntoAnotherKind", 3, "", 0, 1, false, 0}),
                         [](const ::testing::TestParamInfo<DragFillCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tarnvale::test
