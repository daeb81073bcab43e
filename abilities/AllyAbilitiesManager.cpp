#include "abilities/AllyAbilitiesManager.h"

#include <algorithm>

#include "abilities/AllyAbilityBase.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AllyAbilitiesManager);

int AllyAbilitiesManager::ComparerAbilities::Compare(const AllyAbilityBase& x, const AllyAbilityBase& y) {
    return x.Priority() - y.Priority();
}

void AllyAbilitiesManager::OnCreate() {
    engine::Ref<AllyAbilitiesManager> self(this);
    releaseSubscription_ = LevelLoader::OnNeedPrepareToRelease.Subscribe([self] {
        if (AllyAbilitiesManager* manager = self.Get()) manager->ForceDestroyAll();
    });
}

void AllyAbilitiesManager::OnDestroy() {
    abilitiesTemplates_.clear();
    releaseSubscription_ = engine::Subscription{};
    OnAbilityAnimationStarted.Clear();
    OnAbilityLevelChanged.Clear();
}

std::shared_ptr<const engine::Template> AllyAbilitiesManager::LookUpTemplate(std::string_view key) {
    auto found = abilitiesTemplates_.find(key);
    if (found == abilitiesTemplates_.end()) {
        // A missing template is kept as missing: the key is not looked up again.
        std::shared_ptr<const engine::Template> loaded;
        const std::string path = std::string(kAbilitiesPath) + std::string(key);
        if (engine::Resources::IsValidPath(path)) loaded = engine::Resources::Load(path);
        found = abilitiesTemplates_.emplace(std::string(key), std::move(loaded)).first;
    }
    if (!found->second) Console::Error("AllyAbilitiesManager", "GetAbilities()", "no ability template for key", key);
    return found->second;
}

engine::GameObject& AllyAbilitiesManager::MakeCopy(const engine::Template& templ) {
    engine::GameObject& copy =
        engine::Instantiate(templ, engine::Vector3(0, 0, 0), engine::Quaternion(1, 0, 0, 0), &GetTransform());
    copy.SetName(templ.name + kInstanceSuffix);
    engine::Transform& placed = copy.GetTransform();
    placed.SetLocalPosition(engine::Vector3(0, 0, 0));
    placed.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    placed.SetLocalScale(engine::Vector3(1, 1, 1));
    abilityInstances_.emplace_back(&copy);
    return copy;
}

std::vector<AllyAbilityBase*> AllyAbilitiesManager::SortedAbilities(engine::GameObject& copy) {
    std::vector<AllyAbilityBase*> abilities = copy.GetComponentsInChildren<AllyAbilityBase>(true);
    std::stable_sort(abilities.begin(), abilities.end(), ComparerAbilities{});
    return abilities;
}

std::vector<AllyAbilityBase*> AllyAbilitiesManager::GetAbilities(std::string_view abilitiesKey) {
    const auto templ = LookUpTemplate(abilitiesKey);
    if (!templ) return {};
    std::vector<AllyAbilityBase*> abilities = SortedAbilities(MakeCopy(*templ));
    for (AllyAbilityBase* ability : abilities) {
        Listen(ability->OnAbilityAnimationStarted, [](AllyAbilityBase& raised) {
            ActionExtension::SafeInvoke(OnAbilityAnimationStarted, raised, raised.Owner());
        });
        Listen(ability->OnAbilityLevelChanged, [](AllyAbilityBase& raised) {
            ActionExtension::SafeInvoke(OnAbilityLevelChanged, raised, raised.Owner());
        });
    }
    return abilities;
}

std::vector<AllyAbilityBase*> AllyAbilitiesManager::GetTemplatesAbilities(std::string_view abilitiesKey) {
    const auto templ = LookUpTemplate(abilitiesKey);
    if (!templ) return {};
    if (engine::GameObject* previous = currentInstance_.Get()) {
        std::erase_if(abilityInstances_, [previous](const auto& copy) { return copy.Get() == previous; });
        engine::Destroy(previous);
    }
    engine::GameObject& copy = MakeCopy(*templ);
    currentInstance_ = &copy;
    return SortedAbilities(copy);
}

void AllyAbilitiesManager::ForceDestroyAll() {
    releaseSubscription_ = engine::Subscription{};
    for (const auto& copy : abilityInstances_) {
        if (engine::GameObject* alive = copy.Get()) engine::Destroy(alive);
    }
    abilityInstances_.clear();
}

int AllyAbilitiesManager::InstanceCount() const {
    return static_cast<int>(std::count_if(abilityInstances_.begin(), abilityInstances_.end(),
                                          [](const auto& copy) { return static_cast<bool>(copy); }));
}

}  // namespace tarnvale
