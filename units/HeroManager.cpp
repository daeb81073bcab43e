#include "units/HeroManager.h"

#include "platform/engine/ComponentRegistry.h"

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

}  // namespace tarnvale
