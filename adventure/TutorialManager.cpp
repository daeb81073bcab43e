#include "adventure/TutorialManager.h"

#include <algorithm>
#include <optional>

#include "adventure/AdventureModeManager.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

bool TutorialManager::NeedPlayTutorial() {
    std::vector<bool> stars;
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        stars = adventure->CurrentEpisodeInfo().Stars();
    } else if (const std::optional<StageSettings> stage = AdventureModeManager::SelectedStage()) {
        if (const PlayersManager* players = PlayersManager::ExistingInstance()) {
            stars = players->GetAdventureStars(stage->Id());
        }
    }
    return std::none_of(stars.begin(), stars.end(), [](bool star) { return star; });
}

}  // namespace tarnvale
