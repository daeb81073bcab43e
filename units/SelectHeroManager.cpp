#include "units/SelectHeroManager.h"

#include "profile/PlayersManager.h"

namespace tarnvale {

HeroType SelectHeroManager::SelectedHeroType() {
    PlayersManager* players = PlayersManager::ExistingInstance();
    return players == nullptr ? HeroType::None : players->LastSelectHero();
}

}  // namespace tarnvale
