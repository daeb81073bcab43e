/*
 * Starts a cooperative search from the menu: an unavailable server brings up the notice, a ready
 * one the search timer, and the screen hides in both cases.
 */
#include "online/CooperativeMainInfoPanelControl.h"

#include <nlohmann/json.hpp>

#include "net/NetworkConnection.h"
#include "net/RequestManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(CooperativeMainInfoPanelControl);

void CooperativeMainInfoPanelControl::FindGame() {
    if (!NetworkConnection::IsServerAvaliable()) {
        if (ServerDoesntAvaliableControl* popup = ServerDoesntAvaliablePanel()) popup->Show();
        Hide();
        return;
    }
    // The screen stays open here, so the player can ask again once logged in.
    if (!RequestManager::IsLoggedIn()) return;  // the battle waits for the server's login
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowFindCooperativeTimer();
    Hide();
}

}  // namespace tarnvale
