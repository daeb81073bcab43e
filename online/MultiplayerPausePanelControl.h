#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// The multiplayer level's pause screen. The game goes on behind it (only
// adventure games pause): it offers the way back, the give-up and the sound
// switch.
class MultiplayerPausePanelControl : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Label> stageLbl;
        engine::Ref<ui::Label> tipsLbl;
        engine::Ref<ui::Button> volumeBtn;
        engine::Ref<engine::GameObject> volumeOnSprt;
        engine::Ref<engine::GameObject> volumeOffSprt;
        engine::Ref<ui::Button> returnBtn;
        engine::Ref<ui::Button> giveUpBtn;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    void Init() override;
    void Show() override;
    void Hide() override;
    void ReturnGame();
    void GiveUpGame();
    void UpdateVolumeIcons();
    void ChangeSoundState();

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerPausePanelControl::Settings);

}  // namespace tarnvale
