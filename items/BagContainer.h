#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "items/BagSlot.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// The things the player owns beside those a hero carries: ids and counts in
// a row of slots, stored as one text.
class BagContainer {
public:
    explicit BagContainer(int startCapacity = 0);

    // After every change made through TryAddTo or TryRemoveFrom.
    engine::Event<void()> OnBagChanged;

    std::vector<BagSlot>& Slots() { return slots_; }
    const std::vector<BagSlot>& Slots() const { return slots_; }
    int SlotCount() const { return static_cast<int>(slots_.size()); }

    BagSlot& AddSlot();
    // The last slot, whatever it holds.
    void RemoveSlot();

    bool IsInit() const { return isInit_; }
    void Reset() { isInit_ = false; }
    // Read only when the text has one item per slot.
    void Init(std::string_view text);
    std::string Serialize() const;
    // How many items a stored text holds.
    static int ItemCount(std::string_view text);

    // Takes out of ids what it moves into (or out of) the slot at that index;
    // the slot there may be replaced, and the one now there is returned
    // (nullptr for an index outside the bag, or one a listener took away).
    BagSlot* TryAddTo(std::vector<std::string>& ids, std::size_t slot);
    BagSlot* TryRemoveFrom(std::vector<std::string>& ids, std::size_t slot);

    bool Contains(std::string_view id) const;
    std::vector<const BagSlot*> SlotsContains(std::string_view id) const;

private:
    BagSlot* SlotAt(std::size_t slot, const char* operation);

    std::vector<BagSlot> slots_;
    bool isInit_ = false;
};

}  // namespace tarnvale
