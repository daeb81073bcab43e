// What buying and selling each kind of price does to the balances, the
// profile's reasons, the goods and the analytics events.
#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/TimerManager.h"
#include "items/StoreBoostPrice.h"
#include "items/StoreChestPrice.h"
#include "items/StoreGoldPackPrice.h"
#include "items/StoreHeroPrice.h"
#include "items/StoreHeroRespawnPrice.h"
#include "items/StoreThingPrice.h"
#include "items/StoreTroublePrice.h"
#include "items/ThingEquipment.h"
#include "items/ThingsManager.h"
#include "online/TroublesManager.h"
#include "platform/engine/Application.h"
#include "profile/CheatsReasonChange.h"
#include "social/AnalyticsManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TestHero.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// Buys and sells through the kinds of store price and checks the balances, the goods, the saved
// reason logs and the analytics events. A test fills settings with Priced, adds the price
// component to the shared shop object and calls TryBuy or TrySell, which act on the profile of the
// base fixture. That profile starts with 100 gold and 200 runes, and the expected numbers rest on
// this. The recorders catch the events, while LastReason goes through the disk. Derived fixtures
// add a trouble or a hero, and the closing suite compares the kinds' answers side by side.
class StorePriceKindsTest : public PlayersManagerFixture {
protected:
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        shop_ = &engine::GameObject::Create("Prices");
        recorders_.emplace();  // after the runtime, which resets the channels
    }

    PlayersManager& Players() { return PlayersManagerFixture::Manager(); }

    // The component belongs to shop_, so one test can hold several prices at once and must not
    // keep the reference past the scene.
    template <class T>
    T& Add(typename T::Settings settings) {
        return shop_->AddComponent<T>(settings);
    }

    // Fills the fields the kinds share; the caller then sets those of its own kind, such as
    // thingId or count. An empty list means there is no price in that direction.
    template <class T>
    static typename T::Settings Priced(const std::string& id, std::vector<Price> buy, std::vector<Price> sell = {}) {
        typename T::Settings settings;
        settings.id = id;
        settings.buyPrices = std::move(buy);
        settings.sellPrices = std::move(sell);
        return settings;
    }

    // Goes through the manager's own credit and debit, so it also adds a reason to the log, and
    // later checks have to look at the last one. From 100, a target of 120 credits 20 and a target
    // of 40 debits 60 with a change of -60 in the reason. A target equal to the balance does
    // nothing.
    void SetGold(int gold) {
        const int change = gold - Players().Gold();
        if (change > 0) Players().CreditGold(change, CheatsReasonChange(Players().Gold(), change, "test"));
        if (change < 0) {
            ASSERT_TRUE(Players().TryDebitGold(-change, CheatsReasonChange(Players().Gold(), change, "t")));
        }
    }

    // The last reason of a log, as the profile keeps it on disk.
    std::string LastReason(const std::string& key) {
        // The log is read from the disk copy, so the profile has to be written first. The copy is
        // the device profile's, so this does not serve a test that has switched to a social one.
        PlayersManager::SaveProfile();
        const std::optional<std::string> log = OnDisk(Device()).GetString(key);
        // A missing log gives an empty string, so the caller's comparison fails instead of an
        // absent value being read.
        if (!log) return {};
        // Reasons are joined with a semicolon. In a;b the last one is at index 1 and the text from
        // index 2 is b; a log of a single reason has none and is taken whole from 0.
        return log->substr(log->rfind(';') == std::string::npos ? 0 : log->rfind(';') + 1);
    }

    std::vector<RecordingAnalytics::Sent> Events(const std::string& name) const {
        return recorders_->analytics->Events(name);
    }

    engine::GameObject* shop_ = nullptr;
    // Optional, so that it can be built in SetUp and not together with the fixture object.
    std::optional<AnalyticsRecorders> recorders_;
};

