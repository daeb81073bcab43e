#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "screens/things/InventorySlotWidget.h"

namespace tarnvale {

// The shop's equipment slot of the selected hero: its drags may end on the
// sell bar; every shop inventory slot raises one shared collider event.
class ShopInventorySlot final : public MenuInventorySlotWidget {
public:
    using Settings = InventorySlotWidget::Settings;
    void Configure(const Settings& settings) { ConfigureInventory(settings); }

    ShopInventorySlot() : MenuInventorySlotWidget(ThingSlotScreen::Shop) {}

    // True when a drag starts on any shop inventory slot, false when it ends.
    static inline engine::StaticEvent<void(bool)> OnColliderUpdate;

    void Init(int slotIndex, std::function<void(bool)> sellSelector);

protected:
    void OnDestroy() override;
    bool BeforeDragBegins() override;
    void AfterDragBegan() override;
    void EndSteps(bool afterSale) override;
    bool ShowsCloseBarOnRelease() const override { return false; }
    bool SellsOnTheSellBar() const override { return true; }

private:
    std::function<void(bool)> sellSelector_;
};

}  // namespace tarnvale
