/*
 * Binds the defeat panel's button to the menu and logs each showing of the panel.
 */
#include "online/DefeateMulitplayerGamePanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "online/ResultMultiplaerGamePanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(DefeateMulitplayerGamePanelControl::Settings, PanelControl::Settings, cancelBtn)
TARNVALE_REGISTER_COMPONENT(DefeateMulitplayerGamePanelControl);

void DefeateMulitplayerGamePanelControl::Init() {
    if (ui::Button* cancel = cancelBtn_.Get()) {
        // Clearing first keeps a repeated Init from stacking handlers, so one click opens the menu
        // once. It also removes handlers that other code put on this button.
        cancel->OnClick().Clear();
        Listen(cancel->OnClick(), [] { ResultMultiplaerGamePanel::OpenMenu(); });
    }
}

void DefeateMulitplayerGamePanelControl::Show() {
    Console::Log("DefeateMulitplayerGamePanelControl", "Show()", "the lose panel");
    PanelControl::Show();
}

}  // namespace tarnvale
