#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace tarnvale {

// The player-against-player defeat: a caption of the scene's and a way back to the menu.
class DefeateMulitplayerGamePanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> cancelBtn;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        cancelBtn_ = settings.cancelBtn;
    }

    void Init() override;
    void Show() override;

private:
    engine::Ref<ui::Button> cancelBtn_;
};

TARNVALE_UI_DECLARE_SETTINGS(DefeateMulitplayerGamePanelControl::Settings);

}  // namespace tarnvale
