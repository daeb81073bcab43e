/*
 * Keeps one stack of things behind engine::Ref references. The queries work on a fresh list from
 * Things(), which skips references whose thing is gone, and describe the whole stack by its first
 * live thing. Removal takes the reference out of things_ first and destroys the thing afterwards.
 */
#include "items/InventorySlot.h"

#include <algorithm>

#include "items/ThingBase.h"

namespace tarnvale {

std::vector<ThingBase*> InventorySlot::Things() const {
    std::vector<ThingBase*> alive;
    alive.reserve(things_.size());
    for (const engine::Ref<ThingBase>& held : things_) {
        if (ThingBase* thing = held.Get()) alive.push_back(thing);
    }
    return alive;
}

bool InventorySlot::CanStack(const ThingBase& thing) const {
    const std::vector<ThingBase*> held = Things();
    // An empty slot has no identifier to match, so only the capacity decides; the type mask is not
    // asked here.
    if (held.empty()) return capacity_ > 0;
    // With capacity 3, two live things of the same identifier leave room (2 < 3), while three do
    // not.
    return held.front()->Id() == thing.Id() && static_cast<int>(held.size()) < capacity_;
}

std::string InventorySlot::ThingId() const {
    const std::vector<ThingBase*> held = Things();
    return held.empty() ? std::string() : held.front()->Id();
}

InventoryType InventorySlot::ThingType() const {
    const std::vector<ThingBase*> held = Things();
    return held.empty() ? InventoryType{} : held.front()->Type();
}

std::string InventorySlot::IconName() const {
    const std::vector<ThingBase*> held = Things();
    return held.empty() ? std::string() : held.front()->IconName();
}

engine::Color InventorySlot::BacklightColor() const {
    const std::vector<ThingBase*> held = Things();
    return held.empty() ? engine::Color{0, 0, 0, 0} : held.front()->BacklightColor();
}

bool InventorySlot::Contains(const ThingBase& thing) const {
    const std::vector<ThingBase*> held = Things();
    return std::find(held.begin(), held.end(), &thing) != held.end();
}

ThingBase* InventorySlot::GetThing(std::string_view id) const {
    for (ThingBase* thing : Things()) {
        if (thing->Id() == id) return thing;
    }
    return nullptr;
}

bool InventorySlot::TryAdd(ThingBase& thing) {
    // Only live things count towards the capacity, so a reference whose thing is gone takes up no
    // room.
    if (!HaveFreeSpace()) return false;
    things_.emplace_back(&thing);
    return true;
}

bool InventorySlot::TryRemove(std::string_view id) {
    ThingBase* thing = GetThing(id);
    return thing != nullptr && TryRemove(*thing);
}

bool InventorySlot::TryRemove(ThingBase& thing) {
    const auto found = std::find_if(things_.begin(), things_.end(),
                                    [&](const engine::Ref<ThingBase>& held) { return held.Get() == &thing; });
    if (found == things_.end()) return false;
    things_.erase(found);
    thing.Destroy();
    return true;
}

bool InventorySlot::TryRemoveAll(std::string_view id) {
    // In the loop TryRemove stands left of the ||, so it runs on each pass; behind a true flag it
    // would be skipped and the loop would never end.
    bool any = false;
    while (ThingBase* thing = GetThing(id)) any = TryRemove(*thing) || any;
    return any;
}

void InventorySlot::Clear() {
    // The pointers are listed before clear() drops the references that lead to them.
    const std::vector<ThingBase*> held = Things();
    things_.clear();
    for (ThingBase* thing : held) thing->Destroy();
}

}  // namespace tarnvale
