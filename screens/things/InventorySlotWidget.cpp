/*
 * Connects a widget to one slot of an inventory found through a virtual call. Reads go through
 * Model(), which looks the slot up afresh and gives null when there is none; each reader turns
 * that into its empty value. Adding and removing repeat a one-thing step that the derived class
 * supplies. The menu version of those steps works on the things manager's inventory and passes the
 * bound index along.
 */
#include "screens/things/InventorySlotWidget.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "items/ThingBase.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(InventorySlotWidget::Settings, description, descriptionPivot, descriptionPosition, backlight, icon,
                     counterBar, counter, selector, content, typeMask, defaultIconName)

void InventorySlotWidget::ConfigureInventory(const Settings& settings) {
    // The base class is given the shared settings, while the full set is kept here for the type
    // mask and the default icon.
    ConfigureSlotWidget(settings);
    inventorySettings_ = settings;
}

// The pointer leads into the inventory's own vector, so it is fetched for each use and not stored:
// a change to that vector could leave an old one dangling.
const InventorySlot* InventorySlotWidget::Model() const {
    if (slotIndex_ < 0) return nullptr;
    const Inventory* inventory = ModelInventory();
    if (inventory == nullptr) return nullptr;
    const std::vector<InventorySlot>& slots = inventory->Slots();
    // The negative index was ruled out above, so the cast to an unsigned type cannot wrap. An
    // index past the end counts as unbound.
    return static_cast<std::size_t>(slotIndex_) < slots.size() ? &slots[static_cast<std::size_t>(slotIndex_)] : nullptr;
}

std::string InventorySlotWidget::ThingId() const {
    const InventorySlot* slot = Model();
    return slot != nullptr ? slot->ThingId() : std::string();
}

InventoryType InventorySlotWidget::ThingType() const {
    const InventorySlot* slot = Model();
    return slot != nullptr ? slot->ThingType() : InventoryType{};
}

int InventorySlotWidget::Count() const {
    const InventorySlot* slot = Model();
    return slot != nullptr ? slot->Count() : 0;
}

int InventorySlotWidget::Capacity() const {
    const InventorySlot* slot = Model();
    return slot != nullptr ? slot->Capacity() : 0;
}

bool InventorySlotWidget::SupportType(InventoryType type) const {
    // One shared bit is enough. Mask 6 takes kind 4 (6 & 4 is 4) and refuses kind 1 (6 & 1 is 0);
    // a mask of 0 takes nothing.
    return (inventorySettings_.typeMask & static_cast<std::int32_t>(type)) != 0;
}

int InventorySlotWidget::TryAdd(std::string_view thingId, int count) {
    // Returning the whole count tells the caller that nothing went in.
    if (Model() == nullptr || thingId.empty()) return count;
    int added = 0;
    while (added < count && AddOne(thingId)) ++added;
    // Things added before a refusal stay in. If 5 are asked for and the fourth is refused, 3 were
    // added and 2 is returned. A count of zero or less skips the loop and gives 0.
    return count > 0 ? count - added : 0;
}

int InventorySlotWidget::TryRemove(std::string_view thingId, int count) {
    if (Model() == nullptr || thingId.empty()) return count;
    int removed = 0;
    while (removed < count && RemoveOne(thingId)) ++removed;
    // Counts what is left over in the same way: asking for 4 when 1 comes out returns 3, and that
    // one stays removed.
    return count > 0 ? count - removed : 0;
}

std::string InventorySlotWidget::IconName() const {
    const InventorySlot* slot = Model();
    return slot != nullptr ? slot->IconName() : std::string();
}

engine::Color InventorySlotWidget::BacklightColor() const {
    const InventorySlot* slot = Model();
    return slot != nullptr ? slot->BacklightColor() : engine::Color(0, 0, 0, 0);
}

// The counter and icon refresh receives the default icon name, which it needs for an empty slot.
void InventorySlotWidget::UpdateSlot(bool immediately) {
    RefreshCounterAndIcon(immediately, inventorySettings_.defaultIconName, 1);
    RefreshBacklight(immediately);
}

// ---- the menu's inventory ----

Inventory* MenuInventorySlotWidget::ModelInventory() const {
    // The manager may be absent, and the null passed on here makes Model() treat the widget as
    // unbound.
    ThingsManager* things = ThingsManager::ExistingInstance();
    return things != nullptr ? &things->Inventory() : nullptr;
}

bool MenuInventorySlotWidget::AddOne(std::string_view thingId) {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return false;
    // The thing is made before the inventory is asked, so each way out below has to account for
    // it: an accepted one stays with the inventory, a refused one is destroyed.
    ThingBase* thing = things->GetThing(thingId, nullptr);
    if (thing == nullptr) return false;
    // The slot index ties the attempt to this widget's slot.
    if (things->Inventory().TryAdd(*thing, nullptr, SlotIndex())) return true;
    // A refused thing leaves no copy behind.
    thing->Destroy();
    return false;
}

bool MenuInventorySlotWidget::RemoveOne(std::string_view thingId) {
    Inventory* inventory = ModelInventory();
    return inventory != nullptr && inventory->TryRemove(thingId, SlotIndex());
}

}  // namespace tarnvale
