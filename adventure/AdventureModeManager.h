#pragma once

#include <utility>
#include <vector>

#include "adventure/StageInfo.h"
#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// The scene's adventure mode. For now it only lists the stages it was given;
// stage settings, rewards and the level flow come with the adventure map.
class AdventureModeManager final : public SingletonComponent<AdventureModeManager> {
public:
    AdventureModeManager() = default;
    explicit AdventureModeManager(std::vector<StageInfo> stages) : stages_(std::move(stages)) {}

    // One entry per adventure stage, in the order of the stage list.
    const std::vector<StageInfo>& StagesInfo() const { return stages_; }

private:
    std::vector<StageInfo> stages_;
};

}  // namespace tarnvale
