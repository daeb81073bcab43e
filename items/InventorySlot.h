#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "items/InventoryType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class ThingBase;

// One stack of an inventory: the thing types it accepts and up to capacity
// things. It owns what it holds: a thing leaves it only by being destroyed.
class InventorySlot {
public:
    explicit InventorySlot(std::int32_t typeMask, int capacity = std::numeric_limits<std::int32_t>::max())
        : typeMask_(typeMask), capacity_(capacity) {}

    std::int32_t TypeMask() const { return typeMask_; }
    int Capacity() const { return capacity_; }
    bool SupportType(InventoryType type) const { return (typeMask_ & static_cast<std::int32_t>(type)) != 0; }
    bool Accepts(InventoryType type) const { return SupportType(type); }

    // The things alive now, in the order they came.
    std::vector<ThingBase*> Things() const;
    // The same without a list made, for the stat reads of every frame.
    template <class F>
    void ForEachThing(F&& f) const {
        for (const engine::Ref<ThingBase>& held : things_) {
            if (ThingBase* thing = held.Get()) f(*thing);
        }
    }
    int Count() const { return static_cast<int>(Things().size()); }
    bool IsEmpty() const { return Count() == 0; }
    bool HaveFreeSpace() const { return Count() < capacity_; }
    // Empty, or holding things of that identifier with room for one more.
    bool CanStack(const ThingBase& thing) const;

    // Those of the first thing; nothing, 0, nothing and transparent when empty.
    std::string ThingId() const;
    InventoryType ThingType() const;
    std::string IconName() const;
    engine::Color BacklightColor() const;
    bool Contains(std::string_view id) const { return GetThing(id) != nullptr; }
    bool Contains(const ThingBase& thing) const;
    ThingBase* GetThing(std::string_view id) const;

    // Only the room is checked here; the inventory checks the rest.
    [[nodiscard]] bool TryAdd(ThingBase& thing);
    // Each removed thing is destroyed.
    [[nodiscard]] bool TryRemove(std::string_view id);
    [[nodiscard]] bool TryRemoveOne() { return TryRemove(ThingId()); }
    [[nodiscard]] bool TryRemove(ThingBase& thing);
    // True when any was removed.
    bool TryRemoveAll(std::string_view id);
    void Clear();

private:
    std::int32_t typeMask_;
    int capacity_;
    std::vector<engine::Ref<ThingBase>> things_;
};

}  // namespace tarnvale
