/*
 * Sets up the talent tree's bag slot from two layout flags, one for dragging and one for whether
 * its description offers a sale. Configure has to come before Init, because Init reads the drag
 * flag when it binds the events. A drag highlights the thing's id until EndSteps releases the drag
 * and clears the highlight, whether or not a sale took place.
 */
#include "screens/things/TalentTreeBagSlot.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "screens/things/DragAndDropControl.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(TalentTreeBagSlot::Settings, BagSlotWidget::Settings, useDragAndDrop, sellAvaliable)
TARNVALE_REGISTER_COMPONENT(TalentTreeBagSlot);

void TalentTreeBagSlot::Configure(const Settings& settings) {
    ConfigureBag(settings);
    useDragAndDrop_ = settings.useDragAndDrop;
    sellAvaliable_ = settings.sellAvaliable;
}

void TalentTreeBagSlot::Init(int bagIndex, Selector inventoryAndBagSelector) {
    BindBag(bagIndex, std::move(inventoryAndBagSelector));
    BindEvents(GetGameObject(), Events{.pressAndRelease = false, .click = true, .drag = useDragAndDrop_});
    UpdateSlot(false);
    InitBacklight();
}

bool TalentTreeBagSlot::FillDescription(ThingDescriptionControl& panel) {
    return sellAvaliable_ ? panel.UpdateForSell(*this) : panel.UpdateForInfo(*this);
}

void TalentTreeBagSlot::AfterDragBegan() { Highlight(ThingId()); }

void TalentTreeBagSlot::EndSteps(bool /*afterSale*/) {
    DragAndDropControl::Relese();
    Highlight(std::nullopt);
}

}  // namespace tarnvale
