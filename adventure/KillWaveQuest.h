#pragma once

#include <vector>

#include "adventure/TutorialPreviewQuest.h"

namespace tarnvale {

// Starts one wave by hand and shows it with the preview; after RunQuest the
// hero fights it, and the end of a wave reports the quest done.
class KillWaveQuest final : public TutorialPreviewQuest {
public:
    static constexpr float kHudBackDelay = 1.0f;

    struct Settings {
        std::vector<engine::Ref<engine::Transform>> points;
        engine::Curve cutSceneSpeedCurve;
        float cutSceneSpeed = 1;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init() override;
    void Activate() override;
    void Relese() override;
    void RunQuest();

    const engine::Vector3& RespawnHeroPosition() const { return respawnHeroPosition_; }

protected:
    const std::vector<engine::Ref<engine::Transform>>& Points() const override { return settings_.points; }
    const engine::Curve& SpeedCurve() const override { return settings_.cutSceneSpeedCurve; }
    float Speed() const override { return settings_.cutSceneSpeed; }

    void PlayBackwardCutSceneDone() override;

private:
    engine::Routine GiveControlBack(float delay);

    Settings settings_;
    engine::Vector3 respawnHeroPosition_{0, 0, 0};
};

}  // namespace tarnvale
