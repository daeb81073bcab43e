/*
 * Keeps a bag's slots in a vector and moves item ids between one slot and a caller's list.
 * TryAddTo and TryRemoveFrom sort that list, work on the id that comes first, erase what was moved
 * and leave the rest to the caller. Init fills the slots from comma-separated text, at most once.
 */
#include "items/BagContainer.h"

#include <algorithm>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"

namespace tarnvale {

// A negative capacity would become a huge size_t, so it is raised to 0 before the cast.
BagContainer::BagContainer(int startCapacity) : slots_(static_cast<std::size_t>(std::max(0, startCapacity))) {}

// Growth may move the slots in memory, so pointers and references to slots taken earlier must not
// be used afterwards.
BagSlot& BagContainer::AddSlot() { return slots_.emplace_back(); }

void BagContainer::RemoveSlot() {
    if (!slots_.empty()) slots_.pop_back();
}

int BagContainer::ItemCount(std::string_view text) {
    // Empty fields count: "a,,b" is 3, and an empty text is 1.
    return static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
}

void BagContainer::Init(std::string_view text) {
    // A text with another number of fields leaves the slots as they are, yet the bag still counts
    // as initialised and later calls change nothing.
    if (!isInit_ && ItemCount(text) == SlotCount()) {
        std::size_t start = 0;
        for (BagSlot& slot : slots_) {
            const std::size_t comma = text.find(',', start);
            slot =
                BagSlot(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            // For "a,b" start goes 0, 2, 3; the end of the text is still a valid start for substr.
            start = comma == std::string_view::npos ? text.size() : comma + 1;
        }
    }
    isInit_ = true;
}

std::string BagContainer::Serialize() const {
    std::string text;
    for (const BagSlot& slot : slots_) {
        if (!text.empty()) text += ',';
        text += slot.Serialize();
    }
    return text;
}

BagSlot* BagContainer::SlotAt(std::size_t slot, const char* operation) {
    if (slot < slots_.size()) return &slots_[slot];
    Console::Error("BagContainer", operation, "slot", slot, "is outside the bag of", slots_.size());
    return nullptr;
}

BagSlot* BagContainer::TryAddTo(std::vector<std::string>& ids, std::size_t slot) {
    BagSlot* found = SlotAt(slot, "TryAddTo()");
    if (found == nullptr || ids.empty()) return found;
    BagSlot& target = *found;
    // Sorting brings equal ids together, so the loop below can stop at the first different one.
    // Given b, a, a and an empty slot with room enough, both a's go in and b stays.
    std::sort(ids.begin(), ids.end());
    // A copy, because erasing from ids would change the string behind a reference.
    const std::string id = ids.front();
    if (target.IsEmpty()) {
        target = BagSlot(id);
        ids.erase(ids.begin());
    } else if (!target.Contains(id) || !target.HaveFreeSpace()) {
        // A full slot, or one that does not contain the id, is left alone and no change is
        // announced.
        return found;
    }
    while (!ids.empty() && target.HaveFreeSpace() && ids.front() == id && target.TryAdd(id)) ids.erase(ids.begin());
    (void)ActionExtension::SafeInvoke(OnBagChanged);
    // A listener may have grown or cut the bag.
    return slot < slots_.size() ? &slots_[slot] : nullptr;
}

BagSlot* BagContainer::TryRemoveFrom(std::vector<std::string>& ids, std::size_t slot) {
    BagSlot* found = SlotAt(slot, "TryRemoveFrom()");
    if (found == nullptr || ids.empty()) return found;
    BagSlot& target = *found;
    std::sort(ids.begin(), ids.end());
    const std::string id = ids.front();
    for (auto it = ids.begin(); it != ids.end() && *it == id;) {
        if (target.TryRemove(id)) {
            it = ids.erase(it);
        } else {
            // An id the slot refuses stays in the caller's list.
            ++it;
        }
    }
    // A slot with nothing left is replaced by a default one. The event that follows is raised even
    // when no item was removed.
    if (target.Count() <= 0) target = BagSlot();
    (void)ActionExtension::SafeInvoke(OnBagChanged);
    // A listener may have grown or cut the bag.
    return slot < slots_.size() ? &slots_[slot] : nullptr;
}

bool BagContainer::Contains(std::string_view id) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const BagSlot& slot) { return slot.Contains(id); });
}

std::vector<const BagSlot*> BagContainer::SlotsContains(std::string_view id) const {
    std::vector<const BagSlot*> found;
    for (const BagSlot& slot : slots_) {
        // These pointers refer to the bag's own slots, not to copies.
        if (slot.Contains(id)) found.push_back(&slot);
    }
    return found;
}

}  // namespace tarnvale
