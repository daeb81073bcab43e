/*
 * Runs the sell bar through showing, flying sold amounts and hiding, with real tween players
 * driven by simulated time. ShowSellAmount starts a fly or queues behind the one running, and when
 * the last fly ends the bar hides itself. The tests choose their waits around the fade and fly
 * times, and read the label, the sensor and the texts recorded at each fly's end.
 */
#include "screens/things/ShopSellBar.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "presentation/AlphaTweening.h"
#include "presentation/TweensPlayer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// The bar fades in and out in 0.2 s; an amount flies for 0.5 s.
class ShopSellBarTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ui::Widget::Settings hidden;
        // Starts at alpha 0, the same value the fade starts from.
        hidden.color = {1, 1, 1, 0};
        bounds_ = &engine::GameObject::Create("Bounds").AddComponent<ui::Widget>(hidden);
        TweensPlayer::Settings fade;
        fade.tweenDuration = 0.2f;
        engine::GameObject& root = engine::GameObject::Create("Root");
        AlphaTweening::Settings alpha;
        alpha.parameterType = TweeningParameter::Type::Alpha;
        // The tween sits on Root but fades another object, the bounds widget.
        alpha.target = &bounds_->GetGameObject();
        alpha.from = 0;
        alpha.to = 1;
        root.AddComponent<AlphaTweening>(alpha);
        ShopSellBar::Settings s;
        s.rootShowTween = &root.AddComponent<TweensPlayer>(fade);
        s.bounds = bounds_;
        amount_ = &engine::GameObject::Create("Amount").AddComponent<ui::Label>();
        s.sellAmount = amount_;
        TweensPlayer::Settings fly;
        fly.tweenDuration = 0.5f;
        s.sellAmountFlyTween = &engine::GameObject::Create("Fly").AddComponent<TweensPlayer>(fly);
        sensor_ = &engine::GameObject::Create("Sensor").AddComponent<engine::Collider>();
        // Switched off by hand, so a sensor found on later must have been enabled by the bar.
        sensor_->SetEnabled(false);
        s.sellSensor = sensor_;
        bar_ = &engine::GameObject::Create("SellBar").AddComponent<ShopSellBar>(s);
        fly_ = s.sellAmountFlyTween.Get();
        Step();
    }

    // The texts that flew, one per fly started.
    void RecordFlies() {
        // The label is read as a fly ends and must still hold the amount that just flew; this
        // works only while the next amount is written after this handler has run.
        Listen(fly_->OnFinished, [this](TweensPlayer&) { flown_.push_back(amount_->Text()); });
    }
    template <class F>
    void Listen(engine::Event<void(TweensPlayer&)>& event, F&& handler) {
        // The subscription is kept in the fixture, so the handler stays connected for the rest of
        // the test.
        tokens_.push_back(event.Subscribe(std::forward<F>(handler)));
    }
    void TearDown() override {
        // Handlers capture this fixture and belong to players in the scene, so they are dropped
        // before the scene is taken down.
        tokens_.clear();
        SceneFixture::TearDown();
    }

    ui::Widget* bounds_ = nullptr;
    ui::Label* amount_ = nullptr;
    engine::Collider* sensor_ = nullptr;
    ShopSellBar* bar_ = nullptr;
    TweensPlayer* fly_ = nullptr;
    std::vector<std::string> flown_;
    std::vector<engine::Subscription> tokens_;
};

TEST_F(ShopSellBarTest, ShownItTakesDropsAndItsSensorIsOn) {
    EXPECT_FALSE(bar_->IsAvailable());
    bar_->Show();
    // 0.3 s outlasts the 0.2 s fade, so the bar is fully shown.
    RunFor(0.3f);
    EXPECT_TRUE(bar_->IsShow());
    EXPECT_TRUE(bar_->IsAvailable());
    EXPECT_TRUE(sensor_->Enabled());
    bar_->ForceHide();
    RunFor(0.3f);
    EXPECT_FALSE(bar_->IsAvailable());
    EXPECT_FALSE(sensor_->Enabled());
}

