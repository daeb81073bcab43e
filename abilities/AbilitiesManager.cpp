#include "abilities/AbilitiesManager.h"

#include <algorithm>

#include "abilities/AbilityBase.h"
#include "abilities/AllyAbilityBase.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AbilitiesManager);

void AbilitiesManager::OnCreate() {
    engine::Ref<AbilitiesManager> self(this);
    releaseSubscription_ = LevelLoader::OnNeedPrepareToRelease.Subscribe([self] {
        if (AbilitiesManager* manager = self.Get()) manager->PrepareToRelease();
    });
}

void AbilitiesManager::OnDestroy() {
    abilitiesTemplates_.clear();
    allyAbilitiesTemplates_.clear();
    releaseSubscription_ = engine::Subscription{};
    OnAbilityActivated.Clear();
    OnAbilityDeactivated.Clear();
    OnAbilityAnimationStarted.Clear();
    OnAbilitySelected.Clear();
    OnAbilityDeselected.Clear();
    OnAbilityLevelChanged.Clear();
}

int AbilitiesManager::AbilitiesComparison(const AbilityBase& x, const AbilityBase& y) {
    return x.Priority() - y.Priority();
}

int AbilitiesManager::AllyAbilitiesComparison(const AllyAbilityBase& x, const AllyAbilityBase& y) {
    return x.Priority() - y.Priority();
}

std::shared_ptr<const engine::Template> AbilitiesManager::LookUpAllyTemplate(std::string_view key) {
    auto found = allyAbilitiesTemplates_.find(key);
    if (found == allyAbilitiesTemplates_.end()) {
        std::shared_ptr<const engine::Template> loaded;
        const std::string path = std::string(kAllyAbilitiesPath) + std::string(key);
        if (engine::Resources::IsValidPath(path)) loaded = engine::Resources::Load(path);
        found = allyAbilitiesTemplates_.emplace(std::string(key), std::move(loaded)).first;
    }
    if (!found->second) {
        Console::Error("AbilitiesManager", "GetAllyAbilities()", "no ally ability template for key", key);
    }
    return found->second;
}

std::shared_ptr<const engine::Template> AbilitiesManager::LookUpTemplate(std::string_view key) {
    auto found = abilitiesTemplates_.find(key);
    if (found == abilitiesTemplates_.end()) {
        // A missing template is kept as missing: the key is not looked up again.
        std::shared_ptr<const engine::Template> loaded;
        const std::string path = std::string(kAbilitiesPath) + std::string(key);
        if (engine::Resources::IsValidPath(path)) loaded = engine::Resources::Load(path);
        found = abilitiesTemplates_.emplace(std::string(key), std::move(loaded)).first;
    }
    if (!found->second) Console::Error("AbilitiesManager", "GetAbilities()", "no ability template for key", key);
    return found->second;
}

engine::GameObject* AbilitiesManager::MakeCopy(const engine::Template& templ,
                                               std::vector<engine::Ref<engine::GameObject>>& instances) {
    engine::GameObject& copy =
        engine::Instantiate(templ, engine::Vector3(0, 0, 0), engine::Quaternion(1, 0, 0, 0), &GetTransform());
    copy.SetName(templ.name + kInstanceSuffix);
    engine::Transform& placed = copy.GetTransform();
    placed.SetLocalPosition(engine::Vector3(0, 0, 0));
    placed.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    placed.SetLocalScale(engine::Vector3(1, 1, 1));
    instances.emplace_back(&copy);
    return &copy;
}

std::vector<AbilityBase*> AbilitiesManager::SortedAbilities(engine::GameObject& copy) {
    std::vector<AbilityBase*> abilities = copy.GetComponentsInChildren<AbilityBase>(true);
    std::stable_sort(abilities.begin(), abilities.end(),
                     [](const AbilityBase* x, const AbilityBase* y) { return AbilitiesComparison(*x, *y) < 0; });
    return abilities;
}

std::vector<AbilityBase*> AbilitiesManager::GetAbilities(std::string_view key) {
    const auto templ = LookUpTemplate(key);
    if (!templ) return {};
    std::vector<AbilityBase*> abilities = SortedAbilities(*MakeCopy(*templ, abilityInstances_));
    for (AbilityBase* ability : abilities) Relay(*ability);
    return abilities;
}

std::vector<AbilityBase*> AbilitiesManager::GetTemplatesAbilities(std::string_view key) {
    const auto templ = LookUpTemplate(key);
    if (!templ) return {};
    if (engine::GameObject* previous = currentInstance_.Get()) {
        std::erase_if(abilityInstances_, [previous](const auto& copy) { return copy.Get() == previous; });
        engine::Destroy(previous);
    }
    engine::GameObject* copy = MakeCopy(*templ, abilityInstances_);
    currentInstance_ = copy;
    return SortedAbilities(*copy);
}

std::vector<AllyAbilityBase*> AbilitiesManager::GetAllyAbilities(std::string_view key) {
    const auto templ = LookUpAllyTemplate(key);
    if (!templ) return {};
    engine::GameObject* copy = MakeCopy(*templ, allyAbilityInstances_);
    std::vector<AllyAbilityBase*> abilities = copy->GetComponentsInChildren<AllyAbilityBase>(true);
    std::stable_sort(abilities.begin(), abilities.end(), [](const AllyAbilityBase* x, const AllyAbilityBase* y) {
        return AllyAbilitiesComparison(*x, *y) < 0;
    });
    return abilities;
}

void AbilitiesManager::Relay(AbilityBase& ability) {
    using StaticRelay = engine::StaticEvent<void(AbilityBase&, GamePerson*)>;
    const auto relay = [](StaticRelay& to) { return [&to](AbilityBase& raised) { to.Raise(raised, raised.Owner()); }; };
    Listen(ability.OnAbilityActivated, relay(OnAbilityActivated));
    Listen(ability.OnAbilityDeactivated, relay(OnAbilityDeactivated));
    Listen(ability.OnAbilityAnimationStarted, relay(OnAbilityAnimationStarted));
    Listen(ability.OnAbilitySelected, relay(OnAbilitySelected));
    Listen(ability.OnAbilityDeselected, relay(OnAbilityDeselected));
    Listen(ability.OnAbilityLevelChanged, relay(OnAbilityLevelChanged));
}

void AbilitiesManager::PrepareToRelease() {
    releaseSubscription_ = engine::Subscription{};
    for (const auto& copy : abilityInstances_) {
        if (engine::GameObject* alive = copy.Get()) engine::Destroy(alive);
    }
    abilityInstances_.clear();
    for (const auto& copy : allyAbilityInstances_) {
        if (engine::GameObject* alive = copy.Get()) engine::Destroy(alive);
    }
    allyAbilityInstances_.clear();
}

int AbilitiesManager::InstanceCount() const {
    const auto alive = [](const auto& copy) { return static_cast<bool>(copy); };
    return static_cast<int>(std::count_if(abilityInstances_.begin(), abilityInstances_.end(), alive) +
                            std::count_if(allyAbilityInstances_.begin(), allyAbilityInstances_.end(), alive));
}

}  // namespace tarnvale
