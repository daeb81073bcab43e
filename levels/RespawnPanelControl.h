#pragma once

#include <string>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// Shown while the dead hero waits: the countdown and the rune price of an
// instant respawn. The level's root shows and hides it.
class RespawnPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> runeBtn;
        engine::Ref<ui::Label> timer;
        engine::Ref<ui::Label> cost;
        // A localisation key of a format with one placeholder.
        std::string costFormat;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(RespawnPanelControl::Settings);

}  // namespace tarnvale
