/*
 * Keeps a hero's carried things in typed slots and feeds their effects into the stat layers.
 * Adding, removing and clearing end in Changed, which rebuilds the list of carried ids and then
 * tells the listeners. AdditionalDamage and the stat layer hand that list to each thing, so new
 * code that alters slots_ must call Changed too. An index of -1 lets the inventory choose:
 * PickSlot when adding, SmallestHolding when fetching or removing one thing by id.
 */
#include "items/Inventory.h"

#include <utility>

#include "foundation/tools/ActionExtension.h"
#include "items/ThingsManager.h"
#include "profile/PlayersManager.h"
#include "units/Hero.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

Inventory::Inventory(std::vector<InventorySlot> inventorySlots, LayerRef<IParametersContainer> childContainer)
    : StatLayer(std::move(childContainer)), slots_(std::move(inventorySlots)) {}

// The first argument is a bit mask of accepted types, so or-ing two lets both consumable slots
// take scrolls as well as bottles; the second is the capacity. A full hero carries 5 x 1 + 2 x 5 =
// 15 things.
std::vector<InventorySlot> Inventory::HeroSlots() {
    const auto mask = [](InventoryType type) { return static_cast<std::int32_t>(type); };
    const std::int32_t consumables = mask(InventoryType::Scrolls) | mask(InventoryType::Bottles);
    return {InventorySlot(mask(InventoryType::Weapons), 1),
            InventorySlot(mask(InventoryType::Clothes), 1),
            InventorySlot(mask(InventoryType::Armors), 1),
            InventorySlot(mask(InventoryType::Jewels), 1),
            InventorySlot(mask(InventoryType::Shoes), 1),
            InventorySlot(consumables, 5),
            InventorySlot(consumables, 5)};
}

std::vector<ThingBase*> Inventory::GetAllThings() const {
    std::vector<ThingBase*> all;
    for (const InventorySlot& slot : slots_) {
        for (ThingBase* thing : slot.Things()) all.push_back(thing);
    }
    return all;
}

std::vector<ThingBase*> Inventory::GetThingsByType(InventoryType type) const {
    std::vector<ThingBase*> found;
    for (const InventorySlot& slot : slots_) {
        if (!slot.SupportType(type)) continue;
        for (ThingBase* thing : slot.Things()) {
            // A slot can accept several types, so a matching slot may still hold things of another
            // one.
            if (thing->Type() == type) found.push_back(thing);
        }
    }
    return found;
}

bool Inventory::MayCarry(const ThingBase& thing, HeroType heroType) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // With no players manager the hero counts as level 1, so things with a higher minimum are
    // refused.
    const int level = players != nullptr ? players->GetHeroLevel(heroType) : 1;
    if (level < thing.MinHeroLevel()) return false;
    return ThingsManager::IsValidHeroesForThing(thing, heroType);
}

int Inventory::PickSlot(const ThingBase& thing) const {
    int best = -1;
    // Starts below 0 so that an empty slot can win. With 2 bottles at index 5 and none at index 6,
    // index 5 is picked; equal counts go to the lower index.
    int bestCount = -1;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        const InventorySlot& slot = slots_[static_cast<std::size_t>(i)];
        if (!slot.SupportType(thing.Type()) || !slot.CanStack(thing)) continue;
        // The fullest fitting stack first, so a second bottle joins the first.
        if (slot.Count() > bestCount) {
            best = i;
            bestCount = slot.Count();
        }
    }
    return best;
}

// With stacks of 4 and 1 it picks the slot holding 1; equal counts go to the lower index.
int Inventory::SmallestHolding(std::string_view id) const {
    int best = -1;
    int bestCount = 0;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        const InventorySlot& slot = slots_[static_cast<std::size_t>(i)];
        if (!slot.Contains(id)) continue;
        // The smallest stack goes first, so the fuller one stays.
        if (best < 0 || slot.Count() < bestCount) {
            best = i;
            bestCount = slot.Count();
        }
    }
    return best;
}

bool Inventory::Contains(std::string_view id, int slot) const {
    if (slot >= 0) return slot < Capacity() && slots_[static_cast<std::size_t>(slot)].Contains(id);
    for (const InventorySlot& each : slots_) {
        if (each.Contains(id)) return true;
    }
    return false;
}

ThingBase* Inventory::GetThing(std::string_view id, int slot) const {
    // Picks the same slot as TryRemove by id does, so the thing fetched lies in the stack that
    // TryRemove would take from.
    const int index = slot >= 0 ? slot : SmallestHolding(id);
    if (index < 0 || index >= Capacity()) return nullptr;
    return slots_[static_cast<std::size_t>(index)].GetThing(id);
}

bool Inventory::TryAdd(ThingBase& thing, Hero* owner, int addTo) {
    const HeroType heroType = owner != nullptr ? owner->Type() : SelectHeroManager::SelectedHeroType();
    if (!MayCarry(thing, heroType)) return false;
    const int index = addTo < 0 ? PickSlot(thing) : addTo;
    if (index < 0 || index >= Capacity()) return false;
    InventorySlot& slot = slots_[static_cast<std::size_t>(index)];
    // An explicit addTo has not passed through PickSlot, so type and stacking are checked here for
    // both ways in. Added and Changed run only after the slot has taken the thing.
    if (!slot.SupportType(thing.Type()) || !slot.CanStack(thing) || !slot.TryAdd(thing)) return false;
    thing.Added(owner);
    Changed();
    return true;
}

bool Inventory::TryRemove(std::string_view id, int removeFrom) {
    const int index = removeFrom >= 0 ? removeFrom : SmallestHolding(id);
    if (index < 0 || index >= Capacity()) return false;
    if (!slots_[static_cast<std::size_t>(index)].TryRemove(id)) return false;
    Changed();
    return true;
}

bool Inventory::TryRemoveAll(std::string_view id, int removeFrom) {
    for (int i = 0; i < Capacity(); ++i) {
        if (removeFrom >= 0 && i != removeFrom) continue;
        (void)slots_[static_cast<std::size_t>(i)].TryRemoveAll(id);
    }
    Changed();
    return true;
}

bool Inventory::TryRemove(ThingBase& thing) {
    for (InventorySlot& slot : slots_) {
        if (slot.TryRemove(thing)) {
            Changed();
            return true;
        }
    }
    return false;
}

void Inventory::Clear() {
    for (InventorySlot& slot : slots_) slot.Clear();
    Changed();
}

void Inventory::Attack(tarnvale::Damage& damage) {
    for (ThingBase* thing : GetAllThings()) thing->Attack(damage);
}

float Inventory::AdditionalDamage() const {
    float sum = 0;
    for (const ThingBase* thing : GetAllThings()) sum += thing->GetAdditionalDamage(allThingsIDs_);
    return sum;
}

bool Inventory::IsStun() {
    IParametersContainer* child = ChildContainer();
    return child != nullptr && child->IsStun();
}

void Inventory::Changed() {
    // Rebuilt from the slots rather than patched, so the list follows slot order and matches them
    // whichever method made the change.
    allThingsIDs_.clear();
    for (const ThingBase* thing : GetAllThings()) allThingsIDs_.push_back(thing->Id());
    ActionExtension::SafeInvoke(OnInventoryChanged, *this);
}

}  // namespace tarnvale
