#include "units/SelectHeroManager.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SelectHeroManager::HeroInfoContainer, heroType, path, modelName,
                                                heroParameters, abilitiesKey)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SelectHeroManager::Settings, heroes)
TARNVALE_REGISTER_COMPONENT(SelectHeroManager);

std::shared_ptr<const engine::Template> SelectHeroManager::HeroInfoContainer::LoadHero() {
    if (model_ || modelName.empty()) return model_;
    model_ = engine::Resources::Load(path + modelName);
    if (!model_) Console::Error("SelectHeroManager", "LoadHero()", "no hero model", path + modelName);
    return model_;
}

HeroType SelectHeroManager::SelectedHeroType() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players == nullptr ? HeroType::None : players->LastSelectHero();
}

SelectHeroManager::HeroInfoContainer* SelectHeroManager::SelectedHero() {
    SelectHeroManager* manager = ExistingInstance();
    if (manager == nullptr) return nullptr;
    const HeroType selected = SelectedHeroType();
    for (HeroInfoContainer& entry : manager->settings_.heroes) {
        if (entry.heroType == selected) return &entry;
    }
    return nullptr;
}

}  // namespace tarnvale
