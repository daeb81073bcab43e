#include "screens/shop/ShopPanelControl.h"

#include <nlohmann/json.hpp>

#include "items/Inventory.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ShopPanelControl);

void ShopPanelControl::Show(ShopType shopType) {
    currentType_ = shopType;
    PanelControl::Show();
}

bool ShopPanelControl::IsInventoryFull() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    return things == nullptr || ThingsManager::IsEquipmentFull(things->Inventory());
}

InventoryType ShopPanelControl::GetRandomEmptyInventorySlot() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    return things == nullptr ? InventoryType::Scrolls : ThingsManager::RandomEmptyEquipment(things->Inventory());
}

}  // namespace tarnvale
