/*
 * Lets an equipment slot in the shop be dragged to a sale, with a static event that tells
 * listeners when such a drag starts and ends. Init stores the sell callback, AfterDragBegan calls
 * it with true for a sellable thing, and EndSteps calls it with false unless a sale was made.
 */
#include "screens/things/ShopInventorySlot.h"

#include <nlohmann/json.hpp>

#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"
#include "platform/engine/ComponentRegistry.h"
#include "screens/things/DragAndDropControl.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ShopInventorySlot);

void ShopInventorySlot::Init(int slotIndex, std::function<void(bool)> sellSelector) {
    BindSlot(slotIndex);
    sellSelector_ = std::move(sellSelector);
    BindEvents(GetGameObject(), Events{});
    UpdateSlot(false);
    InitBacklight();
}

// The event is shared: the shop drops its subscription with any of its slots.
void ShopInventorySlot::OnDestroy() { OnColliderUpdate.Clear(); }

bool ShopInventorySlot::BeforeDragBegins() {
    // An empty slot refuses before the event is raised, so listeners hear only of drags that have
    // a thing.
    if (!IsExist()) return false;
    (void)OnColliderUpdate.Raise(true);
    return true;
}

void ShopInventorySlot::AfterDragBegan() {
    if (!sellSelector_) return;
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    const StoreThingPrice* price = prices != nullptr ? prices->GetThingPriceByThingId(ThingId()) : nullptr;
    if (price != nullptr && price->CanSell()) sellSelector_(true);
}

void ShopInventorySlot::EndSteps(bool afterSale) {
    DragAndDropControl::Relese();
    if (!afterSale && sellSelector_) sellSelector_(false);
    (void)OnColliderUpdate.Raise(false);
}

}  // namespace tarnvale
