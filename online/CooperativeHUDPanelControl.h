#pragma once

#include "online/OnlineHUDPanelControl.h"

namespace tarnvale {

// The level HUD of a cooperative game. The server sends the enemies, so
// there is no wave progress: enemy deaths change nothing here.
class CooperativeHUDPanelControl final : public OnlineHUDPanelControl {
public:
    using Settings = OnlineHUDPanelControl::Settings;

    void UpdateCurrentWaveInfo() override {}

protected:
    engine::StaticEvent<void(const PersonInfo&)>& OpponentAltarHealthChanged() override;
};

}  // namespace tarnvale
