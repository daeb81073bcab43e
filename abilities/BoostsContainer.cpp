/*
 * Hands the wrapped stat layer to the base class and finds held boosts by their runtime type.
 */
#include "abilities/BoostsContainer.h"

#include <algorithm>
#include <utility>

namespace tarnvale {

BoostsContainer::BoostsContainer(LayerRef<IParametersContainer> childContainer)
    : ListedMembersLayer(std::move(childContainer)) {}

bool BoostsContainer::Contains(std::type_index boostType) const {
    // The pointer is dereferenced because typeid then gives the object's dynamic type; on the
    // pointer itself it would be the same for every boost.
    return std::ranges::any_of(Members(),
                               [&](const BoostBase* boost) { return std::type_index(typeid(*boost)) == boostType; });
}

}  // namespace tarnvale
