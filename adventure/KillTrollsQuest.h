#pragma once

#include "adventure/TutorialQuest.h"
#include "levels/HUDPanelControl.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

// Shows where the enemies come from, starts their wave once the camera is
// there, and after RunQuest waits for the end of a wave.
class KillTrollsQuest final : public TutorialQuest {
public:
    static constexpr float kHudBackDelay = 1.0f;

    struct Settings {
        engine::Ref<engine::Transform> portalPoint;
        engine::Curve cutSceneSpeedCurve;
        float cutSceneSpeed = 1;
        engine::Ref<HUDPanelControl> hudPanel;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init() override;
    void Activate() override;
    void Relese() override;
    void RunQuest();

    const engine::Vector3& RespawnHeroPosition() const { return respawnHeroPosition_; }

protected:
    void PlayBackwardCutSceneDone() override;

private:
    void PlayForwardCutSceneDone();
    engine::Routine GiveControlBack(float delay);

    Settings settings_;
    engine::Vector3 respawnHeroPosition_{0, 0, 0};
};

}  // namespace tarnvale