TEST_F(ShopSellBarTest, TwoSalesFlyOneAfterTheOtherAndThenTheBarHides) {
    RecordFlies();
    bar_->Show();
    RunFor(0.3f);
    bar_->ShowSellAmount(15, PriceTypeEnum::Gold);
    bar_->ShowSellAmount(3, PriceTypeEnum::Rune);
    EXPECT_EQ(amount_->Text(), "+15 (gold)");
    // The first amount is already flying and no longer counts as waiting.
    EXPECT_EQ(bar_->WaitingAmounts(), 1);
    RunFor(0.4f);
    EXPECT_EQ(amount_->Text(), "+15 (gold)");  // the second waits for the first
    RunFor(0.2f);
    // 0.6 s after the first sale: its fly ended at about 0.5 s and the second has taken over the
    // label.
    EXPECT_EQ(amount_->Text(), "+3 (rune)");
    EXPECT_TRUE(bar_->IsShow());
    // Brings the total to 1.2 s, past the end of the second fly at about 1.0 s.
    RunFor(0.6f);
    EXPECT_EQ(flown_, (std::vector<std::string>{"+15 (gold)", "+3 (rune)"}));
    EXPECT_FALSE(bar_->IsShowingAmount());
    EXPECT_FALSE(sensor_->Enabled());
    // Leaves time for the 0.2 s fade out before the bar is asked whether it is shown.
    RunFor(0.3f);
    EXPECT_FALSE(bar_->IsShow());
}

TEST_F(ShopSellBarTest, ASaleWorthNothingQueuesNothingAndTheBarStaysShown) {
    bar_->Show();
    RunFor(0.3f);
    amount_->SetText("before");
    bar_->ShowSellAmount(0, PriceTypeEnum::Gold);
    bar_->ShowSellAmount(-4, PriceTypeEnum::Rune);
    EXPECT_FALSE(bar_->IsShowingAmount());
    EXPECT_EQ(bar_->WaitingAmounts(), 0);
    EXPECT_EQ(amount_->Text(), "before");
    // Longer than a fly and a fade together (0.7 s), so a fly started by mistake would have hidden
    // the bar by now.
    RunFor(1.0f);
    EXPECT_TRUE(bar_->IsShow());
    EXPECT_TRUE(sensor_->Enabled());
}

TEST_F(ShopSellBarTest, AForcedHideDuringAFlyDropsTheQueueAndNothingMoreFlies) {
    RecordFlies();
    bar_->Show();
    RunFor(0.3f);
    bar_->ShowSellAmount(15, PriceTypeEnum::Gold);
    bar_->ShowSellAmount(3, PriceTypeEnum::Rune);
    // Stops in the middle of the first fly, with the second amount still queued.
    RunFor(0.2f);
    bar_->ForceHide();
    EXPECT_EQ(bar_->WaitingAmounts(), 0);
    RunFor(1.0f);
    // The running fly is not cut off: it still finishes and reports, while the queued amount never
    // reaches the label.
    EXPECT_EQ(flown_, (std::vector<std::string>{"+15 (gold)"}));
    EXPECT_EQ(amount_->Text(), "+15 (gold)");
    EXPECT_FALSE(bar_->IsShow());
    EXPECT_FALSE(bar_->IsShowingAmount());
    EXPECT_FALSE(sensor_->Enabled());
}

TEST_F(ShopSellBarTest, AnAmountOfAnotherCurrencyFliesWithTheTextLeftAsItWas) {
    bar_->Show();
    RunFor(0.3f);
    bar_->ShowSellAmount(7, PriceTypeEnum::Gold);
    // The gold fly is over, so the next amount starts at once instead of waiting.
    RunFor(0.6f);
    bar_->ShowSellAmount(5, PriceTypeEnum::Real);
    EXPECT_TRUE(bar_->IsShowingAmount());
    // The fly runs for this currency too, but no text is written, so the label keeps the previous
    // sale.
    EXPECT_EQ(amount_->Text(), "+7 (gold)");
}

}  // namespace
}  // namespace tarnvale
