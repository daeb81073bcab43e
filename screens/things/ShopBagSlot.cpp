/*
 * Lets a shop bag slot take part in drags and tells a callback whether the dragged thing can be
 * sold. BeforeDragBegins and EndSteps frame a drag: the first turns the scroll source off and
 * raises OnUpdateCollider with true, the second reverses both. In between, AfterDragBegan
 * highlights the thing and reports its price state through sellSelector_, which Init has to
 * supply; an empty callback is simply skipped.
 */
#include "screens/things/ShopBagSlot.h"

#include <nlohmann/json.hpp>

#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "screens/things/DragAndDropControl.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ShopBagSlot);

namespace {

bool ShopBagSlotCanSell(const std::string& thingId) {
    // Without a price manager or a price for the id, the thing counts as one that cannot be sold.
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    const StoreThingPrice* price = prices != nullptr ? prices->GetThingPriceByThingId(thingId) : nullptr;
    return price != nullptr && price->CanSell();
}

}  // namespace

void ShopBagSlot::OnCreate() {
    dragScrollView_ = GetComponent<ui::ScrollDragSource>();
    (void)CachedCollider();
}

void ShopBagSlot::OnDestroy() { OnUpdateCollider.Clear(); }

void ShopBagSlot::Init(int bagIndex, Selector inventoryAndBagSelector, std::function<void(bool)> sellSelector) {
    BindBag(bagIndex, std::move(inventoryAndBagSelector));
    sellSelector_ = std::move(sellSelector);
    ui::Sprite* icon = Icon();
    // Input is bound to the icon's object where there is one, otherwise to the slot itself.
    BindEvents(icon != nullptr ? icon->GetGameObject() : GetGameObject(), Events{});
    UpdateSlot(false);
    InitBacklight();
    Deselect();
}

bool ShopBagSlot::TurnCollider() {
    const engine::Collider* collider = CachedCollider();
    return collider != nullptr && collider->Enabled();
}

void ShopBagSlot::SetTurnCollider(bool on) {
    if (engine::Collider* collider = CachedCollider()) collider->SetEnabled(on);
}

void ShopBagSlot::SwitchDragScrollView(bool state) {
    if (dragScrollView_) dragScrollView_->SetEnabled(state);
}

bool ShopBagSlot::BeforeDragBegins() {
    SwitchDragScrollView(false);
    (void)OnUpdateCollider.Raise(true);
    return IsExist();
}

void ShopBagSlot::AfterDragBegan() {
    Highlight(ThingId());
    if (sellSelector_) sellSelector_(ShopBagSlotCanSell(ThingId()));
}

void ShopBagSlot::EndSteps(bool afterSale) {
    DragAndDropControl::Relese();
    Highlight(std::nullopt);
    // After a sale the callback gets no false from here, so its receiver is not told to finish
    // while the sale is still being shown.
    if (!afterSale && sellSelector_) sellSelector_(false);
    SwitchDragScrollView(true);
    (void)OnUpdateCollider.Raise(false);
}

}  // namespace tarnvale
