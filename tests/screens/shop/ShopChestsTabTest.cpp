/*
 * Runs the shop's chests tab on a clock the test controls, covering the silver and gold offers,
 * the limit on silver purchases, and opening a chest and taking its rewards. A test sets up now_
 * and the profile, makes the tab with MakeTab, shows it and steps frames, so a day's pause costs a
 * single Step. An opened chest lives as the LastOpenChest string in PlayersManager and shrinks as
 * rewards are taken, which lets a hidden tab pick up where it stopped. The later tests time the
 * opening animation, the burst of tweens and the wiggle of the chest pictures; these run on engine
 * time, not on now_.
 */
#include "screens/shop/ShopChestsTab.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/StoreChestPrice.h"
#include "items/StorePricesManager.h"
#include "levels/DropChest.h"
#include "levels/DropChestsManager.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/shop/ChestButtonController.h"
#include "screens/shop/OpenChestFlyAnimationController.h"
#include "screens/shop/ShopChestCounter.h"
#include "screens/shop/ShopChestRewardView.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using std::chrono::hours;
using std::chrono::seconds;

constexpr const char* kSilverChest = "test_silver_chest";
constexpr const char* kGoldChest = "test_gold_chest";
// The four amounts all differ, so taking the wrong currency or the wrong price changes a number
// that some test checks.
constexpr int kSilverPrice = 10;
constexpr int kGoldChestRunes = 3;
constexpr int kSilverGold = 5;
constexpr int kSilverRunes = 2;

// A reward view template of one kind, built in code: a widget root with a title.
template <class View>
void RegisterShopChestsTabTestView(const std::string& path, ChestRewardType kind) {
    engine::Template templ;
    templ.name = path;
    // `kind` is captured by value because the stored builder outlives this call.
    templ.build = [kind](GameObject& root) {
        root.AddComponent<ui::Widget>();
        typename View::Settings settings;
        // Ties the template to a reward type; the tests expect ViewFor() of a laid-out view to
        // equal the type of its reward.
        settings.viewFor = kind;
        settings.title = &GameObject::Create("Title", &root.GetTransform()).template AddComponent<ui::Label>();
        root.AddComponent<View>(settings);
    };
    engine::Resources::RegisterTemplate(path, templ);
}

