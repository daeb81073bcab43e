/*
 * Binds the pause buttons, passes the resume and give-up choices to the GameManager, and ties the
 * sound icons and temporary volumes to the screen's showing and hiding.
 */
#include "online/MultiplayerPausePanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MultiplayerPausePanelControl);

void MultiplayerPausePanelControl::Init() { BindPauseButtons(Binding::Replace); }

void MultiplayerPausePanelControl::ReturnGame() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    // Without a running GameManager the button only plays its click.
    if (GameManager* game = GameManager::ExistingInstance()) game->Resume();
}

void MultiplayerPausePanelControl::GiveUpGame() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (GameManager* game = GameManager::ExistingInstance()) game->GiveUp();
}

void MultiplayerPausePanelControl::Show() {
    // The icons are brought up to date before the base class shows the panel, so it does not open
    // with stale ones.
    UpdateVolumeIcons();
    PanelControl::Show();
}

void MultiplayerPausePanelControl::Hide() {
    AudioManager::ResetAllTmpVolume();
    PanelControl::Hide();
}

}  // namespace tarnvale