TEST_F(StorePriceKindsTest, AThingOfAllTheGoldLeavesNoneRecordsTheReasonLogsAndSaves) {
    StoreThingPrice::Settings settings = Priced<StoreThingPrice>("sword_price", {Price(PriceTypeEnum::Gold, 120)});
    settings.thingId = "sword";
    StoreThingPrice& sword = Add<StoreThingPrice>(settings);
    SetGold(120);

    // A price equal to the balance is still affordable: 120 - 120 = 0.
    ASSERT_TRUE(sword.TryBuy(PriceTypeEnum::Gold));

    EXPECT_EQ(Players().Gold(), 0);
    // Read before LastReason is called, because its own SaveProfile would write the balance and
    // hide a purchase that did not save.
    EXPECT_EQ(OnDisk(Device()).GetInt("goldCount"), 0) << "the purchase is saved";
    // After the reason's type come the balance before the change, the signed change and the id of
    // the thing.
    EXPECT_EQ(LastReason("goldReasons"), "StoreThingPrice+BuyThingReasonChange,120,-120,sword");
    const auto sent = Events("Buy thing");
    ASSERT_EQ(sent.size(), 1u);
    // value is the balance left after the purchase, and id is the thing's, not the sword_price of
    // the price itself.
    EXPECT_EQ(sent[0].properties,
              (nlohmann::ordered_json{
                  {"id", "sword"}, {"cost", 120.0}, {"value", 0.0}, {"type", "Gold"}, {"result", "Successful"}}));
    EXPECT_EQ(recorders_->social->Events("Buy thing").size(), 1u);
}

TEST_F(StorePriceKindsTest, AThingShortOfRunesLogsAFailureAndTakesNothing) {
    StoreThingPrice::Settings settings =
        Priced<StoreThingPrice>("sword_price", {Price(PriceTypeEnum::Gold, 20), Price(PriceTypeEnum::Rune, 500)});
    settings.thingId = "sword";
    StoreThingPrice& sword = Add<StoreThingPrice>(settings);

    // The 20 gold would be affordable, but the currency asked for decides alone, and 500 runes are
    // more than the 200 held.
    EXPECT_FALSE(sword.TryBuy(PriceTypeEnum::Rune));

    EXPECT_EQ(Players().Rune(), 200);
    EXPECT_EQ(Players().Gold(), 100);
    const auto sent = Events("Buy thing");
    ASSERT_EQ(sent.size(), 1u);
    // On a failure value is the balance that fell short, unchanged.
    EXPECT_EQ(sent[0].properties,
              (nlohmann::ordered_json{
                  {"id", "sword"}, {"cost", 500.0}, {"value", 200.0}, {"type", "Rune"}, {"result", "Failed"}}));
}

TEST_F(StorePriceKindsTest, ACurrencyWithoutAPriceBuysNothingAndLogsNothing) {
    StoreThingPrice& sword = Add<StoreThingPrice>(Priced<StoreThingPrice>("p", {Price(PriceTypeEnum::Gold, 20)}));
    // Without a price in the currency there was no offer, so not even a failed purchase is logged.
    // A shortfall, as in the test above, does log one.
    EXPECT_FALSE(sword.TryBuy(PriceTypeEnum::Rune));
    EXPECT_FALSE(sword.TryBuy(PriceTypeEnum::Real));
    EXPECT_TRUE(recorders_->analytics->sent.empty());
    EXPECT_EQ(Players().Rune(), 200);
}

