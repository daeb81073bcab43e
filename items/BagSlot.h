#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "items/InventoryType.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// One stack of the bag: a thing id and how many of it, five at most.
class BagSlot {
public:
    static constexpr int DEFAULT_CAPACITY = 5;

    BagSlot() = default;
    // Read from one stored item, "<id>-<count>"; an id alone is a stack of 1.
    explicit BagSlot(std::string_view item);

    std::string Serialize() const;

    bool IsEmpty() const { return count_ <= 0; }
    bool HaveFreeSpace() const { return count_ < capacity_; }
    int Count() const { return count_; }
    int Capacity() const { return capacity_; }
    std::optional<std::string> ThingId() const;
    bool Contains(std::string_view id) const { return !IsEmpty() && thingId_ == id; }

    // Onto a held stack of the same id with room.
    [[nodiscard]] bool TryAdd(std::string_view id);
    [[nodiscard]] bool TryRemove(std::string_view id);
    [[nodiscard]] bool TryRemoveOne() { return !IsEmpty() && TryRemove(thingId_); }

    // About the stack's thing, from the things manager; the empty answers otherwise.
    InventoryType ThingType() const;
    std::optional<std::string> IconName() const;
    engine::Color BacklightColor() const;
    int MinHeroesLevel() const;
    bool ThingAvailableByLevel() const;
    bool ThingValidByHeroClass() const;

private:
    int capacity_ = DEFAULT_CAPACITY;
    std::string thingId_;
    int count_ = 0;
};

}  // namespace tarnvale
