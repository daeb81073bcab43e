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

class AbilityBase;
class AllyAbilityBase;
class GamePerson;

// Turns an abilities key into working abilities: loads the key's template
// once, hands out a fresh copy per hero (sorted by priority, its events
// relayed here with the owner), and destroys every copy before the level is
// released.
class AbilitiesManager final : public SingletonComponent<AbilitiesManager> {
public:
    // Resource folder of the hero ability templates.
    static constexpr const char* kAbilitiesPath = "Abilities/";
    // Resource folder of the ally ability templates.
    static constexpr const char* kAllyAbilitiesPath = "AllyAbilities/";
    static constexpr const char* kInstanceSuffix = "_instance";

    static inline engine::StaticEvent<void(AbilityBase&, GamePerson*)> OnAbilityActivated;
    static inline engine::StaticEvent<void(AbilityBase&, GamePerson*)> OnAbilityDeactivated;
    static inline engine::StaticEvent<void(AbilityBase&, GamePerson*)> OnAbilityAnimationStarted;
    static inline engine::StaticEvent<void(AbilityBase&, GamePerson*)> OnAbilitySelected;
    static inline engine::StaticEvent<void(AbilityBase&, GamePerson*)> OnAbilityDeselected;
    static inline engine::StaticEvent<void(AbilityBase&, GamePerson*)> OnAbilityLevelChanged;

    // A fresh copy for a hero; empty (logged) when the key has no template.
    std::vector<AbilityBase*> GetAbilities(std::string_view key);
    // A copy for the menu screens, replacing the previous one; no relays.
    std::vector<AbilityBase*> GetTemplatesAbilities(std::string_view key);
    // A fresh copy of an ally template, sorted; no relays. Empty (logged) without a template.
    std::vector<AllyAbilityBase*> GetAllyAbilities(std::string_view key);

    static int AbilitiesComparison(const AbilityBase& x, const AbilityBase& y);
    static int AllyAbilitiesComparison(const AllyAbilityBase& x, const AllyAbilityBase& y);

    // Copies alive now, menu copy included.
    int InstanceCount() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const engine::Template> LookUpTemplate(std::string_view key);
    std::shared_ptr<const engine::Template> LookUpAllyTemplate(std::string_view key);
    static std::vector<AbilityBase*> SortedAbilities(engine::GameObject& copy);
    void Relay(AbilityBase& ability);
    void PrepareToRelease();

    AbilityCopies abilityCopies_{kAbilitiesPath};
    AbilityCopies allyAbilityCopies_{kAllyAbilitiesPath};
    engine::Ref<engine::GameObject> currentInstance_;
    engine::ListenHandle releaseSubscription_;
};

}  // namespace tarnvale
