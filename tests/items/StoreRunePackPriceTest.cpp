// Rune packs bought through the store stand-in: which pack credits a
// purchase, what it records and counts, and that a transaction is credited
// once and confirmed only after its credit, across scene switches and restarts.
#include "items/StoreRunePackPrice.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "items/InAppPurchasesManager.h"
#include "items/StorePricesManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneData.h"
#include "platform/services/StorePurchaseService.h"
#include "profile/PlayersManager.h"
#include "profile/TXTStorageData.h"
#include "social/AnalyticsManager.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using platform::StorePurchaseFailure;
using platform::StorePurchaseOutcome;
using platform::StorePurchaseService;

constexpr const char* kRunePackTestM = "com.morrowick.tarnvale.orvane.rune_pack_m";
// This id lacks the extra segment of the one above, so the two packs cover both forms of product
// id.
constexpr const char* kRunePackTestS = "com.morrowick.tarnvale.rune_pack_s";

// A pack has one buy price in real money that carries only the product id. No amount is set,
// because the store supplies it.
StoreRunePackPrice::Settings RunePackSettings(const std::string& id, int count, const std::string& productId) {
    StoreRunePackPrice::Settings settings;
    settings.id = id;
    settings.count = count;
    settings.groupAndSubgrounp = "Runes/Packs";
    Price price(PriceTypeEnum::Real);
    price.productId = productId;
    settings.buyPrices = {price};
    return settings;
}

// Keeps one scene with two packs. The pointers are valid from StartScene() to EndScene(); a test
// that restarts the runtime has to call both around it.
class StoreRunePackPriceTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        StartScene();
    }

    // The objects a menu scene holds for a purchase.
    void StartScene(bool withPacks = true) {
        // Created before the other objects, so events from the scene's first frames are recorded
        // too. Each scene gets new recorders, and its event counts start at zero.
        recorders_ = std::make_unique<AnalyticsRecorders>();
        // Transaction ids are built from this prefix and a running number, which is why the first
        // purchase is "test.1" in the checks.
        StorePurchaseService::SetTransactionPrefix("test");
        // After a scene switch the player's profile is still there and is used again; after a
        // runtime restart it has to be created anew.
        if (PlayersManager::ExistingInstance() == nullptr)
            engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        if (withPacks) {
            auto& prices = engine::GameObject::Create("Prices");
            prices_ = &prices;
            prices.AddComponent<StorePricesManager>();
            // The medium pack is added before the small one, and before any twin a test adds. The
            // order matters where two packs share a product.
            packM_ = &prices.AddComponent<StoreRunePackPrice>(RunePackSettings("test_pack_m", 1150, kRunePackTestM));
            packS_ = &prices.AddComponent<StoreRunePackPrice>(RunePackSettings("test_pack_s", 550, kRunePackTestS));
        }
        InAppPurchasesManager::Settings list;
        // Only the id is filled in; the other fields of an entry stay empty. Both products have to
        // be in the list the purchases manager starts with.
        for (const char* id : {kRunePackTestM, kRunePackTestS}) list.productIds.push_back({id, {}, {}, {}});
        purchasesObject_ = &engine::GameObject::Create("Purchases");
        purchases_ = &purchasesObject_->AddComponent<InAppPurchasesManager>(list);
        // The store is not ready at once. Returning earlier would let a test try to buy before the
        // manager is initialised.
        ASSERT_TRUE(StepFrames([&] { return purchases_->IsInitialized(); }));
    }

    // A scene switch: the scene's purchase objects go, the profile stays.
    void EndScene() {
        engine::Destroy(prices_);
        engine::Destroy(purchasesObject_);
        // One frame lets the destruction take effect before the pointers are cleared and a new
        // scene is built.
        Step();
        prices_ = purchasesObject_ = nullptr;
        packM_ = packS_ = nullptr;
        purchases_ = nullptr;
    }

    // Steps until the condition holds, ten frames at most by default. The condition is tested
    // before each step, so one that already holds costs no frame, and once more at the end, so a
    // change in the last frame still counts.
    bool StepFrames(const std::function<bool()>& done, int frames = 10) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }

    // True means that the purchase was started and has ended, not that it succeeded: the
    // cancelled, declined and refused cases return true as well. False means that it did not start
    // or was still running after the frames allowed.
    bool Buy(const std::string& productId) {
        if (!purchases_->TryPurchaseProduct(productId)) return false;
        return StepFrames([&] { return !purchases_->IsPurchaseProcessing(); });
    }

    PlayersManager& Players() { return *PlayersManager::Instance(); }

    // Opens a storage of its own for the device instead of asking the live profile, so it shows
    // what has really been saved. Without the key it returns an empty string.
    std::string SavedRuneReasons() {
        TXTStorageData disk(engine::Application::DeviceId());
        return disk.HasKey("runeReasons") ? disk.GetString("runeReasons").value_or("") : std::string();
    }

    std::unique_ptr<AnalyticsRecorders> recorders_;
    // Not owned: the packs belong to the "Prices" object and go with it.
    StoreRunePackPrice* packM_ = nullptr;
    StoreRunePackPrice* packS_ = nullptr;
    InAppPurchasesManager* purchases_ = nullptr;
    engine::GameObject* prices_ = nullptr;
    engine::GameObject* purchasesObject_ = nullptr;
};

