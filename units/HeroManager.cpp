#include "units/HeroManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(HeroManager);

Hero* HeroManager::CurrentHero() {
    const HeroManager* manager = ExistingInstance();
    return manager == nullptr ? nullptr : manager->currentHero_.Get();
}

void HeroManager::SetCurrentHero(Hero* hero) {
    HeroManager* manager = ExistingInstance();
    if (manager == nullptr || hero == nullptr || manager->currentHero_) return;
    manager->currentHero_ = hero;
}

std::string HeroManager::GetHeroResourcesName(HeroType hero) {
    if (hero == HeroType::None) return {};
    return ToString(hero);
}

std::vector<engine::Ref<GamePerson>> HeroManager::GetHeroesInRange(const engine::Vector3& position, float range) {
    Hero* hero = CurrentHero();
    if (hero == nullptr) return {};
    GamePerson* person = hero->GetGameObject().GetComponent<GamePerson>();
    if (person == nullptr || !PersonRegistry::IsWithin(*person, position, range)) return {};
    return {engine::Ref<GamePerson>(person)};
}

std::vector<engine::Ref<GamePerson>> HeroManager::GetAlliesInRange(const engine::Vector3& position, float range) {
    const HeroManager* manager = ExistingInstance();
    if (manager == nullptr) return {};
    return manager->allies_.InRange(position, range, false);
}

}  // namespace tarnvale
