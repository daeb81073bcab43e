/*
 * Shows a popup with one of two messages, picked from NetworkConnection::NeedUpdateClient() at
 * each Show. Configure stores the scene references, OnStart ties both buttons to handlers that end
 * in Hide, and Show sets the messages before the base class shows the panel. Each reference is
 * tested before use, so a missing widget or button only loses its own part.
 */
#include "online/ServerDoesntAvaliableControl.h"

#include <nlohmann/json.hpp>

#include "net/NetworkConnection.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ServerDoesntAvaliableControl::Settings, PanelControl::Settings, networkIsntAvaliableBar,
                              needUpdateClientBar, closeBtn, openAppStoreBtn)
TARNVALE_REGISTER_COMPONENT(ServerDoesntAvaliableControl);

void ServerDoesntAvaliableControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    networkIsntAvaliableBar_ = settings.networkIsntAvaliableBar;
    needUpdateClientBar_ = settings.needUpdateClientBar;
    closeBtn_ = settings.closeBtn;
    openAppStoreBtn_ = settings.openAppStoreBtn;
}

void ServerDoesntAvaliableControl::OnStart() {
    if (ui::EventListener* close = closeBtn_.Get()) {
        Listen(close->OnClick(), [this](engine::GameObject& target) { Close(target); });
    }
    if (ui::Button* store = openAppStoreBtn_.Get()) {
        // Handlers put on the store button earlier are dropped, so a click runs OpenAppStore
        // alone.
        store->OnClick().Clear();
        Listen(store->OnClick(), [this] { OpenAppStore(); });
    }
}

void ServerDoesntAvaliableControl::Show() {
    // Read once, so the two alphas stay opposite: true gives network 0 and update 1, false the
    // reverse.
    const bool needUpdate = NetworkConnection::NeedUpdateClient();
    if (ui::Widget* network = networkIsntAvaliableBar_.Get()) network->SetAlpha(needUpdate ? 0.0f : 1.0f);
    if (ui::Widget* update = needUpdateClientBar_.Get()) update->SetAlpha(needUpdate ? 1.0f : 0.0f);
    PanelControl::Show();
}

void ServerDoesntAvaliableControl::Close(engine::GameObject& /*target*/) {
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    Hide();
}

void ServerDoesntAvaliableControl::OpenAppStore() { Hide(); }

}  // namespace tarnvale