// Follows one successful purchase of 1150 runes for 9.99 through its effects. The handler checks
// the order: no confirmation may exist yet when the pack reports success.
TEST_F(StoreRunePackPriceTest, ABoughtPackIsCreditedSavedCountedAndThenConfirmed) {
    int bought = 0;
    engine::Subscription done = packM_->OnBuySuccessful.Subscribe([&] {
        ++bought;
        // Credited and saved before the screens hear of it; confirmed after.
        EXPECT_TRUE(StorePurchaseService::Confirmations().empty());
    });
    // Read before the purchase, since the credit, the saved reason and the event are all checked
    // relative to it.
    const int before = Players().Rune();
    ASSERT_TRUE(packM_->TryBuy(PriceTypeEnum::Real));
    ASSERT_TRUE(StepFrames([&] { return bought == 1; }));
    EXPECT_EQ(Players().Rune(), before + 1150);
    // The saved reason holds the balance before the credit, the amount and the product id. With
    // 200 runes before, the numbers in it are 200 and 1150.
    EXPECT_EQ(SavedRuneReasons(), "StoreRunePackPrice+BuyRunePackReasonChange," + std::to_string(before) + ",1150," +
                                      std::string(kRunePackTestM));
    EXPECT_EQ(StorePurchaseService::Confirmations(), (std::vector<std::string>{"test.1"}));
    EXPECT_TRUE(StorePurchaseService::Pending().empty());
    EXPECT_FLOAT_EQ(AnalyticsManager::SpentReal(), 9.99f);
    EXPECT_EQ(AnalyticsManager::PurchasedRune(), 1150);
    // The key ends in the pack's name, not its product id, so another name for a pack would start
    // a new count.
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_M Pack", 0), 1);
    const auto events = recorders_->analytics->Events("Buy rune pack");
    ASSERT_EQ(events.size(), 1u);
    // A pack's event has a "count" that a thing's event lacks, and its id is the product id, not
    // the price id. The order of the keys is checked too.
    EXPECT_EQ(RecordingAnalytics::Keys(events[0].properties),
              (std::vector<std::string>{"id", "cost", "count", "value", "type", "result"}));
    EXPECT_EQ(events[0].properties["id"], kRunePackTestM);
    EXPECT_FLOAT_EQ(events[0].properties["cost"].get<float>(), 9.99f);
    EXPECT_EQ(events[0].properties["count"], 1150);
    // The value is the balance after the credit.
    EXPECT_EQ(events[0].properties["value"].get<float>(), static_cast<float>(before + 1150));
    EXPECT_EQ(events[0].properties["type"], "Real");
    EXPECT_EQ(events[0].properties["result"], "Successful");
}

// The row for the medium pack sets its count to 1300 and would set gold and rune prices of 5 to 8.
// Only the count is taken, so the table can't turn a real-money pack into one sold for gold or
// runes. The small pack ignores a row of another id and keeps 550.
TEST_F(StoreRunePackPriceTest, ATableRowChangesOnlyAPacksCount) {
    // Costs in every column: a pack keeps its store price all the same.
    packM_->Init(StorePricesSettingsContainer{"test_pack_m", 1300, 5, 6, 7, 8});
    packS_->Init(StorePricesSettingsContainer{"another_id", 9, 5, 6, 7, 8});
    EXPECT_EQ(packM_->Count(), 1300);
    ASSERT_EQ(packM_->BuyPrices().size(), 1u);
    EXPECT_EQ(packM_->BuyPrices()[0].type, PriceTypeEnum::Real);
    EXPECT_EQ(packM_->BuyPrices()[0].productId, kRunePackTestM);
    EXPECT_TRUE(packM_->SellPrices().empty());
    EXPECT_FALSE(packM_->HaveBuyGoldCost());
    EXPECT_FALSE(packM_->HaveBuyRuneCost());
    EXPECT_EQ(packS_->Count(), 550);
}

