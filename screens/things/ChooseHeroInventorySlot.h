#pragma once

#include "platform/engine/Ref.h"
#include "screens/things/InventorySlotWidget.h"

namespace tarnvale {

namespace ui {
class ScrollDragSource;
}  // namespace ui

// The hero choice screen's equipment slot of the selected hero: no sale; a
// drag on it scrolls its page only while it holds nothing.
class ChooseHeroInventorySlot final : public MenuInventorySlotWidget {
public:
    using Settings = InventorySlotWidget::Settings;
    void Configure(const Settings& settings) { ConfigureInventory(settings); }

    ChooseHeroInventorySlot() : MenuInventorySlotWidget(ThingSlotScreen::ChooseHero) {}

    void Init(int slotIndex);
    void UpdateSlot(bool immediately) override;

protected:
    void OnCreate() override;
    void EndSteps(bool afterSale) override;

private:
    engine::Ref<ui::ScrollDragSource> dragScrollView_;
};

}  // namespace tarnvale