// The chests tab over two chest kinds and their prices: silver for gold,
// gold for runes; the silver chest holds 5 gold and 2 runes.
class ShopChestsTabTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A fixed moment 20000 days after the clock's epoch, so results don't depend on the day of
        // the run and tests can go back a day without leaving the clock's range.
        now_ = std::chrono::system_clock::time_point{} + hours(24 * 20000);
        // The lambda reads now_ at each call, so a test moves the tab's time simply by adding to
        // now_.
        ShopChestsTab::SetClock([this] { return now_; });
        PlayersManager::Settings players;
        players.initGoldCount = 100;
        players.initRuneCount = 10;
        players_ = &GameObject::Create("Players").AddComponent<PlayersManager>(players);
        GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
        GameObject::Create("Menu").AddComponent<MenuManager>();
        GameObject& chests = GameObject::Create("Chests");
        DropChest::Settings silver;
        silver.id = kSilverChest;
        silver.chestType = DropChestType::Silver;
        // Two rewards, one of gold and one of runes, so an opened chest lays out two views, the
        // gold one first. The amounts are fixed at 5 and 2, which lets the tests check exact sums.
        silver.rewardCount = 2;
        silver.gold = {true, 1, kSilverGold, kSilverGold};
        silver.rune = {true, 1, kSilverRunes, kSilverRunes};
        chests.AddComponent<DropChest>(silver);
        // Starts as a copy of the silver chest, so both have the same contents and differ only in
        // id and type.
        DropChest::Settings gold = silver;
        gold.id = kGoldChest;
        gold.chestType = DropChestType::Gold;
        chests.AddComponent<DropChest>(gold);
        chests.AddComponent<DropChestsManager>();
        GameObject& prices = GameObject::Create("Prices");
        StoreChestPrice::Settings silverPrice;
        silverPrice.id = "test_silver_chest_price";
        silverPrice.chestId = kSilverChest;
        silverPrice.buyPrices = {Price(PriceTypeEnum::Gold, kSilverPrice)};
        prices.AddComponent<StoreChestPrice>(silverPrice);
        StoreChestPrice::Settings goldPrice;
        goldPrice.id = "test_gold_chest_price";
        goldPrice.chestId = kGoldChest;
        goldPrice.buyPrices = {Price(PriceTypeEnum::Rune, kGoldChestRunes)};
        prices.AddComponent<StoreChestPrice>(goldPrice);
        prices.AddComponent<StorePricesManager>();
        RegisterShopChestsTabTestView<ShopChestGoldRewardView>("Test/GoldView", ChestRewardType::Gold);
        RegisterShopChestsTabTestView<ShopChestRuneRewardView>("Test/RuneView", ChestRewardType::Rune);
        Step();
    }
    void TearDown() override {
        // The clock is static and its lambda points to this fixture, so it has to be taken away
        // before the fixture is destroyed.
        ShopChestsTab::SetClock(nullptr);
        SceneFixture::TearDown();
    }

    // Calls Init but not Show, so a test can still change the profile before the tab first
    // appears. Without `place` the tab has no content positions, and without `opening` an opened
    // chest lays out its rewards at once. The members for the tab, button and labels point to the
    // last tab made.
    ShopChestsTab& MakeTab(int limit = 3, engine::Transform* place = nullptr,
                           OpenChestFlyAnimationController* opening = nullptr) {
        ShopChestsTab::Settings settings;
        settings.openSilverChestAnim = opening;
        if (place != nullptr) settings.contentPositions = {place};
        settings.shopType = ShopType::Chests;
        settings.maxChestsToBuyPerDay = limit;
        settings.silverChestPriceId = "test_silver_chest_price";
        settings.goldChestPriceId = "test_gold_chest_price";
        GameObject& buy = GameObject::Create("Buy");
        buy.AddComponent<ui::Widget>();
        buyButton_ = &buy.AddComponent<ui::Button>();
        settings.buyChestBtn = buyButton_;
        timer_ = &GameObject::Create("Timer").AddComponent<ui::Label>();
        settings.timerTxt = timer_;
        cost_ = &GameObject::Create("Cost").AddComponent<ui::Label>();
        settings.costTitle = cost_;
        settings.buyChestTitle = &GameObject::Create("Title").AddComponent<ui::Label>();
        settings.silverChestCounter = &Counter(DropChestType::Silver);
        settings.goldChestCounter = &Counter(DropChestType::Gold);
        settings.templates = {{"Test/GoldView"}, {"Test/RuneView"}};
        tab_ = &GameObject::Create("Tab").AddComponent<ShopChestsTab>(settings);
        tab_->Init(nullptr);
        return *tab_;
    }
    ShopChestCounter& Counter(DropChestType type) {
        ShopChestCounter::Settings settings;
        settings.chestType = static_cast<int>(type);
        settings.counter = &GameObject::Create("Count").AddComponent<ui::Label>();
        return GameObject::Create("Counter").AddComponent<ShopChestCounter>(settings);
    }
    // The tab swaps the buy button and the timer by switching their objects on and off, so the
    // tests check the two as a pair.
    bool BuyButtonShown() const { return buyButton_->GetGameObject().ActiveSelf(); }
    bool TimerShown() const { return timer_->GetGameObject().ActiveSelf(); }

    std::chrono::system_clock::time_point now_;
    PlayersManager* players_ = nullptr;
    ShopChestsTab* tab_ = nullptr;
    ui::Button* buyButton_ = nullptr;
    ui::Label* timer_ = nullptr;
    ui::Label* cost_ = nullptr;
};

struct CountdownCase {
    const char* name;
    // Seconds until the reset; a negative value means that the moment has passed.
    long long left;
    const char* shown;
};

// Needs no scene or clock, because CountdownText is static and works from its argument alone.
class ShopChestsTabCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(ShopChestsTabCountdownTest, ReadsHoursMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(ShopChestsTab::CountdownText(seconds(GetParam().left)), GetParam().shown);
}

