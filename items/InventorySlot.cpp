#include "items/InventorySlot.h"

#include <algorithm>

#include "items/ThingBase.h"

namespace tarnvale {

std::vector<ThingBase*> InventorySlot::Things() const {
    std::vector<ThingBase*> alive;
    for (const engine::Ref<ThingBase>& held : things_) {
        if (ThingBase* thing = held.Get()) alive.push_back(thing);
    }
    return alive;
}

bool InventorySlot::CanStack(const ThingBase& thing) const {
    const std::vector<ThingBase*> held = Things();
    if (held.empty()) return capacity_ > 0;
    return held.front()->Id() == thing.Id() && static_cast<int>(held.size()) < capacity_;
}

bool InventorySlot::Remove(const ThingBase& thing) {
    const auto found = std::find_if(things_.begin(), things_.end(),
                                    [&](const engine::Ref<ThingBase>& held) { return held.Get() == &thing; });
    if (found == things_.end()) return false;
    things_.erase(found);
    return true;
}

}  // namespace tarnvale
