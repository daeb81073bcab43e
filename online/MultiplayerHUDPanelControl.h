#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/OnlineHUDPanelControl.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class UseProblemPanel;

// The level HUD of a player-against-player game: the online HUD with the
// wave progress and the way to the trouble buttons.
class MultiplayerHUDPanelControl final : public OnlineHUDPanelControl {
public:
    struct Settings : OnlineHUDPanelControl::Settings {
        // The HUD's way to the trouble buttons: opens and closes their panel.
        engine::Ref<ui::Button> troublesBtn;
        engine::Ref<UseProblemPanel> troublesPanel;
    };
    void Configure(const Settings& settings) {
        OnlineHUDPanelControl::Configure(settings);
        settings_ = settings;
    }

    void Init() override;
    void Relese() override;

    // Opens the trouble panel, or closes it when it is open.
    void SwitchTroublesPanel();

    ui::Button* TroublesBtn() const { return settings_.troublesBtn.Get(); }
    UseProblemPanel* TroublesPanel() const { return settings_.troublesPanel.Get(); }

protected:
    engine::StaticEvent<void(const PersonInfo&)>& OpponentAltarHealthChanged() override;

private:
    Settings settings_;
    engine::ListenHandle waveStart_;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerHUDPanelControl::Settings);

}  // namespace tarnvale
