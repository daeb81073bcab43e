#include "levels/DisplayedAltarsHUDsControllPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(DisplayedAltarsHUDsControllPanel::Settings, grid, itemTemplate)
TARNVALE_REGISTER_COMPONENT(DisplayedAltarsHUDsControllPanel);

}  // namespace tarnvale
