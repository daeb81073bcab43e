// The prices of a scene: the "prices" table applied to the price components
// of the manager's object, the answers that follow from the lists, and the
// catalogue's lookups.
#include "items/StorePricesManager.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/StoreBoostPrice.h"
#include "items/StoreThingPrice.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "profile/CheatsReasonChange.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/RecordingAnalytics.h"

namespace tarnvale::test {
namespace {

// Writes a small price table into the data folder, puts price components on one object and checks
// what the lists, counts and lookups answer afterwards. The tests set up table and prices first,
// because Manager() adds the StorePricesManager on its first use and the rows are read once per
// run. Where a table is used, a call to Prices() stands before the checks, so the rows have been
// applied by then. Other tests leave the manager out and ask a price component or a bare Price
// directly.
constexpr const char* kPricesHeader = "id,count,buyGold,buyRune,sellGold,sellRune\n";

// The main-menu lesson's thing price is a kind of thing price of its own.
class LessonThingPrice final : public StoreThingPrice {};

// The comparable part of a Price, its currency and whole amount. The defaulted comparison lets a
// whole list be checked in one EXPECT_EQ, order included.
struct PriceList {
    PriceTypeEnum type;
    int amount;
    bool operator==(const PriceList&) const = default;
};

// Reduces prices to currency and amount for comparison. A price without an amount becomes -1, so
// it can't pass for a price of 0, and a fraction is cut off: 4.99 would be listed as 4.
std::vector<PriceList> Listed(const std::vector<Price>& prices) {
    std::vector<PriceList> listed;
    for (const Price& price : prices) listed.push_back({price.Type(), static_cast<int>(price.Amount().value_or(-1))});
    return listed;
}

// Holds one object for the prices and their manager. The player's balance comes from the base
// fixture, whose own Manager() is hidden here by the one that returns the price manager.
class StorePricesManagerTest : public PlayersManagerFixture {
protected:
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        shop_ = &engine::GameObject::Create("Prices");
    }

    // Replaces the whole prices.csv in the data folder. The temporary stream closes at the end of
    // the statement, so the text is on disk before the next line runs. Binary mode keeps the line
    // ends as written.
    static void WriteTable(const std::string& text) {
        std::ofstream(engine::Application::DataFolder() / "prices.csv", std::ios::binary) << text;
    }

    // Adds a price of kind T to the shared object. The order of the calls matters to the lookups,
    // which return prices in the order they were added.
    template <class T = StoreThingPrice>
    T& AddPrice(const std::string& id, std::vector<Price> buy = {}, std::vector<Price> sell = {},
                const std::string& group = "Items/Weapon", const std::string& thingId = "") {
        typename T::Settings settings;
        settings.id = id;
        settings.buyPrices = std::move(buy);
        settings.sellPrices = std::move(sell);
        settings.groupAndSubgrounp = group;
        // Compiled in only for kinds whose settings have a thingId. Without an explicit thing id
        // the price id is used, so AddPrice("axe") gives a price for the thing "axe".
        if constexpr (requires { settings.thingId; }) settings.thingId = thingId.empty() ? id : thingId;
        return shop_->AddComponent<T>(settings);
    }

    // Creates the manager on the first call and returns the same one later. A test that needs
    // scene values in place before the table is applied adds its prices before this call.
    StorePricesManager& Manager() {
        if (manager_ == nullptr) manager_ = &shop_->AddComponent<StorePricesManager>();
        return *manager_;
    }

    // Brings the balance to an exact amount by crediting or debiting the difference. From 120 to
    // 100 the change is -20, so 20 is debited while the reason records -20. With no difference
    // neither branch runs.
    void SetGold(int gold) {
        // The qualified name is needed: a plain Manager() would return the price manager.
        PlayersManager& players = PlayersManagerFixture::Manager();
        const int change = gold - players.Gold();
        if (change > 0) players.CreditGold(change, CheatsReasonChange(players.Gold(), change, "test"));
        if (change < 0) {
            // A refused debit ends only this helper, not the calling test, though the test is
            // still marked as failed.
            ASSERT_TRUE(players.TryDebitGold(-change, CheatsReasonChange(players.Gold(), change, "test")));
        }
    }