// Hours are counted within a day: 25 h and 61 s is one day, 1 h, 1 min and 1 s, and with the day
// dropped it reads 01:01:01. A span below zero is held at zero, so no field turns negative.
INSTANTIATE_TEST_SUITE_P(Spans, ShopChestsTabCountdownTest,
                         ::testing::Values(CountdownCase{"TwoHoursFiveMinutesNine", 2 * 3600 + 5 * 60 + 9, "02:05:09"},
                                           CountdownCase{"JustBelowADay", 24 * 3600 - 1, "23:59:59"},
                                           CountdownCase{"WholeDaysLeftOut", 25 * 3600 + 61, "01:01:01"},
                                           CountdownCase{"PastReadsZero", -5, "00:00:00"}),
                         [](const ::testing::TestParamInfo<CountdownCase>& c) { return std::string(c.param.name); });

TEST_F(ShopChestsTabTest, AtTheLimitTheSilverOfferShowsTheCountdownAndTheGoldOfferNever) {
    players_->SetCountOfBougthChestsPerDay(3);
    // Going back 24 h and then forward 2:05:09 puts the purchase 21:54:51 ago, which leaves
    // 02:05:09 of the day's pause.
    players_->SetLastDateOfBoughtChest(now_ - hours(24) + hours(2) + std::chrono::minutes(5) + seconds(9));
    ShopChestsTab& tab = MakeTab(3);
    tab.Show();
    ASSERT_EQ(tab.OfferedKind(), DropChestType::Silver);
    EXPECT_TRUE(tab.IsTimerShowing());
    EXPECT_TRUE(TimerShown());
    EXPECT_FALSE(BuyButtonShown());
    EXPECT_EQ(timer_->Text(), "02:05:09");
    // A click on the hidden offer buys nothing.
    tab.BuySilverChest();
    EXPECT_EQ(players_->Gold(), 100);

    // The limit concerns silver chests only, so the gold offer brings the button back and hides
    // the timer while the silver pause is still running.
    tab.ShowBuyChest(DropChestType::Gold);
    EXPECT_FALSE(tab.IsTimerShowing());
    EXPECT_FALSE(TimerShown());
    EXPECT_TRUE(BuyButtonShown());
    EXPECT_EQ(cost_->Text(), "(rune) 3");
}

// The last purchase is 23 h old, so the first frame still shows the timer and leaves the count at
// 3. One hour more makes it exactly 24 h, and that boundary already counts as over. Show isn't
// called again: the tab has to notice the reset in its own frame update.
TEST_F(ShopChestsTabTest, AtTheResetTheCountIsZeroAndTheButtonReturnsWithoutReopening) {
    players_->SetCountOfBougthChestsPerDay(3);
    players_->SetLastDateOfBoughtChest(now_ - hours(23));
    ShopChestsTab& tab = MakeTab(3);
    tab.Show();
    Step();
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(players_->CountOfBougthChestsPerDay(), 3);
    now_ += hours(1);
    Step();
    EXPECT_EQ(players_->CountOfBougthChestsPerDay(), 0);
    EXPECT_FALSE(TimerShown());
    EXPECT_TRUE(BuyButtonShown());
    EXPECT_EQ(cost_->Text(), "(gold) 10");
}

// Below the limit the count doesn't lapse: two purchases are still 2 after five more days. The
// third brings the count to 3 and starts the pause, and its 24 h run from that purchase, not from
// the first one.
TEST_F(ShopChestsTabTest, BelowTheLimitPurchasesAddUpOverDaysAndThePauseRunsADayFromTheLast) {
    ShopChestsTab& tab = MakeTab(3);
    tab.Show();
    tab.BuySilverChest();
    now_ += hours(2);
    tab.BuySilverChest();
    now_ += hours(24 * 5);
    Step();
    EXPECT_EQ(players_->CountOfBougthChestsPerDay(), 2);
    EXPECT_FALSE(TimerShown());
    const auto third = now_;
    tab.BuySilverChest();
    EXPECT_EQ(players_->CountOfBougthChestsPerDay(), 3);
    EXPECT_EQ(players_->HowManyChestsIHave(kSilverChest), 3);
    EXPECT_EQ(players_->Gold(), 100 - 3 * kSilverPrice);
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(std::chrono::duration_cast<seconds>(tab.DateToResetChests() - third), hours(24));
    // CountdownText leaves out whole days, so a span of exactly 24 h would read 00:00:00. One
    // second later the text is 23:59:59.
    now_ += seconds(1);
    Step();
    EXPECT_EQ(timer_->Text(), "23:59:59");
}

