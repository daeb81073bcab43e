#pragma once

#include <deque>

#include "items/Price.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"
#include "screens/things/IDragAndDropTarget.h"

namespace tarnvale {

// The shop's sell bar: it shows while a sellable thing is dragged, takes the
// drop that sells it, and after a sale lets the earned amounts fly up one
// after another before it hides.
class ShopSellBar final : public engine::Component, public IDragAndDropTarget {
public:
    struct Settings {
        engine::Ref<TweensPlayer> rootShowTween;
        engine::Ref<ui::Widget> bounds;
        engine::Ref<ui::Label> sellAmount;
        engine::Ref<TweensPlayer> sellAmountFlyTween;
        engine::Ref<engine::Collider> sellSensor;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // One earned amount waiting to fly.
    struct SellConatiner {
        SellConatiner(int sold, PriceTypeEnum type) : amount(sold), priceType(type) {}
        int amount;
        PriceTypeEnum priceType;
    };

    void Show();
    // Drops the waiting amounts and hides; a fly under way still ends.
    void ForceHide();
    bool IsShow() const;
    bool IsAvailable() const override { return IsShow(); }
    // Queues an amount above 0 and starts it when nothing flies.
    void ShowSellAmount(int amount, PriceTypeEnum priceType);

    bool IsShowingAmount() const { return showAmount_; }
    int WaitingAmounts() const { return static_cast<int>(showAmounts_.size()); }

private:
    [[nodiscard]] bool TryShowAmount();
    void FlyDone();
    void HideBar();

    Settings settings_;
    bool showAmount_ = false;
    std::deque<SellConatiner> showAmounts_;
    engine::ListenHandle flyDone_;
};

}  // namespace tarnvale
