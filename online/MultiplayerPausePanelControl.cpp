#include "online/MultiplayerPausePanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "presentation/SoundSwitch.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerPausePanelControl::Settings, PanelControl::Settings, stageLbl, tipsLbl,
                              volumeBtn, volumeOnSprt, volumeOffSprt, returnBtn, giveUpBtn)
TARNVALE_REGISTER_COMPONENT(MultiplayerPausePanelControl);

void MultiplayerPausePanelControl::Init() {
    if (ui::Button* back = settings_.returnBtn.Get()) {
        back->OnClick().Clear();
        Listen(back->OnClick(), [this] { ReturnGame(); });
    }
    if (ui::Button* giveUp = settings_.giveUpBtn.Get()) {
        giveUp->OnClick().Clear();
        Listen(giveUp->OnClick(), [this] { GiveUpGame(); });
    }
    if (ui::Button* volume = settings_.volumeBtn.Get()) {
        volume->OnClick().Clear();
        Listen(volume->OnClick(), [this] { ChangeSoundState(); });
    }
}

void MultiplayerPausePanelControl::ReturnGame() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (GameManager* game = GameManager::ExistingInstance()) game->Resume();
}

void MultiplayerPausePanelControl::GiveUpGame() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (GameManager* game = GameManager::ExistingInstance()) game->GiveUp();
}

void MultiplayerPausePanelControl::UpdateVolumeIcons() {
    SoundSwitch::UpdateVolumeIcons(settings_.volumeOnSprt.Get(), settings_.volumeOffSprt.Get());
}

void MultiplayerPausePanelControl::ChangeSoundState() {
    SoundSwitch::ChangeSoundState(settings_.volumeOnSprt.Get(), settings_.volumeOffSprt.Get());
}

void MultiplayerPausePanelControl::Show() {
    UpdateVolumeIcons();
    PanelControl::Show();
}

void MultiplayerPausePanelControl::Hide() {
    AudioManager::ResetAllTmpVolume();
    PanelControl::Hide();
}

}  // namespace tarnvale