// With a limit of 1 the second purchase would be refused if gold chests were counted. Both go
// through, leaving 10 - 2 * 3 = 4 runes, and the count stays at 0.
TEST_F(ShopChestsTabTest, GoldChestsAreNotCounted) {
    ShopChestsTab& tab = MakeTab(1);
    tab.Show();
    tab.ShowBuyChest(DropChestType::Gold);
    tab.BuyGoldChest();
    tab.BuyGoldChest();
    EXPECT_EQ(players_->HowManyChestsIHave(kGoldChest), 2);
    EXPECT_EQ(players_->Rune(), 10 - 2 * kGoldChestRunes);
    EXPECT_EQ(players_->CountOfBougthChestsPerDay(), 0);
}

TEST_F(ShopChestsTabTest, TheSilverCountSurvivesAKillRightAfterThePurchase) {
    ShopChestsTab& tab = MakeTab(3);
    tab.Show();
    tab.BuySilverChest();
    ASSERT_EQ(players_->CountOfBougthChestsPerDay(), 1);
    // No quit and no pause: the process is gone.
    RestartRuntime();
    // players_ and `tab` belong to the run that has ended and must not be used from here on. The
    // new manager is given no amounts, so the count and the chest it reports can only come from
    // saved data. This fails if a purchase is saved only on quit or pause.
    PlayersManager& players = GameObject::Create("Players").AddComponent<PlayersManager>();
    EXPECT_EQ(players.CountOfBougthChestsPerDay(), 1);
    EXPECT_EQ(players.HowManyChestsIHave(kSilverChest), 1);
}

// Each chest costs 3, so the purse goes 10, 7, 4, 1. The fourth purchase finds 1 rune, leaves
// chests and runes as they are and asks for the rune store once.
TEST_F(ShopChestsTabTest, ShortOfRunesTheGoldChestOpensTheRuneStoreAndChangesNothing) {
    ShopChestsTab& tab = MakeTab(3);
    std::vector<StoreType> asked;
    auto storeToken = MenuManager::NeedShowStore.Subscribe([&asked](StoreType type) { asked.push_back(type); });
    tab.Show();
    tab.ShowBuyChest(DropChestType::Gold);
    tab.BuyGoldChest();
    tab.BuyGoldChest();
    tab.BuyGoldChest();
    EXPECT_EQ(players_->HowManyChestsIHave(kGoldChest), 3);
    tab.BuyGoldChest();
    EXPECT_EQ(players_->HowManyChestsIHave(kGoldChest), 3);
    EXPECT_EQ(players_->Rune(), 1);
    EXPECT_EQ(asked, std::vector<StoreType>{StoreType::Rune});
}

TEST_F(ShopChestsTabTest, WithBothKindsHeldTheTabOffersTheGoldChest) {
    players_->AddChest(kSilverChest, 1);
    players_->AddChest(kGoldChest, 1);
    ShopChestsTab& tab = MakeTab();
    tab.Show();
    EXPECT_EQ(tab.OfferedKind(), DropChestType::Gold);
    // The offer is worked out when the tab is shown, so the changed chests are followed by another
    // Show.
    players_->ResetChests();
    players_->AddChest(kSilverChest, 2);
    tab.Show();
    EXPECT_EQ(tab.OfferedKind(), DropChestType::Silver);
}

