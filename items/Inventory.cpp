#include "items/Inventory.h"

#include <utility>

#include "combat/CharacterClassEnum.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "profile/PlayersManager.h"
#include "units/Hero.h"

namespace tarnvale {

Inventory::Inventory(std::vector<InventorySlot> inventorySlots, LayerRef<IParametersContainer> childContainer)
    : StatLayer(std::move(childContainer)), slots_(std::move(inventorySlots)) {}

std::vector<ThingBase*> Inventory::GetAllThings() const {
    std::vector<ThingBase*> all;
    for (const InventorySlot& slot : slots_) {
        for (ThingBase* thing : slot.Things()) all.push_back(thing);
    }
    return all;
}

bool Inventory::MayCarry(const ThingBase& thing, Hero& owner) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    const int level = players != nullptr ? players->GetHeroLevel(owner.Type()) : 1;
    if (level < thing.MinHeroLevel()) return false;
    if (thing.RequiredHeroType() != HeroType::None && thing.RequiredHeroType() != owner.Type()) return false;
    const int classMask = thing.ValidHeroes();
    return classMask == 0 || (classMask & static_cast<int>(owner.ClassType())) != 0;
}

int Inventory::PickSlot(const ThingBase& thing) const {
    int best = -1;
    int bestCount = -1;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        const InventorySlot& slot = slots_[static_cast<std::size_t>(i)];
        if (!slot.Accepts(thing.Type()) || !slot.CanStack(thing)) continue;
        // The fullest fitting stack first, so a second bottle joins the first.
        if (slot.Count() > bestCount) {
            best = i;
            bestCount = slot.Count();
        }
    }
    return best;
}

bool Inventory::TryAdd(ThingBase& thing, Hero& owner, int addTo) {
    if (!MayCarry(thing, owner)) return false;
    const int index = addTo < 0 ? PickSlot(thing) : addTo;
    if (index < 0 || index >= static_cast<int>(slots_.size())) return false;
    InventorySlot& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot.Accepts(thing.Type()) || !slot.CanStack(thing)) return false;
    slot.Add(thing);
    thing.Added(owner);
    Changed();
    return true;
}

bool Inventory::TryRemove(std::string_view id, int removeFrom) {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        if (removeFrom >= 0 && i != removeFrom) continue;
        InventorySlot& slot = slots_[static_cast<std::size_t>(i)];
        for (ThingBase* thing : slot.Things()) {
            if (thing->Id() != id) continue;
            (void)slot.Remove(*thing);
            Changed();
            return true;
        }
    }
    return false;
}

bool Inventory::TryRemoveAll(std::string_view id, int removeFrom) {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        if (removeFrom >= 0 && i != removeFrom) continue;
        InventorySlot& slot = slots_[static_cast<std::size_t>(i)];
        for (ThingBase* thing : slot.Things()) {
            if (thing->Id() == id) (void)slot.Remove(*thing);
        }
    }
    Changed();
    return true;
}

bool Inventory::TryRemove(ThingBase& thing) {
    for (InventorySlot& slot : slots_) {
        if (slot.Remove(thing)) {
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

bool Inventory::IsStun() {
    IParametersContainer* child = ChildContainer();
    return child != nullptr && child->IsStun();
}

void Inventory::Changed() { ActionExtension::SafeInvoke(OnInventoryChanged, *this); }

}  // namespace tarnvale
