// The store front: opening the store stand-in, prices, one purchase at a
// time, the events a purchase raises, restores by platform, and what happens
// to a reported purchase nobody credits.
#include "items/InAppPurchasesManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/services/StorePurchaseService.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using platform::StorePurchaseFailure;
using platform::StorePurchaseOutcome;
using platform::StorePurchaseService;

// The two packs that make up the opened list. Their ids do not share one prefix, so tests compare
// whole ids.
constexpr const char* kPackS = "com.morrowick.tarnvale.rune_pack_s";
constexpr const char* kPackM = "com.morrowick.tarnvale.orvane.rune_pack_m";
constexpr const char* kNotListed = "com.morrowick.tarnvale.rune_pack_xl";  // sold by the store, not in the list

// Every event of the front, in the order raised, with its product id.
struct PurchaseEvents {
    std::vector<std::string> seen;
    // Keeps the subscriptions for as long as the recorder lives. The callbacks hold a pointer to
    // this object, so it must not be copied or moved once built.
    std::vector<engine::Subscription> held;

    PurchaseEvents() {
        using M = InAppPurchasesManager;
        // The name is captured by value because the callback runs long after the constructor has
        // returned.
        const auto plain = [this](engine::StaticEvent<void()>& event, std::string name) {
            held.push_back(event.Subscribe([this, name] { seen.push_back(name); }));
        };
        // Adds the product id after a colon, so a cancelled purchase is recorded as "Cancel:"
        // followed by its id.
        const auto product = [this](engine::StaticEvent<void(const std::string&)>& event, std::string name) {
            held.push_back(event.Subscribe([this, name](const std::string& id) { seen.push_back(name + ":" + id); }));
        };
        // The events are static, so no manager is needed to subscribe, but only what is raised
        // from here on is recorded. A recorder made after the store has opened does not see
        // "Initialized".
        plain(M::OnPurchaseBegin, "Begin");
        plain(M::OnPurchaseEnd, "End");
        plain(M::OnCantDoneOperation, "CantDone");
        product(M::OnPurchaseSuccessful, "Successful");
        product(M::OnPurchaseCancel, "Cancel");
        product(M::OnPurchaseFailure, "Failure");
        plain(M::OnRestorePurchasesSuccessful, "Restored");
        plain(M::OnRestorePurchasesFailure, "RestoreFailed");
        plain(M::OnInitializationSuccessful, "Initialized");
        plain(M::OnInitializationFailure, "InitFailed");
    }
};

InAppPurchasesManager::Settings PurchasesProductList() {
    InAppPurchasesManager::Settings settings;
    settings.productIds = {{kPackS, platform::StoreProductKind::Consumable, {}, {}},
                           {kPackM, platform::StoreProductKind::Consumable, {}, {}}};
    return settings;
}

class InAppPurchasesManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        // The bundled catalogue: both editions of the seven packs.
        StorePurchaseService::SetTransactionPrefix("test");
    }

    // Does not step any frame, so a test can still ask questions of an unopened store or subscribe
    // before the opening is reported.
    InAppPurchasesManager& AddManager() {
        return engine::GameObject::Create("Purchases").AddComponent<InAppPurchasesManager>(PurchasesProductList());
    }

    InAppPurchasesManager& OpenedManager() {
        InAppPurchasesManager& manager = AddManager();
        EXPECT_TRUE(StepUntilFrames([&] { return manager.IsInitialized(); }));
        return manager;
    }

    // Asks the condition before each step and once more at the end, so a condition that already
    // holds costs no frame. The limit turns an answer that never comes into a failed check instead
    // of an endless loop.
    bool StepUntilFrames(const std::function<bool()>& done, int frames = 10) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
};

