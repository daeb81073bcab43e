#pragma once

#include <string_view>
#include <vector>

#include "combat/LayerRef.h"
#include "combat/StatLayer.h"
#include "items/InventorySlot.h"
#include "items/ThingBase.h"
#include "platform/engine/Event.h"

namespace tarnvale {

class Damage;
class Hero;

// The hero's equipped things as the stat layer between its boosts and its
// abilities. Every thing held counts, in slot order.
class Inventory final : public StatLayer<Inventory, ThingBase> {
public:
    Inventory(std::vector<InventorySlot> inventorySlots, LayerRef<IParametersContainer> childContainer);

    // After every successful add or remove, after TryRemoveAll and Clear.
    engine::Event<void(Inventory&)> OnInventoryChanged;

    const std::vector<InventorySlot>& Slots() const { return slots_; }
    std::vector<ThingBase*> GetAllThings() const;

    // addTo is a slot index, or -1 to let the inventory pick one.
    [[nodiscard]] bool TryAdd(ThingBase& thing, Hero& owner, int addTo = -1);
    // removeFrom is a slot index, or -1 for any slot.
    [[nodiscard]] bool TryRemove(std::string_view id, int removeFrom = -1);
    // Always true.
    bool TryRemoveAll(std::string_view id, int removeFrom = -1);
    [[nodiscard]] bool TryRemove(ThingBase& thing);
    void Clear();

    void Attack(tarnvale::Damage& damage);

    // Things never stun; only what lies inside can.
    bool IsStun() override;

private:
    friend class StatLayer<Inventory, ThingBase>;

    template <class F>
    void ForEachCounted(F&& f) const {
        for (ThingBase* thing : GetAllThings()) f(*thing);
    }

    // The slot the inventory would pick for the thing; -1 when none fits.
    int PickSlot(const ThingBase& thing) const;
    static bool MayCarry(const ThingBase& thing, Hero& owner);
    void Changed();

    std::vector<InventorySlot> slots_;
};

}  // namespace tarnvale
