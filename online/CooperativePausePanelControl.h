#pragma once

#include "online/MultiplayerPausePanelControl.h"

namespace tarnvale {

// The cooperative level's pause screen is the multiplayer one: the way back,
// the give-up and the sound switch. Scene data names it under its own name.
using CooperativePausePanelControl = MultiplayerPausePanelControl;

}  // namespace tarnvale
