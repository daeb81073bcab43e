/*
 * Checks the sale of a single thing from a slot against the player's real gold and rune balances.
 * An in-memory slot stands in for the widget, and a price list built for each row decides what the
 * thing is worth. Each row then compares the reported payment, both balances and the slot's count,
 * so a thing lost without pay or paid for without leaving is caught. The slot's add and remove
 * calls return what they could not handle, and the sale depends on that to know whether the thing
 * moved.
 */
#include "screens/things/ThingSale.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"
#include "platform/engine/GameObject.h"
#include "profile/CheatsReasonChange.h"
#include "tests/profile/PlayersManagerTestSupport.h"

namespace tarnvale {
namespace {

// A stack of one id; it may be told to keep its things.
class SaleSlot final : public IThingSlot {
public:
    SaleSlot(std::string id, int count) : id_(std::move(id)), count_(count) {}
    void UpdateSlot(bool /*immediately*/) override {}
    // An emptied stack reports no id, although id_ itself is kept.
    std::string ThingId() const override { return count_ > 0 ? id_ : std::string(); }
    InventoryType ThingType() const override { return InventoryType::Weapons; }
    bool IsSelected() const override { return false; }
    void SetIsSelected(bool /*selected*/) override {}
    bool SupportType(InventoryType /*type*/) const override { return true; }
    ui::Sprite* Icon() const override { return nullptr; }
    int Count() const override { return count_; }
    int Capacity() const override { return 5; }
    // Returns how many did not fit. It also gives a sale whose payment is refused a way to return
    // the thing: from 2 back to 3.
    int TryAdd(std::string_view id, int count) override {
        if (count_ > 0 && id != id_) return count;
        const int taken = std::min(count, 5 - count_);
        count_ += taken;
        return count - taken;
    }
    int TryRemove(std::string_view id, int count) override {
        // Returning the full count means nothing was removed, the same answer for a kept stack and
        // for a foreign id.
        if (keeps || id != id_) return count;
        const int taken = std::min(count, count_);
        count_ -= taken;
        return count - taken;
    }
    bool keeps = false;

private:
    std::string id_;
    int count_;
};

struct SaleCase {
    const char* name;
    std::vector<Price> sell;
    bool slotKeeps;
    int goldBefore;
    // No value means the sale must not happen; shown is then not compared.
    std::optional<PriceTypeEnum> paid;
    int shown;
    int goldAfter;
    int runeAfter;
    int countAfter;
};

class ThingSaleTest : public test::PlayersManagerFixture, public ::testing::WithParamInterface<SaleCase> {};

// A stack of 3 "sale_sword" in a slot, a profile of 200 runes.
TEST_P(ThingSaleTest, TheThingLeavesTheSlotBeforeItIsPaidForAndOnlyThen) {
    const SaleCase& c = GetParam();
    // Gold is only topped up here, so a row's goldBefore must not be below what the profile starts
    // with.
    if (c.goldBefore > Manager().Gold()) {
        Manager().CreditGold(c.goldBefore - Manager().Gold(), CheatsReasonChange(0, 0, "t"));
    }
    engine::GameObject& shop = engine::GameObject::Create("Prices");
    StoreThingPrice::Settings settings;
    settings.id = "sale_sword_price";
    // This id ties the prices to the thing in the slot; the price entry has an id of its own.
    settings.thingId = "sale_sword";
    settings.sellPrices = c.sell;
    shop.AddComponent<StoreThingPrice>(settings);
    shop.AddComponent<StorePricesManager>();
    SaleSlot slot("sale_sword", 3);
    slot.keeps = c.slotKeeps;

    const std::optional<ThingSale::Sold> sold = ThingSale::SellOne(slot);
    // Must be an ASSERT: once both agree, a sold thing guarantees that c.paid has a value to
    // dereference below.
    ASSERT_EQ(sold.has_value(), c.paid.has_value());
    if (sold) {
        EXPECT_EQ(sold->priceType, *c.paid);
        EXPECT_EQ(sold->amount, c.shown);
    }
    EXPECT_EQ(Manager().Gold(), c.goldAfter);
    EXPECT_EQ(Manager().Rune(), c.runeAfter);
    EXPECT_EQ(slot.Count(), c.countAfter);
}

// Gold wins even when the rune price is listed first: 100 + 15 = 115. INT_MAX - 5 leaves room for
// 5 more gold, so a payment of 15 is refused; the sale then falls back to the rune price, 200 + 3
// = 203, or, where there is none, ends with all 3 things in the slot.
INSTANTIATE_TEST_SUITE_P(
    Table, ThingSaleTest,
    ::testing::Values(SaleCase{"GoldFirst",
                               {Price(PriceTypeEnum::Rune, 3), Price(PriceTypeEnum::Gold, 15)},
                               false,
                               100,
                               PriceTypeEnum::Gold,
                               15,
                               115,
                               200,
                               2},
                      SaleCase{"RunesWhenThereIsNoGoldPrice",
                               {Price(PriceTypeEnum::Rune, 3)},
                               false,
                               100,
                               PriceTypeEnum::Rune,
                               3,
                               100,
                               203,
                               2},
                      SaleCase{"NoSellPriceSellsNothing", {}, false, 100, std::nullopt, 0, 100, 200, 3},
                      SaleCase{"ASlotThatKeepsItsThingIsNotPaid",
                               {Price(PriceTypeEnum::Gold, 15)},
                               true,
                               100,
                               std::nullopt,
                               0,
                               100,
                               200,
                               3},
                      SaleCase{"AGoldPaymentRefusedTakesRunes",
                               {Price(PriceTypeEnum::Gold, 15), Price(PriceTypeEnum::Rune, 3)},
                               false,
                               INT_MAX - 5,
                               PriceTypeEnum::Rune,
                               3,
                               INT_MAX - 5,
                               203,
                               2},
                      SaleCase{"APaymentRefusedPutsTheThingBack",
                               {Price(PriceTypeEnum::Gold, 15)},
                               false,
                               INT_MAX - 5,
                               std::nullopt,
                               0,
                               INT_MAX - 5,
                               200,
                               3}),
    [](const auto& c) { return std::string(c.param.name); });

// A separate fixture, because a suite with parameters cannot hold a plain TEST_F.
class ThingSaleEmptyTest : public test::PlayersManagerFixture {};

TEST_F(ThingSaleEmptyTest, AnEmptySlotSellsNothing) {
    // The slot is built with an id but no things, and no prices are set up, so an empty slot has
    // to be answered without them.
    SaleSlot slot("sale_sword", 0);
    EXPECT_EQ(ThingSale::SellOne(slot), std::nullopt);
}

}  // namespace
}  // namespace tarnvale
