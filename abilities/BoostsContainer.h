#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "abilities/BoostBase.h"
#include "combat/LayerMembers.h"
#include "combat/LayerRef.h"
#include "combat/StatLayer.h"

namespace tarnvale {

// The hero's pre-level boosts as the stat layer right above its class: a
// boost changes stats and flags only while it is active.
class BoostsContainer final : public StatLayer<BoostsContainer, BoostBase> {
public:
    explicit BoostsContainer(LayerRef<IParametersContainer> childContainer);

    // The boosts held, in the order they were added.
    std::vector<BoostBase*> Boosts() const { return boosts_.Present(); }
    // A boost of exactly that type: one of a derived type does not count.
    [[nodiscard]] bool Contains(std::type_index boostType) const;
    template <class T>
    [[nodiscard]] bool Contains() const {
        return Contains(std::type_index(typeid(T)));
    }

    // Ignored when that same boost is already held.
    void Add(BoostBase& newBoost) { boosts_.Add(newBoost); }
    // True when the boost was held; the boost itself lives on.
    [[nodiscard]] bool Remove(BoostBase& boost) { return boosts_.Remove(boost); }
    // Empties the list without destroying the boosts.
    void Clear() { boosts_.Clear(); }

    [[nodiscard]] bool IsStun() override { return StunOfInnerAndMembers(); }

private:
    friend class StatLayer<BoostsContainer, BoostBase>;

    template <class F>
    void ForEachCounted(F&& f) const {
        boosts_.ForEachActive(f);
    }

    LayerMembers<BoostBase> boosts_;
};

}  // namespace tarnvale
