#pragma once

#include "levels/PausePanelBase.h"

namespace tarnvale {

// The multiplayer level's pause screen. The game goes on behind it (only
// adventure games pause): it offers the way back, the give-up and the sound
// switch.
class MultiplayerPausePanelControl : public PausePanelBase {
public:
    void Init() override;
    void Show() override;
    void Hide() override;
    void ReturnGame() override;
    void GiveUpGame() override;
};

}  // namespace tarnvale