// Both packs are present when the purchase ends, so each has to check that the product is its own.
// Without that check one purchase would credit 1150 + 550 runes.
TEST_F(StoreRunePackPriceTest, OfTwoPacksOnlyThePurchasedOneActs) {
    int boughtM = 0;
    int boughtS = 0;
    engine::Subscription m = packM_->OnBuySuccessful.Subscribe([&] { ++boughtM; });
    engine::Subscription s = packS_->OnBuySuccessful.Subscribe([&] { ++boughtS; });
    const int before = Players().Rune();
    ASSERT_TRUE(Buy(kRunePackTestS));
    EXPECT_EQ(boughtS, 1);
    EXPECT_EQ(boughtM, 0);
    EXPECT_EQ(Players().Rune(), before + 550);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_S Pack", 0), 1);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Purchased_M Pack", 0), 0);
}

// Here the product check passes for both packs, so the transaction itself must be credited only
// once. The medium pack, added first, gives its 1150; with the twin's 5000 on top it would be
// 6150.
TEST_F(StoreRunePackPriceTest, TwoPacksOfOneProductCreditATransactionOnce) {
    auto& twin = prices_->AddComponent<StoreRunePackPrice>(RunePackSettings("test_pack_m_twin", 5000, kRunePackTestM));
    int twinBought = 0;
    engine::Subscription t = twin.OnBuySuccessful.Subscribe([&] { ++twinBought; });
    const int before = Players().Rune();
    ASSERT_TRUE(Buy(kRunePackTestM));
    EXPECT_EQ(Players().Rune(), before + 1150);  // the first pack's own count
    EXPECT_EQ(twinBought, 0);
    EXPECT_EQ(StorePurchaseService::Confirmations().size(), 1u);
}

// How the store ends the purchase and the result text the event must carry for it.
struct EndedPurchaseCase {
    const char* name;
    StorePurchaseFailure reason;
    const char* result;
};

class StoreRunePackEndedTest : public StoreRunePackPriceTest,
                               public ::testing::WithParamInterface<EndedPurchaseCase> {};

