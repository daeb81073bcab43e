/*
 * Links the click of the button on its object to the menu manager, passing on the board type from
 * the settings.
 */
#include "social/LeaderboardMenuButton.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "screens/MenuManager.h"
#include "social/LeaderboardTypeJson.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(LeaderboardMenuButton::Settings, leaderboardType)
TARNVALE_REGISTER_COMPONENT(LeaderboardMenuButton);

void LeaderboardMenuButton::OnStart() {
    ui::Button* button = GetComponent<ui::Button>();
    // Without a button no click is wired; the log names the object to look at.
    if (button == nullptr) {
        Console::Error("LeaderboardMenuButton", "OnStart()", "no button on", GetGameObject().Name());
        return;
    }
    Listen(button->OnClick(), [this] { Open(); });
}

void LeaderboardMenuButton::Open() {
    // The manager is looked up at each click; without one the click does nothing.
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowLeaderboard(settings_.leaderboardType);
}

}  // namespace tarnvale
