#pragma once

#include "online/MultiplayerPausePanelControl.h"

namespace tarnvale {

// The cooperative level's pause screen behaves as the multiplayer one: the
// way back, the give-up and the sound switch.
class CooperativePausePanelControl final : public MultiplayerPausePanelControl {
public:
    using Settings = MultiplayerPausePanelControl::Settings;
};

}  // namespace tarnvale
