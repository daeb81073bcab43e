/*
 * Writes one of two configured depths to the UI panel on the same object, depending on the toggle
 * value passed to Apply.
 */
#include "foundation/ui/PanelDepthToggle.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(PanelDepthToggle::Settings, TwoStateToggle::Settings, normalDepth, activeDepth)
TARNVALE_REGISTER_COMPONENT(PanelDepthToggle);

void PanelDepthToggle::Configure(const Settings& settings) {
    TwoStateToggle::Configure(settings);
    normalDepth_ = settings.normalDepth;
    activeDepth_ = settings.activeDepth;
}

// Until a panel is found, the lookup runs again on each call; a null result makes Apply do
// nothing.
ui::Panel* PanelDepthToggle::Panel() {
    if (!panel_) panel_ = GetComponent<ui::Panel>();
    return panel_.Get();
}

void PanelDepthToggle::Apply(bool toggle) {
    if (ui::Panel* panel = Panel()) panel->SetDepth(toggle ? activeDepth_ : normalDepth_);
}

}  // namespace tarnvale
