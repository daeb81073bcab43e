/*
 * Registers the panel as a component and adds its body reference to the settings of the base
 * panel.
 */
#include "online/MenuMultiplayerPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MenuMultiplayerPanelControl::Settings, PanelControl::Settings, body)
TARNVALE_REGISTER_COMPONENT(MenuMultiplayerPanelControl);

}  // namespace tarnvale
