#include "levels/DisplayedEffectsPanelControl.h"

#include "combat/IDisplayedEffect.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(DisplayedEffectsPanelControl::Settings, grid, itemTemplate, scrollController)
TARNVALE_REGISTER_COMPONENT(DisplayedEffectsPanelControl);

void DisplayedEffectsPanelControl::UpdatePanel(const std::vector<IDisplayedEffect*>& effects) {
    // Placeholder until the strip's rows are built: nothing is shown yet.
    (void)effects;
}

}  // namespace tarnvale
