#pragma once

#include "adventure/StagePointControl.h"

namespace tarnvale {

class EpisodesConditionUnlockStage;

namespace ui {
class Widget;
}  // namespace ui

// The point at the start of an episode: how many stars of the previous
// episode are still needed, and a bridge that opens with the episode.
class BorderStaegPointControl final : public StagePointControl {
public:
    struct Settings : StagePointControl::Settings {
        engine::Ref<ui::Widget> amountPreviousEpisodeStarsRoot;
        engine::Ref<ui::Label> amountPreviousEpisodeStarsLbl;
        engine::Ref<engine::GameObject> starsCounter;
        engine::Ref<engine::GameObject> lockedBridge;
        engine::Ref<engine::GameObject> unlockedBridge;
    };
    void Configure(const Settings& settings) {
        StagePointControl::Configure(settings);
        settings_ = settings;
    }

    void UpdateControl() override;
    // The stars of the previous episodes still missing; 0 without an episodes condition.
    int NeedStars() const;

private:
    const EpisodesConditionUnlockStage* EpisodesCondition() const;

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(BorderStaegPointControl::Settings);

}  // namespace tarnvale