TEST_F(StorePriceKindsTest, AThingWithOnlyARuneSellPriceSellsForRunesAndNotForGold) {
    StoreThingPrice::Settings settings = Priced<StoreThingPrice>("p", {}, {Price(PriceTypeEnum::Rune, 30)});
    settings.thingId = "ring";
    StoreThingPrice& ring = Add<StoreThingPrice>(settings);

    // Selling differs from buying here: a currency without a sell price still logs a failed event.
    EXPECT_FALSE(ring.TrySell(PriceTypeEnum::Gold));
    EXPECT_EQ(Players().Gold(), 100);
    ASSERT_TRUE(ring.TrySell(PriceTypeEnum::Rune));
    EXPECT_EQ(Players().Rune(), 230);
    EXPECT_EQ(LastReason("runeReasons"), "StoreThingPrice+SellThingReasonChange,200,30,ring");

    const auto sent = Events("Sell thing");
    ASSERT_EQ(sent.size(), 2u);
    // Nothing was on offer in gold, so the failure reports a cost of 0.
    EXPECT_EQ(sent[0].properties,
              (nlohmann::ordered_json{
                  {"id", "ring"}, {"cost", 0.0}, {"value", 100.0}, {"type", "Gold"}, {"result", "Failed"}}));
    // value already includes the credit: 200 + 30 = 230.
    EXPECT_EQ(sent[1].properties,
              (nlohmann::ordered_json{
                  {"id", "ring"}, {"cost", 30.0}, {"value", 230.0}, {"type", "Rune"}, {"result", "Successful"}}));
}

TEST_F(StorePriceKindsTest, OnlyAThingOfferedForUseCanBeBoughtAndItsIconIsTheThings) {
    // The table is written before the ThingsManager is created, so it is in place whenever the
    // manager reads it. The two rows differ in the id and in the available column, and that column
    // is what the test is about.
    std::ofstream(engine::Application::DataFolder() / "things.csv", std::ios::binary)
        << "id,available,class,mage,range,rogue,warrior,rank,level,damage\nOpen,1,0,1,1,1,1,0,0,0\n"
           "Closed,0,0,1,1,1,1,0,0,0\n";
    engine::GameObject::Create("Timers").AddComponent<TimerManager>();
    auto& things = engine::GameObject::Create("Things").AddComponent<ThingsManager>();
    // The things are placed below the manager's own object, and each carries the id of its table
    // row.
    engine::GameObject& templates = engine::GameObject::Create("Templates", &things.GetGameObject().GetTransform());
    for (const char* id : {"Open", "Closed"}) {
        ThingBase::Settings thing;
        thing.thingId = id;
        thing.thingType = InventoryType::Jewels;
        thing.iconName = std::string(id) + "_icon";
        engine::GameObject::Create(id, &templates.GetTransform()).AddComponent<ThingRing>(thing);
    }
    StoreThingPrice::Settings open = Priced<StoreThingPrice>("open_price", {Price(PriceTypeEnum::Gold, 10)});
    open.thingId = "Open";
    StoreThingPrice::Settings closed = Priced<StoreThingPrice>("closed_price", {Price(PriceTypeEnum::Gold, 10)});
    closed.thingId = "Closed";
    StoreThingPrice& openPrice = Add<StoreThingPrice>(open);
    StoreThingPrice& closedPrice = Add<StoreThingPrice>(closed);

    EXPECT_TRUE(openPrice.CanBuy());
    // Both prices ask 10 of the 100 gold, so the different answers come from the things and not
    // from the money.
    EXPECT_FALSE(closedPrice.CanBuy());
    EXPECT_TRUE(closedPrice.CanBuyForGold()) << "the money alone would do";
    // The price settings hold only the id of the thing; the icon name is the one set on the thing
    // with that id.
    EXPECT_EQ(openPrice.IconName(), "Open_icon");
}

struct TroubleCase {
    const char* name;
    PriceTypeEnum currency;
    float amount;
    float increment;
    int uses;
    // The whole units that are taken: amount + increment * uses, with the fraction dropped.
    int cost;
};

class StoreTroublePriceTest : public StorePriceKindsTest, public ::testing::WithParamInterface<TroubleCase> {
protected:
    // maxUseTimes limits how often TryUse works and, once it is used up, ends the purchases too.
    // The trouble goes onto the object before the TroublesManager, so it is already there when the
    // manager is added.
    TroubleBase& AddTrouble(int maxUseTimes) {
        engine::GameObject& object = engine::GameObject::Create("Troubles");
        TroubleBase::Settings settings;
        settings.id = "fog";
        settings.iconName = "fog_icon";
        settings.maxUseTimes = maxUseTimes;
        TroubleBase& trouble = object.AddComponent<TroubleBase>(settings);
        object.AddComponent<TroublesManager>();
        return trouble;
    }