TEST_F(InAppPurchasesManagerTest, OpensTheStoreAtSceneStartWithLocalisedPricesFromTheCatalogue) {
    InAppPurchasesManager& manager = AddManager();
    // Price questions before the store is open.
    EXPECT_EQ(manager.GetProductPrice(kPackM), "");
    EXPECT_EQ(manager.GetProductPriceAmount(kPackM), 0.0f);
    EXPECT_EQ(manager.GetProductPriceCurrencySymbol(kPackM), "");
    // Must exist before the frames below run, or the opening event would be missed.
    PurchaseEvents events;
    ASSERT_TRUE(StepUntilFrames([&] { return manager.IsInitialized(); }));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"Initialized"}));
    EXPECT_EQ(manager.GetProductPrice(kPackM), "$9.99");
    EXPECT_FLOAT_EQ(manager.GetProductPriceAmount(kPackM), 9.99f);
    EXPECT_EQ(manager.GetProductPriceCurrencySymbol(kPackM), "$");
    EXPECT_EQ(manager.GetProductPriceCurrencyCode(kPackS), "USD");
    // Only the listed products are opened.
    EXPECT_EQ(manager.GetProductPrice(kNotListed), "");
    EXPECT_EQ(manager.GetProductPrice(""), "");
    EXPECT_FALSE(manager.InitializePurchasing());  // open already
    // The second call was turned down by the manager and never reached the store.
    EXPECT_EQ(StorePurchaseService::InitCalls(), 1);
}

TEST_F(InAppPurchasesManagerTest, AnEmptyIdStartsNothingAndRaisesNothing) {
    InAppPurchasesManager& manager = OpenedManager();
    PurchaseEvents events;
    EXPECT_FALSE(manager.TryPurchaseProduct(""));
    // Gives a late event some frames to show up before the list is checked for being empty.
    Step(3);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_TRUE(StorePurchaseService::PurchasesStarted().empty());
}

TEST_F(InAppPurchasesManagerTest, ASecondPurchaseIsRefusedWhileOneRunsAndStartsOnceItEnded) {
    InAppPurchasesManager& manager = OpenedManager();
    // A held outcome leaves the purchase unanswered until AnswerHeld, which keeps the front busy
    // for as long as the test needs.
    StorePurchaseService::QueueOutcome(StorePurchaseOutcome::Held());
    PurchaseEvents events;
    ASSERT_TRUE(manager.TryPurchaseProduct(kPackS));
    EXPECT_TRUE(manager.IsPurchaseProcessing());
    EXPECT_FALSE(manager.TryPurchaseProduct(kPackM));
    Step(3);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"Begin"}));  // the refusal raised nothing
    ASSERT_TRUE(StorePurchaseService::AnswerHeld(StorePurchaseOutcome::Failed(StorePurchaseFailure::Cancelled)));
    // The answer takes effect only as frames run, so the next purchase waits until the front is
    // free.
    ASSERT_TRUE(StepUntilFrames([&] { return !manager.IsPurchaseProcessing(); }));
    EXPECT_TRUE(manager.TryPurchaseProduct(kPackM));
    // The pack M seen here comes from the last call; the refused one left no trace with the store.
    EXPECT_EQ(StorePurchaseService::PurchasesStarted(), (std::vector<std::string>{kPackS, kPackM}));
}

// A reason given by the store and the full list of events it should raise, in order.
struct FailedPurchaseCase {
    const char* name;
    StorePurchaseFailure reason;
    std::vector<std::string> expected;
};

class InAppPurchasesFailureTest : public InAppPurchasesManagerTest,
                                  public ::testing::WithParamInterface<FailedPurchaseCase> {};

// A cancellation is the player's own choice and raises no can't-do notice; the other reasons raise
// it before the failure itself. "End" comes last in each case, and nothing stays pending.
TEST_P(InAppPurchasesFailureTest, RaisesItsEventsInOrderAndFreesTheFront) {
    InAppPurchasesManager& manager = OpenedManager();
    StorePurchaseService::QueueOutcome(StorePurchaseOutcome::Failed(GetParam().reason));
    PurchaseEvents events;
    ASSERT_TRUE(manager.TryPurchaseProduct(kPackM));
    ASSERT_TRUE(StepUntilFrames([&] { return !manager.IsPurchaseProcessing(); }));
    EXPECT_EQ(events.seen, GetParam().expected);
    EXPECT_TRUE(StorePurchaseService::Pending().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, InAppPurchasesFailureTest,
    ::testing::Values(FailedPurchaseCase{"Cancelled",
                                         StorePurchaseFailure::Cancelled,
                                         {"Begin", std::string("Cancel:") + kPackM, "End"}},
                      FailedPurchaseCase{"Declined",
                                         StorePurchaseFailure::Declined,
                                         {"Begin", "CantDone", std::string("Failure:") + kPackM, "End"}},
                      FailedPurchaseCase{"ProductUnavailable",
                                         StorePurchaseFailure::ProductNotSold,
                                         {"Begin", "CantDone", std::string("Failure:") + kPackM, "End"}}),
    [](const ::testing::TestParamInfo<FailedPurchaseCase>& tested) { return std::string(tested.param.name); });

TEST_F(InAppPurchasesManagerTest, ASuccessIsReportedBeforeTheEndAndStaysWithTheStoreWhenNoPackCreditsIt) {
    InAppPurchasesManager& manager = OpenedManager();
    PurchaseEvents events;
    ASSERT_TRUE(manager.TryPurchaseProduct(kPackM));
    ASSERT_TRUE(StepUntilFrames([&] { return !manager.IsPurchaseProcessing(); }));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"Begin", std::string("Successful:") + kPackM, "End"}));
    // Nobody claimed it: not confirmed, the store keeps it for later.
    ASSERT_EQ(StorePurchaseService::Pending().size(), 1u);
    EXPECT_TRUE(StorePurchaseService::Confirmations().empty());
    // The success event alone credits nothing: with no pack listening, the rune count still reads
    // 200.
    EXPECT_EQ(PlayersManager::Instance()->Rune(), 200);
}

