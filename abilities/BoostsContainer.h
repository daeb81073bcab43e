#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "abilities/BoostBase.h"
#include "combat/LayerMembers.h"
#include "combat/LayerRef.h"

namespace tarnvale {

// The hero's pre-level boosts as the stat layer right above its class: a
// boost changes stats and flags only while it is active.
class BoostsContainer final : public ListedMembersLayer<BoostsContainer, BoostBase> {
public:
    explicit BoostsContainer(LayerRef<IParametersContainer> childContainer);

    // The boosts held, in the order they were added.
    std::vector<BoostBase*> Boosts() const { return Members(); }
    // A boost of exactly that type: one of a derived type does not count.
    [[nodiscard]] bool Contains(std::type_index boostType) const;
    template <class T>
    [[nodiscard]] bool Contains() const {
        return Contains(std::type_index(typeid(T)));
    }

    [[nodiscard]] bool IsStun() override { return StunOfInnerAndMembers(); }
};

}  // namespace tarnvale
