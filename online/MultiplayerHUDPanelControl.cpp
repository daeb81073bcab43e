/*
 * Extends the online HUD with wave progress and a button that toggles the trouble panel. Init runs
 * the base set-up first and then adds its own listeners; Relese goes in the opposite order.
 */
#include "online/MultiplayerHUDPanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "levels/WavesManager.h"
#include "online/MultiplayerModeManager.h"
#include "online/UseProblemPanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerHUDPanelControl::Settings, OnlineHUDPanelControl::Settings, troublesBtn,
                              troublesPanel)
TARNVALE_REGISTER_COMPONENT(MultiplayerHUDPanelControl);

void MultiplayerHUDPanelControl::Init() {
    OnlineHUDPanelControl::Init();
    // The handle is kept because the event is static and Relese has to end this listening
    // explicitly.
    waveStart_ = Listen(WavesManager::OnStartWave, [this](Wave& wave) { UpdateWaveInfo(wave); });
    if (ui::Button* troubles = TroublesBtn()) {
        // Clears earlier handlers first, so one click toggles the panel once even if Init runs
        // again.
        troubles->OnClick().Clear();
        Listen(troubles->OnClick(), [this] { SwitchTroublesPanel(); });
    }
}

void MultiplayerHUDPanelControl::Relese() {
    Drop(waveStart_);
    OnlineHUDPanelControl::Relese();
}

// Gives the base HUD the event of this game mode to follow for the opponent's altar health.
engine::StaticEvent<void(const PersonInfo&)>& MultiplayerHUDPanelControl::OpponentAltarHealthChanged() {
    return MultiplayerModeManager::OnOpponentAltarHeroHealthChanged;
}

void MultiplayerHUDPanelControl::SwitchTroublesPanel() {
    UseProblemPanel* panel = TroublesPanel();
    if (panel == nullptr) {
        Console::Error("MultiplayerHUDPanelControl", "SwitchTroublesPanel()", GetGameObject().Name(),
                       "names no trouble panel");
        return;
    }
    panel->ShowTrigger();
}

}  // namespace tarnvale
