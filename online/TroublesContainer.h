#pragma once

#include <utility>
#include <vector>

#include "combat/LayerMembers.h"
#include "combat/LayerRef.h"
#include "online/TroubleBase.h"

namespace tarnvale {

// Troubles as one layer of a unit's stat chain: a trouble changes stats only
// while it is active (a long trouble while its activity runs, a cooldown
// trouble always). The troubles stay the manager's components.
class TroublesContainer final : public ListedMembersLayer<TroublesContainer, TroubleBase> {
public:
    explicit TroublesContainer(LayerRef<IParametersContainer> childContainer)
        : ListedMembersLayer(std::move(childContainer)) {}

    // The troubles held, in the order they were added.
    std::vector<TroubleBase*> Troubles() const { return Members(); }
};

}  // namespace tarnvale
