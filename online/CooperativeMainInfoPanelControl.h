#pragma once

#include "online/OnlineMainInfoPanel.h"

namespace tarnvale {

// The cooperative mode's main screen in the menu. It shows the
// player-against-player wins and rank; the cooperative mode keeps no counters
// of its own on it.
class CooperativeMainInfoPanelControl final : public OnlineMainInfoPanel {
public:
    using Settings = OnlineMainInfoPanel::Settings;

    // The search screen, or the server-unavailable notice; this screen goes either way.
    void FindGame() override;

protected:
    const char* PanelName() const override { return "CooperativeMainInfoPanelControl"; }
    const char* ModeName() const override { return "cooperative"; }
};

}  // namespace tarnvale
