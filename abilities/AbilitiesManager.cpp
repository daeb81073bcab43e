/*
 * Looks a key up in one of two template stores, makes a copy under the manager's own transform and
 * returns its ability components by rising priority. Copies from GetAbilities also have their
 * events forwarded to the static events, which lets listeners follow all heroes without knowing
 * the single abilities. The level loader's release event ends in PrepareToRelease, which destroys
 * the copies; OnDestroy clears the templates and the static listeners.
 */
#include "abilities/AbilitiesManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "abilities/AbilityBase.h"
#include "abilities/AllyAbilityBase.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AbilitiesManager);

void AbilitiesManager::OnCreate() {
    // The event belongs to the loader, not to this object, so the callback holds a Ref and does
    // nothing once the manager is gone.
    engine::Ref<AbilitiesManager> self(this);
    releaseSubscription_ = Listen(LevelLoader::OnNeedPrepareToRelease, [self] {
        if (AbilitiesManager* manager = self.Get()) manager->PrepareToRelease();
    });
}

void AbilitiesManager::OnDestroy() {
    abilityCopies_.ClearTemplates();
    allyAbilityCopies_.ClearTemplates();
    // These events are static and outlast the manager; listeners left here would still be called
    // under the next one.
    OnAbilityActivated.Clear();
    OnAbilityDeactivated.Clear();
    OnAbilityAnimationStarted.Clear();
    OnAbilitySelected.Clear();
    OnAbilityDeselected.Clear();
    OnAbilityLevelChanged.Clear();
}

int AbilitiesManager::AbilitiesComparison(const AbilityBase& x, const AbilityBase& y) {
    // A negative result puts x first: priorities 1 and 3 give -2, so 1 comes before 3. The
    // difference has to fit in an int.
    return x.Priority() - y.Priority();
}

int AbilitiesManager::AllyAbilitiesComparison(const AllyAbilityBase& x, const AllyAbilityBase& y) {
    return x.Priority() - y.Priority();
}

std::shared_ptr<const engine::Template> AbilitiesManager::LookUpAllyTemplate(std::string_view key) {
    auto templ = allyAbilityCopies_.Find(key);
    if (!templ) Console::Error("AbilitiesManager", "GetAllyAbilities()", "no ally ability template for key", key);
    return templ;
}

std::shared_ptr<const engine::Template> AbilitiesManager::LookUpTemplate(std::string_view key) {
    auto templ = abilityCopies_.Find(key);
    if (!templ) Console::Error("AbilitiesManager", "GetAbilities()", "no ability template for key", key);
    return templ;
}

std::vector<AbilityBase*> AbilitiesManager::SortedAbilities(engine::GameObject& copy) {
    std::vector<AbilityBase*> abilities = copy.GetComponentsInChildren<AbilityBase>(true);
    // The stable sort keeps abilities of equal priority in the order the copy listed them, so the
    // result is the same for each copy.
    std::stable_sort(abilities.begin(), abilities.end(),
                     [](const AbilityBase* x, const AbilityBase* y) { return AbilitiesComparison(*x, *y) < 0; });
    return abilities;
}

std::vector<AbilityBase*> AbilitiesManager::GetAbilities(std::string_view key) {
    const auto templ = LookUpTemplate(key);
    if (!templ) return {};
    std::vector<AbilityBase*> abilities =
        SortedAbilities(abilityCopies_.MakeCopy(*templ, GetTransform(), kInstanceSuffix));
    // Relays are in place before the caller sees the abilities, so events raised during their
    // setup are forwarded too.
    for (AbilityBase* ability : abilities) Relay(*ability);
    return abilities;
}

std::vector<AbilityBase*> AbilitiesManager::GetTemplatesAbilities(std::string_view key) {
    const auto templ = LookUpTemplate(key);
    if (!templ) return {};
    // Reached only after the template was found, so an unknown key leaves the current menu copy
    // standing. The reference reads null if that copy has already been destroyed.
    if (engine::GameObject* previous = currentInstance_.Get()) abilityCopies_.DestroyCopy(*previous);
    engine::GameObject& copy = abilityCopies_.MakeCopy(*templ, GetTransform(), kInstanceSuffix);
    currentInstance_ = &copy;
    return SortedAbilities(copy);
}

std::vector<AllyAbilityBase*> AbilitiesManager::GetAllyAbilities(std::string_view key) {
    const auto templ = LookUpAllyTemplate(key);
    if (!templ) return {};
    engine::GameObject& copy = allyAbilityCopies_.MakeCopy(*templ, GetTransform(), kInstanceSuffix);
    std::vector<AllyAbilityBase*> abilities = copy.GetComponentsInChildren<AllyAbilityBase>(true);
    std::stable_sort(abilities.begin(), abilities.end(), [](const AllyAbilityBase* x, const AllyAbilityBase* y) {
        return AllyAbilitiesComparison(*x, *y) < 0;
    });
    return abilities;
}

void AbilitiesManager::Relay(AbilityBase& ability) {
    using StaticRelay = engine::StaticEvent<void(AbilityBase&, GamePerson*)>;
    // The owner is read when the event is raised, not when the relay is made; it is null until
    // Init has set one.
    const auto relay = [](StaticRelay& to) { return [&to](AbilityBase& raised) { to.Raise(raised, raised.Owner()); }; };
    // Every hero's copy is relayed: the relays go with the copy, not with the manager.
    auto relays = std::make_shared<std::vector<engine::ListenHandle>>();
    relays->push_back(Listen(ability.OnAbilityActivated, relay(OnAbilityActivated)));
    relays->push_back(Listen(ability.OnAbilityDeactivated, relay(OnAbilityDeactivated)));
    relays->push_back(Listen(ability.OnAbilityAnimationStarted, relay(OnAbilityAnimationStarted)));
    relays->push_back(Listen(ability.OnAbilitySelected, relay(OnAbilitySelected)));
    relays->push_back(Listen(ability.OnAbilityDeselected, relay(OnAbilityDeselected)));
    relays->push_back(Listen(ability.OnAbilityLevelChanged, relay(OnAbilityLevelChanged)));
    // The closure shares the vector, so it also finds its own handle, the seventh, which is added
    // only after the closure is made. When the ability is destroyed, all seven are dropped
    // together.
    relays->push_back(Listen(ability.OnDestroyInstance(), [this, relays](IAbility&) {
        for (engine::ListenHandle& handle : *relays) Drop(handle);
    }));
}

void AbilitiesManager::PrepareToRelease() {
    // Dropped first, so a further release event does not run this again.
    Drop(releaseSubscription_);
    abilityCopies_.DestroyAll();
    allyAbilityCopies_.DestroyAll();
}

int AbilitiesManager::InstanceCount() const { return abilityCopies_.AliveCount() + allyAbilityCopies_.AliveCount(); }

}  // namespace tarnvale
