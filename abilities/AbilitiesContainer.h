#pragma once

#include <string_view>
#include <vector>

#include "combat/IAbility.h"
#include "combat/LayerRef.h"
#include "combat/StatLayer.h"
#include "platform/engine/Event.h"

namespace tarnvale {

class Damage;
class DamageInfo;

// The abilities of the hero or the ally as one stat layer: an ability
// changes the unit's stats only while it is active. It also relays every
// outgoing order and every received hit to all its abilities, active or not.
class AbilitiesContainer final : public StatLayer<AbilitiesContainer, IAbility> {
public:
    explicit AbilitiesContainer(LayerRef<IParametersContainer> childContainer);
    // Its abilities' destroy events call back into this very object.
    AbilitiesContainer(const AbilitiesContainer&) = delete;
    AbilitiesContainer& operator=(const AbilitiesContainer&) = delete;

    // The abilities held, in the order they were added.
    std::vector<IAbility*> Abilities() const;
    // Exact, case-sensitive match; nullptr when none has the id.
    IAbility* GetAbility(std::string_view id) const;
    [[nodiscard]] bool Contains(std::string_view abilityId) const { return GetAbility(abilityId) != nullptr; }

    // Ignored when an ability with the same id is already held.
    void Add(IAbility& newAbility);
    void Remove(IAbility& ability);
    // Destroys every ability with the id and takes it out; the rest keep their order.
    void RemoveAll(std::string_view abilityId);
    void StopAll();
    // Destroys every ability, then empties the list.
    void Clear();

    void Attack(tarnvale::Damage& attackInfo);
    void Hit(const DamageInfo& hitInfo);

    // Abilities carry no stun, and no inner layer can be stunned either.
    [[nodiscard]] bool IsStun() override { return false; }

private:
    friend class StatLayer<AbilitiesContainer, IAbility>;

    template <class F>
    void ForEachCounted(F&& f) const {
        for (const Entry& entry : abilities_) {
            if (IAbility* ability = entry.ability.Get(); ability != nullptr && ability->IsActive()) f(*ability);
        }
    }

    struct Entry {
        LayerRef<IAbility> ability;
        engine::Subscription onDestroy;
    };

    // The abilities alive right now, taken before calling into them: an
    // ability's own code may destroy it, or another one, while we walk.
    std::vector<LayerRef<IAbility>> Snapshot() const;

    std::vector<Entry> abilities_;
};

}  // namespace tarnvale
