#pragma once

#include <utility>
#include <vector>

#include "combat/LayerMembers.h"
#include "combat/LayerRef.h"
#include "combat/StatLayer.h"
#include "online/TroubleBase.h"

namespace tarnvale {

// Troubles as one layer of a unit's stat chain: a trouble changes stats only
// while it is active (a long trouble while its activity runs, a cooldown
// trouble always). The troubles stay the manager's components.
class TroublesContainer final : public StatLayer<TroublesContainer, TroubleBase> {
public:
    explicit TroublesContainer(LayerRef<IParametersContainer> childContainer) : StatLayer(std::move(childContainer)) {}

    // The troubles held, in the order they were added.
    std::vector<TroubleBase*> Troubles() const { return troubles_.Present(); }
    // Ignored when that same trouble is already held.
    void Add(TroubleBase& newTrouble) { troubles_.Add(newTrouble); }
    // True when the trouble was held; the trouble itself lives on.
    [[nodiscard]] bool Remove(TroubleBase& trouble) { return troubles_.Remove(trouble); }
    void Clear() { troubles_.Clear(); }

private:
    friend class StatLayer<TroublesContainer, TroubleBase>;

    template <class F>
    void ForEachCounted(F&& f) const {
        troubles_.ForEachActive(f);
    }

    LayerMembers<TroubleBase> troubles_;
};

}  // namespace tarnvale
