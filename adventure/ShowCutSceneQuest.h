#pragma once

#include <vector>

#include "adventure/TutorialPreviewQuest.h"
#include "levels/HUDPanelControl.h"

namespace tarnvale {

// Shows the stage from its preview points with the hero and the input held,
// and gives control back once the camera has returned to the hero.
class ShowCutSceneQuest final : public TutorialPreviewQuest {
public:
    struct Settings {
        std::vector<engine::Ref<engine::Transform>> points;
        engine::Curve cutSceneSpeedCurve;
        float cutSceneSpeed = 1;
        engine::Ref<HUDPanelControl> hudPanel;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init() override;
    void Activate() override;
    void Relese() override;
    void RunQuest();

protected:
    const std::vector<engine::Ref<engine::Transform>>& Points() const override { return settings_.points; }
    const engine::Curve& SpeedCurve() const override { return settings_.cutSceneSpeedCurve; }
    float Speed() const override { return settings_.cutSceneSpeed; }

    void PlayBackwardCutSceneDone() override;

private:
    Settings settings_;
};

}  // namespace tarnvale
