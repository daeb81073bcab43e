/*
 * Turns clicks on its own object's button into a click sound and a call for the multiplayer menu,
 * subscribing once at creation.
 */
#include "online/MultiplayerMenuButton.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "presentation/AudioManager.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MultiplayerMenuButton);

void MultiplayerMenuButton::OnCreate() {
    if (auto* button = GetComponent<ui::Button>()) {
        Listen(button->OnClick(), [this] { OnButtonClick(); });
    } else {
        Console::Error("MultiplayerMenuButton", "OnCreate()", "no button on", GetGameObject().Name());
    }
}

void MultiplayerMenuButton::OnButtonClick() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    // Without a menu manager the click still sounds, but no screen is asked for.
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowMultiplayer();
}

}  // namespace tarnvale