    // Gives the trouble a price in one currency alone, the one named by the increment.
    StoreTroublePrice& AddTroublePrice(PriceTypeEnum currency, float amount, float increment) {
        StoreTroublePrice::Settings settings;
        settings.id = "fog_price";
        settings.troubleId = "fog";
        settings.priceIncrements = {PriceIncrement{currency, amount, increment}};
        // A table cost is not what a trouble costs.
        settings.buyPrices = {Price(PriceTypeEnum::Gold, 1), Price(PriceTypeEnum::Rune, 1)};
        return Add<StoreTroublePrice>(settings);
    }
};

TEST_P(StoreTroublePriceTest, EachUseSoFarRaisesThePriceAndTheDebitIsTruncated) {
    const TroubleCase& tested = GetParam();
    // Five uses are more than any row spends, so no case can fail for want of uses.
    TroubleBase& trouble = AddTrouble(5);
    for (int i = 0; i < tested.uses; ++i) ASSERT_TRUE(trouble.TryUse());
    StoreTroublePrice& price = AddTroublePrice(tested.currency, tested.amount, tested.increment);
    // The debit is measured as a difference, which keeps the rows free of the starting balances.
    const int before = tested.currency == PriceTypeEnum::Gold ? Players().Gold() : Players().Rune();

    ASSERT_TRUE(price.TryBuy(tested.currency));

    const int after = tested.currency == PriceTypeEnum::Gold ? Players().Gold() : Players().Rune();
    EXPECT_EQ(before - after, tested.cost);
    EXPECT_EQ(LastReason(tested.currency == PriceTypeEnum::Gold ? "goldReasons" : "runeReasons"),
              "StoreTroublePrice+BuyTroubleReasonChange," + std::to_string(before) + ",-" +
                  std::to_string(tested.cost) + ",fog");
    EXPECT_EQ(trouble.UseCount(), tested.uses) << "buying does not use the trouble";
    EXPECT_TRUE(recorders_->analytics->sent.empty()) << "troubles log no event";
    EXPECT_EQ(price.IconName(), "fog_icon");
}

