#include "levels/GamePanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(GamePanelControl::Settings, PanelControl::Settings, hudPanel)
TARNVALE_REGISTER_COMPONENT(GamePanelControl);

void GamePanelControl::ShowhHUD() {
    if (PanelControl* hud = hudPanel_.Get()) hud->Show();
}

void GamePanelControl::HidehHUD() {
    if (PanelControl* hud = hudPanel_.Get()) hud->Hide();
}

}  // namespace tarnvale
