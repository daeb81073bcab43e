/*
 * Keeps a unit's abilities in the order they were added, each reference stored beside its
 * subscription to that ability's destroy event. An ability destroyed from elsewhere therefore
 * leaves the list through Remove. Calls that run ability code walk a copy from Snapshot, because
 * that code can come back here and change the list.
 */
#include "abilities/AbilitiesContainer.h"

#include <algorithm>
#include <utility>

#include "combat/Damage.h"
#include "combat/DamageInfo.h"

namespace tarnvale {

AbilitiesContainer::AbilitiesContainer(LayerRef<IParametersContainer> childContainer)
    : StatLayer(std::move(childContainer)) {}

std::vector<IAbility*> AbilitiesContainer::Abilities() const {
    std::vector<IAbility*> present;
    for (const Entry& entry : abilities_) {
        if (IAbility* ability = entry.ability.Get()) present.push_back(ability);
    }
    return present;
}

IAbility* AbilitiesContainer::GetAbility(std::string_view id) const {
    for (const Entry& entry : abilities_) {
        if (IAbility* ability = entry.ability.Get(); ability != nullptr && ability->Id() == id) return ability;
    }
    return nullptr;
}

void AbilitiesContainer::Add(IAbility& newAbility) {
    // Ids are unique among the living: a second object with a held id is neither stored nor
    // destroyed, while an entry whose reference reads null does not block its id.
    if (Contains(newAbility.Id())) return;
    LayerRef<IAbility> held(newAbility);
    if (!held) return;  // not a component: LayerRef said why
    // The container lives as long as its unit and takes the token with it.
    engine::Subscription onDestroy =
        newAbility.OnDestroyInstance().Subscribe([this](IAbility& destroyed) { Remove(destroyed); });
    abilities_.push_back(Entry{std::move(held), std::move(onDestroy)});
}

void AbilitiesContainer::Remove(IAbility& ability) {
    // Matches by address rather than id, so an ability that Add refused as a duplicate cannot push
    // out the one that is held.
    const auto found = std::find_if(abilities_.begin(), abilities_.end(),
                                    [&](const Entry& entry) { return entry.ability.Get() == &ability; });
    if (found != abilities_.end()) abilities_.erase(found);
}

void AbilitiesContainer::RemoveAll(std::string_view abilityId) {
    std::vector<LayerRef<IAbility>> removed;
    // Entries leave the list before any Destroy runs, since destroying inside the predicate could
    // re-enter Remove and change the vector in mid-pass.
    std::erase_if(abilities_, [&](const Entry& entry) {
        IAbility* ability = entry.ability.Get();
        if (ability == nullptr || ability->Id() != abilityId) return false;
        removed.push_back(entry.ability);
        return true;
    });
    for (const LayerRef<IAbility>& ability : removed) {
        if (IAbility* alive = ability.Get()) alive->Destroy();
    }
}

void AbilitiesContainer::StopAll() {
    for (const LayerRef<IAbility>& ability : Snapshot()) {
        if (IAbility* alive = ability.Get()) alive->Stop();
    }
}

void AbilitiesContainer::Clear() {
    for (const LayerRef<IAbility>& ability : Snapshot()) {
        if (IAbility* alive = ability.Get()) alive->Destroy();
    }
    abilities_.clear();
}

void AbilitiesContainer::Attack(tarnvale::Damage& attackInfo) {
    // All abilities get the same object in the order they were added, so a later one sees what an
    // earlier one changed in it.
    for (const LayerRef<IAbility>& ability : Snapshot()) {
        if (IAbility* alive = ability.Get()) alive->Attack(attackInfo);
    }
}

void AbilitiesContainer::Hit(const DamageInfo& hitInfo) {
    for (const LayerRef<IAbility>& ability : Snapshot()) {
        if (IAbility* alive = ability.Get()) alive->Hit(hitInfo);
    }
}

// Copies references that already read null too, which is why each caller tests Get just before its
// call.
std::vector<LayerRef<IAbility>> AbilitiesContainer::Snapshot() const {
    std::vector<LayerRef<IAbility>> held;
    held.reserve(abilities_.size());
    for (const Entry& entry : abilities_) held.push_back(entry.ability);
    return held;
}

}  // namespace tarnvale
