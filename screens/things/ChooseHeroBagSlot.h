#pragma once

#include "platform/engine/Ref.h"
#include "screens/things/BagSlotWidget.h"

namespace tarnvale {

namespace ui {
class ScrollDragSource;
}  // namespace ui

// The hero choice screen's bag slot: no sale; its list scrolls unless a
// thing is being dragged from it.
class ChooseHeroBagSlot final : public BagSlotWidget {
public:
    using Settings = BagSlotWidget::Settings;
    void Configure(const Settings& settings) { ConfigureBag(settings); }

    ChooseHeroBagSlot() : BagSlotWidget(ThingSlotScreen::ChooseHero) {}

    void Init(int bagIndex, Selector inventoryAndBagSelector);

protected:
    void OnCreate() override;
    bool BeforeDragBegins() override;
    void AfterDragBegan() override;
    void EndSteps(bool afterSale) override;

private:
    void SwitchDragScrollView(bool state);

    engine::Ref<ui::ScrollDragSource> dragScrollView_;
};

}  // namespace tarnvale