TEST_F(InAppPurchasesManagerTest, AProductNotInTheListIsRefusedWhileOpenAndALaterListedOneStarts) {
    InAppPurchasesManager& manager = OpenedManager();
    PurchaseEvents events;
    EXPECT_FALSE(manager.TryPurchaseProduct(kNotListed));
    // The refusal must leave the front free, or the listed pack below would be turned down as a
    // second purchase.
    EXPECT_FALSE(manager.IsPurchaseProcessing());
    EXPECT_TRUE(manager.TryPurchaseProduct(kPackS));
    EXPECT_EQ(StorePurchaseService::PurchasesStarted(), (std::vector<std::string>{kPackS}));
}

TEST_F(InAppPurchasesManagerTest, WithoutNetworkAPurchaseCannotBeDone) {
    InAppPurchasesManager& manager = OpenedManager();
    // Cut only after the store has opened, so the refusals below come from the network and not
    // from an unopened store.
    engine::Application::SetInternetReachable(false);
    PurchaseEvents events;
    EXPECT_FALSE(manager.TryPurchaseProduct(kPackS));
    // No "Begin" and no "End": the purchase is refused before it starts.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"CantDone"}));
    EXPECT_FALSE(manager.RestorePurchases());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"CantDone", "CantDone"}));
    EXPECT_TRUE(StorePurchaseService::PurchasesStarted().empty());
}

TEST_F(InAppPurchasesManagerTest, AFailedOpeningIsReportedAndLeavesPricesEmpty) {
    // Has to be set before any frame runs, because the manager opens the store at scene start.
    StorePurchaseService::FailNextInitialization(platform::StoreInitFailure::Unavailable);
    InAppPurchasesManager& manager = AddManager();
    PurchaseEvents events;
    Step(5);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"InitFailed"}));
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(manager.GetProductPrice(kPackS), "");
    // Not open: a purchase is refused with the can't-do notice.
    EXPECT_FALSE(manager.TryPurchaseProduct(kPackS));
    EXPECT_EQ(events.seen.back(), "CantDone");
}

TEST_F(InAppPurchasesManagerTest, OnAndroidARestoreIsLoggedAndAnswersFalseWithoutEvents) {
    InAppPurchasesManager& manager = OpenedManager();
    PurchaseEvents events;
    EXPECT_FALSE(manager.RestorePurchases());
    Step(3);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(StorePurchaseService::Restores(), 0);
}

// Runs the same fixture as an iPhone, where a restore does go to the store.
class InAppPurchasesAppleTest : public InAppPurchasesManagerTest {
protected:
    void Configure(engine::RuntimeOptions& options) override { options.application.iPhone = true; }
};

TEST_F(InAppPurchasesAppleTest, ARestoreRunsOnceAtATimeAndReportsItsOutcome) {
    InAppPurchasesManager& manager = OpenedManager();
    PurchaseEvents events;
    ASSERT_TRUE(manager.RestorePurchases());
    // Refused while the first is still running, and it adds no second "Begin" to the list.
    EXPECT_FALSE(manager.RestorePurchases());  // one under way
    Step(3);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"Begin", "Restored"}));
    StorePurchaseService::SetRestoreFails(true);
    ASSERT_TRUE(manager.RestorePurchases());
    Step(3);
    // The list carries on from the first restore. A failed one raises the can't-do notice before
    // its own event, and a restore has no "End" as a purchase does.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"Begin", "Restored", "Begin", "CantDone", "RestoreFailed"}));
    // Three calls were made, but the refused one does not count.
    EXPECT_EQ(StorePurchaseService::Restores(), 2);
}