    engine::GameObject* shop_ = nullptr;
    StorePricesManager* manager_ = nullptr;
};

// The row stops after sellGold, so sellRune is absent and counts as empty. Its cells give buy 150
// gold and sell 40 gold, and both rune prices set in the scene must disappear instead of standing
// beside them.
TEST_F(StorePricesManagerTest, AFiveColumnRowReplacesTheSceneListsAndTheCount) {
    WriteTable(std::string(kPricesHeader) + "sword,1,150,,40\n");
    StoreThingPrice& sword = AddPrice("sword", {Price(PriceTypeEnum::Rune, 9)}, {Price(PriceTypeEnum::Rune, 3)});
    // A count different from the row's, so that the 1 checked below can only come from the table.
    sword.SetCount(7);
    ASSERT_EQ(Manager().Prices().size(), 1u);

    EXPECT_EQ(Listed(sword.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Gold, 150}}));
    EXPECT_EQ(Listed(sword.SellPrices()), (std::vector<PriceList>{{PriceTypeEnum::Gold, 40}}));
    EXPECT_EQ(sword.Count(), 1);
    EXPECT_FALSE(sword.CanBuyForRune());
    EXPECT_TRUE(sword.CanSell());
    EXPECT_FALSE(sword.HaveSellRuneCost());
    EXPECT_EQ(sword.GoldPriceSellAmount(), std::optional<float>(40.0f));
}

// The cells are id, count, three empty costs and 30 in the last column, sellRune. The empty buy
// cells clear the scene's price of 9 gold; they don't mean that it is kept.
TEST_F(StorePricesManagerTest, ASixColumnRowGivesARuneSellPriceAndNoGoldBuyPrice) {
    WriteTable(std::string(kPricesHeader) + "ring,2,,,,30\n");
    StoreThingPrice& ring = AddPrice("ring", {Price(PriceTypeEnum::Gold, 9)});
    (void)Manager().Prices();
    EXPECT_TRUE(ring.BuyPrices().empty());
    EXPECT_FALSE(ring.HaveBuyGoldCost());
    EXPECT_FALSE(ring.CanBuyForGold());
    EXPECT_EQ(Listed(ring.SellPrices()), (std::vector<PriceList>{{PriceTypeEnum::Rune, 30}}));
    EXPECT_EQ(ring.Count(), 2);
}

// The only row names another id, so nothing is applied to axe: it keeps 12 runes as its buy price,
// an empty sell list and a count of 1.
TEST_F(StorePricesManagerTest, APriceWithoutARowKeepsItsSceneListsAndTheDefaultCount) {
    WriteTable(std::string(kPricesHeader) + "other,4,1,1,1,1\n");
    StoreThingPrice& axe = AddPrice("axe", {Price(PriceTypeEnum::Rune, 12)});
    (void)Manager().Prices();
    EXPECT_EQ(Listed(axe.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Rune, 12}}));
    EXPECT_TRUE(axe.SellPrices().empty());
    EXPECT_EQ(axe.Count(), 1);
    // The row that matched nothing stays read.
    EXPECT_TRUE(StorePricesManager::LoadedPreferences().contains("other"));
}

// Init is called directly, without a manager or a table. The row differs from the price only in
// the case of its id, and neither its count of 1 nor its cost of 3 gold may be taken over.
TEST_F(StorePricesManagerTest, InitWithARowOfAnotherIdChangesNothing) {
    StoreThingPrice& axe = AddPrice("axe", {Price(PriceTypeEnum::Rune, 12)});
    axe.SetCount(5);
    StorePricesSettingsContainer row;
    row.id = "Axe";  // ids compare exactly
    row.count = 1;
    row.buyGoldCost = 3;
    axe.Init(row);
    EXPECT_EQ(axe.Count(), 5);
    EXPECT_EQ(Listed(axe.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Rune, 12}}));
}

// A gold balance and whether a price of 100 gold can be paid from it.
struct BalanceCase {
    const char* name;
    int gold;
    bool canBuy;
};

class StorePricesBalanceTest : public StorePricesManagerTest, public ::testing::WithParamInterface<BalanceCase> {};

// The limit is inclusive: a balance of 100 pays a price of 100, 99 does not, and 101 does.
TEST_P(StorePricesBalanceTest, APriceEqualToTheBalanceCanBeBought) {
    StoreThingPrice& price = AddPrice("hammer", {Price(PriceTypeEnum::Gold, 100)});
    SetGold(GetParam().gold);
    EXPECT_EQ(price.CanBuyForGold(), GetParam().canBuy);
    // The price lists gold only, so it can't be bought for runes whatever the balance.
    EXPECT_FALSE(price.CanBuyForRune());
    // Without a things manager no thing is offered at all.
    EXPECT_FALSE(price.CanBuy());
}

