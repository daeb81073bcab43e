#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/TwoStateToggle.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// Gives the panel of its object one of two depths.
class PanelDepthToggle final : public TwoStateToggle {
public:
    struct Settings : TwoStateToggle::Settings {
        int normalDepth{0};
        int activeDepth{0};
    };
    void Configure(const Settings& settings);

    ui::Panel* Panel();
    // Switches to `toggle` once `delay` seconds of real time have passed; a
    // second call before then replaces the first.
    void SetToggleAfter(float delay, bool toggle) { ScheduleToggle(delay, toggle); }

protected:
    void Apply(bool toggle) override;

private:
    int normalDepth_{0};
    int activeDepth_{0};
    engine::Ref<ui::Panel> panel_;
};

TARNVALE_UI_DECLARE_SETTINGS(PanelDepthToggle::Settings);

}  // namespace tarnvale
