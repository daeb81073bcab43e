/*
 * Drives the dialog that covers the missing part of a price by paying with the other currency, and
 * checks the cost, the balances, the saved reasons and the callbacks. A test calls Dialog with the
 * two rates, which creates dialog_, and then Prepare, which hands the price and callbacks to Init.
 * After that it confirms or cancels through the buttons or by direct calls. The fixture records
 * callbacks, static events and counter refreshes in its members, and the tests compare those with
 * the profile's balances and with what was written to the device.
 */
#include "screens/store/FastExchangeControl.h"

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/CountersManager.h"
#include "items/StorePricesManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "profile/CheatsReasonChange.h"
#include "screens/MenuManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"

namespace tarnvale {
namespace {

// Counts the refreshes it is asked for, per currency.
class ExchangeCounter final : public engine::Component, public ICounterControl {
public:
    void UpdateManual(CouterValueType type) override { updates.push_back(type); }
    // The mode switches do nothing because the tests look at the manual refreshes alone.
    void SetManualUpdateMode() override {}
    void SetAutomaticalUpdateMode() override {}
    std::vector<CouterValueType> updates;
};

// A profile of 100 gold and 200 runes, the menu, a counter of both
// currencies, and the dialog with every widget.
class FastExchangeControlTest : public test::PlayersManagerFixture {
protected:
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        counter_ = &engine::GameObject::Create("Counter").AddComponent<ExchangeCounter>();
        CountersManager::RegistrationCounter(CouterValueType::Gold, counter_);
        CountersManager::RegistrationCounter(CouterValueType::Rune, counter_);
        // These events are static and outlive the fixture, while the handlers write into its
        // members. The tokens keep the subscriptions so that TearDown can end them.
        tokens_.push_back(MenuManager::NeedShowStore.Subscribe([this](StoreType type) { stores_.push_back(type); }));
        tokens_.push_back(FastExchangeControl::OnExchangeAccepted.Subscribe(
            [this](PriceTypeEnum bought, PriceTypeEnum paid, int amount) {
                accepted_.emplace_back(bought, paid, amount);
            }));
        tokens_.push_back(FastExchangeControl::OnExchangeCanceled.Subscribe([this] { ++canceled_; }));
    }
    void TearDown() override {
        // The subscriptions go first, so that nothing raised during the rest of the teardown
        // reaches a handler that captured this fixture.
        tokens_.clear();
        PlayersManagerFixture::TearDown();
    }

    // The store's rates (gold per rune, runes per gold) and the dialog.
    FastExchangeControl& Dialog(float goldToRune, float runeToGold) {
        StorePricesManager::Settings rates;
        rates.goldToRuneExchangeValue = goldToRune;
        rates.runeToGoldExchangeValue = runeToGold;
        engine::GameObject::Create("Prices").AddComponent<StorePricesManager>(rates);
        FastExchangeControl::Settings s;
        ok_ = &engine::GameObject::Create("Ok").AddComponent<ui::Button>();
        cancel_ = &engine::GameObject::Create("Cancel").AddComponent<ui::Button>();
        filter_ = &engine::GameObject::Create("Filter").AddComponent<engine::Collider>();
        title_ = &engine::GameObject::Create("Title").AddComponent<ui::Label>();
        s.okButton = ok_;
        s.cancelButton = cancel_;
        s.inputFilter = filter_;
        s.needBuyTitle = title_;
        s.needBuyLocalizeKey = "LS_fastExchange_needBuy";
        s.goldColorFormat = "[ffd700]{0}[-]";
        s.runeColorFormat = "[40a0ff]{0}[-]";
        engine::GameObject& object = engine::GameObject::Create("FastExchange");
        object.AddComponent<ui::Panel>();
        dialog_ = &object.AddComponent<FastExchangeControl>(s);
        Step();
        return *dialog_;
    }
    // Returns what Init answers; false means the dialog offers no exchange. The OK callback reads
    // the saved rune reasons at the moment it runs, which lets a test tell whether the profile had
    // been written by then.
    [[nodiscard]] bool Prepare(int price, PriceTypeEnum type) {
        return dialog_->Init(
            price, type,
            [this] {
                ++oks_;
                runeReasonsAtOk_ = OnDisk(Device()).GetString("runeReasons").value_or("");
            },
            [this] { ++cancels_; });
    }
    // Moves each balance by the difference, so at most one of the two branches per currency acts:
    // going from 200 runes to 2 debits 198. A failed ASSERT_TRUE leaves this helper but does not
    // by itself end the calling test.
    void SetBalances(int gold, int rune) {
        if (Manager().Gold() > gold) {
            ASSERT_TRUE(Manager().TryDebitGold(Manager().Gold() - gold, CheatsReasonChange(0, 0, "t")));
        }
        if (Manager().Gold() < gold) Manager().CreditGold(gold - Manager().Gold(), CheatsReasonChange(0, 0, "t"));
        if (Manager().Rune() > rune) {
            ASSERT_TRUE(Manager().TryDebitRune(Manager().Rune() - rune, CheatsReasonChange(0, 0, "t")));
        }
        if (Manager().Rune() < rune) Manager().CreditRune(rune - Manager().Rune(), CheatsReasonChange(0, 0, "t"));
    }
    // Reads what has reached the device and not the manager's state in memory. A key that was
    // never written gives an empty string, so a search for absent text works on it too.
    std::string SavedReasons(const char* key) { return OnDisk(Device()).GetString(key).value_or(""); }

