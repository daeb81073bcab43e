/*
 * Connects a talent tree equipment slot to the current hero, so that reading, adding and removing
 * things all go through that hero. The hero is looked up on each call and not stored, so the slot
 * follows a change of hero. Configure has to come before Init, which reads the drag flag when
 * binding events.
 */
#include "screens/things/TalentTreeInventorySlot.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "screens/things/DragAndDropControl.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(TalentTreeInventorySlot::Settings, InventorySlotWidget::Settings, useDragAndDrop,
                              sellAvaliable)
TARNVALE_REGISTER_COMPONENT(TalentTreeInventorySlot);

void TalentTreeInventorySlot::Configure(const Settings& settings) {
    ConfigureInventory(settings);
    useDragAndDrop_ = settings.useDragAndDrop;
    sellAvaliable_ = settings.sellAvaliable;
}

void TalentTreeInventorySlot::Init(int slotIndex) {
    BindSlot(slotIndex);
    BindEvents(GetGameObject(), Events{.pressAndRelease = true, .click = false, .drag = useDragAndDrop_});
    UpdateSlot(false);
    InitBacklight();
}

Inventory* TalentTreeInventorySlot::ModelInventory() const {
    Hero* hero = HeroManager::CurrentHero();
    // Without a current hero there is no inventory to show; AddOne and RemoveOne likewise return
    // false then.
    return hero != nullptr ? &hero->Inventory() : nullptr;
}

bool TalentTreeInventorySlot::AddOne(std::string_view thingId) {
    Hero* hero = HeroManager::CurrentHero();
    return hero != nullptr && hero->CreateAndAddThing(thingId, SlotIndex());
}

bool TalentTreeInventorySlot::RemoveOne(std::string_view thingId) {
    Hero* hero = HeroManager::CurrentHero();
    return hero != nullptr && hero->RemoveThingById(thingId, SlotIndex());
}

bool TalentTreeInventorySlot::FillDescription(ThingDescriptionControl& panel) {
    return sellAvaliable_ ? panel.UpdateForSell(*this) : panel.UpdateForInfo(*this);
}

// No highlight is cleared here because this class sets none when a drag begins.
void TalentTreeInventorySlot::EndSteps(bool /*afterSale*/) { DragAndDropControl::Relese(); }

}  // namespace tarnvale
