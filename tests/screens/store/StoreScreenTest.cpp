/*
 * Exercises the store's packs, tabs and panel from the buy click to the balance, the counters and
 * the flying coin. Gold packs are paid in runes from the profile, while the rune pack goes through
 * StorePurchaseService, whose outcomes the tests queue or hold. The fixture sets up the profile,
 * one pack of each kind, the coin effect and a counter that records refreshes. MakeItem builds an
 * item without initialising it, and OpenPurchaseService is left to the test, because some cases
 * depend on what happens before the service is ready.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/CountersManager.h"
#include "items/InAppPurchasesManager.h"
#include "items/StoreGoldPackPrice.h"
#include "items/StorePricesManager.h"
#include "items/StoreRunePackPrice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/services/StorePurchaseService.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/FlyEffectsControl.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "screens/GameStorePanelControl.h"
#include "screens/store/StoreItem.h"
#include "screens/store/StoreTab.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using platform::StoreCatalogueEntry;
using platform::StorePurchaseOutcome;
using platform::StorePurchaseService;

// The rune pack's price, the catalogue and the manager's product list all use this id; they have
// to agree for the price text and the purchase to reach the pack.
constexpr const char* kStoreScreenTestProduct = "com.morrowick.tarnvale.rune_pack_s";

// Counts the refreshes each currency's counter was asked for.
class StoreScreenTestCounter final : public engine::Component, public ICounterControl {
public:
    // Indexing a map creates a missing entry as 0, so a test can also read the count of a currency
    // that was never refreshed.
    void UpdateManual(CouterValueType valueType) override { ++updates[valueType]; }
    void SetManualUpdateMode() override {}
    void SetAutomaticalUpdateMode() override {}
    std::map<CouterValueType, int> updates;
};

// The store screen over one gold pack (2 000 gold for 5 runes) and one rune
// pack (550 runes) sold by the purchase stand-in; the coin flies 0.5 s.
class StoreScreenTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        StorePurchaseService::SetTransactionPrefix("store");
        PlayersManager::Settings players;
        players.initGoldCount = 100;
        // Twelve runes pay for two gold packs at 5 each and leave 2, which is too little for a
        // third.
        players.initRuneCount = 12;
        players_ = &GameObject::Create("Players").AddComponent<PlayersManager>(players);
        GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
        GameObject& prices = GameObject::Create("Prices");
        StoreGoldPackPrice::Settings gold;
        gold.id = "test_gold_pack";
        gold.count = 2000;
        // A fraction, shown by the item as a whole percentage: 0.25 reads as 25%.
        gold.freePercent = 0.25f;
        gold.buyPrices = {Price(PriceTypeEnum::Rune, 5)};
        goldPack_ = &prices.AddComponent<StoreGoldPackPrice>(gold);
        StoreRunePackPrice::Settings rune;
        rune.id = "test_rune_pack";
        rune.count = 550;
        // Equal to 0.4 percent, which is above zero but below one whole percent, the limit at
        // which the badge appears.
        rune.freePercent = 0.004f;
        // A real price carries a product id and no amount here; the text shown as its cost comes
        // from the purchase service.
        Price real(PriceTypeEnum::Real);
        real.productId = kStoreScreenTestProduct;
        rune.buyPrices = {real};
        runePack_ = &prices.AddComponent<StoreRunePackPrice>(rune);
        prices.AddComponent<StorePricesManager>();
        engine::Template coin;
        coin.name = "Test/Coin";
        // The coin is nothing but a tween of half a second, so its flight time is known to the
        // tests.
        coin.build = [](GameObject& root) {
            TweensPlayer::Settings tween;
            tween.tweenDuration = 0.5f;
            root.AddComponent<TweensPlayer>(tween);
        };
        engine::Resources::RegisterTemplate("Test/Coin", coin);
        FlyEffectsControl::Settings fly;
        // The id "coin" is what MakeItem puts into flyEffectId; the two have to match for an item
        // to send anything flying.
        fly.effects = {{"coin", {"Test/Coin"}, {}, {}}};
        flyRoot_ = &GameObject::Create("Fly");
        flyRoot_->AddComponent<FlyEffectsControl>(fly);
        counter_ = &GameObject::Create("Counters").AddComponent<StoreScreenTestCounter>();
        CountersManager::RegistrationCounter(CouterValueType::Gold, counter_);
        CountersManager::RegistrationCounter(CouterValueType::Rune, counter_);
        Step();
    }
    void TearDown() override {
        // Counters are registered through static calls, so they are taken back before the scene
        // that holds counter_ is torn down.
        CountersManager::UnregistrationAllCounters();
        SceneFixture::TearDown();
    }

    // The catalogue is set before the manager exists, so that it is in place when the manager
    // initialises. Initialising takes frames, hence the wait. Items made earlier stay in the scene
    // meanwhile, which lets a test see how they react when the service becomes ready.
    void OpenPurchaseService(std::vector<StoreCatalogueEntry> catalogue = {
                                 {kStoreScreenTestProduct, "$4.99", 4.99, "USD", true}}) {
        StorePurchaseService::SetCatalogue(std::move(catalogue));
        InAppPurchasesManager::Settings list;
        list.productIds.push_back({kStoreScreenTestProduct, {}, {}, {}});
        purchases_ = &GameObject::Create("Purchases").AddComponent<InAppPurchasesManager>(list);
        ASSERT_TRUE(StepFrames([this] { return purchases_->IsInitialized(); }));
    }
    // The condition is tested before each step, so one that already holds costs no frame. The last
    // call after the loop lets a condition met on the final frame still count as success.
    bool StepFrames(const std::function<bool()>& done, int frames = 20) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }

    // The name prefixes the scene objects and is also the key in labels_ and badges_, so two items
    // in one test need different names. Init is not called here: the test does it, or the panel
    // when it starts.
    template <class Item>
    Item& MakeItem(const char* priceId, const char* name) {
        typename Item::Settings settings;
        settings.priceId = priceId;
        settings.count = &GameObject::Create(std::string(name) + "Count").AddComponent<ui::Label>();
        settings.cost = &GameObject::Create(std::string(name) + "Cost").AddComponent<ui::Label>();
        // A recognisable text in place of the one a layout would bring, so that a test can see
        // whether the item has replaced it.
        settings.cost.Get()->SetText("layout");
        settings.seleBar = &GameObject::Create(std::string(name) + "Badge").AddComponent<ui::Widget>();
        settings.seleAmount = &GameObject::Create(std::string(name) + "Bonus").AddComponent<ui::Label>();
        settings.flyEffectId = "coin";
        GameObject& buy = GameObject::Create(std::string(name) + "Buy");
        buy.AddComponent<ui::Widget>();
        settings.buyButton = &buy.AddComponent<ui::Button>();
        // For other item types this branch is discarded at compile time, so their Settings need no
        // costPrefix.
        if constexpr (std::is_same_v<Item, StoreGoldIiem>) settings.costPrefix = "(rune)";
        labels_[name] = {settings.count.Get(), settings.cost.Get(), settings.seleAmount.Get()};
        badges_[name] = settings.seleBar.Get();
        return GameObject::Create(name).AddComponent<Item>(settings);
    }
    // An object marked for destruction can still be listed among the children, so it is left out;
    // a coin that has landed does not count as flying.
    int Flying() const {
        int count = 0;
        for (engine::Transform* child : flyRoot_->GetTransform().Children())
            if (!child->GetGameObject().IsMarkedForDestroy()) ++count;
        return count;
    }
    // Plain pointers to labels that belong to their scene objects; nothing here owns them.
    struct Labels {
        ui::Label* count;
        ui::Label* cost;
        ui::Label* bonus;
    };

    PlayersManager* players_ = nullptr;
    StoreGoldPackPrice* goldPack_ = nullptr;
    StoreRunePackPrice* runePack_ = nullptr;
    // Null until OpenPurchaseService has run.
    InAppPurchasesManager* purchases_ = nullptr;
    GameObject* flyRoot_ = nullptr;
    StoreScreenTestCounter* counter_ = nullptr;
    std::map<std::string, Labels> labels_;
    std::map<std::string, ui::Widget*> badges_;
};

// The rune item's bonus text is still written, as "0%", and the badge is hidden through its alpha.
// A change that skips the text for small bonuses would therefore fail here even though the player
// sees no difference.
TEST_F(StoreScreenTest, TheBonusBadgeShowsFromOneWholePercent) {
    StoreGoldIiem& gold = MakeItem<StoreGoldIiem>("test_gold_pack", "Gold");
    StoreRuneItem& rune = MakeItem<StoreRuneItem>("test_rune_pack", "Rune");
    gold.Init();
    rune.Init();
    EXPECT_EQ(labels_["Gold"].bonus->Text(), "25%");
    EXPECT_FLOAT_EQ(badges_["Gold"]->Alpha(), 1.0f);
    EXPECT_EQ(labels_["Rune"].bonus->Text(), "0%");
    EXPECT_FLOAT_EQ(badges_["Rune"]->Alpha(), 0.0f);
    EXPECT_EQ(labels_["Gold"].count->Text(), "2 000");
    // The pattern's own blank stands before a price below a thousand.
    EXPECT_EQ(labels_["Gold"].cost->Text(), "(rune) 5");
}

// Init is called once, before the service exists, and is not repeated. The item itself has to
// notice that the service is ready and replace the text.
TEST_F(StoreScreenTest, RuneCostsKeepTheLayoutTextUntilTheServiceHasInitialised) {
    StoreRuneItem& rune = MakeItem<StoreRuneItem>("test_rune_pack", "Rune");
    rune.Init();
    EXPECT_EQ(labels_["Rune"].cost->Text(), "layout");
    OpenPurchaseService();
    EXPECT_EQ(labels_["Rune"].cost->Text(), "$4.99");
}

// Both balances change within the click: 12 - 5 = 7 runes and 100 + 2000 = 2100 gold. The 25
// percent on the badge is not added on top. Just the gold counter's refresh waits for the coin.
TEST_F(StoreScreenTest, AGoldPackMovesTheRuneCounterAtOnceAndTheGoldCounterWhenTheCoinLands) {
    StoreGoldIiem& gold = MakeItem<StoreGoldIiem>("test_gold_pack", "Gold");
    gold.Init();
    gold.ClickBuyButton();
    EXPECT_EQ(players_->Rune(), 7);
    EXPECT_EQ(players_->Gold(), 2100);
    EXPECT_EQ(counter_->updates[CouterValueType::Rune], 1);
    EXPECT_EQ(counter_->updates[CouterValueType::Gold], 0);
    EXPECT_EQ(Flying(), 1);
    // Longer than the coin's half second, so the landing and the refresh it causes fall within
    // this run.
    RunFor(0.7f);
    EXPECT_EQ(counter_->updates[CouterValueType::Gold], 1);
    EXPECT_EQ(Flying(), 0);
}

// The item does not open the rune store itself. Its request goes up through the tab that lists it
// and comes out as the panel's OnShowStore, which is why all three are built here.
TEST_F(StoreScreenTest, AGoldPackShortOfRunesAsksForTheRuneStoreThroughTabAndPanel) {
    StoreGoldIiem& gold = MakeItem<StoreGoldIiem>("test_gold_pack", "Gold");
    GameObject& tabObject = GameObject::Create("GoldTab");
    tabObject.AddComponent<ui::Widget>();
    StoreTab::Settings tabSettings;
    tabSettings.storeType = StoreType::Gold;
    tabSettings.items = {&gold};
    StoreTab& tab = tabObject.AddComponent<StoreTab>(tabSettings);
    GameObject& panelObject = GameObject::Create("Store");
    panelObject.AddComponent<ui::Panel>();
    GameStorePanelControl::Settings panelSettings;
    panelSettings.tabs = {&tab};
    GameStorePanelControl& panel = panelObject.AddComponent<GameStorePanelControl>(panelSettings);
    // The packs find their prices when the panel starts.
    Step();
    EXPECT_EQ(labels_["Gold"].count->Text(), "2 000");
    std::vector<StoreType> asked;
    auto token = panel.OnShowStore.Subscribe([&asked](StoreType type) { asked.push_back(type); });
    gold.ClickBuyButton();
    gold.ClickBuyButton();
    EXPECT_EQ(players_->Rune(), 2);
    EXPECT_TRUE(asked.empty());
    // Two purchases have brought the runes from 12 to 7 to 2. The third finds too few, changes
    // neither balance and raises the request; gold stays at 100 + 2 * 2000 = 4100.
    gold.ClickBuyButton();
    EXPECT_EQ(players_->Rune(), 2);
    EXPECT_EQ(players_->Gold(), 4100);
    EXPECT_EQ(asked, std::vector<StoreType>{StoreType::Rune});
}

TEST_F(StoreScreenTest, ShowOpensOnlyTheTabOfItsTypeAndThePlainShowNothing) {
    std::map<StoreType, StoreTab*> tabs;
    GameStorePanelControl::Settings panelSettings;
    for (StoreType type : {StoreType::Gold, StoreType::Rune}) {
        GameObject& object = GameObject::Create("Tab" + ToString(type));
        object.AddComponent<ui::Widget>();
        StoreTab::Settings settings;
        settings.storeType = type;
        GameObject& header = GameObject::Create("Header" + ToString(type));
        header.AddComponent<ui::Widget>();
        settings.showListener = &header.AddComponent<ui::Button>();
        tabs[type] = &object.AddComponent<StoreTab>(settings);
        panelSettings.tabs.emplace_back(tabs[type]);
    }
    GameObject& closeObject = GameObject::Create("Close");
    closeObject.AddComponent<ui::Widget>();
    panelSettings.closeListener = &closeObject.AddComponent<ui::Button>();
    // With hiding at the start switched off, the alpha of 0 set on the panel below is what makes
    // it invisible at first.
    panelSettings.hideAtStart = false;
    GameObject& panelObject = GameObject::Create("Store");
    panelObject.AddComponent<ui::Panel>().SetAlpha(0);
    GameStorePanelControl& panel = panelObject.AddComponent<GameStorePanelControl>(panelSettings);
    Step();
    // Without a store type there is no tab to open, so the panel has to stay invisible even after
    // the time a fade would take.
    panel.Show();
    RunFor(0.3f);
    EXPECT_FALSE(panel.IsVisible());

    panel.Show(StoreType::Rune);
    RunFor(0.3f);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(tabs[StoreType::Rune]->IsShow());
    EXPECT_FALSE(tabs[StoreType::Gold]->IsShow());

    std::vector<StoreType> asked;
    int closed = 0;
    auto askToken = panel.OnShowStore.Subscribe([&asked](StoreType type) { asked.push_back(type); });
    auto closeToken = panel.OnHideStore.Subscribe([&closed] { ++closed; });
    // The gold tab is not the open one, so this is a request to switch. It ends at the event: the
    // rune tab is still shown at the end of the test.
    tabs[StoreType::Gold]->TabClicked();
    panelSettings.closeListener.Get()->Click();
    EXPECT_EQ(asked, std::vector<StoreType>{StoreType::Gold});
    EXPECT_EQ(closed, 1);
    // The panel only reports: its owner switches and closes it.
    EXPECT_TRUE(tabs[StoreType::Rune]->IsShow());
}

TEST_F(StoreScreenTest, ASecondClickWhileAPurchaseRunsStartsNothingAndLeavesOneSubscription) {
    OpenPurchaseService();
    StoreRuneItem& rune = MakeItem<StoreRuneItem>("test_rune_pack", "Rune");
    rune.Init();
    // A held outcome keeps the purchase running until AnswerHeld, so the second click surely falls
    // within it. It has to be queued before the first click, which uses it.
    StorePurchaseService::QueueOutcome(StorePurchaseOutcome::Held());
    rune.ClickBuyButton();
    Step();
    rune.ClickBuyButton();
    EXPECT_EQ(StorePurchaseService::PurchasesStarted().size(), 1u);
    // A second subscription would make the item react twice to one success and send two effects
    // flying.
    EXPECT_EQ(runePack_->OnBuySuccessful.SubscriberCount(), 1);
    EXPECT_TRUE(rune.FollowsOutcome());
    ASSERT_TRUE(StorePurchaseService::AnswerHeld(StorePurchaseOutcome::Bought()));
    // The answer takes frames to pass through the manager, so the test waits for the processing to
    // end before it reads the balance.
    ASSERT_TRUE(StepFrames([this] { return !purchases_->IsPurchaseProcessing(); }));
    Step();
    // Credited once, by the pack; the item let go and sent one rune flying.
    EXPECT_EQ(players_->Rune(), 12 + 550);
    EXPECT_EQ(runePack_->OnBuySuccessful.SubscriberCount(), 0);
    EXPECT_FALSE(rune.FollowsOutcome());
    EXPECT_EQ(Flying(), 1);
}

TEST_F(StoreScreenTest, TheRuneTabLocksWhileAPurchaseRunsAndShowsTheNoticeWhenItCannotBeDone) {
    GameObject& lock = GameObject::Create("Lock");
    lock.AddComponent<ui::Widget>().SetAlpha(0);
    // The lock starts inactive as well as transparent, so the tab has to activate it for the fade
    // to be seen, and deactivate it again at the end.
    lock.SetActive(false);
    GameObject& notice = GameObject::Create("Notice");
    notice.AddComponent<ui::Widget>().SetAlpha(0);
    StoreCantDoneOperationControl::Settings noticeSettings;
    TweensPlayer::Settings fade;
    fade.tweenDuration = 0.1f;
    noticeSettings.viewTween = &GameObject::Create("NoticeTween").AddComponent<TweensPlayer>(fade);
    StoreCantDoneOperationControl& cantDone = notice.AddComponent<StoreCantDoneOperationControl>(noticeSettings);
    StoreRuneTab::Settings settings;
    settings.storeType = StoreType::Rune;
    settings.lockScreen = &lock;
    settings.cantDoneOperationControl = &cantDone;
    GameObject& tabObject = GameObject::Create("RuneTab");
    tabObject.AddComponent<ui::Widget>();
    StoreRuneTab& tab = tabObject.AddComponent<StoreRuneTab>(settings);
    tab.Init();
    // The repeated call checks that Init does not subscribe again. OnPurchaseBegin is static, so
    // its count covers subscribers from the whole program, not just this tab.
    tab.Init();
    EXPECT_EQ(InAppPurchasesManager::OnPurchaseBegin.SubscriberCount(), 1);

    (void)InAppPurchasesManager::OnPurchaseBegin.Raise();
    RunFor(0.3f);
    EXPECT_TRUE(lock.ActiveSelf());
    EXPECT_FLOAT_EQ(lock.GetComponent<ui::Widget>()->Alpha(), 1.0f);
    (void)InAppPurchasesManager::OnPurchaseEnd.Raise();
    RunFor(0.3f);
    EXPECT_FALSE(lock.ActiveSelf());

    // The notice's tween lasts 0.1 s and the run below 0.3 s, which leaves room for a second
    // playback; a count of 1 thus means it was shown once.
    int showings = 0;
    auto token = noticeSettings.viewTween.Get()->OnFinished.Subscribe([&showings](TweensPlayer&) { ++showings; });
    (void)InAppPurchasesManager::OnCantDoneOperation.Raise();
    RunFor(0.3f);
    EXPECT_EQ(showings, 1);
    EXPECT_FLOAT_EQ(noticeSettings.viewTween.Get()->TweenFactor(), 1.0f);
}

// A purchase that ends without the item's click (one the store kept from an
// earlier run, or one started again once the service was ready): the pack
// credits it, once, and the item, which follows no outcome, flies nothing.
TEST_F(StoreScreenTest, APurchaseTheItemDidNotStartCreditsOnceAndFliesNothing) {
    // The item is initialised before the purchase arrives, so it is present for the success and
    // has to ignore it because it started nothing.
    StoreRuneItem& rune = MakeItem<StoreRuneItem>("test_rune_pack", "Rune");
    rune.Init();
    (void)StorePurchaseService::AddPending(kStoreScreenTestProduct, "store.kept");
    // The pending purchase was added beforehand, so the manager meets it while it starts up and
    // not through a click.
    OpenPurchaseService();
    ASSERT_TRUE(StepFrames([] { return !StorePurchaseService::Confirmations().empty(); }));
    // Time for a repeated credit to show: the balance has to stay at 12 + 550 = 562, and the
    // single confirmation below carries the id of the kept transaction.
    RunFor(1);
    EXPECT_EQ(players_->Rune(), 12 + 550);
    EXPECT_FALSE(rune.FollowsOutcome());
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(StorePurchaseService::Confirmations(), std::vector<std::string>{"store.kept"});
}

}  // namespace
}  // namespace tarnvale