// Follows one silver chest from opening to its last reward. Opening uses up the held chest, 1 to
// 0, and writes the chest id, a dash and the rewards into LastOpenChest. From then on that string
// decides what the tab lays out, and when it runs empty the end event is raised and offers return.
TEST_F(ShopChestsTabTest, AnOpenedChestIsKeptWithItsRemainingRewardsAndTheLastTakenEndsIt) {
    players_->AddChest(kSilverChest, 1);
    ShopChestsTab& tab = MakeTab();
    int opened = 0;
    int ended = 0;
    auto openToken = ShopChestsTab::OnSilverChestOpen.Subscribe([&opened] { ++opened; });
    auto endToken = ShopChestsTab::OnSilverChestOpenEnd.Subscribe([&ended] { ++ended; });
    tab.Show();
    tab.OpenSilverChest();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(players_->HowManyChestsIHave(kSilverChest), 0);
    const std::string open = players_->LastOpenChest();
    ASSERT_EQ(open.rfind(std::string(kSilverChest) + "-", 0), 0u) << open;
    ASSERT_EQ(tab.CurrentRewardViews().size(), 2u);
    // A second opening while one is open does nothing.
    players_->AddChest(kSilverChest, 1);
    tab.OpenSilverChest();
    EXPECT_EQ(players_->LastOpenChest(), open);
    EXPECT_EQ(opened, 1);

    // Take the gold: credited once, the chest keeps the runes.
    auto* goldView = dynamic_cast<ShopChestGoldRewardView*>(tab.CurrentRewardViews()[0].Get());
    ASSERT_NE(goldView, nullptr);
    // Called twice with no frame in between, while the view still exists. The view itself has to
    // remember that it has paid, or the gold would be 110 instead of 105.
    goldView->GetReward();
    goldView->GetReward();
    EXPECT_EQ(players_->Gold(), 100 + kSilverGold);
    Step();
    EXPECT_EQ(tab.CurrentRewardViews().size(), 1u);
    // What is cut off is the chest id plus one character for the dash; the rest is the list of
    // rewards.
    const std::vector<ChestReward> left =
        DropChest::DeserializeRewards(players_->LastOpenChest().substr(std::string(kSilverChest).size() + 1));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Type(), ChestRewardType::Rune);

    // Shown again, the tab lays out what is left.
    tab.Hide();
    tab.Show();
    // An open chest leaves no room for an offer, so the kind is empty. Silver is offered again
    // after the last reward, because the second silver chest added above was never opened.
    EXPECT_FALSE(tab.OfferedKind().has_value());
    ASSERT_EQ(tab.CurrentRewardViews().size(), 1u);
    auto* runeView = dynamic_cast<ShopChestRuneRewardView*>(tab.CurrentRewardViews()[0].Get());
    ASSERT_NE(runeView, nullptr);
    runeView->GetReward();
    EXPECT_EQ(players_->Rune(), 10 + kSilverRunes);
    EXPECT_EQ(players_->LastOpenChest(), "");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tab.OfferedKind(), DropChestType::Silver);
}

// The event speaks of silver in its name, yet the end of a gold chest raises it too, so a
// subscriber can't tell the kind from it. The chest is written straight into the profile with 4
// gold, hence 100 + 4 = 104.
TEST_F(ShopChestsTabTest, TheLastRewardOfAGoldChestAlsoEndsTheOpening) {
    ShopChestsTab& tab = MakeTab();
    int ended = 0;
    auto endToken = ShopChestsTab::OnSilverChestOpenEnd.Subscribe([&ended] { ++ended; });
    const ChestReward gold(ChestRewardType::Gold, "", 4, "a");
    players_->SetLastOpenChest(std::string(kGoldChest) + "-" + DropChest::SerializeRewards({gold}));
    tab.Show();
    ASSERT_EQ(tab.CurrentRewardViews().size(), 1u);
    dynamic_cast<ShopChestGoldRewardView*>(tab.CurrentRewardViews()[0].Get())->GetReward();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(players_->LastOpenChest(), "");
    EXPECT_EQ(players_->Gold(), 104);
}

