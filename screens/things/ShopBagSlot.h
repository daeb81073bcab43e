#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "screens/things/BagSlotWidget.h"

namespace tarnvale {

namespace ui {
class ScrollDragSource;
}  // namespace ui

// The shop's bag slot: its drags may end on the sell bar, and its box
// collider is switched on only while a drag in the shop is under way.
class ShopBagSlot final : public BagSlotWidget {
public:
    using Settings = BagSlotWidget::Settings;
    void Configure(const Settings& settings) { ConfigureBag(settings); }

    ShopBagSlot() : BagSlotWidget(ThingSlotScreen::Shop) {}

    // True when a drag starts on this widget, false when it ends.
    engine::Event<void(bool)> OnUpdateCollider;

    void Init(int bagIndex, Selector inventoryAndBagSelector, std::function<void(bool)> sellSelector);

    bool TurnCollider();
    void SetTurnCollider(bool on);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool BeforeDragBegins() override;
    void AfterDragBegan() override;
    void EndSteps(bool afterSale) override;
    bool SellsOnTheSellBar() const override { return true; }

private:
    void SwitchDragScrollView(bool state);

    engine::Ref<ui::ScrollDragSource> dragScrollView_;
    std::function<void(bool)> sellSelector_;
};

}  // namespace tarnvale