TEST_P(StoreRunePackEndedTest, CreditsNothingAndLogsItsResult) {
    int canceled = 0;
    int failed = 0;
    engine::Subscription c = packM_->OnBuyCanceled.Subscribe([&] { ++canceled; });
    engine::Subscription f = packM_->OnBuyFailed.Subscribe([&] { ++failed; });
    StorePurchaseService::QueueOutcome(StorePurchaseOutcome::Failed(GetParam().reason));
    const int before = Players().Rune();
    ASSERT_TRUE(Buy(kRunePackTestM));
    EXPECT_EQ(Players().Rune(), before);
    // Only a cancellation raises OnBuyCanceled; another failure raises OnBuyFailed. Each case
    // checks that the other signal stays silent.
    const bool cancel = GetParam().reason == StorePurchaseFailure::Cancelled;
    EXPECT_EQ(canceled, cancel ? 1 : 0);
    EXPECT_EQ(failed, cancel ? 0 : 1);
    const auto events = recorders_->analytics->Events("Buy rune pack");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].properties["result"], GetParam().result);
    // Nothing was credited, so the event reports the unchanged balance.
    EXPECT_EQ(events[0].properties["value"].get<float>(), static_cast<float>(before));
    EXPECT_EQ(AnalyticsManager::SpentReal(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, StoreRunePackEndedTest,
                         ::testing::Values(EndedPurchaseCase{"Cancelled", StorePurchaseFailure::Cancelled, "Cancelled"},
                                           EndedPurchaseCase{"Declined", StorePurchaseFailure::Declined, "Failed"}),
                         [](const ::testing::TestParamInfo<EndedPurchaseCase>& tested) {
                             return std::string(tested.param.name);
                         });

// A pack can be paid for only with real money. The last two checks show that the refused attempts
// never reached the store: no purchase is running and none was started.
TEST_F(StoreRunePackPriceTest, GoldAndRunesBuyNoPackAndStartNothing) {
    EXPECT_FALSE(packM_->TryBuy(PriceTypeEnum::Gold));
    EXPECT_FALSE(packM_->TryBuy(PriceTypeEnum::Rune));
    EXPECT_FALSE(packM_->CanBuyForGold());
    EXPECT_FALSE(packM_->CanBuyForRune());
    EXPECT_TRUE(packM_->CanBuyForReal());
    EXPECT_FALSE(purchases_->IsPurchaseProcessing());
    EXPECT_TRUE(StorePurchaseService::PurchasesStarted().empty());
}

// Amount and currency are the store's answers for the product, returned as text for display. The
// name and the US-dollar price belong to the pack's size.
TEST_F(StoreRunePackPriceTest, ShowsTheStoresLocalisedPriceAndItsProduct) {
    EXPECT_EQ(packM_->ProductId(), kRunePackTestM);
    EXPECT_EQ(packM_->PriceAmount(), "9.99");
    EXPECT_EQ(packM_->Currency(), "$");
    EXPECT_EQ(packM_->GetPackName(), "M Pack");
    EXPECT_FLOAT_EQ(packS_->GetUSDPrice(), 4.99f);
}

// A pack's buy prices, and the name and US-dollar price that must follow from them.
struct PackNameCase {
    const char* name;
    std::vector<Price> buyPrices;
    const char* packName;
    float usd;
};

Price RealPriceOf(const std::string& productId) {
    Price price(PriceTypeEnum::Real);
    price.productId = productId;
    return price;
}

class StoreRunePackNameTest : public StoreRunePackPriceTest, public ::testing::WithParamInterface<PackNameCase> {};

// The settings start with an empty product id and get the case's prices before the pack is added.
// The pack stands on an object of its own, without a price manager.
TEST_P(StoreRunePackNameTest, ComesFromTheFirstBuyPricesProduct) {
    StoreRunePackPrice::Settings settings = RunePackSettings("named", 10, "");
    settings.buyPrices = GetParam().buyPrices;
    auto& pack = engine::GameObject::Create("Named").AddComponent<StoreRunePackPrice>(settings);
    EXPECT_EQ(pack.GetPackName(), GetParam().packName);
    EXPECT_FLOAT_EQ(pack.GetUSDPrice(), GetParam().usd);
}

// The first two cases cover both forms of product id and the smallest and largest price. The other
// three have no known product, and the answer is then "NONE" and 0 instead of an error, even with
// an empty price list.
INSTANTIATE_TEST_SUITE_P(
    Products, StoreRunePackNameTest,
    ::testing::Values(
        PackNameCase{"StandardXxs", {RealPriceOf("com.morrowick.tarnvale.rune_pack_xxs")}, "XXS Pack", 0.99f},
        PackNameCase{"PublisherXxl", {RealPriceOf("com.morrowick.tarnvale.orvane.rune_pack_xxl")}, "XXL Pack", 99.99f},
        PackNameCase{"UnknownProduct", {RealPriceOf("com.example.gems")}, "NONE", 0.0f},
        PackNameCase{"NoProductId", {RealPriceOf("")}, "NONE", 0.0f}, PackNameCase{"NoBuyPrice", {}, "NONE", 0.0f}),
    [](const ::testing::TestParamInfo<PackNameCase>& tested) { return std::string(tested.param.name); });

TEST_F(StoreRunePackPriceTest, AProductTheStoreNoLongerSellsIsStillCreditedAtCostZero) {
    // A purchase left from an earlier run, of a product this run's store does not
    // price.
    std::vector<platform::StoreCatalogueEntry> catalogue = StorePurchaseService::ReadCatalogue("store_catalogue");
    // Only the medium pack's product is taken out, so the rest of the catalogue stays as it is.
    std::erase_if(catalogue, [](const platform::StoreCatalogueEntry& entry) { return entry.id == kRunePackTestM; });
    // The order matters: the catalogue and the pending transaction are set after the restart, so
    // that they belong to the new run, and before StartScene(), so that the new purchases manager
    // finds them when it starts.
    EndScene();
    RestartRuntime();
    StorePurchaseService::SetCatalogue(catalogue);
    StorePurchaseService::AddPending(kRunePackTestM, "earlier.7");
    StartScene();
    Step(3);
    EXPECT_EQ(packM_->PriceAmount(), "0");
    // The profile had no purchase before the restart and starts with 200 runes. The player has
    // already paid, so the full 1150 are credited although the store names no price and the
    // event's cost is 0.
    EXPECT_EQ(Players().Rune(), 200 + 1150);
    const auto events = recorders_->analytics->Events("Buy rune pack");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].properties["cost"].get<float>(), 0.0f);
    EXPECT_EQ(StorePurchaseService::Confirmations(), (std::vector<std::string>{"earlier.7"}));
}

