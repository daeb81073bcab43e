/*
 * Binds the widget to a place in the bag and brackets each drag from it. Scrolling is switched off
 * before the drag begins, the dragged id is highlighted once it has begun, and the end step
 * releases the shared drag, clears the highlight and turns scrolling back on.
 */
#include "screens/things/ChooseHeroBagSlot.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "screens/things/DragAndDropControl.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ChooseHeroBagSlot);

void ChooseHeroBagSlot::OnCreate() { dragScrollView_ = GetComponent<ui::ScrollDragSource>(); }

void ChooseHeroBagSlot::Init(int bagIndex, Selector inventoryAndBagSelector) {
    BindBag(bagIndex, std::move(inventoryAndBagSelector));
    ui::Sprite* icon = Icon();
    // Events are bound to the icon's object, or to the slot's own when it has no icon.
    BindEvents(icon != nullptr ? icon->GetGameObject() : GetGameObject(), Events{});
    UpdateSlot(false);
    InitBacklight();
}

void ChooseHeroBagSlot::SwitchDragScrollView(bool state) {
    if (dragScrollView_) dragScrollView_->SetEnabled(state);
}

bool ChooseHeroBagSlot::BeforeDragBegins() {
    SwitchDragScrollView(false);
    return IsExist();
}

void ChooseHeroBagSlot::AfterDragBegan() { Highlight(ThingId()); }

void ChooseHeroBagSlot::EndSteps(bool /*afterSale*/) {
    DragAndDropControl::Relese();
    Highlight(std::nullopt);
    SwitchDragScrollView(true);
}

}  // namespace tarnvale