// 10 + 2.5 * 1 = 12.5 is debited as 12, where rounding up would take 13. 50 + 25 * 2 gives 100,
// and without a use the amount of 10 stands as it is.
INSTANTIATE_TEST_SUITE_P(Uses, StoreTroublePriceTest,
                         ::testing::Values(TroubleCase{"GoldUsedOnce", PriceTypeEnum::Gold, 10.0f, 2.5f, 1, 12},
                                           TroubleCase{"RunesUsedTwice", PriceTypeEnum::Rune, 50.0f, 25.0f, 2, 100},
                                           TroubleCase{"GoldNeverUsed", PriceTypeEnum::Gold, 10.0f, 2.5f, 0, 10}),
                         [](const ::testing::TestParamInfo<TroubleCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(StoreTroublePriceTest, WithoutTheTroublesOrWithItsUsesSpentItCannotBeBought) {
    // This price is made before there is a trouble and can be bought once one is added. It
    // therefore has to look the trouble up when asked and cannot keep an answer from its creation.
    StoreTroublePrice& price = AddTroublePrice(PriceTypeEnum::Gold, 10.0f, 2.5f);
    EXPECT_EQ(price.GoldPriceBuyAmount(), std::nullopt);
    EXPECT_FALSE(price.CanBuyForGold());
    EXPECT_FALSE(price.TryBuy(PriceTypeEnum::Gold));
    EXPECT_EQ(Players().Gold(), 100);

    TroubleBase& trouble = AddTrouble(1);
    EXPECT_TRUE(price.CanBuyForGold());
    // buyPrices does hold a rune price of 1, but it does not count: a currency without an
    // increment has no price.
    EXPECT_FALSE(price.CanBuyForRune()) << "no rune increment";
    // This spends the single use that AddTrouble(1) allows.
    ASSERT_TRUE(trouble.TryUse());
    EXPECT_FALSE(price.CanBuyForGold()) << "no use left";
    EXPECT_FALSE(price.CanSell());
}

// Gives each respawn test a living current hero, since what a respawn price offers depends on that
// hero. The HeroManager is created before SetCurrentHero is called, and hero_ stays owned by its
// game object.
class StoreHeroRespawnPriceTest : public StorePriceKindsTest {
protected:
    void SetUp() override {
        StorePriceKindsTest::SetUp();
        engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
        hero_ = &engine::GameObject::Create("Hero").AddComponent<TestHero>();
        HeroManager::SetCurrentHero(hero_);
    }
    TestHero* hero_ = nullptr;
};

TEST_F(StoreHeroRespawnPriceTest, NoRespawnIsOfferedWhileTheHeroLives) {
    StoreHeroRespawnPrice& respawn = Add<StoreHeroRespawnPrice>(
        Priced<StoreHeroRespawnPrice>("respawn", {Price(PriceTypeEnum::Gold, 1), Price(PriceTypeEnum::Rune, 10)}));
    EXPECT_FALSE(respawn.CanBuyForRune());
    EXPECT_FALSE(respawn.CanBuyForGold());
    EXPECT_FALSE(respawn.HaveBuyGoldCost());
    // The same price object changes its answer when the hero dies, so the answer must not be
    // cached across a death.
    hero_->KillSelf();
    EXPECT_TRUE(respawn.CanBuyForRune());
}

TEST_F(StoreHeroRespawnPriceTest, ARespawnTakesRunesOnlyAndLogsTheHerosLevel) {
    StoreHeroRespawnPrice& respawn = Add<StoreHeroRespawnPrice>(
        Priced<StoreHeroRespawnPrice>("respawn", {Price(PriceTypeEnum::Gold, 1), Price(PriceTypeEnum::Rune, 30)}));
    // 1 gold is well within the balance, so the refusal comes from the kind of price and not from
    // a shortfall.
    EXPECT_FALSE(respawn.TryBuy(PriceTypeEnum::Gold));
    EXPECT_EQ(Players().Gold(), 100);

    ASSERT_TRUE(respawn.TryBuy(PriceTypeEnum::Rune));

    EXPECT_EQ(Players().Rune(), 170);
    // This reason ends with the change, without the id that the reasons for things, troubles and
    // packs carry.
    EXPECT_EQ(LastReason("runeReasons"), "StoreHeroRespawnPrice+RespawnHeroReasonChange,200,-30");
    const auto sent = Events("Buy hero respawn");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].properties, (nlohmann::ordered_json{{"id", std::to_string(hero_->Level())},
                                                          {"cost", 30.0},
                                                          {"value", 170.0},
                                                          {"type", "Rune"},
                                                          {"result", "Successful"}}));
}

TEST_F(StoreHeroRespawnPriceTest, ARespawnWithoutARunePriceIsRefusedAndLogged) {
    StoreHeroRespawnPrice& respawn =
        Add<StoreHeroRespawnPrice>(Priced<StoreHeroRespawnPrice>("respawn", {Price(PriceTypeEnum::Gold, 1)}));
    // A missing rune price leaves a line in the log but no analytics event, and the gold price of
    // 1 is not used in its place.
    EXPECT_FALSE(respawn.TryBuy(PriceTypeEnum::Rune));
    EXPECT_TRUE(LogCapture().Contains("has no rune amount"));
    EXPECT_EQ(Players().Rune(), 200);
    EXPECT_TRUE(Events("Buy hero respawn").empty());
}

