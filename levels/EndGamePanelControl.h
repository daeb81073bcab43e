#pragma once

#include "foundation/ui/PanelControl.h"

namespace tarnvale {

// Shown once the level is over: the win panel with its stars and rewards,
// or the lose panel.
class EndGamePanelControl final : public PanelControl {};

}  // namespace tarnvale