INSTANTIATE_TEST_SUITE_P(Balances, StorePricesBalanceTest,
                         ::testing::Values(BalanceCase{"Exactly", 100, true}, BalanceCase{"OneShort", 99, false},
                                           BalanceCase{"More", 101, true}),
                         [](const ::testing::TestParamInfo<BalanceCase>& tested) {
                             // GoogleTest appends this to the test's name, so it has to be unique
                             // in the suite and made of letters, digits or underscores.
                             return std::string(tested.param.name);
                         });

// The text of one faulty row, with its line end, and a part of the log line it must cause.
struct BadTableCase {
    const char* name;
    const char* rows;
    const char* logged;
};

class StorePricesBadTableTest : public StorePricesManagerTest, public ::testing::WithParamInterface<BadTableCase> {};

// The bad row is left out with a line naming it; the good rows still apply.
TEST_P(StorePricesBadTableTest, ABadRowIsLoggedAndLeftOut) {
    // The good row comes after the bad one, so it is reached only if reading goes on past the
    // error. It ends after buyGold, and the three cells left off count as empty.
    WriteTable(std::string(kPricesHeader) + GetParam().rows + "good,3,7\n");
    StoreThingPrice& bad = AddPrice("bad", {Price(PriceTypeEnum::Rune, 12)});
    StoreThingPrice& good = AddPrice("good");
    (void)Manager().Prices();
    EXPECT_TRUE(LogCapture().Contains(GetParam().logged)) << GetParam().rows;
    // The bad row is dropped as a whole. In "bad,x,5" the cost of 5 is readable, yet the price
    // keeps its 12 runes because the count is not.
    EXPECT_EQ(Listed(bad.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Rune, 12}}));
    EXPECT_EQ(bad.Count(), 1);
    EXPECT_EQ(Listed(good.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Gold, 7}}));
    EXPECT_EQ(good.Count(), 3);
}

// Columns are counted from 0 in the log lines: id is 0, count 1, buyGold 2, buyRune 3, sellGold 4
// and sellRune 5. "bad,1,,-5" therefore fails in column 3. The cost "1O0" has a letter O in the
// middle, so it must be refused as a whole and not read as 1. The last cost is above 2147483647,
// the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Rows, StorePricesBadTableTest,
    ::testing::Values(BadTableCase{"CountNotANumber", "bad,x,5\n", "the count of 'bad'"},
                      BadTableCase{"CountMissing", "bad\n", "the count of 'bad'"},
                      BadTableCase{"NegativeCount", "bad,-2,5\n", "the count of 'bad'"},
                      BadTableCase{"CostNotANumber", "bad,1,1O0\n", "column 2 of 'bad'"},
                      BadTableCase{"NegativeCost", "bad,1,,-5\n", "column 3 of 'bad'"},
                      BadTableCase{"CostPastTheIntRange", "bad,1,,,,99999999999\n", "column 5 of 'bad'"},
                      BadTableCase{"NoId", ",1,5\n", "a row without a price id"}),
    [](const ::testing::TestParamInfo<BadTableCase>& tested) { return std::string(tested.param.name); });

// Both rows are valid on their own. The first gives 10 gold and stays; the second, with 20, is
// only logged.
TEST_F(StorePricesManagerTest, ARepeatedIdIsLoggedAndTheFirstRowCounts) {
    WriteTable(std::string(kPricesHeader) + "axe,1,10\naxe,2,20\n");
    StoreThingPrice& axe = AddPrice("axe");
    (void)Manager().Prices();
    EXPECT_TRUE(LogCapture().Contains("repeats the id 'axe'"));
    EXPECT_EQ(Listed(axe.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Gold, 10}}));
}

TEST_F(StorePricesManagerTest, TheTableIsReadOncePerRunAndAppliedOncePerManager) {
    WriteTable(std::string(kPricesHeader) + "axe,1,10\n");
    StoreThingPrice& axe = AddPrice("axe");
    (void)Manager().Prices();
    ASSERT_EQ(Listed(axe.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Gold, 10}}));

    // A second scene's manager takes the rows already read, not the file.
    WriteTable(std::string(kPricesHeader) + "axe,1,99\n");
    // The file now says 99, but the rows were kept from the first read. The new object stands for
    // the next scene, with a price of the same id.
    engine::GameObject& other = engine::GameObject::Create("OtherPrices");
    StoreThingPrice::Settings settings;
    settings.id = "axe";
    StoreThingPrice& second = other.AddComponent<StoreThingPrice>(settings);
    StorePricesManager& secondManager = other.AddComponent<StorePricesManager>();
    // One price, although two exist by now: a manager lists the prices of its own object only.
    ASSERT_EQ(secondManager.Prices().size(), 1u);
    EXPECT_EQ(Listed(second.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Gold, 10}}));

    // Applied once: a scene change of the list after that stays.
    axe.Init(StorePricesSettingsContainer{"axe", 1, 55, std::nullopt, std::nullopt, std::nullopt});
    (void)Manager().Prices();
    // 55 is the buyGold value given to Init directly. If this second Prices() call applied the
    // rows again, the list would be back at 10.
    EXPECT_EQ(Listed(axe.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Gold, 55}}));
}