// The first purchase is credited and confirmed as "test.1", and the same id is then put back among
// the pending ones. The second report must add no runes but has to be confirmed again, or the
// transaction would stay pending and return in each scene.
TEST_F(StoreRunePackPriceTest, ATransactionReportedTwiceIsCreditedOnceAndConfirmedTwice) {
    const int before = Players().Rune();
    ASSERT_TRUE(Buy(kRunePackTestM));
    // The store lost the confirmation and reports the transaction again.
    StorePurchaseService::AddPending(kRunePackTestM, "test.1");
    // The new scene brings a new purchases manager, which takes up the pending transaction again.
    EndScene();
    StartScene();
    Step(3);
    EXPECT_EQ(Players().Rune(), before + 1150);
    EXPECT_EQ(StorePurchaseService::Confirmations(), (std::vector<std::string>{"test.1", "test.1"}));
    EXPECT_TRUE(StorePurchaseService::Pending().empty());
}

// The credited id has to survive in saved data, since nothing held in memory outlasts the restart.
TEST_F(StoreRunePackPriceTest, ATransactionReportedAgainAfterARestartIsNotCreditedAgain) {
    const int before = Players().Rune();
    ASSERT_TRUE(Buy(kRunePackTestM));
    // The quit notice goes out while the scene still exists, as it does when the application
    // closes.
    Runtime().SendApplicationQuit();
    EndScene();
    RestartRuntime();
    // The store of the new run still holds it.
    StorePurchaseService::AddPending(kRunePackTestM, "test.1");
    StartScene();
    Step(3);
    // The credit from the first run is still there, and was not doubled to 2300.
    EXPECT_EQ(Players().Rune(), before + 1150);
    EXPECT_EQ(StorePurchaseService::Confirmations(), (std::vector<std::string>{"test.1"}));
    EXPECT_TRUE(StorePurchaseService::Pending().empty());
}

TEST_F(StoreRunePackPriceTest, APurchaseEndingDuringASceneSwitchIsCreditedInTheNextScene) {
    StorePurchaseService::QueueOutcome(StorePurchaseOutcome::Held());
    ASSERT_TRUE(packM_->TryBuy(PriceTypeEnum::Real));
    const int before = Players().Rune();
    EndScene();
    // The store answers while no pack is there to hear it.
    ASSERT_TRUE(StorePurchaseService::AnswerHeld(StorePurchaseOutcome::Bought()));
    Step(3);
    // With no pack in the scene nothing could credit the purchase, so it has to stay pending and
    // unconfirmed. A confirmation here would use up the transaction without giving the player any
    // runes.
    EXPECT_EQ(Players().Rune(), before);
    ASSERT_EQ(StorePurchaseService::Pending().size(), 1u);
    EXPECT_TRUE(StorePurchaseService::Confirmations().empty());
    StartScene();
    int bought = 0;
    // Subscribing after StartScene() is early enough, because the credit comes in a frame after
    // the purchases manager is initialised.
    engine::Subscription done = packM_->OnBuySuccessful.Subscribe([&] { ++bought; });
    ASSERT_TRUE(StepFrames([&] { return bought == 1; }));
    EXPECT_EQ(Players().Rune(), before + 1150);
    EXPECT_EQ(StorePurchaseService::Confirmations().size(), 1u);
    EXPECT_TRUE(StorePurchaseService::Pending().empty());
}

