#include "levels/RespawnPanelControl.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(RespawnPanelControl::Settings, PanelControl::Settings, runeBtn, timer, cost, costFormat)
TARNVALE_REGISTER_COMPONENT(RespawnPanelControl);

}  // namespace tarnvale