// One readable entry is followed by one that isn't. The gold still gets its view, the bad entry
// goes to the log, and the saved string must stay the same character for character, so that
// showing the tab never drops an entry it could not read.
TEST_F(ShopChestsTabTest, AnEntryThatDoesNotParseIsLoggedKeptAndGetsNoView) {
    ShopChestsTab& tab = MakeTab();
    const ChestReward gold(ChestRewardType::Gold, "", 4, "a");
    players_->SetLastOpenChest(std::string(kSilverChest) + "-" + gold.Serialize() + ",garbage");
    tab.Show();
    EXPECT_EQ(tab.CurrentRewardViews().size(), 1u);
    EXPECT_TRUE(LogCapture().Contains("garbage"));
    EXPECT_EQ(players_->LastOpenChest(), std::string(kSilverChest) + "-" + gold.Serialize() + ",garbage");
}

// There is one place for two rewards. The first view moves to it, to (50, 20), and the second
// stays at the origin. The wait of 1 s lets the move finish before the positions are read.
TEST_F(ShopChestsTabTest, RewardsBeyondThePlacesStayWhereTheyWereMade) {
    GameObject& place = GameObject::Create("Place");
    place.GetTransform().SetLocalPosition({50, 20, 0});
    ShopChestsTab& tab = MakeTab(3, &place.GetTransform());
    const ChestReward a(ChestRewardType::Gold, "", 1, "a");
    const ChestReward b(ChestRewardType::Rune, "", 1, "b");
    players_->SetLastOpenChest(std::string(kSilverChest) + "-" + DropChest::SerializeRewards({a, b}));
    tab.Show();
    // Both views must exist even though only one has a place; a missing place affects the
    // position, not whether the reward can be taken.
    RunFor(1);
    ASSERT_EQ(tab.CurrentRewardViews().size(), 2u);
    EXPECT_EQ(tab.CurrentRewardViews()[0]->ViewFor(), ChestRewardType::Gold);
    EXPECT_EQ(tab.CurrentRewardViews()[1]->ViewFor(), ChestRewardType::Rune);
    const engine::Vector3 moved = tab.CurrentRewardViews()[0]->GetTransform().Position();
    EXPECT_NEAR(moved.x, 50, 0.01);
    EXPECT_NEAR(moved.y, 20, 0.01);
    const engine::Vector3 stayed = tab.CurrentRewardViews()[1]->GetTransform().Position();
    EXPECT_NEAR(stayed.x, 0, 0.01);
    EXPECT_NEAR(stayed.y, 0, 0.01);
}

// ---- the opening ----

OpenChestFlyAnimationController& MakeShopChestsTabTestOpening(const char* clip) {
    // The animation controller goes on the same object, ahead of the opening that plays a clip
    // from it. The choice of `clip` sets the length and with it the moment at which the end is
    // reported.
    GameObject& object = GameObject::Create("Opening");
    object.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"ShopChests"});
    return object.AddComponent<OpenChestFlyAnimationController>(OpenChestFlyAnimationController::Settings{clip});
}

// The report is due 1.0 s after the start, for a clip of about 1.5 s: nothing at 0.9 s and exactly
// one report by 1.4 s. The time is taken inside the callback, so it is the moment of the report
// and not the end of the wait; the 0.05 s of tolerance allows for whole frames.
TEST_F(ShopChestsTabTest, TheOpeningReportsItsEndHalfASecondBeforeItsClipEnds) {
    OpenChestFlyAnimationController& opening = MakeShopChestsTabTestOpening("OpenSilverChest");
    std::vector<float> endedAt;
    auto token = opening.OnAnimationEnded.Subscribe(
        [&endedAt](OpenChestFlyAnimationController&) { endedAt.push_back(engine::Time::RealTimeSinceStart()); });
    const float start = engine::Time::RealTimeSinceStart();
    opening.PlayAnimation();
    RunFor(0.9f);
    EXPECT_TRUE(endedAt.empty());
    RunFor(0.5f);
    ASSERT_EQ(endedAt.size(), 1u);
    EXPECT_NEAR(endedAt[0] - start, 1.0f, 0.05f);
}

