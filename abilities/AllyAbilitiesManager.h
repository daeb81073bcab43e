#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/AbilityCopies.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace tarnvale {

class Ally;
class AllyAbilityBase;

// Hands out ally abilities by key from the hero ability folder, sorted by
// priority, and relays their animation and level events with their ally.
// The copies live under the manager and go before the level is released.
class AllyAbilitiesManager final : public SingletonComponent<AllyAbilitiesManager> {
public:
    static constexpr const char* kAbilitiesPath = "Abilities/";
    static constexpr const char* kInstanceSuffix = "_instance";

    static inline engine::StaticEvent<void(AllyAbilityBase&, Ally*)> OnAbilityAnimationStarted;
    static inline engine::StaticEvent<void(AllyAbilityBase&, Ally*)> OnAbilityLevelChanged;

    // Priority order, lowest first.
    struct ComparerAbilities {
        static int Compare(const AllyAbilityBase& x, const AllyAbilityBase& y);
        bool operator()(const AllyAbilityBase* x, const AllyAbilityBase* y) const { return Compare(*x, *y) < 0; }
    };

    // A fresh copy with the relays bound; empty (logged) without a template.
    std::vector<AllyAbilityBase*> GetAbilities(std::string_view abilitiesKey);
    // One copy at a time, replacing the previous one; no relays.
    std::vector<AllyAbilityBase*> GetTemplatesAbilities(std::string_view abilitiesKey);
    void ForceDestroyAll();

    // Copies alive now.
    int InstanceCount() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const engine::Template> LookUpTemplate(std::string_view key);
    static std::vector<AllyAbilityBase*> SortedAbilities(engine::GameObject& copy);

    engine::Ref<engine::GameObject> currentInstance_;
    AbilityCopies abilityCopies_{kAbilitiesPath};
    engine::ListenHandle releaseSubscription_;
};

}  // namespace tarnvale
