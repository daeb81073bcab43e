#include "adventure/AdventureModeManager.h"

#include <string>

#include "platform/engine/Preferences.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

std::optional<StageSettings> AdventureModeManager::SelectedStage() { return selectedStage_.Get(); }

void AdventureModeManager::SetSelectedStage(const StageSettings& stage) {
    const std::optional<StageSettings>& stored = selectedStage_.Get();
    const bool differs = !stored || stored->Episode != stage.Episode || stored->Stage != stage.Stage ||
                         stored->Type != stage.Type || stored->Id != stage.Id;
    selectedStage_ = stage;
    if (!differs) return;
    engine::StoredPreferences::SetString("selectedStage", std::to_string(stage.Episode) + "|" +
                                                              std::to_string(stage.Stage) + "|" +
                                                              std::to_string(static_cast<int>(stage.Type)));
}

std::optional<StageSettings> AdventureModeManager::CurrentEpisodeSettings() const {
    if (selectedStage_.Get()) return selectedStage_.Get();
    if (stageSettings_.empty()) return std::nullopt;
    return stageSettings_.front();
}

std::optional<StageSettings> AdventureModeManager::CurrentStage() {
    const AdventureModeManager* manager = ExistingInstance();
    return manager != nullptr ? manager->CurrentEpisodeSettings() : SelectedStage();
}

StageSettings* AdventureModeManager::CurrentEpisodeSettingsInPlace() {
    if (std::optional<StageSettings>& selected = selectedStage_.Get()) return &*selected;
    return stageSettings_.empty() ? nullptr : &stageSettings_.front();
}

StageInfo AdventureModeManager::CurrentEpisodeInfo() const {
    StageInfo info;
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    if (!stage) return info;
    info.Episode = stage->Episode;
    info.Stage = stage->Stage;
    info.Type = stage->Type;
    if (const PlayersManager* players = PlayersManager::ExistingInstance()) {
        info.Stars = players->GetAdventureStars(stage->Id);
    }
    return info;
}

std::optional<StageSettings> AdventureModeManager::GetStageSettings(int episode, int stage, StageType type) const {
    for (const StageSettings& settings : stageSettings_) {
        if (settings.Episode == episode && settings.Stage == stage && settings.Type == type) return settings;
    }
    return std::nullopt;
}

std::vector<std::string> AdventureModeManager::StageIds() const {
    std::vector<std::string> ids;
    ids.reserve(stageSettings_.size());
    for (const StageSettings& stage : stageSettings_) ids.push_back(stage.Id);
    return ids;
}

}  // namespace tarnvale