// A table that holds no row (as an empty download would) leaves the scene's
// values, and the next manager reads the table again.
TEST_F(StorePricesManagerTest, WithoutRowsThePricesKeepTheirSceneValuesAndTheNextManagerReadsAgain) {
    WriteTable(kPricesHeader);
    StoreThingPrice& axe = AddPrice("axe", {Price(PriceTypeEnum::Rune, 12)});
    (void)Manager().Prices();
    EXPECT_EQ(Listed(axe.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Rune, 12}}));
    // An empty result is what lets the table be read again: the rows written next reach the second
    // manager, unlike in the test above, where one row was enough to keep the first read.
    EXPECT_TRUE(StorePricesManager::LoadedPreferences().empty());

    WriteTable(std::string(kPricesHeader) + "axe,1,10\n");
    engine::GameObject& other = engine::GameObject::Create("OtherPrices");
    StoreThingPrice::Settings settings;
    settings.id = "axe";
    StoreThingPrice& second = other.AddComponent<StoreThingPrice>(settings);
    (void)other.AddComponent<StorePricesManager>().Prices();
    EXPECT_EQ(Listed(second.BuyPrices()), (std::vector<PriceList>{{PriceTypeEnum::Gold, 10}}));
}

// The two kinds of lookup treat derived classes differently. By type, the class must match
// exactly, so a LessonThingPrice is not among the StoreThingPrices. By id, a base class is
// accepted as the asked type, and only an unrelated kind is refused.
TEST_F(StorePricesManagerTest, LookupsByTypeLeaveOutDerivedKindsAndByIdRefuseAnotherKind) {
    StoreThingPrice& sword = AddPrice("sword", {}, {}, "Items/Weapon", "sword_thing");
    LessonThingPrice& lesson = AddPrice<LessonThingPrice>("lesson", {}, {}, "Items/Weapon", "lesson_thing");
    StoreBoostPrice& boost = AddPrice<StoreBoostPrice>("boost", {}, {}, "Boosters");

    EXPECT_EQ(Manager().GetPricesByType<StoreThingPrice>(), (std::vector<StoreThingPrice*>{&sword}));
    EXPECT_EQ(Manager().GetPricesByType<LessonThingPrice>(), (std::vector<LessonThingPrice*>{&lesson}));
    EXPECT_EQ(Manager().GetThingPriceByThingId("sword_thing"), &sword);
    // The thing id exists, but its price is of the derived kind, which this lookup leaves out as
    // well.
    EXPECT_EQ(Manager().GetThingPriceByThingId("lesson_thing"), nullptr);

    EXPECT_EQ(Manager().GetPriceById<StoreBoostPrice>("boost"), &boost);
    EXPECT_EQ(Manager().GetPriceById<StorePrice>("lesson"), &lesson);
    // An id that matches no price returns null without a log line about its kind. The check for
    // that has to come before the next lookup, which does log one.
    EXPECT_EQ(Manager().GetPriceById<StoreBoostPrice>("BOOST"), nullptr);
    EXPECT_FALSE(LogCapture().Contains("is not a"));
    // Here the id is found but belongs to a boost, so the answer is null and the log names the
    // price and the type asked for.
    EXPECT_EQ(Manager().GetPriceById<StoreThingPrice>("boost"), nullptr);
    EXPECT_TRUE(LogCapture().Contains("the price boost is not a StoreThingPrice"));
}