// For such a clip, its length minus half a second lies before the start. The report still doesn't
// come from inside PlayAnimation but one frame later, so a caller is never called back before its
// own call has returned.
TEST_F(ShopChestsTabTest, AClipUnderHalfASecondReportsItsEndOnTheNextFrame) {
    OpenChestFlyAnimationController& opening = MakeShopChestsTabTestOpening("ChestOpenEffect");
    int ended = 0;
    auto token = opening.OnAnimationEnded.Subscribe([&ended](OpenChestFlyAnimationController&) { ++ended; });
    opening.PlayAnimation();
    EXPECT_EQ(ended, 0);
    Step();
    EXPECT_EQ(ended, 1);
}

// The chest counts as opened at the click, but its views wait for the opening's end event at about
// 1.0 s: none at 0.9 s, both at 1.1 s.
TEST_F(ShopChestsTabTest, RewardsComeOutOnlyWhenTheOpeningEnds) {
    players_->AddChest(kSilverChest, 1);
    ShopChestsTab& tab = MakeTab(3, nullptr, &MakeShopChestsTabTestOpening("OpenSilverChest"));
    tab.Show();
    tab.OpenSilverChest();
    EXPECT_TRUE(tab.CurrentRewardViews().empty());
    RunFor(0.9f);
    EXPECT_TRUE(tab.CurrentRewardViews().empty());
    RunFor(0.2f);
    EXPECT_EQ(tab.CurrentRewardViews().size(), 2u);
}

// Hide comes at 0.5 s, halfway to the report. The further 2 s go well past the 1.0 s mark, so an
// end event that still got through would show up as views on a hidden tab.
TEST_F(ShopChestsTabTest, HidingTheTabDuringTheOpeningStopsItAndLaysOutNoRewards) {
    players_->AddChest(kSilverChest, 1);
    OpenChestFlyAnimationController& opening = MakeShopChestsTabTestOpening("OpenSilverChest");
    ShopChestsTab& tab = MakeTab(3, nullptr, &opening);
    tab.Show();
    tab.OpenSilverChest();
    RunFor(0.5f);
    tab.Hide();
    EXPECT_FALSE(opening.GetGameObject().ActiveSelf());
    RunFor(2);
    EXPECT_TRUE(tab.CurrentRewardViews().empty());
    // The chest stays open: the next showing lays its rewards out at once.
    tab.Show();
    EXPECT_EQ(tab.CurrentRewardViews().size(), 2u);
}

// After 0.5 s both tweens of 0.2 s rest at factor 1. The second PlayEffect has to rewind them,
// since a tween that just went on would stay at 1. One frame later they must be below 1 and still
// running.
TEST_F(ShopChestsTabTest, TheBurstOfTweensPlaysEveryTweenFromItsStartAgain) {
    std::vector<ui::AlphaTween*> tweens;
    ChestOpenEffectView::Settings settings;
    for (int i = 0; i < 2; ++i) {
        GameObject& part = GameObject::Create("Part");
        part.AddComponent<ui::Widget>();
        ui::AlphaTween::Settings fade;
        fade.duration = 0.2f;
        fade.to = 1;
        tweens.push_back(&part.AddComponent<ui::AlphaTween>(fade));
        settings.allTweenerComponents.emplace_back(tweens.back());
    }
    ChestOpenEffectView& burst = GameObject::Create("Burst").AddComponent<ChestOpenEffectView>(settings);
    burst.PlayEffect();
    RunFor(0.5f);
    for (ui::AlphaTween* tween : tweens) EXPECT_FLOAT_EQ(tween->Factor(), 1.0f);
    burst.PlayEffect();
    Step();
    for (ui::AlphaTween* tween : tweens) {
        EXPECT_LT(tween->Factor(), 1.0f) << "started again";
        EXPECT_TRUE(tween->IsPlaying());
    }
}

// ---- the chest pictures ----

