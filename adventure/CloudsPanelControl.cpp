/*
 * Decides which clouds cover the map from the unlock state of the first stage of certain episodes.
 * OnStart subscribes to four player events, and each of them runs Init, which works out the covers
 * afresh from the current stages. UnlockEpisod stands apart from this: it fades a single cover and
 * keeps no record of having done so.
 */
#include "adventure/CloudsPanelControl.h"

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(CloudsPanelControl::Settings, clouds)
TARNVALE_REGISTER_COMPONENT(CloudsPanelControl);

namespace {

// Stage 1 of the episode is absent or still locked.
bool CloudsCoverEpisode(const AdventureModeManager* adventure, int episode) {
    const StageSettings* stage = adventure == nullptr ? nullptr : adventure->FindStage(episode, 1, StageType::Normal);
    // A stage without a condition object counts as locked here, so the clouds stay.
    return stage == nullptr || stage->ConditionUnlock() == nullptr || !stage->ConditionUnlock()->IsDone();
}

}  // namespace

void CloudsPanelControl::OnStart() {
    // Nothing is drawn at this point: the covers keep their scene state until one of these events
    // or a call of Show.
    Listen(PlayersManager::OnCurrentPlayerChanged, [this] { Init(); });
    Listen(PlayersManager::OnCurrentPlayerRewriteOnClient, [this] { Init(); });
    Listen(PlayersManager::OnCurrentPlayerRewriteOnServer, [this] { Init(); });
    Listen(PlayersManager::OnCurrentPlayerCreateOnServer, [this] { Init(); });
}

void CloudsPanelControl::Init() {
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    constexpr int kCoveredEpisodes[] = {3, 5};
    for (std::size_t i = 0; i < settings_.clouds.size(); ++i) {
        engine::GameObject* cover = settings_.clouds[i].Get();
        // An empty slot is skipped but keeps its index, so the covers after it still match their
        // episodes.
        if (cover == nullptr) continue;
        const bool active = i < std::size(kCoveredEpisodes) ? CloudsCoverEpisode(adventure, kCoveredEpisodes[i]) : true;
        cover->SetActive(active);
    }
}

void CloudsPanelControl::UnlockEpisod(int episode) {
    const int index = episode - 1;
    if (index < 0 || index >= static_cast<int>(settings_.clouds.size())) return;
    if (engine::GameObject* cover = settings_.clouds[static_cast<std::size_t>(index)].Get()) {
        (void)ui::AlphaTween::Start(*cover, kUnlockFadeSeconds, 0.0f);
    }
}

}  // namespace tarnvale