// The store reports a purchase, but its receipt is refused. The purchase ends without runes and
// without a confirmation, and unlike a cancelled or declined one it sends no event.
TEST_F(StoreRunePackPriceTest, ARefusedReceiptIsNeitherCreditedNorConfirmed) {
    StorePurchaseService::QueueOutcome(StorePurchaseOutcome::Forged());
    const int before = Players().Rune();
    ASSERT_TRUE(Buy(kRunePackTestM));
    EXPECT_EQ(Players().Rune(), before);
    EXPECT_TRUE(StorePurchaseService::Confirmations().empty());
    EXPECT_TRUE(recorders_->analytics->Events("Buy rune pack").empty());
}

// ---- the menu's packs as bundled ---------------------------------------------------------

class MenuRunePacksTest : public SceneFixture {
protected:
    // One object of the bundled menu scene, built as the scene builds it.
    engine::GameObject& BuildMenuObject(const std::string& name) {
        std::ifstream in(std::filesystem::path(TARNVALE_SOURCE_DIR) / "data/scenes/MenuScene.json");
        const nlohmann::json all = nlohmann::json::parse(in);
        nlohmann::json found;
        // There is no break, so of several objects with the same name the last is used. If none
        // matches, found stays null and is reported below.
        for (const nlohmann::json& object : all["objects"]) {
            if (object.value("name", "") == name) found = object;
        }
        EXPECT_FALSE(found.is_null()) << name;
        auto parsed = engine::SceneData::Parse(found.dump(), "MenuScene.json", engine::SceneData::Kind::Template);
        EXPECT_NE(parsed, nullptr);
        // No frame is stepped here, so the test can build both objects before the first one runs.
        return engine::Instantiate(engine::SceneData::MakeTemplate(parsed, name));
    }
};

// The 14 packs are seven sizes in two editions, each edition with its own product id. A new size
// needs a pack and a listed product for each edition, a price in the store's catalogue and new
// totals here.
TEST_F(MenuRunePacksTest, BothEditionsOfEverySizeAreListedPricedAndCountTheSameRunes) {
    // The profile is created first, as in the scene of the purchase tests.
    engine::GameObject::Create("Players").AddComponent<PlayersManager>();
    auto* purchases = BuildMenuObject("Purchases").GetComponent<InAppPurchasesManager>();
    auto* prices = BuildMenuObject("Prices").GetComponent<StorePricesManager>();
    ASSERT_NE(purchases, nullptr);
    ASSERT_NE(prices, nullptr);
    // Five frames at most; the check that follows stops the test if the store is not ready by
    // then, since the price checks need its catalogue.
    for (int i = 0; i < 5 && !purchases->IsInitialized(); ++i) Step();
    ASSERT_TRUE(purchases->IsInitialized());
    const std::vector<StoreRunePackPrice*> packs = prices->GetPricesByType<StoreRunePackPrice>();
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(purchases->ProductIds().size(), 14u);
    ASSERT_EQ(packs.size(), 14u);
    std::set<std::string> products;
    std::map<std::string, int> runesOfSize;
    for (const StoreRunePackPrice* pack : packs) {
        const std::string product = pack->ProductId();
        // Finds the size from the product id alone. The check has to be fatal because size is
        // dereferenced further down.
        const auto size = StoreRunePackPrice::FindPackProduct(product);
        ASSERT_TRUE(size.has_value()) << product;
        // insert() reports false for a product that is already in the set, so two packs with the
        // same product id are caught here.
        EXPECT_TRUE(products.insert(product).second) << product << " sold twice";
        EXPECT_TRUE(purchases->IsListed(product)) << product;
        EXPECT_GT(pack->Count(), 0) << product;
        // The store's catalogue prices the pack at its US-dollar price.
        EXPECT_FLOAT_EQ(purchases->GetProductPriceAmount(product), pack->GetUSDPrice()) << product;
        EXPECT_EQ(purchases->GetProductPriceCurrencyCode(product), "USD") << product;
        const auto known = runesOfSize.find(std::string(size->size));
        // The first edition met of a size sets the expected number of runes and the second is
        // compared with it, so the order of the packs does not matter.
        if (known == runesOfSize.end()) {
            runesOfSize.emplace(std::string(size->size), pack->Count());
        } else {
            EXPECT_EQ(known->second, pack->Count()) << "both editions of " << size->size;
        }
    }
    // Fourteen packs could still be spread unevenly over the sizes; this makes sure that all seven
    // occur.
    EXPECT_EQ(runesOfSize.size(), 7u);
}

}  // namespace
}  // namespace tarnvale::test