TEST_F(StorePriceKindsTest, AGoldPackTakesRunesGivesItsCountSavesSendsAndLogsTheCount) {
    PlayersManager::InitializeByFbId("fb1", false);  // a social profile is sent to the server
    StoreGoldPackPrice::Settings settings = Priced<StoreGoldPackPrice>("gold_pack_l", {Price(PriceTypeEnum::Rune, 50)});
    settings.count = 5000;
    StoreGoldPackPrice& pack = Add<StoreGoldPackPrice>(settings);
    // Clears what the setup and InitializeByFbId logged, so the message looked for below must come
    // from what follows.
    LogCapture().Clear();

    ASSERT_TRUE(pack.TryBuy(PriceTypeEnum::Rune));

    EXPECT_EQ(Players().Rune(), 150);
    EXPECT_EQ(Players().Gold(), 5100);
    PlayersManager::SaveProfile();
    EXPECT_EQ(OnDisk("fb1").GetInt("goldCount"), 5100);
    // The whole log is compared here and not its last entry, so each currency must hold exactly
    // one reason.
    EXPECT_EQ(OnDisk("fb1").GetString("runeReasons"),
              "StoreGoldPackPrice+TryBuyGoldPackReasonChange,200,-50,gold_pack_l");
    EXPECT_EQ(OnDisk("fb1").GetString("goldReasons"),
              "StoreGoldPackPrice+BuySuccessfulGoldPackReasonChange,100,5000,gold_pack_l");
    // This scene has no request layer: the send says so.
    EXPECT_TRUE(LogCapture().Contains("no request layer: profile not sent"));
    const auto sent = Events("Buy gold pack");
    ASSERT_EQ(sent.size(), 1u);
    // id is the pack's count as text, not gold_pack_l, and value is the runes left: 200 - 50 =
    // 150.
    EXPECT_EQ(sent[0].properties,
              (nlohmann::ordered_json{
                  {"id", "5000"}, {"cost", 50.0}, {"value", 150.0}, {"type", "Rune"}, {"result", "Successful"}}));
}

TEST_F(StorePriceKindsTest, AGoldPackRefusesGoldAndARuneShortfallAndOneWithoutARunePrice) {
    StoreGoldPackPrice::Settings settings = Priced<StoreGoldPackPrice>("pack", {Price(PriceTypeEnum::Rune, 500)});
    settings.count = 5000;
    StoreGoldPackPrice& dear = Add<StoreGoldPackPrice>(settings);
    StoreGoldPackPrice& unpriced = Add<StoreGoldPackPrice>(Priced<StoreGoldPackPrice>("free", {}));

    // The pack has no gold price either way, and asking for gold ends without an event.
    EXPECT_FALSE(dear.TryBuy(PriceTypeEnum::Gold));
    EXPECT_TRUE(Events("Buy gold pack").empty());
    EXPECT_FALSE(dear.TryBuy(PriceTypeEnum::Rune));
    EXPECT_FALSE(unpriced.TryBuy(PriceTypeEnum::Rune));
    EXPECT_TRUE(LogCapture().Contains("the gold pack free has no rune amount"));

    EXPECT_EQ(Players().Rune(), 200);
    EXPECT_EQ(Players().Gold(), 100);
    const auto sent = Events("Buy gold pack");
    // Three refusals leave one event. The gold attempt and the pack without a rune price log none;
    // the shortfall of 500 against 200 runes does.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].properties["result"], "Failed");
    EXPECT_EQ(sent[0].properties["value"], 200.0);
}

// Runes taken for gold the balance cannot hold, or a thing taken away for a
// credit that never came, would lose the player something.
TEST_F(StorePriceKindsTest, ACreditTheBalanceCannotTakeBuysAndSellsNothing) {
    // This leaves room for 10 more gold, so the pack's 5000 and the ring's 40 would each overflow
    // an int.
    SetGold(INT_MAX - 10);
    StoreGoldPackPrice::Settings pack = Priced<StoreGoldPackPrice>("pack", {Price(PriceTypeEnum::Rune, 50)});
    pack.count = 5000;
    StoreGoldPackPrice& goldPack = Add<StoreGoldPackPrice>(pack);
    StoreThingPrice::Settings thing = Priced<StoreThingPrice>("p", {}, {Price(PriceTypeEnum::Gold, 40)});
    thing.thingId = "ring";
    StoreThingPrice& ring = Add<StoreThingPrice>(thing);

    EXPECT_FALSE(goldPack.TryBuy(PriceTypeEnum::Rune));
    EXPECT_FALSE(ring.TrySell(PriceTypeEnum::Gold));

    // The runes are still whole, so no debit may be left standing when the gold cannot follow it.
    EXPECT_EQ(Players().Rune(), 200);
    EXPECT_EQ(Players().Gold(), INT_MAX - 10);
    EXPECT_TRUE(LogCapture().Contains("cannot be credited"));
    // Unlike an attempt without a price, a credit that does not fit is reported as a failed event,
    // for the purchase and the sale alike.
    ASSERT_EQ(Events("Buy gold pack").size(), 1u);
    EXPECT_EQ(Events("Buy gold pack")[0].properties["result"], "Failed");
    ASSERT_EQ(Events("Sell thing").size(), 1u);
    EXPECT_EQ(Events("Sell thing")[0].properties["result"], "Failed");
}

