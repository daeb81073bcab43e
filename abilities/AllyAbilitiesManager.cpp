/*
 * Looks up an ability template by key, copies it under the manager and returns the copy's
 * abilities in priority order. GetAbilities serves allies in play: each ability's own events are
 * passed on to the static events here, so a listener need not know the single copies.
 * GetTemplatesAbilities keeps one silent copy that the next successful call replaces. When the
 * level is about to be released, ForceDestroyAll removes what both have made.
 */
#include "abilities/AllyAbilitiesManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "abilities/AllyAbilityBase.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AllyAbilitiesManager);

int AllyAbilitiesManager::ComparerAbilities::Compare(const AllyAbilityBase& x, const AllyAbilityBase& y) {
    // Priority 1 against 3 gives -2, so the lower number comes first.
    return x.Priority() - y.Priority();
}

void AllyAbilitiesManager::OnCreate() {
    engine::Ref<AllyAbilitiesManager> self(this);
    releaseSubscription_ = Listen(LevelLoader::OnNeedPrepareToRelease, [self] {
        if (AllyAbilitiesManager* manager = self.Get()) manager->ForceDestroyAll();
    });
}

void AllyAbilitiesManager::OnDestroy() {
    // The two events are static and outlive this component, so their listeners are cleared here,
    // or they would carry over to the next manager.
    abilityCopies_.ClearTemplates();
    OnAbilityAnimationStarted.Clear();
    OnAbilityLevelChanged.Clear();
}

std::shared_ptr<const engine::Template> AllyAbilitiesManager::LookUpTemplate(std::string_view key) {
    auto templ = abilityCopies_.Find(key);
    if (!templ) Console::Error("AllyAbilitiesManager", "GetAbilities()", "no ability template for key", key);
    return templ;
}

std::vector<AllyAbilityBase*> AllyAbilitiesManager::SortedAbilities(engine::GameObject& copy) {
    std::vector<AllyAbilityBase*> abilities = copy.GetComponentsInChildren<AllyAbilityBase>(true);
    // Stable, so abilities of equal priority keep the order in which the copy listed them.
    std::stable_sort(abilities.begin(), abilities.end(), ComparerAbilities{});
    return abilities;
}

std::vector<AllyAbilityBase*> AllyAbilitiesManager::GetAbilities(std::string_view abilitiesKey) {
    const auto templ = LookUpTemplate(abilitiesKey);
    if (!templ) return {};
    std::vector<AllyAbilityBase*> abilities =
        SortedAbilities(abilityCopies_.MakeCopy(*templ, GetTransform(), kInstanceSuffix));
    for (AllyAbilityBase* ability : abilities) {
        // Every ally's copy is relayed: the relays go with the copy, not with the manager.
        auto relays = std::make_shared<std::vector<engine::ListenHandle>>();
        // The owner is read when the event is raised, not when it is bound: a fresh copy gets its
        // ally later, in AllyAbilityBase::Init.
        relays->push_back(Listen(ability->OnAbilityAnimationStarted, [](AllyAbilityBase& raised) {
            ActionExtension::SafeInvoke(OnAbilityAnimationStarted, raised, raised.Owner());
        }));
        relays->push_back(Listen(ability->OnAbilityLevelChanged, [](AllyAbilityBase& raised) {
            ActionExtension::SafeInvoke(OnAbilityLevelChanged, raised, raised.Owner());
        }));
        // The handles sit in a shared list because this handler runs long after the loop has ended
        // and has to drop all of them, its own included.
        relays->push_back(Listen(ability->OnDestroyInstance(), [this, relays](IAbility&) {
            for (engine::ListenHandle& handle : *relays) Drop(handle);
        }));
    }
    return abilities;
}

std::vector<AllyAbilityBase*> AllyAbilitiesManager::GetTemplatesAbilities(std::string_view abilitiesKey) {
    const auto templ = LookUpTemplate(abilitiesKey);
    if (!templ) return {};
    // Comes after the lookup, so an unknown key leaves the previous copy standing.
    if (engine::GameObject* previous = currentInstance_.Get()) abilityCopies_.DestroyCopy(*previous);
    engine::GameObject& copy = abilityCopies_.MakeCopy(*templ, GetTransform(), kInstanceSuffix);
    currentInstance_ = &copy;
    return SortedAbilities(copy);
}

void AllyAbilitiesManager::ForceDestroyAll() {
    Drop(releaseSubscription_);
    abilityCopies_.DestroyAll();
}

int AllyAbilitiesManager::InstanceCount() const { return abilityCopies_.AliveCount(); }

}  // namespace tarnvale
