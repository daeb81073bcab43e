#pragma once

#include "online/OnlineMainInfoPanel.h"

namespace tarnvale {

// The player-against-player mode's main screen in the menu.
class MultiplayerMainInfoPanelControl final : public OnlineMainInfoPanel {
public:
    using Settings = OnlineMainInfoPanel::Settings;

    void FindGame() override;

protected:
    const char* PanelName() const override { return "MultiplayerMainInfoPanelControl"; }
    const char* ModeName() const override { return "multiplayer"; }
};

}  // namespace tarnvale
