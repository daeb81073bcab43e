#pragma once

#include <cstdint>
#include <vector>

#include "items/InventoryType.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class ThingBase;

// One stack of the hero's inventory: the thing types it accepts and how
// many things of one identifier it holds.
class InventorySlot {
public:
    InventorySlot(std::int32_t typeMask, int capacity) : typeMask_(typeMask), capacity_(capacity) {}

    std::int32_t TypeMask() const { return typeMask_; }
    int Capacity() const { return capacity_; }
    bool Accepts(InventoryType type) const { return (typeMask_ & static_cast<std::int32_t>(type)) != 0; }

    // The things alive now, in the order they came.
    std::vector<ThingBase*> Things() const;
    int Count() const { return static_cast<int>(Things().size()); }
    bool IsEmpty() const { return Count() == 0; }
    // Empty, or holding things of that identifier with room for one more.
    bool CanStack(const ThingBase& thing) const;

    void Add(ThingBase& thing) { things_.emplace_back(&thing); }
    // True when the thing was held.
    bool Remove(const ThingBase& thing);
    void Clear() { things_.clear(); }

private:
    std::int32_t typeMask_;
    int capacity_;
    std::vector<engine::Ref<ThingBase>> things_;
};

}  // namespace tarnvale
