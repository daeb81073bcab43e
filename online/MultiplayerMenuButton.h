#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

// A menu button that opens the player-against-player main screen: the menu
// goes to its multiplayer state. It binds the button on its own object.
class MultiplayerMenuButton final : public CachedComponent {
public:
    void OnButtonClick();

protected:
    void OnCreate() override;
};

}  // namespace tarnvale
