#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// A menu panel to choose between the rated and the cooperative game. Its
// play button starts nothing yet: the choice only moves the marker.
class MultiplayerPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> ratingGameBtn;
        engine::Ref<ui::Button> cooperativeGameBtn;
        engine::Ref<ui::Label> descriptioLbl;
        engine::Ref<ui::Label> tipLbl;
        engine::Ref<ui::Label> rewardGoldLbl;
        engine::Ref<ui::Label> rewardRuneLbl;
        engine::Ref<ui::Button> playBtn;
        engine::Ref<ui::Button> backBtn;
        engine::Ref<engine::Transform> selector;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    void Init() override;
    void SelectRatingGame();
    void SelectCoopGame();
    void Play();
    void Back();

private:
    void MoveSelector(const engine::Ref<ui::Button>& to);

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerPanelControl::Settings);

}  // namespace tarnvale
