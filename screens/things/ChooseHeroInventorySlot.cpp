/*
 * Shows one inventory slot of the menu and switches its scroll source on each refresh, so that a
 * held thing can be dragged without moving the page.
 */
#include "screens/things/ChooseHeroInventorySlot.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/ScrollView.h"
#include "screens/things/DragAndDropControl.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ChooseHeroInventorySlot);

void ChooseHeroInventorySlot::OnCreate() { dragScrollView_ = GetComponent<ui::ScrollDragSource>(); }

void ChooseHeroInventorySlot::Init(int slotIndex) {
    BindSlot(slotIndex);
    BindEvents(GetGameObject(), Events{});
    UpdateSlot(false);
    InitBacklight();
}

void ChooseHeroInventorySlot::UpdateSlot(bool immediately) {
    InventorySlotWidget::UpdateSlot(immediately);
    // Re-evaluated after the base refresh: filling the slot turns scrolling off, emptying it turns
    // it on again.
    if (dragScrollView_) dragScrollView_->SetEnabled(!IsExist());
}

void ChooseHeroInventorySlot::EndSteps(bool /*afterSale*/) { DragAndDropControl::Relese(); }

}  // namespace tarnvale
