#pragma once

#include "foundation/ui/PanelControl.h"
#include "items/InventoryType.h"
#include "platform/engine/Event.h"
#include "screens/StoreType.h"

namespace tarnvale {

// The shop. For now it only opens on a tab and reports its back button;
// the tabs, the hero and the inventory come with the shop.
class ShopPanelControl final : public PanelControl {
public:
    engine::Event<void()> OnHidePanel;

    void Show() override {}
    void Show(ShopType shopType);
    ShopType CurrentType() const { return currentType_; }

    // No empty equipment slot (the consumable slots do not count). Until the
    // slot widgets come, the menu inventory's slots stand for them.
    bool IsInventoryFull();
    // The type of a random empty equipment slot; Scrolls when there is none.
    InventoryType GetRandomEmptyInventorySlot();

private:
    ShopType currentType_ = ShopType::Recommend;
};

}  // namespace tarnvale