    // Null until Dialog has run, as are the widget pointers below; the counter is set by SetUp.
    FastExchangeControl* dialog_ = nullptr;
    ExchangeCounter* counter_ = nullptr;
    ui::Button* ok_ = nullptr;
    ui::Button* cancel_ = nullptr;
    engine::Collider* filter_ = nullptr;
    ui::Label* title_ = nullptr;
    int oks_ = 0;
    int cancels_ = 0;
    int canceled_ = 0;
    std::string runeReasonsAtOk_;
    std::vector<StoreType> stores_;
    std::vector<std::tuple<PriceTypeEnum, PriceTypeEnum, int>> accepted_;
    std::vector<engine::Subscription> tokens_;
};

struct ExchangeCostCase {
    const char* name;
    // The amount above the starting 100 gold, so the price passed to Init is 100 plus this.
    int missing;
    int cost;
    const char* missingText;
    const char* costText;
};

class FastExchangeCostTest : public FastExchangeControlTest, public ::testing::WithParamInterface<ExchangeCostCase> {};

// The cost is settled by Init without regard to the purse: the largest case costs 24 692 runes
// against a balance of 200, and Prepare still succeeds. A shortage comes to light when the payment
// is tried.
TEST_P(FastExchangeCostTest, TheCostRoundsUpAndIsNeverBelowOne) {
    Dialog(50, 0);
    ASSERT_TRUE(Prepare(100 + GetParam().missing, PriceTypeEnum::Gold));
    EXPECT_EQ(dialog_->NeedAmount(), GetParam().missing);
    EXPECT_EQ(dialog_->ExchangeCost(), GetParam().cost);
    const std::string& title = title_->Text();
    EXPECT_NE(title.find(std::string("(gold) [ffd700]") + GetParam().missingText + "[-]"), std::string::npos) << title;
    EXPECT_NE(title.find(std::string("(rune) [40a0ff]") + GetParam().costText + "[-]"), std::string::npos) << title;
}

// The rate is 50 gold per rune. 150 / 50 is exactly 3; 151 / 50 is 3.02 and becomes 4; 10 / 50 is
// 0.2 and becomes 1; 1 234 567 / 50 is 24 691.34 and becomes 24 692.
INSTANTIATE_TEST_SUITE_P(Table, FastExchangeCostTest,
                         ::testing::Values(ExchangeCostCase{"Whole", 150, 3, "150", "3"},
                                           ExchangeCostCase{"OneOverRoundsUp", 151, 4, "151", "4"},
                                           ExchangeCostCase{"BelowOneRuneCostsOne", 10, 1, "10", "1"},
                                           ExchangeCostCase{"GroupedAmounts", 1234567, 24692, "1 234 567", "24 692"}),
                         [](const auto& c) { return std::string(c.param.name); });

// 150 of the 250 gold are missing, which cost 3 runes and leave 197. Gold ends at the full 250
// because the exchange just tops it up; spending it is left to the OK callback, which here merely
// counts.
TEST_F(FastExchangeControlTest, ConfirmingBuysTheMissingGoldForRunesAndLetsThePurchaseGoOnBeforeTheSave) {
    Dialog(50, 0);
    ASSERT_TRUE(Prepare(250, PriceTypeEnum::Gold));
    dialog_->Show();
    dialog_->ShowInputFilter();
    RunFor(0.2f);
    EXPECT_TRUE(dialog_->IsShow());
    EXPECT_TRUE(filter_->Enabled());

    ok_->OnClick().Raise();
    EXPECT_EQ(Manager().Gold(), 250);
    EXPECT_EQ(Manager().Rune(), 197);
    EXPECT_EQ(oks_, 1);
    // The callback ran before the profile was written.
    EXPECT_EQ(runeReasonsAtOk_.find("FastExchange"), std::string::npos);
    // The saved reason holds the balance before the change, the change and the rate: 200 runes,
    // minus 3, at 50.
    EXPECT_NE(SavedReasons("runeReasons").find("FastExchangeControl+FastExchangeRuneReasonChange,200,-3,50"),
              std::string::npos);
    EXPECT_NE(SavedReasons("goldReasons").find("FastExchangeControl+FastExchangeGoldReasonChange,100,150,50"),
              std::string::npos);
    EXPECT_EQ(
        accepted_,
        (std::vector<std::tuple<PriceTypeEnum, PriceTypeEnum, int>>{{PriceTypeEnum::Gold, PriceTypeEnum::Rune, 150}}));
    // Just the counter of the paid currency is refreshed by the dialog; the bought one is absent
    // from the list.
    EXPECT_EQ(counter_->updates, (std::vector<CouterValueType>{CouterValueType::Rune}));
    EXPECT_FALSE(filter_->Enabled());
    RunFor(0.2f);
    EXPECT_EQ(dialog_->State(), PanelControl::VisualState::Hide);
    EXPECT_EQ(cancels_, 0);
}

// 60 runes are missing at 2 runes per gold, so 30 gold are paid and 70 remain. Buy is called
// directly, which shows that the exchange does not depend on the dialog being open.
TEST_F(FastExchangeControlTest, MissingRunesAreBoughtWithGoldTheMirrorWay) {
    Dialog(0, 2);
    ASSERT_TRUE(Prepare(260, PriceTypeEnum::Rune));
    EXPECT_EQ(dialog_->ExchangeCost(), 30);
    dialog_->Buy();
    EXPECT_EQ(Manager().Gold(), 70);
    EXPECT_EQ(Manager().Rune(), 260);
    EXPECT_NE(SavedReasons("goldReasons").find("FastExchangeControl+FastExchangeGoldReasonChange,100,-30,2"),
              std::string::npos);
    EXPECT_NE(SavedReasons("runeReasons").find("FastExchangeControl+FastExchangeRuneReasonChange,200,60,2"),
              std::string::npos);
    EXPECT_EQ(
        accepted_,
        (std::vector<std::tuple<PriceTypeEnum, PriceTypeEnum, int>>{{PriceTypeEnum::Rune, PriceTypeEnum::Gold, 60}}));
    EXPECT_EQ(counter_->updates, (std::vector<CouterValueType>{CouterValueType::Gold}));
}

struct UnusableRateCase {
    const char* name;
    float rate;
};

class FastExchangeRateTest : public FastExchangeControlTest, public ::testing::WithParamInterface<UnusableRateCase> {};

// NaN compares false with everything, so a plain test for "zero or less" would let it through.
// Infinity is above zero, but dividing by it gives 0, which the minimum of one would turn into a
// price of 1.
TEST_P(FastExchangeRateTest, ARateThatIsNoNumberAboveZeroDisablesItsDirection) {
    Dialog(GetParam().rate, GetParam().rate);
    EXPECT_FALSE(Prepare(250, PriceTypeEnum::Gold));
    EXPECT_FALSE(Prepare(250, PriceTypeEnum::Rune));
    EXPECT_TRUE(LogCapture().Contains("no exchange buys"));
    // The buttons were left without handlers.
    ok_->OnClick().Raise();
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_EQ(Manager().Rune(), 200);
    EXPECT_TRUE(accepted_.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FastExchangeRateTest,
                         ::testing::Values(UnusableRateCase{"Zero", 0.0f}, UnusableRateCase{"Negative", -5.0f},
                                           UnusableRateCase{"NaN", std::numeric_limits<float>::quiet_NaN()},
                                           UnusableRateCase{"Infinite", std::numeric_limits<float>::infinity()}),
                         [](const auto& c) { return std::string(c.param.name); });

// 50 runes are missing in the second call, and the usable gold rate does not help there. Real
// money is refused as well, with the same rates set.
TEST_F(FastExchangeControlTest, OnlyTheMissingCurrencysRateCounts) {
    Dialog(50, 0);
    EXPECT_TRUE(Prepare(250, PriceTypeEnum::Gold));
    EXPECT_FALSE(Prepare(250, PriceTypeEnum::Rune));
    EXPECT_FALSE(Prepare(250, PriceTypeEnum::Real));
}

// 150 / 1e-8 is about 1.5e10, far above INT_MAX, and converting such a float to int is undefined,
// so CostOf answers with nothing. One million at rate 1 passes, since a float holds whole numbers
// up to 2^24 exactly.
TEST_F(FastExchangeControlTest, ACostBeyondAWholeNumberIsRefused) {
    Dialog(1e-8f, 0);
    EXPECT_FALSE(Prepare(250, PriceTypeEnum::Gold));
    EXPECT_TRUE(LogCapture().Contains("costs more than a whole number holds"));
    EXPECT_EQ(FastExchangeControl::CostOf(150, 1e-8f), std::nullopt);
    EXPECT_EQ(FastExchangeControl::CostOf(INT_MAX, 1.0f), std::nullopt);  // rounds to 2^31 as a float
    EXPECT_EQ(FastExchangeControl::CostOf(1000000, 1.0f), 1000000);
}

// The cost is 3 runes and 2 are there. Payment comes before the credit, so the failed debit leaves
// both balances as they were. The store asked for is that of the currency that ran short, runes,
// not of the gold being bought.
TEST_F(FastExchangeControlTest, AFailedPaymentCreditsNothingCancelsAndAsksForTheStore) {
    Dialog(50, 0);
    SetBalances(100, 2);
    ASSERT_TRUE(Prepare(250, PriceTypeEnum::Gold));
    dialog_->Buy();
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_EQ(Manager().Rune(), 2);
    EXPECT_EQ(oks_, 0);
    EXPECT_EQ(cancels_, 1);
    EXPECT_EQ(canceled_, 1);
    EXPECT_TRUE(accepted_.empty());
    EXPECT_EQ(stores_, (std::vector<StoreType>{StoreType::Rune}));
    EXPECT_EQ(SavedReasons("goldReasons").find("FastExchange"), std::string::npos);
}

// The 150 gold worked out by Init would pass INT_MAX by 50. The check has to precede the debit, or
// the 3 runes would be gone with nothing received for them.
TEST_F(FastExchangeControlTest, ACreditTheBalanceCannotTakeIsRefusedBeforeAnythingIsPaid) {
    Dialog(50, 0);
    ASSERT_TRUE(Prepare(250, PriceTypeEnum::Gold));
    SetBalances(INT_MAX - 100, 200);  // the balance grew while the dialog was open
    dialog_->Buy();
    EXPECT_EQ(Manager().Rune(), 200);
    EXPECT_EQ(Manager().Gold(), INT_MAX - 100);
    EXPECT_EQ(cancels_, 1);
    EXPECT_TRUE(accepted_.empty());
    EXPECT_TRUE(LogCapture().Contains("cannot take"));
}

// A price of 80 against 100 gold gives a need of 0, not -20. Init still returns true, so a caller
// cannot take that as a promise that the dialog will open; it gets the cancel callback from Show
// instead.
TEST_F(FastExchangeControlTest, NothingMissingMakesShowCancelInsteadOfOpening) {
    Dialog(50, 0);
    ASSERT_TRUE(Prepare(80, PriceTypeEnum::Gold));
    EXPECT_EQ(dialog_->NeedAmount(), 0);
    dialog_->Show();
    RunFor(0.2f);
    EXPECT_NE(dialog_->State(), PanelControl::VisualState::Show);
    EXPECT_EQ(cancels_, 1);
    EXPECT_EQ(canceled_, 1);
    EXPECT_EQ(Manager().Rune(), 200);
}

// The cancel callback is dropped once it has run, so a second cancel cannot reach the shop's
// handler again. The static event has no such memory and is raised both times.
TEST_F(FastExchangeControlTest, TheCancelButtonRunsTheCancelCallbackOnceAndForgetsBoth) {
    Dialog(50, 0);
    ASSERT_TRUE(Prepare(250, PriceTypeEnum::Gold));
    dialog_->Show();
    cancel_->OnClick().Raise();
    EXPECT_EQ(cancels_, 1);
    EXPECT_EQ(canceled_, 1);
    dialog_->ManualCancel();  // the shop closing a dialog left open
    EXPECT_EQ(cancels_, 1);
    EXPECT_EQ(canceled_, 2);
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_EQ(Manager().Rune(), 200);
}

}  // namespace
}  // namespace tarnvale
