#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The root of a level's panels. For now only the HUD switch that dialogs
// and lessons use; the panels it keeps and restores come with the HUD.
class GamePanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<PanelControl> hudPanel;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        hudPanel_ = settings.hudPanel;
    }

    // Show or hide the HUD alone, leaving what the root remembers as it was.
    void ShowhHUD();
    void HidehHUD();

private:
    engine::Ref<PanelControl> hudPanel_;
};

}  // namespace tarnvale
