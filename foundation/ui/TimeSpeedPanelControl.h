#pragma once

#include <string>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// The in-level button that steps the game speed (x 1, x 1.5, x 2, x 2.5)
// and shows the current one.
class TimeSpeedPanelControl final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Button> timeSpeedBtn;
        engine::Ref<ui::Label> iconLbl;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void UpdateButton();
    void OnClick();

    // "x " and the engine's time scale.
    static std::string SpeedText();

protected:
    void OnStart() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(TimeSpeedPanelControl::Settings);

}  // namespace tarnvale
