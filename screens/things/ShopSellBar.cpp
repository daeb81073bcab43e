/*
 * Plays the sell bar in and out, switching its sensor collider along with it, and shows earned
 * amounts one at a time. ShowSellAmount queues an amount and starts the first flight; each
 * finished flight reaches FlyDone, which starts the next one or hides the bar when the queue is
 * empty. showAmount_ stays true throughout that chain, so a new amount cannot start a second one.
 */
#include "screens/things/ShopSellBar.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopSellBar::Settings, rootShowTween, bounds, sellAmount,
                                                sellAmountFlyTween, sellSensor)
TARNVALE_REGISTER_COMPONENT(ShopSellBar);

void ShopSellBar::Show() {
    if (engine::Collider* sensor = settings_.sellSensor.Get()) sensor->SetEnabled(true);
    if (TweensPlayer* tween = settings_.rootShowTween.Get()) tween->PlayForward();
}

void ShopSellBar::ForceHide() {
    showAmounts_.clear();
    HideBar();
}

void ShopSellBar::HideBar() {
    if (engine::Collider* sensor = settings_.sellSensor.Get()) sensor->SetEnabled(false);
    if (TweensPlayer* tween = settings_.rootShowTween.Get()) tween->PlayReverse();
}

bool ShopSellBar::IsShow() const {
    const ui::Widget* bounds = settings_.bounds.Get();
    return bounds != nullptr && bounds->Alpha() > 0.0f;
}

void ShopSellBar::ShowSellAmount(int amount, PriceTypeEnum priceType) {
    if (amount > 0) showAmounts_.emplace_back(amount, priceType);
    // With 50 and then 30 sold in quick succession, 50 flies at once and 30 waits here until
    // FlyDone takes it from the queue.
    if (showAmount_ || showAmounts_.empty()) return;
    showAmount_ = true;
    // A bar without its fly tween shows nothing: the amount is let go at once.
    if (!TryShowAmount()) FlyDone();
}

bool ShopSellBar::TryShowAmount() {
    if (showAmounts_.empty()) return false;
    TweensPlayer* fly = settings_.sellAmountFlyTween.Get();
    if (fly == nullptr) {
        showAmounts_.clear();
        return false;
    }
    const SellConatiner next = showAmounts_.front();
    if (ui::Label* label = settings_.sellAmount.Get()) {
        if (next.priceType == PriceTypeEnum::Gold) {
            label->SetText("+" + std::to_string(next.amount) + " (gold)");
        } else if (next.priceType == PriceTypeEnum::Rune) {
            label->SetText("+" + std::to_string(next.amount) + " (rune)");
        }
    }
    showAmounts_.pop_front();
    fly->ResetForForwardPlaying();
    // The previous listener goes before a new one is added, so one finished flight calls FlyDone
    // once.
    Drop(flyDone_);
    flyDone_ = Listen(fly->OnFinished, [this](TweensPlayer&) { FlyDone(); });
    fly->PlayForward();
    return true;
}

void ShopSellBar::FlyDone() {
    Drop(flyDone_);
    if (TryShowAmount()) return;
    showAmount_ = false;
    HideBar();
}

}  // namespace tarnvale
