#pragma once

#include "foundation/ui/PanelControl.h"

namespace tarnvale {

// The adventure level's pause panel: the stage, its star goals, the sound
// switch, return, restart and give up.
class PausePanelControl final : public PanelControl {};

}  // namespace tarnvale
