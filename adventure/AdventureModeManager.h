#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "adventure/StageInfo.h"
#include "adventure/StageSettings.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// The scene's adventure mode. For now it lists the stages it was given, the
// stage chosen on the map and the reward of the stage being played; the
// stage tables and the level flow come with the adventure map.
class AdventureModeManager final : public SingletonComponent<AdventureModeManager> {
public:
    struct Settings {
        std::vector<StageSettings> stages;
    };

    AdventureModeManager() = default;
    explicit AdventureModeManager(std::vector<StageInfo> stages) : stages_(std::move(stages)) {}
    void Configure(const Settings& settings) { stageSettings_ = settings.stages; }

    // One entry per adventure stage, in the order of the stage list.
    const std::vector<StageInfo>& StagesInfo() const { return stages_; }

    // The stage chosen on the map, or none. Choosing another one stores it
    // under "selectedStage" as episode|stage|type.
    static std::optional<StageSettings> SelectedStage();
    static void SetSelectedStage(const StageSettings& stage);

    // The selected stage, or the first configured one when none is selected.
    std::optional<StageSettings> CurrentEpisodeSettings() const;
    // The scene manager's current stage; the selected one in a scene without
    // a manager (a test ground).
    static std::optional<StageSettings> CurrentStage();
    // The same stage in place, for what advances its cursors (the next
    // scenario dialog); nullptr when there is none.
    StageSettings* CurrentEpisodeSettingsInPlace();
    // The selected stage's numbers with its star flags from the profile.
    StageInfo CurrentEpisodeInfo() const;
    std::optional<StageSettings> GetStageSettings(int episode, int stage, StageType type) const;
    // The configured stages' ids, in list order.
    std::vector<std::string> StageIds() const;

    RewardContainer& CurrentReward() { return currentReward_; }
    const RewardContainer& CurrentReward() const { return currentReward_; }

private:
    std::vector<StageInfo> stages_;
    std::vector<StageSettings> stageSettings_;
    RewardContainer currentReward_;
    static inline engine::Static<std::optional<StageSettings>> selectedStage_{std::nullopt};
};

}  // namespace tarnvale