// ---- what the store holds ----------------------------------------------------------

struct KeptPurchaseCase {
    const char* name;
    const char* productId;
    // Chooses the route: true makes a new purchase with a forged receipt, false leaves an older
    // purchase waiting with the store.
    bool forged;
};

class InAppPurchasesKeptTest : public InAppPurchasesManagerTest,
                               public ::testing::WithParamInterface<KeptPurchaseCase> {};

TEST_P(InAppPurchasesKeptTest, IsNeitherOfferedNorConfirmedAndStaysWithTheStore) {
    const std::string id = GetParam().productId;
    int offered = 0;
    // Subscribed before the manager opens the store, since a waiting purchase is reported during
    // the opening.
    engine::Subscription offers =
        InAppPurchasesManager::OnPurchaseSuccessful.Subscribe([&](const std::string&) { ++offered; });
    // Left from an earlier run: reported once the store is open.
    if (!GetParam().forged) StorePurchaseService::AddPending(id, "kept.1");
    // The waiting purchase has to be added before this, or the opening would find nothing to
    // report.
    InAppPurchasesManager* manager = &OpenedManager();
    if (GetParam().forged) {
        StorePurchaseService::QueueOutcome(StorePurchaseOutcome::Forged());
        ASSERT_TRUE(manager->TryPurchaseProduct(id));
    }
    Step(5);
    EXPECT_FALSE(manager->IsPurchaseProcessing());
    EXPECT_EQ(offered, 0);
    EXPECT_TRUE(StorePurchaseService::Confirmations().empty());
    // An assertion rather than an expectation, because the receipt is read from the first entry
    // below.
    ASSERT_EQ(StorePurchaseService::Pending().size(), 1u);
    EXPECT_EQ(PlayersManager::Instance()->Rune(), 200);
    // Logged, without its receipt.
    const std::string receipt = StorePurchaseService::Pending()[0].receipt;
    bool logged = false;
    // Goes through all lines without stopping at the match, since the receipt must not appear in
    // any of them.
    for (const auto& line : LogCapture().Lines()) {
        if (line.text.find("left with the store") != std::string::npos) logged = true;
        EXPECT_EQ(line.text.find(receipt), std::string::npos) << line.text;
    }
    EXPECT_TRUE(logged);
}

INSTANTIATE_TEST_SUITE_P(Purchases, InAppPurchasesKeptTest,
                         ::testing::Values(KeptPurchaseCase{"NotInTheProductList", kNotListed, false},
                                           KeptPurchaseCase{"ReceiptRefused", kPackS, true}),
                         [](const ::testing::TestParamInfo<KeptPurchaseCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(InAppPurchasesManagerTest, OneTransactionIsClaimedByTheFirstCallerOnly) {
    InAppPurchasesManager& manager = OpenedManager();
    std::vector<std::string> claimed;
    // Asks first for a pack that is not the one being reported and must get nothing; only then
    // does it claim the reported id.
    engine::Subscription first = InAppPurchasesManager::OnPurchaseSuccessful.Subscribe([&](const std::string& id) {
        if (auto tx = manager.ClaimPurchase(kPackS)) claimed.push_back("other:" + *tx);  // another product's pack
        if (auto tx = manager.ClaimPurchase(id)) claimed.push_back("first:" + *tx);
    });
    // Called for the same report after the first listener, so the transaction is already taken and
    // nothing is added.
    engine::Subscription second = InAppPurchasesManager::OnPurchaseSuccessful.Subscribe([&](const std::string& id) {
        if (auto tx = manager.ClaimPurchase(id)) claimed.push_back("second:" + *tx);
    });
    ASSERT_TRUE(manager.TryPurchaseProduct(kPackM));
    ASSERT_TRUE(StepUntilFrames([&] { return !manager.IsPurchaseProcessing(); }));
    // One entry in all: the wrong product and the second caller both came away empty, so a
    // purchase cannot be credited twice.
    EXPECT_EQ(claimed, (std::vector<std::string>{"first:test.1"}));
    // Outside a report there is nothing to claim.
    EXPECT_FALSE(manager.ClaimPurchase(kPackM).has_value());
}

}  // namespace
}  // namespace tarnvale::test
