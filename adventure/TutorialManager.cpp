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

int TutorialManager::TutorialNumber() {
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    constexpr int kTutorialStages = 3;
    for (int k = 1; k <= kTutorialStages; ++k) {
        const StageSettings* stage = adventure == nullptr ? nullptr : adventure->FindStage(1, k, StageType::Normal);
        const bool open = stage != nullptr && stage->ConditionUnlock() != nullptr && stage->ConditionUnlock()->IsDone();
        if (!open) return k - 2;
    }
    return 2;
}

}  // namespace tarnvale
