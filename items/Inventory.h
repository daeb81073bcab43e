#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/HeroType.h"
#include "combat/LayerRef.h"
#include "combat/StatLayer.h"
#include "items/InventorySlot.h"
#include "items/ThingBase.h"
#include "platform/engine/Event.h"

namespace tarnvale {

class Damage;
class Hero;

// A carried thing as a member of the inventory's stat layer: its deltas are
// asked with the ids of everything carried beside it.
class CarriedThing {
public:
    CarriedThing(ThingBase& thing, const std::vector<std::string>& ids) : thing_(thing), ids_(ids) {}

#define TARNVALE_CARRIED_DELTA(name, type, initial) \
    type Get##name(type baseValue) { return thing_.Get##name(baseValue, ids_); }
#define TARNVALE_CARRIED_FLAG(name, type, initial) \
    bool name() { return thing_.name(); }
    TARNVALE_STATS(TARNVALE_CARRIED_DELTA, TARNVALE_STAT_SKIP, TARNVALE_STAT_SKIP, TARNVALE_CARRIED_FLAG,
                   TARNVALE_STAT_SKIP)
#undef TARNVALE_CARRIED_FLAG
#undef TARNVALE_CARRIED_DELTA
    // Things give no armour of their own beyond a kind's.
    int GetArmor(int baseValue) { return thing_.GetArmor(baseValue); }

private:
    ThingBase& thing_;
    const std::vector<std::string>& ids_;
};

// The things one hero carries, in typed slots, as the stat layer between its
// boosts and its abilities. Every thing carried counts, in slot order.
class Inventory final : public StatLayer<Inventory, CarriedThing> {
public:
    Inventory(std::vector<InventorySlot> inventorySlots, LayerRef<IParametersContainer> childContainer);

    // The seven slots of a hero: five single equipment slots, then two
    // consumable stacks of five.
    static std::vector<InventorySlot> HeroSlots();

    // After every successful add or remove, after TryRemoveAll and Clear; the
    // id cache is current before any listener runs.
    engine::Event<void(Inventory&)> OnInventoryChanged;

    const std::vector<InventorySlot>& Slots() const { return slots_; }
    int Capacity() const { return static_cast<int>(slots_.size()); }
    std::vector<ThingBase*> GetAllThings() const;
    std::vector<ThingBase*> GetThingsByType(InventoryType type) const;
    // The id of every carried thing, one entry per thing, as of the last change.
    const std::vector<std::string>& AllThingsIds() const { return allThingsIDs_; }

    // slot: an index, or -1 for any slot.
    bool Contains(std::string_view id, int slot = -1) const;
    ThingBase* GetThing(std::string_view id, int slot = -1) const;
    // The level and class checks use the owner's type, or the selected hero's
    // without an owner. addTo is a slot index, or -1 to let the inventory pick.
    [[nodiscard]] bool TryAdd(ThingBase& thing, Hero* owner, int addTo = -1);
    [[nodiscard]] bool TryAdd(ThingBase& thing, Hero& owner, int addTo = -1) { return TryAdd(thing, &owner, addTo); }
    // removeFrom is a slot index, or -1 for the smallest stack holding the id.
    [[nodiscard]] bool TryRemove(std::string_view id, int removeFrom = -1);
    // Always true.
    bool TryRemoveAll(std::string_view id, int removeFrom = -1);
    [[nodiscard]] bool TryRemove(ThingBase& thing);
    void Clear();

    void Attack(tarnvale::Damage& damage);
    // The things' extra damage alone.
    float AdditionalDamage() const;

    // Things never stun; only what lies inside can.
    bool IsStun() override;

private:
    friend class StatLayer<Inventory, CarriedThing>;

    template <class F>
    void ForEachCounted(F&& f) const {
        for (const InventorySlot& slot : slots_) {
            slot.ForEachThing([&](ThingBase& thing) {
                CarriedThing carried(thing, allThingsIDs_);
                f(carried);
            });
        }
    }

    // The slot the inventory would pick for the thing; -1 when none fits.
    int PickSlot(const ThingBase& thing) const;
    // The smallest stack holding the id; -1 when none does.
    int SmallestHolding(std::string_view id) const;
    static bool MayCarry(const ThingBase& thing, HeroType heroType);
    void Changed();

    std::vector<InventorySlot> slots_;
    std::vector<std::string> allThingsIDs_;
};

}  // namespace tarnvale
