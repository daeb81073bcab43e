#include "abilities/BoostsContainer.h"

#include <algorithm>
#include <utility>

namespace tarnvale {

BoostsContainer::BoostsContainer(LayerRef<IParametersContainer> childContainer)
    : StatLayer(std::move(childContainer)) {}

std::vector<BoostBase*> BoostsContainer::Boosts() const {
    std::vector<BoostBase*> present;
    for (const LayerRef<BoostBase>& held : boosts_) {
        if (BoostBase* boost = held.Get()) present.push_back(boost);
    }
    return present;
}

bool BoostsContainer::Contains(std::type_index boostType) const {
    return std::ranges::any_of(boosts_, [&](const LayerRef<BoostBase>& held) {
        const BoostBase* boost = held.Get();
        return boost != nullptr && std::type_index(typeid(*boost)) == boostType;
    });
}

void BoostsContainer::Add(BoostBase& newBoost) {
    const bool held = std::ranges::any_of(boosts_, [&](const LayerRef<BoostBase>& b) { return b.Get() == &newBoost; });
    if (held) return;
    boosts_.emplace_back(newBoost);
}

bool BoostsContainer::Remove(BoostBase& boost) {
    const auto found =
        std::ranges::find_if(boosts_, [&](const LayerRef<BoostBase>& held) { return held.Get() == &boost; });
    if (found == boosts_.end()) return false;
    boosts_.erase(found);
    return true;
}

}  // namespace tarnvale