class ChestButtonControllerTest : public test::SceneFixture {
protected:
    // The sprite and button go on before the controller; the wiggle tween has an object of its
    // own. tween_ follows the last picture made, and that is the one Rhythm samples.
    ChestButtonController& MakePicture() {
        GameObject& object = GameObject::Create("Picture");
        object.AddComponent<ui::Sprite>();
        object.AddComponent<ui::Button>();
        ChestButtonController::Settings settings;
        tween_ = &GameObject::Create("Wiggle").AddComponent<ui::AlphaTween>();
        settings.tweener = tween_;
        settings.activeSpriteName = "chest_on";
        settings.inactiveSpriteName = "chest_off";
        return object.AddComponent<ChestButtonController>(settings);
    }
    // The wiggle's state sampled every 0.25 s of real time over `total`,
    // half a step off the quarter seconds so no sample falls on a switch.
    std::string Rhythm(float total) {
        std::string marks;
        for (float t = 0; t < total; t += 0.25f) {
            // The samples fall at 0.125, 0.375, 0.625 s and so on. A total of 3 gives twelve
            // marks: eight in the two seconds of rest and four in the second of wiggling.
            RunRealSeconds(t == 0 ? 0.125f : 0.25f);
            marks += tween_->Enabled() ? 'w' : '.';
        }
        return marks;
    }
    void RunRealSeconds(float wanted) {
        // Steps whole frames until real time has advanced by `wanted`, whatever the time scale.
        // The 0.001 s taken off keeps a rounding error from costing an extra frame.
        const float until = engine::Time::RealTimeSinceStart() + wanted - 0.001f;
        while (engine::Time::RealTimeSinceStart() < until) Step();
    }
    ui::Tween* tween_ = nullptr;
};

// At double speed a loop that ran on game time would rest for four marks and wiggle for two. The
// same string at both speeds shows that it keeps to real time.
TEST_F(ChestButtonControllerTest, RestsTwoSecondsAndWigglesOneInRealTimeAtAnyGameSpeed) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        engine::Time::SetTimeScale(speed);
        ChestButtonController& picture = MakePicture();
        Step();
        picture.Init(true);
        EXPECT_EQ(picture.GetGameObject().GetComponent<ui::Sprite>()->SpriteName(), "chest_on");
        EXPECT_EQ(Rhythm(6), "........wwww........wwww");
        picture.Init(false);
        EXPECT_FALSE(tween_->Enabled());
        EXPECT_EQ(picture.GetGameObject().GetComponent<ui::Sprite>()->SpriteName(), "chest_off");
        // Removes this round's picture, so that the next speed is measured with no earlier loop
        // still alive.
        engine::DestroyNow(&picture.GetGameObject());
    }
}

// The second Init comes 1 s into the first rest. Had the first loop survived, it would switch the
// wiggle on 1 s later, from the fifth mark on. Eight clear dots and a routine count of 1 show that
// it was replaced and that the rest began anew.
TEST_F(ChestButtonControllerTest, InitTwiceLeavesOneLoopWithTheSameRhythm) {
    ChestButtonController& picture = MakePicture();
    Step();
    picture.Init(true);
    RunRealSeconds(1);
    picture.Init(true);
    EXPECT_EQ(picture.RoutineCount(), 1);
    EXPECT_EQ(Rhythm(3), "........wwww");
    EXPECT_EQ(picture.RoutineCount(), 1);
}

// After Hide, 3 s pass without a wiggle. Deactivating the object also ends the loop, but here no
// Init follows: the picture has to start it again by itself on activation, beginning with the full
// two seconds of rest.
TEST_F(ChestButtonControllerTest, HideAndDeactivationStopTheLoopAndActivationRestartsIt) {
    ChestButtonController& picture = MakePicture();
    Step();
    picture.Init(true);
    picture.Hide();
    EXPECT_EQ(picture.RoutineCount(), 0);
    EXPECT_EQ(Rhythm(3), "............");
    picture.Init(true);
    picture.GetGameObject().SetActive(false);
    picture.GetGameObject().SetActive(true);
    EXPECT_EQ(picture.RoutineCount(), 1);
    EXPECT_EQ(Rhythm(3), "........wwww");
}

}  // namespace
}  // namespace tarnvale