TEST_F(StorePriceKindsTest, ABoostOfCountThreeAddsThreeAndCountsOnePurchase) {
    StoreBoostPrice::Settings settings =
        Priced<StoreBoostPrice>("boost_price", {Price(PriceTypeEnum::Gold, 10), Price(PriceTypeEnum::Rune, 40)});
    settings.boostId = "fury";
    settings.count = 3;
    StoreBoostPrice& boost = Add<StoreBoostPrice>(settings);

    // The gold cost is never shown, so it is never taken.
    EXPECT_FALSE(boost.HaveBuyGoldCost());
    EXPECT_FALSE(boost.TryBuy(PriceTypeEnum::Gold));
    EXPECT_EQ(Players().Gold(), 100);
    EXPECT_EQ(Players().HowManyBoostsIHave("fury"), 0);

    ASSERT_TRUE(boost.TryBuy(PriceTypeEnum::Rune));

    EXPECT_EQ(Players().HowManyBoostsIHave("fury"), 3);
    // Counts purchases and not pieces, so a pack of three raises it by one.
    EXPECT_EQ(AnalyticsManager::PurchasedBoosters(), 1);
    EXPECT_EQ(Players().Rune(), 160);
    EXPECT_EQ(LastReason("runeReasons"), "StoreBoostPrice+BuyBoosReasonChange,200,-40,fury");
    const auto sent = Events("Buy boost");
    ASSERT_EQ(sent.size(), 1u);
    // The event names the boost, not boost_price, and value is the balance after the debit: 200 -
    // 40 = 160.
    EXPECT_EQ(sent[0].properties["id"], "fury");
    EXPECT_EQ(sent[0].properties["value"], 160.0);
}

TEST_F(StorePriceKindsTest, AChestAddsItsCountForGold) {
    StoreChestPrice::Settings settings = Priced<StoreChestPrice>("chest_price", {Price(PriceTypeEnum::Gold, 60)});
    settings.chestId = "silver";
    settings.count = 2;
    StoreChestPrice& chest = Add<StoreChestPrice>(settings);

    ASSERT_TRUE(chest.TryBuy(PriceTypeEnum::Gold));

    // One purchase at 60 gives both chests; the price is for the whole count and is not multiplied
    // by it.
    EXPECT_EQ(Players().HowManyChestsIHave("silver"), 2);
    EXPECT_EQ(Players().Gold(), 40);
    // Reason and event both carry the chestId, not the id chest_price.
    EXPECT_EQ(LastReason("goldReasons"), "StoreChestPrice+BuyChestReasonChange,100,-60,silver");
    ASSERT_EQ(Events("Buy chest").size(), 1u);
    EXPECT_EQ(Events("Buy chest")[0].properties["id"], "silver");
}

