/*
 * Presents one bag slot, addressed by index, and moves things in and out of it. The slot's data is
 * not stored here: the getters ask Model() for the current slot and fall back to an empty value
 * when there is none. BindBag supplies the index and has to come first, as an index below 0 gives
 * no slot. UpdateSlot redraws the widget and sets the lock bar from the hero's class and level.
 */
#include "screens/things/BagSlotWidget.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/tools/TextFormat.h"
#include "items/BagContainer.h"
#include "items/BagSlot.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(BagSlotWidget::Settings, description, descriptionPivot, descriptionPosition, backlight, icon,
                     counterBar, counter, selector, content, lockBar, lockInfo, lockKeyByLvl, lockKeyByClass)

void BagSlotWidget::ConfigureBag(const Settings& settings) {
    ConfigureSlotWidget(settings);
    bagSettings_ = settings;
}

void BagSlotWidget::BindBag(int bagIndex, Selector inventoryAndBagSelector) {
    bagIndex_ = bagIndex;
    inventoryAndBagSelector_ = std::move(inventoryAndBagSelector);
}

void BagSlotWidget::Highlight(const std::optional<std::string>& thingId) const {
    // An unset selector is skipped, because calling an empty std::function throws.
    if (inventoryAndBagSelector_) inventoryAndBagSelector_(thingId);
}

// Looks the slot up at each call, since a pointer into the bag's vector may dangle once that
// vector changes; use the result at once and don't keep it. With 8 slots, index 7 gives the last
// one and index 8 gives null.
const BagSlot* BagSlotWidget::Model() const {
    if (bagIndex_ < 0) return nullptr;
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return nullptr;
    const std::vector<BagSlot>& slots = things->Bag().Slots();
    return static_cast<std::size_t>(bagIndex_) < slots.size() ? &slots[static_cast<std::size_t>(bagIndex_)] : nullptr;
}

std::string BagSlotWidget::ThingId() const {
    const BagSlot* slot = Model();
    return slot != nullptr ? slot->ThingId().value_or(std::string()) : std::string();
}

InventoryType BagSlotWidget::ThingType() const {
    const BagSlot* slot = Model();
    return slot != nullptr ? slot->ThingType() : InventoryType{};
}

int BagSlotWidget::Count() const {
    const BagSlot* slot = Model();
    return slot != nullptr ? slot->Count() : 0;
}

int BagSlotWidget::Capacity() const {
    const BagSlot* slot = Model();
    return slot != nullptr ? slot->Capacity() : 0;
}

// Returns how many of count did not go in. With count 10 and capacity 4, four ids are offered; if
// one is left in ids afterwards, the result is 10 - 4 + 1 = 7. Without a slot or an id, count
// comes back unchanged.
int BagSlotWidget::TryAdd(std::string_view thingId, int count) {
    if (Model() == nullptr || thingId.empty()) return count;
    // Keeps a negative count from turning into a huge vector size in the cast below.
    if (count <= 0) return 0;
    // No more ids than the slot could take: the rest stay out all the same.
    const int offered = std::min(count, Capacity());
    std::vector<std::string> ids(static_cast<std::size_t>(offered), std::string(thingId));
    (void)ThingsManager::ExistingInstance()->Bag().TryAddTo(ids, static_cast<std::size_t>(bagIndex_));
    return count - offered + static_cast<int>(ids.size());
}

// Mirrors TryAdd and returns what could not be taken out: asking for 5 at capacity 20 with two ids
// left over gives 5 - 5 + 2 = 2.
int BagSlotWidget::TryRemove(std::string_view thingId, int count) {
    if (Model() == nullptr || thingId.empty()) return count;
    if (count <= 0) return 0;
    const int asked = std::min(count, Capacity());
    std::vector<std::string> ids(static_cast<std::size_t>(asked), std::string(thingId));
    (void)ThingsManager::ExistingInstance()->Bag().TryRemoveFrom(ids, static_cast<std::size_t>(bagIndex_));
    return count - asked + static_cast<int>(ids.size());
}

// An empty slot answers false, here and in the class test, so UpdateSlot asks IsExist before
// either; otherwise a slot without a thing would show as locked.
bool BagSlotWidget::ThingAvailableByLevel() const {
    const BagSlot* slot = Model();
    return slot != nullptr && !slot->IsEmpty() && slot->ThingAvailableByLevel();
}

bool BagSlotWidget::ThingValidByHeroClass() const {
    const BagSlot* slot = Model();
    return slot != nullptr && !slot->IsEmpty() && slot->ThingValidByHeroClass();
}

std::string BagSlotWidget::IconName() const {
    const BagSlot* slot = Model();
    return slot != nullptr ? slot->IconName().value_or(std::string()) : std::string();
}

engine::Color BagSlotWidget::BacklightColor() const {
    const BagSlot* slot = Model();
    return slot != nullptr ? slot->BacklightColor() : engine::Color(0, 0, 0, 0);
}

void BagSlotWidget::UpdateSlot(bool immediately) {
    RefreshCounterAndIcon(immediately, "", 0);
    RefreshBacklight(immediately);
    if (!IsExist()) {
        Unlock();
    } else if (!ThingValidByHeroClass()) {
        // The class text wins: no level makes the thing the hero's.
        Lock(-1);
    } else if (!ThingAvailableByLevel()) {
        // Model() is not null here: ThingValidByHeroClass has just returned true, which takes a
        // filled slot.
        Lock(Model()->MinHeroesLevel());
    } else {
        Unlock();
    }
}

// A negative minLevel picks the class text, any other value goes into the level text, so Lock(12)
// passes "12" to it.
void BagSlotWidget::Lock(int minLevel) {
    if (ui::Label* info = bagSettings_.lockInfo.Get()) {
        info->SetText(minLevel < 0 ? LocalizationExtentions::Localized(bagSettings_.lockKeyByClass)
                                   : TextFormat::Format(LocalizationExtentions::Localized(bagSettings_.lockKeyByLvl),
                                                        {std::to_string(minLevel)}));
    }
    if (ui::Widget* bar = bagSettings_.lockBar.Get()) bar->SetAlpha(1);
}

void BagSlotWidget::Unlock() {
    if (ui::Widget* bar = bagSettings_.lockBar.Get()) bar->SetAlpha(0);
}

bool BagSlotWidget::IsLocked() const {
    // The bar's alpha is the only record of the lock, so a layout without a bar reports unlocked
    // even after Lock.
    const ui::Widget* bar = bagSettings_.lockBar.Get();
    return bar != nullptr && bar->Alpha() > 0;
}

}  // namespace tarnvale