// The group text is split at the slashes: "Items/Armor/extra" gives group Items and subgroup
// Armor, and the third part is ignored. Without a slash the whole text is the group and the
// subgroup is empty.
TEST_F(StorePricesManagerTest, GroupsAndSubgroupsComeInTheOrderTheyFirstAppear) {
    StoreThingPrice& a = AddPrice("a", {}, {}, "Items/Weapon");
    StoreThingPrice& b = AddPrice("b", {}, {}, "Items/Armor/extra");
    StoreThingPrice& c = AddPrice("c", {}, {}, "Boosters");
    StoreThingPrice& d = AddPrice("d", {}, {}, "Items/Weapon");

    EXPECT_EQ(b.Group(), "Items");
    EXPECT_EQ(b.Subgroup(), "Armor");
    EXPECT_EQ(c.Group(), "Boosters");
    EXPECT_EQ(c.Subgroup(), "");
    EXPECT_EQ(Manager().GetAllGroups(), (std::vector<std::string>{"Items", "Boosters"}));
    // Weapon occurs in a and d but is listed once, at the place of its first appearance.
    EXPECT_EQ(Manager().GetAllSubgroupsFromGroup("Items"), (std::vector<std::string>{"Weapon", "Armor"}));
    EXPECT_EQ(Manager().GetPricesByGroup("Items"), (std::vector<StorePrice*>{&a, &b, &d}));
    EXPECT_EQ(Manager().GetPricesByGroupAndSubgroup("Items", "Weapon"), (std::vector<StorePrice*>{&a, &d}));
    // An empty subgroup is a valid key that finds prices without one. An empty group is not: the
    // lookups below answer nullopt, which differs from an empty list.
    EXPECT_EQ(Manager().GetPricesByGroupAndSubgroup("Boosters", ""), (std::vector<StorePrice*>{&c}));
    EXPECT_EQ(Manager().GetAllSubgroupsFromGroup(""), std::nullopt);
    EXPECT_EQ(Manager().GetPricesByGroup(""), std::nullopt);
    EXPECT_EQ(Manager().GetPricesByGroupAndSubgroup("", "Weapon"), std::nullopt);
}

// The cast makes a currency outside Gold, Rune and Real. Such a price has to answer with nothing,
// not with the 40 it was given.
TEST_F(StorePricesManagerTest, APriceOfAnUnknownCurrencyHasNoAmountAndNoCurrency) {
    const Price odd(static_cast<PriceTypeEnum>(7), 40);
    EXPECT_EQ(odd.Amount(), std::nullopt);
    EXPECT_EQ(odd.Currency(), "");
    EXPECT_EQ(ToString(static_cast<PriceTypeEnum>(7)), "NONE");
    EXPECT_EQ(Price(PriceTypeEnum::Rune, 40).Currency(), "(rune)");
    // The constructor puts the amount in the field of its own currency and leaves the other at 0.
    EXPECT_EQ(Price(PriceTypeEnum::Gold, 40).goldAmount, 40);
    EXPECT_EQ(Price(PriceTypeEnum::Gold, 40).runeAmount, 0);
}

// The 5 given to the constructor plays no part in a real price. Amount and currency come from the
// store under the product id, and are 0 and empty until quotes are set.
TEST_F(StorePricesManagerTest, ARealPriceAsksTheStoreAndIsZeroWhileItKnowsNothing) {
    Price real(PriceTypeEnum::Real, 5);
    real.productId = "pack";
    EXPECT_EQ(real.Amount(), std::optional<float>(0.0f));
    EXPECT_EQ(real.Currency(), "");
    Price::SetStoreQuotes({[](const std::string& id) { return id == "pack" ? 4.99f : 0.0f; },
                           [](const std::string& id) { return id == "pack" ? std::string("$") : std::string(); }});
    // The price was built before the quotes were set and still answers with them, so they are
    // looked up at each call and not stored in the price.
    EXPECT_EQ(real.Amount(), std::optional<float>(4.99f));
    EXPECT_EQ(real.Currency(), "$");
}

// LogEvent gets no id and no result here, so it fills in the price's own id and "Successful". The
// 12 is sent as the cost and the 88 as the value.
TEST_F(StorePricesManagerTest, AnEventWithoutIdOrResultNamesThePriceAndSuccess) {
    AnalyticsRecorders recorders;
    StoreThingPrice& axe = AddPrice("axe");
    axe.LogEvent("Buy thing", 12.0f, 88.0f, PriceTypeEnum::Gold);
    // The event has to arrive once in each of the two channels, with the same properties.
    for (const auto& channel : {recorders.analytics, recorders.social}) {
        const auto sent = channel->Events("Buy thing");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(RecordingAnalytics::Keys(sent[0].properties),
                  (std::vector<std::string>{"id", "cost", "value", "type", "result"}));
        EXPECT_EQ(sent[0].properties["id"], "axe");
        EXPECT_EQ(sent[0].properties["cost"], 12.0);
        EXPECT_EQ(sent[0].properties["value"], 88.0);
        EXPECT_EQ(sent[0].properties["type"], "Gold");
        EXPECT_EQ(sent[0].properties["result"], "Successful");
    }
}

}  // namespace
}  // namespace tarnvale::test