TEST_F(StorePriceKindsTest, AHeroPriceIsNeitherBoughtNorSold) {
    StoreHeroPrice& hero = Add<StoreHeroPrice>(
        Priced<StoreHeroPrice>("hero", {Price(PriceTypeEnum::Gold, 1)}, {Price(PriceTypeEnum::Gold, 1)}));
    for (const PriceTypeEnum currency : {PriceTypeEnum::Gold, PriceTypeEnum::Rune, PriceTypeEnum::Real}) {
        EXPECT_FALSE(hero.TryBuy(currency));
        EXPECT_FALSE(hero.TrySell(currency));
    }
    // 1 gold of 100 satisfies this check although TryBuy refuses, so for this kind a true answer
    // does not promise a purchase.
    EXPECT_TRUE(hero.CanBuyForGold()) << "it carries the base price data";
    EXPECT_EQ(Players().Gold(), 100);
}

// Each kind's answers with a full set of gold and rune prices both ways.
struct KindCase {
    const char* name;
    // Adds the kind to the given object from the shared settings, which lets one test body serve
    // types that have only their base in common.
    std::function<StorePrice&(engine::GameObject&, StorePrice::Settings)> make;
    // What each question should answer when all four prices are given. buyGold is expected of
    // HaveBuyGoldCost and of CanBuyForGold alike.
    bool buyGold, buyRune, sellCost, canSell;
};

// Each kind has its own Settings type built on StorePrice::Settings, so the table cannot call
// AddComponent directly. This wraps the call for one T in a function whose signature is the same
// for all kinds.
template <class T>
std::function<StorePrice&(engine::GameObject&, StorePrice::Settings)> StorePriceKindMaker() {
    return [](engine::GameObject& object, StorePrice::Settings base) -> StorePrice& {
        typename T::Settings settings;
        // Assigns only the base part, so the kind's own fields, such as thingId or count, keep
        // their defaults.
        static_cast<StorePrice::Settings&>(settings) = std::move(base);
        return object.AddComponent<T>(settings);
    };
}

class StorePriceKindFlagsTest : public StorePriceKindsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(StorePriceKindFlagsTest, TheKindDecidesWhichCostsItHasAndWhatItCanDo) {
    StorePrice::Settings settings;
    settings.id = "p";
    // 10 is within the starting 100 gold and 200 runes, so a false answer comes from the kind and
    // not from the balance.
    settings.buyPrices = {Price(PriceTypeEnum::Gold, 10), Price(PriceTypeEnum::Rune, 10)};
    settings.sellPrices = {Price(PriceTypeEnum::Gold, 5), Price(PriceTypeEnum::Rune, 5)};
    StorePrice& price = GetParam().make(*shop_, settings);
    EXPECT_EQ(price.HaveBuyGoldCost(), GetParam().buyGold);
    EXPECT_EQ(price.CanBuyForGold(), GetParam().buyGold);
    // For runes only the cost is asked about, because CanBuyForRune of a respawn also depends on
    // whether the hero lives, and this fixture sets up no hero.
    EXPECT_EQ(price.HaveBuyRuneCost(), GetParam().buyRune);
    EXPECT_EQ(price.HaveSellCost(), GetParam().sellCost);
    EXPECT_EQ(price.CanSell(), GetParam().canSell);
    EXPECT_FALSE(price.HaveBuyRealCost());
    EXPECT_FALSE(price.CanBuyForReal());
}

// Boosts, gold packs and respawns leave out the gold price they were given, and only things and
// heroes report a sell cost. The hero row is true throughout although TryBuy and TrySell refuse,
// since these answers follow the price data.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StorePriceKindFlagsTest,
    ::testing::Values(KindCase{"Thing", StorePriceKindMaker<StoreThingPrice>(), true, true, true, true},
                      KindCase{"Chest", StorePriceKindMaker<StoreChestPrice>(), true, true, false, false},
                      KindCase{"Boost", StorePriceKindMaker<StoreBoostPrice>(), false, true, false, false},
                      KindCase{"GoldPack", StorePriceKindMaker<StoreGoldPackPrice>(), false, true, false, false},
                      KindCase{"Respawn", StorePriceKindMaker<StoreHeroRespawnPrice>(), false, true, false, false},
                      KindCase{"Hero", StorePriceKindMaker<StoreHeroPrice>(), true, true, true, true}),
    [](const ::testing::TestParamInfo<KindCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace tarnvale::test
